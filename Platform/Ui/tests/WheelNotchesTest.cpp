// A smooth wheel's parts of a notch summed into the whole notches windows get.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Ui/Messages.h"
#include "Platform/Ui/WheelNotches.h"

namespace {

// One accumulator takes a case's turns in order. In "the other way" 100 of 120 gives 0, -30
// discards that 100 and gives 0, and -90 completes -120; with the 100 kept, the sum would end at
// -20 and no notch would come.
TEST(WheelNotches, PartsOfANotchAddUpToWholeOnesAndAReversalStartsAgain) {
  struct Turn {
    int rotation, unit;
  };
  const struct {
    const char* name;
    std::vector<Turn> turns;
    std::vector<int> deltas;
  } cases[] = {
      {"whole notches", {{120, 120}, {-240, 120}}, {120, -240}},
      {"a tenth at a time", {{12, 120}, {12, 120}, {12, 120}, {12, 120}, {12, 120}, {12, 120}, {12, 120}, {12, 120},
                             {12, 120}, {12, 120}},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 120}},
      {"the rest kept", {{-180, 120}, {-60, 120}}, {-120, -120}},
      {"the other way", {{100, 120}, {-30, 120}, {-90, 120}}, {0, 0, -120}},
      {"one unit a notch", {{1, 1}, {3, 1}}, {120, 360}},
      {"another unit", {{60, 120}, {1, 1}}, {0, 120}},
  };
  for (const auto& c : cases) {
    // Made anew for each case, because the unfinished part of a notch stays in the object between
    // calls.
    kv::WheelNotches notches;
    std::vector<int> deltas;
    for (const Turn& turn : c.turns) deltas.push_back(notches.Add(turn.rotation, turn.unit));
    EXPECT_EQ(deltas, c.deltas) << c.name;
  }
}

}  // namespace
