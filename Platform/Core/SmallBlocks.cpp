#include "Platform/Core/SmallBlocks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_SMALL_BLOCKS_FROM_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KV_SMALL_BLOCKS_FROM_HEAP 1
#endif

namespace {

constexpr std::size_t kStep = kv::kSmallBlockAlignment;
constexpr std::size_t kLargest = 512;
constexpr std::size_t kSizes = kLargest / kStep;
constexpr std::size_t kChunkBytes = 64 << 10;

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destroyed: a thread that ends leaves its chunks to the blocks still in use.
struct Pools {
  FreeBlock* freed[kSizes];
  char* next[kSizes];
  char* end[kSizes];
};

thread_local Pools t_pools;

bool FromHeap(std::size_t size) {
#ifdef KV_SMALL_BLOCKS_FROM_HEAP
  (void)size;
  return true;
#else
  return size == 0 || size > kLargest;
#endif
}

}  // namespace

void* kv::AllocateSmallBlock(std::size_t size) {
  if (FromHeap(size)) return ::operator new(size);
  const std::size_t index = (size - 1) / kStep;
  Pools& pools = t_pools;
  if (FreeBlock* block = pools.freed[index]) {
    pools.freed[index] = block->next;
    return block;
  }
  const std::size_t blockSize = (index + 1) * kStep;
  if (std::size_t(pools.end[index] - pools.next[index]) < blockSize) {
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    pools.next[index] = chunk;
    pools.end[index] = chunk + kChunkBytes;
  }
  void* block = pools.next[index];
  pools.next[index] += blockSize;
  return block;
}

void kv::ReleaseSmallBlock(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (FromHeap(size)) {
    ::operator delete(block);
    return;
  }
  const std::size_t index = (size - 1) / kStep;
  Pools& pools = t_pools;
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pools.freed[index];
  pools.freed[index] = freed;
}
