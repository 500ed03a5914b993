// Writes the seeds of the records' fuzzer (tests/fuzz/records): a surface with a shaft and load
// handles, a waffle slab with a shaft, a shaft and the three contained kinds, with the first byte
// choosing the kind. Disabled:
// run by hand when a record changes.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Core/tests/RecordFuzzing.h"

namespace {

void WriteSeed(const char* name, BYTE kind, CObject& record) {
  const std::filesystem::path folder = std::filesystem::path(KV_TEST_DATA_DIR).parent_path() / "fuzz" / "records";
  EXPECT_TRUE(kv::test::WriteRecordSeed(folder, name, kind, record)) << folder / name;
}

TEST(SurfaceRecords, DISABLED_WriteFuzzSeeds) {
  const std::vector<double> contour = surface_test::Rectangle(0, 0, 4, 3);
  CSurface surface(contour.data(), 4, CVector(0, 0.6, 0.8), 2);
  surface.AddShaftFromLocalPoints(surface_test::Rectangle(1, 1, 2, 2).data(), 4);
  CSLoad load;
  load.SetHandle(5);
  surface.AddSurfaceLoad(&load);
  WriteSeed("surface", 0, surface);
  // Lines of both families and cells the target rebuilds (at its own spacing: the record holds none).
  CSurface waffle = surface_test::Horizontal(surface_test::Rectangle(0, 0, 5, 5), 2);
  waffle.SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  waffle.SetSpacings(1, 1);
  waffle.SetRenderLevels(0, -0.3, -0.3);
  waffle.AddShaftFromLocalPoints(surface_test::Rectangle(2, 2, 2.6, 2.6).data(), 4);
  WriteSeed("waffle", 0, waffle);
  CShaft shaft(contour.data(), 4);
  WriteSeed("shaft", 1, shaft);
  const std::vector<CVector> corners{{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
  CSurfaceContainedAbacus panel(CVector(0, 0, 1), 2, corners);
  panel.SetAutomatic(1);
  WriteSeed("drop-panel", 2, panel);
  CSurfaceContainedLoad loaded(CVector(0, 0, 1), 2, corners);
  WriteSeed("contained-load", 3, loaded);
  CSurfaceContainedOpening opening(CVector(0, 0, 1), 2, corners);
  WriteSeed("contained-opening", 4, opening);
}

}  // namespace
