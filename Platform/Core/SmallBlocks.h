#pragma once
// Memory for the many small objects a 3D model holds (vertices, points, cells, entities): blocks
// in steps of 8 bytes up to 512, carved from chunks of 64 KB, so that a block costs a few
// instructions and carries no header. Larger requests go to the global heap. A class takes its
// objects from here with KV_SMALL_BLOCKS(Class) in its body; creating and deleting single objects
// stays what it was, and a derived class too large for the blocks is served by the heap through
// the same operators.
//
// Outside a run (SmallBlockRun.h) each size has a list of the freed blocks per thread, handed out
// again first; those chunks are kept for the life of the process, and a block freed on another
// thread joins that thread's lists and stays good memory. Builds with the address sanitizer take every
// block from the global heap, so the sanitizer sees each object.
#include <cstddef>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_SMALL_BLOCKS_FROM_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KV_SMALL_BLOCKS_FROM_HEAP 1
#endif

namespace kv {

inline constexpr std::size_t kSmallBlockAlignment = 8;
inline constexpr std::size_t kLargestSmallBlock = 512;

// Where the thread's innermost run (SmallBlockRun.h) carves its current chunk.
struct SmallBlockCursor {
  // The next block of that size, or null when the chunk has no room left for it.
  void* TryTake(std::size_t blockSize) {
    if (blockSize > std::size_t(end - next)) return nullptr;
    void* block = next;
    next += blockSize;
    ++taken;
    return block;
  }

  char* next = nullptr;
  char* end = nullptr;
  std::size_t taken = 0;  // blocks taken from the chunk
};
// Null outside a run.
extern constinit thread_local SmallBlockCursor* t_smallBlockRunCursor;

// Every block but one a run's current chunk still has room for.
void* AllocateSmallBlockOutOfLine(std::size_t size);
void ReleaseSmallBlock(void* block, std::size_t size) noexcept;

inline void* AllocateSmallBlock(std::size_t size) {
#ifndef KV_SMALL_BLOCKS_FROM_HEAP
  // Inside a run a block is the next bytes of its chunk, taken here without a call: a load makes
  // one object after another by the hundred thousand.
  if (SmallBlockCursor* run = t_smallBlockRunCursor; run && size - 1 < kLargestSmallBlock) {
    if (void* block = run->TryTake((size + kSmallBlockAlignment - 1) & ~(kSmallBlockAlignment - 1))) return block;
  }
#endif
  return AllocateSmallBlockOutOfLine(size);
}

}  // namespace kv

// The size a deleting destructor passes is the dynamic type's, so every class of a hierarchy
// rooted in one with a virtual destructor is released into the size it was taken from.
#define KV_SMALL_BLOCKS(Class)                                                                             \
  static void* operator new(std::size_t size) {                                                           \
    static_assert(alignof(Class) <= kv::kSmallBlockAlignment, "blocks are aligned to 8 bytes");           \
    return kv::AllocateSmallBlock(size);                                                                   \
  }                                                                                                        \
  static void* operator new(std::size_t, void* place) noexcept { return place; }                           \
  static void operator delete(void* block, std::size_t size) noexcept { kv::ReleaseSmallBlock(block, size); }
