#include "Platform/Core/SmallBlockRun.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace {

constexpr std::size_t kStep = kv::kSmallBlockAlignment;
constexpr std::size_t kLargest = kv::kLargestSmallBlock;
constexpr std::size_t kSizes = kLargest / kStep;
constexpr std::size_t kChunkBytes = 64 << 10;
// Chunks are had from the heap this many at a time: one call, and one alignment's waste, for all.
constexpr std::size_t kChunksPerSlab = 32;

// The start of every chunk. Chunks are aligned to their size, so a block finds its chunk's header
// from its own address.
struct ChunkHeader {
  bool ofRun = false;  // else it serves the thread lists
  // A run's chunk: its blocks not freed yet, plus kCarving while the run still takes from it.
  std::atomic<std::uint32_t> held{0};
  ChunkHeader* nextSpare = nullptr;
};
constexpr std::size_t kHeaderBytes = 32;
static_assert(sizeof(ChunkHeader) <= kHeaderBytes && kHeaderBytes % kStep == 0);
constexpr std::uint32_t kCarving = 1u << 31;
static_assert(kChunkBytes / kStep < kCarving);

ChunkHeader& HeaderOf(void* block) {
  return *reinterpret_cast<ChunkHeader*>(reinterpret_cast<std::uintptr_t>(block) & ~std::uintptr_t(kChunkBytes - 1));
}
char* FirstBlock(ChunkHeader& chunk) { return reinterpret_cast<char*>(&chunk) + kHeaderBytes; }
char* EndOf(ChunkHeader& chunk) { return reinterpret_cast<char*>(&chunk) + kChunkBytes; }

// The chunks not in use, shared by every thread: a run's chunk given back serves the next run, or
// the thread lists, on whatever thread asks first. Kept for the life of the process, as the thread
// lists keep theirs.
class SpareChunks {
 public:
  ChunkHeader& Take(bool ofRun) {
    ChunkHeader* chunk = nullptr;
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_first) AddSlab();
      chunk = m_first;
      m_first = chunk->nextSpare;
    }
    chunk->ofRun = ofRun;
    chunk->nextSpare = nullptr;
    return *chunk;
  }
  void Give(ChunkHeader& chunk) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    chunk.nextSpare = m_first;
    m_first = &chunk;
  }

 private:
  void AddSlab() {
    char* slab = static_cast<char*>(::operator new(kChunksPerSlab * kChunkBytes, std::align_val_t(kChunkBytes)));
    for (std::size_t i = kChunksPerSlab; i-- > 0;) {
      auto* chunk = new (slab + i * kChunkBytes) ChunkHeader;
      chunk->nextSpare = m_first;
      m_first = chunk;
    }
  }

  std::mutex m_mutex;
  ChunkHeader* m_first = nullptr;
};

// Never destroyed: blocks may be freed while the process ends.
SpareChunks& Spares() {
  static SpareChunks* spares = new SpareChunks;
  return *spares;
}

// The chunk's count goes down by `by`; the last one out gives it back.
void Drop(ChunkHeader& chunk, std::uint32_t by) noexcept {
  if (chunk.held.fetch_sub(by, std::memory_order_acq_rel) == by) Spares().Give(chunk);
}

struct FreeBlock {
  FreeBlock* next;
};

// Trivially destroyed: a thread that ends leaves its chunks to the blocks still in use.
struct Pools {
  kv::SmallBlockRun* run;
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

std::size_t IndexOf(std::size_t size) { return (size - 1) / kStep; }

}  // namespace

constinit thread_local kv::SmallBlockCursor* kv::t_smallBlockRunCursor = nullptr;

kv::SmallBlockRun::SmallBlockRun() noexcept : m_outer(t_pools.run) {
  t_pools.run = this;
  t_smallBlockRunCursor = &m_cursor;
}

kv::SmallBlockRun::~SmallBlockRun() {
  LeaveChunk();
  t_pools.run = m_outer;
  t_smallBlockRunCursor = m_outer ? &m_outer->m_cursor : nullptr;
}

void kv::SmallBlockRun::LeaveChunk() noexcept {
  if (!m_chunk) return;
  // What the carving mark stood for becomes the blocks actually taken.
  Drop(*static_cast<ChunkHeader*>(m_chunk), kCarving - std::uint32_t(m_cursor.taken));
  m_chunk = nullptr;
}

void kv::SmallBlockRun::StartChunk() {
  LeaveChunk();
  ChunkHeader& chunk = Spares().Take(true);
  chunk.held.store(kCarving, std::memory_order_relaxed);
  m_chunk = &chunk;
  m_cursor = {FirstBlock(chunk), EndOf(chunk), 0};
}

void* kv::AllocateSmallBlockOutOfLine(std::size_t size) {
  if (FromHeap(size)) return ::operator new(size);
  const std::size_t index = IndexOf(size);
  const std::size_t blockSize = (index + 1) * kStep;
  Pools& pools = t_pools;
  if (pools.run) return pools.run->Take(blockSize);
  if (FreeBlock* block = pools.freed[index]) {
    pools.freed[index] = block->next;
    return block;
  }
  if (std::size_t(pools.end[index] - pools.next[index]) < blockSize) {
    ChunkHeader& chunk = Spares().Take(false);
    pools.next[index] = FirstBlock(chunk);
    pools.end[index] = EndOf(chunk);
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
  ChunkHeader& chunk = HeaderOf(block);
  if (chunk.ofRun) {
    Drop(chunk, 1);
    return;
  }
  const std::size_t index = IndexOf(size);
  Pools& pools = t_pools;
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = pools.freed[index];
  pools.freed[index] = freed;
}
