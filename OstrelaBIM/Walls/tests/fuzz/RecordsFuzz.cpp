// Any bytes after the first as the record of a wall, a plain opening, a door or a window (the
// first byte chooses, modulo 4): it reads whole or ends in the archive's error; one that reads
// stores, loads and stores the same bytes again. A wall loaded back also projects as a sun-path
// obstacle, divided as the live chart divides it, from a point before the seeds' wall, which
// leaves its record as it was.
#include <cstdint>

#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Walls/tests/fuzz/WallRecordMakers.h"

namespace {

void ProjectAsObstacle(CObject& record) {
  auto* wall = dynamic_cast<CWall*>(&record);
  if (!wall) return;
  ObstacleView view;
  view.callback = IgnoreObstacle;
  view.observer = CVector(2, -5, 1.5);
  view.direction = CVector(0, 1, 0);
  view.maximumLength = 0.15;  // the live chart's segments
  const ObstacleView* const views[] = {&view};
  wall->ProjectObstacles(views, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kWallRecordMakers, data, size, ProjectAsObstacle);
}
