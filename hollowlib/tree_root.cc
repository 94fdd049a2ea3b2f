// Load-time objects of the inert library. Everything here happens in static
// initialisation, in the order of the definitions below, or at unload.
#include "hollowlib/tree_root.h"

#include <cstdlib>
#include <new>

namespace hollowlib {
namespace {

// A failed allocation leaves the pointer null; nothing is reported.
unsigned char* AllocSmallBuffer(std::size_t size) { return new (std::nothrow) unsigned char[size]; }

void ConstructTreeRoot(TreeRoot& holder) {
  holder.root = nullptr;
  holder.bound = kTreeBound;
}

}  // namespace

unsigned char* small_buffer_a = AllocSmallBuffer(kSmallBufferASize);
unsigned char* small_buffer_b = AllocSmallBuffer(kSmallBufferBSize);
unsigned char* small_buffer_c = AllocSmallBuffer(kSmallBufferCSize);
TreeRoot tree_root;

namespace {

// The last load step: construct `tree_root`, then register its destructor.
// Registered from inside the library, DestroyTreeRoot runs when the library
// is unloaded (or at process exit when this code is linked into a program).
struct InitTreeRoot {
  InitTreeRoot() {
    ConstructTreeRoot(tree_root);
    std::atexit(DestroyTreeRoot);
  }
} init_tree_root;

}  // namespace

void FreeSubtree(TreeNode* node) {
  if (node->children == nullptr) return;
  for (std::size_t slot = 0; slot < kChildSlots; ++slot) {
    TreeNode*& child = node->children[slot];
    if (child == nullptr) continue;
    FreeSubtree(child);
    delete child;
    child = nullptr;
  }
  delete[] node->children;
  node->children = nullptr;
}

void DestroyTreeRoot() {
  if (tree_root.root == nullptr) return;
  FreeSubtree(tree_root.root);
  delete tree_root.root;
  // Cleared so that no dangling pointer is left behind.
  tree_root.root = nullptr;
}

}  // namespace hollowlib
