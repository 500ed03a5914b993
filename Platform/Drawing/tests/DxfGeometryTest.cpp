// The reader against ezdxf's own reading of the same plan, in every version: where aligned texts
// stand, hatch outlines and splines by fit points within 2 mm, elevations and widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Drawing/tests/EzdxfGeometry.h"

namespace fs = std::filesystem;
using namespace kv::drawing;
using ezdxf_plans::Xy;

namespace {

using ezdxf_plans::kChordSag;
using ezdxf_plans::kMm;

const std::string kScript = std::string(KV_TEST_DATA_DIR) + "/geometry.py";

const Entity* OnLayer(const std::vector<Entity>& shapes, const std::string& layer) {
  for (const Entity& e : shapes)
    if (e.layer == layer) return &e;
  return nullptr;
}

TEST(DxfGeometry, TextsOutlinesSplinesElevationsAndWidthsAreWhereEzdxfReadsThem) {
  if (!ezdxf_plans::Available()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const fs::path folder = fs::temp_directory_path() / ("kvgeometry-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    const fs::path path = folder / (std::string("geometry_") + version + ".dxf");
    const std::vector<ezdxf_plans::Expected> expected = ezdxf_plans::WriteGeometry(kScript, version, path);
    ASSERT_GE(expected.size(), 10u);
    Drawing drawing;
    const ReadResult read = ReadDxfFile(path.string(), drawing);
    ASSERT_TRUE(read.ok) << read.message;
    std::vector<Entity> shapes;
    std::string message;
    ASSERT_TRUE(Explode(drawing, [&](const Entity& e) { shapes.push_back(e); }, message));
    // Back in the file's millimetres.
    const double mm = 1 / drawing.metresPerUnit;
    const auto xy = [&](const Point& p) { return Xy{p.x * mm, p.y * mm}; };
    const auto points = [&](const Entity& e) {
      std::vector<Xy> out;
      for (const Point& p : e.points) out.push_back(xy(p));
      return out;
    };

    for (const ezdxf_plans::Expected& want : expected) {
      SCOPED_TRACE(want.layer);
      const Entity* got = OnLayer(shapes, want.layer);
      ASSERT_TRUE(got);
      if (want.kind == "TEXT") {
        // The base line's ends ezdxf gives, of which the alignment fixes one side, or both.
        const Xy& left = want.points[0];
        const Xy& right = want.points[1];
        const char anchor = want.words.at(0)[0];
        const TextAlign align = anchor == 'R' ? TextAlign::Right : anchor == 'C' ? TextAlign::Centre : TextAlign::Left;
        EXPECT_EQ(got->align, align);
        const Xy at = anchor == 'C' ? ezdxf_plans::Middle(left, right) : anchor == 'R' ? right : left;
        EXPECT_LT(ezdxf_plans::Distance(xy(got->points[0]), at), kMm);
        EXPECT_NEAR(got->angle, std::atan2(right.y - left.y, right.x - left.x) * 180 / M_PI, 1e-6);
        if (anchor == 'B') {
          ASSERT_EQ(got->points.size(), 2u);
          EXPECT_LT(ezdxf_plans::Distance(xy(got->points[1]), right), kMm);
          EXPECT_EQ(got->fitted, want.layer == "TFitted");
        }
      } else if (want.kind == "MTEXT") {
        const char side = want.words.at(0)[0], row = want.words.at(1)[0];
        EXPECT_EQ(got->align, side == 'R' ? TextAlign::Right : side == 'C' ? TextAlign::Centre : TextAlign::Left);
        EXPECT_EQ(got->vertical,
                  row == 'B' ? TextVertical::Bottom : row == 'M' ? TextVertical::Middle : TextVertical::Top);
        // The attachment point is the box's point of that side and row.
        const auto& box = want.points;  // top left, top right, bottom right, bottom left
        const Xy top = side == 'L' ? box[0] : side == 'R' ? box[1] : ezdxf_plans::Middle(box[0], box[1]);
        const Xy bottom = side == 'L' ? box[3] : side == 'R' ? box[2] : ezdxf_plans::Middle(box[3], box[2]);
        const Xy at = row == 'T' ? top : row == 'B' ? bottom : ezdxf_plans::Middle(top, bottom);
        EXPECT_LT(ezdxf_plans::Distance(xy(got->points[0]), at), kMm);
        EXPECT_NEAR(got->angle, want.layer == "MBottomRight" ? 90 : 0, 1e-6);
      } else if (want.kind == "CURVE") {
        const bool hatch = got->shape == Shape::Hatch;
        if (hatch) {
          EXPECT_EQ(got->loops.size(), 1u);
        }
        // Every vertex on ezdxf's curve; its curve no farther from the polyline than the tolerance
        // and the sag of the chords.
        const std::vector<Xy> ours = points(*got);
        double vertices = 0;
        for (const Xy& p : ours) vertices = std::max(vertices, ezdxf_plans::DistanceToPolyline(p, want.points, hatch));
        EXPECT_LT(vertices, kMm);
        EXPECT_LT(ezdxf_plans::Apart(ours, want.points, hatch), kMm + kChordSag);
      } else if (want.kind == "ELEVATION") {
        for (const Point& p : got->points) EXPECT_NEAR(p.z * mm, want.value, 1e-6);
      } else if (want.kind == "WIDTH") {
        EXPECT_NEAR(got->width * mm, want.value, 1e-9);
      }
    }
    if (std::string(version) != "R12") {
      const Entity* solid = OnLayer(shapes, "HBulges");
      const Entity* pattern = OnLayer(shapes, "HArcs");
      ASSERT_TRUE(solid && pattern);
      EXPECT_TRUE(solid->fill.solid);
      EXPECT_FALSE(pattern->fill.solid);
      EXPECT_EQ(pattern->fill.pattern, "ANSI31");
      EXPECT_NEAR(pattern->fill.angle, 15, 1e-9);
      // A unit of the pattern's inch definition in metres: 25.4 file units at scale 1 in a metric file.
      EXPECT_NEAR(pattern->fill.scale, 20 * 25.4 * drawing.metresPerUnit, 1e-12);
    }
  }
  fs::remove_all(folder);
}

TEST(DxfGeometry, ATextAlignedWithoutItsSecondPointStandsOnItsFirst) {
  for (const char* alignment : {"72\n1\n", "72\n2\n73\n3\n", "72\n5\n"}) {
    SCOPED_TRACE(alignment);
    const std::string file = std::string("0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n4\n20\n7\n30\n0\n40\n1\n1\nA\n") +
                             alignment + "0\nENDSEC\n0\nEOF\n";
    Drawing drawing;
    const ReadResult read = ReadDxf(file, drawing);
    ASSERT_TRUE(read.ok) << read.message;
    ASSERT_EQ(drawing.entities.size(), 1u);
    const Entity& text = drawing.entities[0];
    ASSERT_FALSE(text.points.empty());
    // Moved down to its base line by at most its height, 1.
    EXPECT_NEAR(text.points[0].x, 4, 1e-9);
    EXPECT_NEAR(text.points[0].y, 7, 1 + 1e-9);
  }
}

// dxflib hands on an elliptic edge it never read a turn for (72 = 3 inside a polyline path): the
// reader takes the turn from the file's groups, never dxflib's unset flag (a fault the sanitizers see).
TEST(DxfGeometry, AHalfReadHatchEdgeIsTakenWithoutDxflibsUnsetTurn) {
  const std::string file = "0\nHATCH\n  51\n1\n 92\n3\n 20\n2000.0\n 10\n2000.0\n 20\n2ra\n 72\n3T\n100\n2\n0\n";
  Drawing drawing;
  const ReadResult read = ReadDxf(file, drawing);
  EXPECT_FALSE(read.ok);
  EXPECT_FALSE(read.message.empty());
}

}  // namespace
