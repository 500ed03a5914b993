#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/Core/SmallBlockRun.h"

namespace {

struct Base {
  KV_SMALL_BLOCKS(Base)
  virtual ~Base() = default;
  double value = 0;
};

struct Larger : Base {
  char payload[200] = {};
};

struct TooLargeForBlocks : Base {
  char payload[1000] = {};
};

// Takes and gives back blocks of every size in random order, checking that none overlaps another
// and each keeps what was written in it.
void TakeAndGiveBackAtRandom() {
  std::mt19937 random(7);
  struct Held {
    unsigned char* block;
    std::size_t size;
    unsigned char mark;
  };
  std::vector<Held> held;
  for (int step = 0; step < 100000; ++step) {
    if (held.empty() || random() % 3) {
      const std::size_t size = random() % 600 + 1;
      auto* block = static_cast<unsigned char*>(kv::AllocateSmallBlock(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % kv::kSmallBlockAlignment, 0u);
      const auto mark = static_cast<unsigned char>(step);
      std::memset(block, mark, size);
      held.push_back({block, size, mark});
      continue;
    }
    const std::size_t at = random() % held.size();
    const Held gone = held[at];
    for (std::size_t i = 0; i < gone.size; ++i) ASSERT_EQ(gone.block[i], gone.mark) << step;
    kv::ReleaseSmallBlock(gone.block, gone.size);
    held[at] = held.back();
    held.pop_back();
  }
  for (const Held& h : held) {
    for (std::size_t i = 0; i < h.size; ++i) ASSERT_EQ(h.block[i], h.mark);
    kv::ReleaseSmallBlock(h.block, h.size);
  }
}

}  // namespace

// Blocks of every size taken and given back in random order never overlap, keep what was written
// in them, and a freed block is handed out again before a chunk grows.
TEST(SmallBlocks, BlocksOfEverySizeKeepTheirBytesApart) {
  TakeAndGiveBackAtRandom();
  void* first = kv::AllocateSmallBlock(40);
  kv::ReleaseSmallBlock(first, 40);
  void* again = kv::AllocateSmallBlock(37);  // the same 40-byte size
  EXPECT_EQ(again, first);
  kv::ReleaseSmallBlock(again, 37);
}

// Inside a run as outside: blocks freed in any order, their chunks given back while others are
// still being carved, never overlap the blocks still held.
TEST(SmallBlocks, BlocksOfARunKeepTheirBytesApart) {
  const kv::SmallBlockRun run;
  TakeAndGiveBackAtRandom();
}

// A run hands out blocks of any size one after the other, in the order they are asked for, and a
// freed one is not handed out again; an inner run has chunks of its own, and the outer one goes on
// where it stood.
TEST(SmallBlocks, ARunLaysBlocksInTheOrderTheyAreTaken) {
  const kv::SmallBlockRun run;
  auto* first = static_cast<char*>(kv::AllocateSmallBlock(40));
  auto* second = static_cast<char*>(kv::AllocateSmallBlock(13));  // 16 bytes
  kv::ReleaseSmallBlock(first, 40);
  auto* third = static_cast<char*>(kv::AllocateSmallBlock(40));
  EXPECT_EQ(second, first + 40);
  EXPECT_EQ(third, second + 16);
  char* inner = nullptr;
  {
    const kv::SmallBlockRun nested;
    inner = static_cast<char*>(kv::AllocateSmallBlock(8));
    EXPECT_TRUE(inner < first || inner > third + 40);
    kv::ReleaseSmallBlock(inner, 8);
  }
  auto* fourth = static_cast<char*>(kv::AllocateSmallBlock(8));
  EXPECT_EQ(fourth, third + 40);
  for (auto [block, size] : {std::pair{second, 13}, {third, 40}, {fourth, 8}}) kv::ReleaseSmallBlock(block, size);
}

// A run's chunk goes back whole once the run has ended and its last block is freed, whichever
// thread frees it: the next run is served from it.
TEST(SmallBlocks, ARunsChunkGoesBackWithItsLastBlock) {
  std::vector<std::unique_ptr<Base>> objects;
  const void* firstAddress = nullptr;
  {
    const kv::SmallBlockRun run;
    for (int i = 0; i < 100; ++i) objects.push_back(std::make_unique<Base>());
    firstAddress = objects.front().get();
  }
  std::thread([&] { objects.clear(); }).join();
  const kv::SmallBlockRun next;
  const auto again = std::make_unique<Larger>();
  EXPECT_EQ(static_cast<const void*>(again.get()), firstAddress);
}

// Objects of a class with blocks, of a derived class and of one too large for them are created
// and deleted through base pointers as any other; an object deleted on another thread is good
// memory there and here.
TEST(SmallBlocks, ObjectsAreDeletedThroughTheirBaseAsBefore) {
  std::vector<std::unique_ptr<Base>> objects;
  for (int i = 0; i < 5000; ++i) {
    if (i % 3 == 0) objects.push_back(std::make_unique<Base>());
    else if (i % 3 == 1) objects.push_back(std::make_unique<Larger>());
    else objects.push_back(std::make_unique<TooLargeForBlocks>());
    objects.back()->value = i;
  }
  std::set<const void*> addresses;
  for (const auto& object : objects) EXPECT_TRUE(addresses.insert(object.get()).second);
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(objects[std::size_t(i)]->value, i);
  std::thread([&] {
    for (std::size_t i = 0; i < objects.size(); i += 2) objects[i].reset();
  }).join();
  for (std::size_t i = 1; i < objects.size(); i += 2) EXPECT_EQ(objects[i]->value, double(i));
  objects.clear();
}
