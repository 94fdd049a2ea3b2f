// Releasing trees: every node and children array is watched as it goes
// through this program's own operator delete, so the test sees the order of
// the releases and the state of each block at that moment (slots and
// `children` already cleared). AddressSanitizer adds leaks and double frees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <unordered_map>
#include <vector>

#include "hollowlib/tree_root.h"

namespace {

enum class Block { kNode, kChildren };

struct Release {
  const void* block;
  bool by_array_delete;
  bool cleared;  // node: `children` null; array: every slot null
};

// What the watcher knows and saw. Releases are stored in a fixed array so
// that watching allocates nothing.
struct Watcher {
  bool watching = false;
  std::unordered_map<const void*, Block> blocks;  // built by the test
  static constexpr std::size_t kMaxReleases = 4096;
  Release releases[kMaxReleases];
  std::size_t release_count = 0;
  bool overflow = false;
};

Watcher& GetWatcher() {
  static Watcher* watcher = new Watcher;
  return *watcher;
}

void NoteRelease(void* p, bool by_array_delete) {
  Watcher& w = GetWatcher();
  if (!w.watching || p == nullptr) return;
  auto it = w.blocks.find(p);
  if (it == w.blocks.end()) return;
  if (w.release_count == Watcher::kMaxReleases) {
    w.overflow = true;
    return;
  }
  bool cleared = true;
  if (it->second == Block::kNode) {
    cleared = static_cast<hollowlib::TreeNode*>(p)->children == nullptr;
  } else {
    auto** slots = static_cast<hollowlib::TreeNode**>(p);
    for (std::size_t i = 0; i < hollowlib::kChildSlots; ++i) cleared = cleared && slots[i] == nullptr;
  }
  w.releases[w.release_count++] = Release{p, by_array_delete, cleared};
}

void* Allocate(std::size_t n) { return std::malloc(n == 0 ? 1 : n); }

void Deallocate(void* p, bool by_array_delete) {
  NoteRelease(p, by_array_delete);
  std::free(p);
}

void* AllocateOrThrow(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}

}  // namespace

// The program's allocation functions: malloc and free, with every release
// shown to the watcher.
void* operator new(std::size_t n) { return AllocateOrThrow(n); }
void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { Deallocate(p, false); }
void operator delete[](void* p) noexcept { Deallocate(p, true); }
void operator delete(void* p, std::size_t) noexcept { Deallocate(p, false); }
void operator delete[](void* p, std::size_t) noexcept { Deallocate(p, true); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Deallocate(p, false); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Deallocate(p, true); }

namespace hollowlib {
namespace {

// A tree shape: the slots filled in every node at depth d are
// shape[d]; nodes below the last depth have no children.
using Shape = std::vector<std::vector<std::size_t>>;

// Builds a tree of `shape` with plain new, as the library would, and makes
// the watcher know every block.
TreeNode* BuildTree(const Shape& shape, std::size_t depth = 0) {
  auto* node = new TreeNode{nullptr};
  GetWatcher().blocks[node] = Block::kNode;
  if (depth < shape.size() && !shape[depth].empty()) {
    node->children = new TreeNode* [kChildSlots] {};
    GetWatcher().blocks[node->children] = Block::kChildren;
    for (std::size_t slot : shape[depth]) node->children[slot] = BuildTree(shape, depth + 1);
  }
  return node;
}

// The releases below `node`, deepest first: each child in slot order after
// its own subtree, the children array last, every block already cleared.
void ExpectedReleases(const TreeNode* node, std::vector<Release>& out) {
  if (node->children == nullptr) return;
  for (std::size_t slot = 0; slot < kChildSlots; ++slot) {
    const TreeNode* child = node->children[slot];
    if (child == nullptr) continue;
    ExpectedReleases(child, out);
    out.push_back({child, false, true});
  }
  out.push_back({node->children, true, true});
}

std::size_t CountNodes(const TreeNode* node) {
  std::size_t n = 1;
  if (node->children != nullptr)
    for (std::size_t slot = 0; slot < kChildSlots; ++slot)
      if (node->children[slot] != nullptr) n += CountNodes(node->children[slot]);
  return n;
}

class FreeSubtreeTest : public ::testing::Test {
 protected:
  void SetUp() override { GetWatcher().blocks.clear(); }
  void TearDown() override { GetWatcher().watching = false; }

  // Runs `release` while watching and returns what was released.
  template <typename F>
  std::vector<Release> Watch(F release) {
    Watcher& w = GetWatcher();
    w.release_count = 0;
    w.overflow = false;
    w.watching = true;
    release();
    w.watching = false;
    EXPECT_FALSE(w.overflow);
    return std::vector<Release>(w.releases, w.releases + w.release_count);
  }
};

void ExpectSameReleases(const std::vector<Release>& got, const std::vector<Release>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].block, want[i].block);
    EXPECT_EQ(got[i].by_array_delete, want[i].by_array_delete);
    EXPECT_TRUE(got[i].cleared);
  }
}

TEST_F(FreeSubtreeTest, ReleasesEveryDescendantDeepestFirstAndClearsOnTheWay) {
  std::vector<std::size_t> every_slot, every_slot_backwards;
  for (std::size_t slot = 0; slot < kChildSlots; ++slot) {
    every_slot.push_back(slot);
    every_slot_backwards.push_back(kChildSlots - 1 - slot);  // filled out of order
  }
  struct {
    const char* name;
    Shape shape;
    std::size_t nodes;
  } cases[] = {
      {"leaf", {}, 1},
      {"one child", {{0}}, 2},
      {"sparse, three levels", {{0, 17, 35}, {35, 1}, {4}}, 1 + 3 + 6 + 6},
      {"every slot, two levels", {every_slot, every_slot_backwards},
       1 + kChildSlots + kChildSlots * kChildSlots},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    TreeNode* root = BuildTree(c.shape);
    ASSERT_EQ(CountNodes(root), c.nodes);
    std::vector<Release> want;
    ExpectedReleases(root, want);
    std::vector<Release> got = Watch([&] { free_subtree(root); });
    ExpectSameReleases(got, want);
    EXPECT_EQ(root->children, nullptr);
    delete root;
  }
}

TEST_F(FreeSubtreeTest, DestroyTreeRootReleasesTheWholeTreeAndEmptiesIt) {
  ASSERT_EQ(tree_root.root, nullptr);
  TreeNode* root = BuildTree({{3, 9}, {0, 35}});
  std::vector<Release> want;
  ExpectedReleases(root, want);
  want.push_back({root, false, true});  // the root goes last
  tree_root.root = root;
  std::vector<Release> got = Watch([] { destroy_tree_root(); });
  ExpectSameReleases(got, want);
  EXPECT_EQ(tree_root.root, nullptr);
  EXPECT_EQ(tree_root.bound, kTreeBound);

  // An empty holder releases nothing.
  EXPECT_TRUE(Watch([] { destroy_tree_root(); }).empty());
}

TEST(LoadTimeObjectsTest, BuiltAtLoad) {
  EXPECT_NE(small_buffer_a, nullptr);
  EXPECT_NE(small_buffer_b, nullptr);
  EXPECT_NE(small_buffer_c, nullptr);
  EXPECT_EQ(tree_root.root, nullptr);
  EXPECT_EQ(tree_root.bound, 32767);
}

}  // namespace
}  // namespace hollowlib
