// The inert load-time library's internals: three small blocks allocated at
// load, and a tree holder whose destructor runs at unload. The library
// exports none of this (see hollowlib.map); the header exists for the tests,
// which build trees and release them through the same code.
#ifndef HOLLOWLIB_TREE_ROOT_H_
#define HOLLOWLIB_TREE_ROOT_H_

#include <cstddef>
#include <cstdint>

namespace hollowlib {

// Child slots of every node with children.
inline constexpr std::size_t kChildSlots = 36;

// Sizes of the three blocks allocated at load, in allocation order.
inline constexpr std::size_t kSmallBufferASize = 11;
inline constexpr std::size_t kSmallBufferBSize = 7;
inline constexpr std::size_t kSmallBufferCSize = 7;

// The value `bound` is set to. Nothing reads it.
inline constexpr std::int32_t kTreeBound = 32767;

struct TreeNode {
  // Array of kChildSlots child pointers, or null when the node has no
  // children. A non-null slot owns its child.
  TreeNode** children;
};

struct TreeRoot {
  TreeNode* root;  // null when the tree is empty; owns the whole tree
  std::int32_t bound;
};

// Allocated at load and never touched again (null when an allocation
// failed; loading goes on).
extern unsigned char* small_buffer_a;
extern unsigned char* small_buffer_b;
extern unsigned char* small_buffer_c;

// The one tree holder. Nothing in the library ever adds a node, so `root`
// stays null from load to unload unless a test puts a tree there.
extern TreeRoot tree_root;

// Releases every descendant of `node`, depth first: for each slot in index
// order, the child's own subtree, then the child, then the slot is cleared;
// last the children array, and `children` is cleared. `node` itself stays.
void free_subtree(TreeNode* node);

// Runs at unload: releases the whole tree below `tree_root` and leaves it
// empty.
void destroy_tree_root();

}  // namespace hollowlib

#endif  // HOLLOWLIB_TREE_ROOT_H_
