#pragma once
// The small blocks of one load, laid out in the order they are taken (implemented with the blocks
// themselves, in SmallBlocks.cpp).
#include <cstddef>

#include "Platform/Core/SmallBlocks.h"

namespace kv {

// While a run lives on a thread, the blocks taken there come from chunks of its own, one after the
// other in the order the objects are made, whatever their sizes: a load lays out its model in the
// order the walks after it go over it, where blocks taken from the freed lists would scatter it
// over all the memory the models before it used. A block of a run's chunk is not handed out again
// once freed: the chunk goes back whole when the last of its blocks is freed (on any thread), so
// emptying or closing the document a run loaded gives back its memory chunk by chunk, and a single
// delete costs one count. Runs nest; the innermost serves.
class SmallBlockRun {
 public:
  SmallBlockRun() noexcept;
  ~SmallBlockRun();
  SmallBlockRun(const SmallBlockRun&) = delete;
  SmallBlockRun& operator=(const SmallBlockRun&) = delete;

 private:
  friend void* AllocateSmallBlockOutOfLine(std::size_t size);
  // The next block of the run's chunk, from a new chunk when this one is full (AllocateSmallBlock
  // takes it inline while there is room).
  void* Take(std::size_t blockSize) {
    if (void* block = m_cursor.TryTake(blockSize)) return block;
    StartChunk();
    return m_cursor.TryTake(blockSize);
  }
  void StartChunk();
  void LeaveChunk() noexcept;

  SmallBlockRun* m_outer;
  void* m_chunk = nullptr;
  SmallBlockCursor m_cursor;  // in m_chunk
};

}  // namespace kv
