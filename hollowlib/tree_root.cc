// Load-time objects of the inert library. Everything here happens in static
// initialisation, in the order of the definitions below, or at unload.
#include "hollowlib/tree_root.h"

#include <cstdlib>
#include <new>

namespace hollowlib {
namespace {

// A failed allocation leaves the pointer null; nothing is reported.
unsigned char* alloc_small_buffer_a() { return new (std::nothrow) unsigned char[kSmallBufferASize]; }
unsigned char* alloc_small_buffer_b() { return new (std::nothrow) unsigned char[kSmallBufferBSize]; }
unsigned char* alloc_small_buffer_c() { return new (std::nothrow) unsigned char[kSmallBufferCSize]; }

void construct_tree_root(TreeRoot& holder) {
  holder.root = nullptr;
  holder.bound = kTreeBound;
}

}  // namespace

unsigned char* small_buffer_a = alloc_small_buffer_a();
unsigned char* small_buffer_b = alloc_small_buffer_b();
unsigned char* small_buffer_c = alloc_small_buffer_c();
TreeRoot tree_root;

namespace {

// The last load step: construct `tree_root`, then register its destructor.
// Registered from inside the library, destroy_tree_root runs when the library
// is unloaded (or at process exit when this code is linked into a program).
struct InitTreeRoot {
  InitTreeRoot() {
    construct_tree_root(tree_root);
    std::atexit(destroy_tree_root);
  }
} init_tree_root;

}  // namespace

void free_subtree(TreeNode* node) {
  if (node->children == nullptr) return;
  for (std::size_t slot = 0; slot < kChildSlots; ++slot) {
    TreeNode*& child = node->children[slot];
    if (child == nullptr) continue;
    free_subtree(child);
    delete child;
    child = nullptr;
  }
  delete[] node->children;
  node->children = nullptr;
}

void destroy_tree_root() {
  if (tree_root.root == nullptr) return;
  free_subtree(tree_root.root);
  delete tree_root.root;
  // Cleared so that no dangling pointer is left behind.
  tree_root.root = nullptr;
}

}  // namespace hollowlib
