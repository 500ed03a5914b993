// The plan of placements and outlines (Platform/Drawing/tests/data/geometry.py) of every version
// imported into the model, against ezdxf's own reading of it: the boxes of texts on their anchored
// side, multiline texts at their attachment point, hatch outlines and splines by fit points on
// ezdxf's curves, elevations kept; fills and widths, which the model has no kind for, named.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/EzdxfPlanTest.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Drawing/tests/EzdxfGeometry.h"
#include "Platform/Ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

using ezdxf_plans::kMm;
using ezdxf_plans::Xy;

const std::string kScript = std::string(KV_SOURCE_DIR) + "/Platform/Drawing/tests/data/geometry.py";

class DrawingImportGeometry : public EzdxfPlanTest {
 protected:

  // The first entity of the layer.
  const CEntity* On(const std::string& name) {
    const CLayer* layer = doc.m_layers.FindLayerByName(name.c_str());
    const CEntity* first = nullptr;
    if (layer) layer->VisitEntities([&](const CEntity* e) {
        first = e;
        return false;
      });
    return first;
  }

};

// The model's metres in the plan's millimetres (R12 has no units: its numbers come as metres).
double MmOf(const char* version) { return std::string(version) == "R12" ? 1 : 1000; }
Xy Mm(const CVector& p, double mm) { return {p.x * mm, p.y * mm}; }

Xy Corner(const CText& text, int index, double mm) {
  CVector p;
  text.GetPoint(index, p);
  return Mm(p, mm);
}

TEST_F(DrawingImportGeometry, TextsOutlinesSplinesAndElevationsStandWhereEzdxfReadsThem) {
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    doc.m_layers.Reset();
    const fs::path path = folder / (std::string("geometry_") + version + ".dxf");
    const std::vector<ezdxf_plans::Expected> expected = ezdxf_plans::WriteGeometry(kScript, version, path);
    ASSERT_GE(expected.size(), 10u);
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    ASSERT_TRUE(doc.Import(path.c_str(), 2, nullptr));
    const double mm = MmOf(version);

    for (const ezdxf_plans::Expected& want : expected) {
      SCOPED_TRACE(want.layer);
      const CEntity* entity = On(want.layer);
      ASSERT_TRUE(entity);
      if (want.kind == "TEXT") {
        const auto* text = dynamic_cast<const CText*>(entity);
        ASSERT_TRUE(text);
        // The model's box runs along the base line from corner 0 to 1: the side the file anchors
        // is ezdxf's, both ends for one between two points.
        const Xy left = Corner(*text, 0, mm), right = Corner(*text, 1, mm);
        const Xy& wantLeft = want.points[0];
        const Xy& wantRight = want.points[1];
        EXPECT_GT(ezdxf_plans::Distance(left, right), 250 / 2);
        switch (want.words.at(0)[0]) {
          case 'L': EXPECT_LT(ezdxf_plans::Distance(left, wantLeft), kMm); break;
          case 'R': EXPECT_LT(ezdxf_plans::Distance(right, wantRight), kMm); break;
          case 'C':
            EXPECT_LT(
                ezdxf_plans::Distance(ezdxf_plans::Middle(left, right), ezdxf_plans::Middle(wantLeft, wantRight)), kMm);
            break;
          default:
            EXPECT_LT(ezdxf_plans::Distance(left, wantLeft), kMm);
            EXPECT_LT(ezdxf_plans::Distance(right, wantRight), kMm);
        }
        EXPECT_NEAR(text->GetAngle(), std::atan2(wantRight.y - wantLeft.y, wantRight.x - wantLeft.x), 1e-9);
        // A fitted text keeps its height and stretches; an aligned one grows.
        if (want.layer == "TFitted") {
          EXPECT_NEAR(text->GetHeight() * mm, 250, 1e-6);
          EXPECT_NE(text->GetWidthFactor(), 1);
        }
      } else if (want.kind == "MTEXT") {
        const auto* text = dynamic_cast<const CText*>(entity);
        ASSERT_TRUE(text);
        const char side = want.words.at(0)[0], row = want.words.at(1)[0];
        // The box's point of the attachment's side and row is ezdxf's (corners 0 to 3: bottom
        // left, bottom right, top right, top left).
        const auto pick = [&](const Xy& topLeft, const Xy& topRight, const Xy& bottomRight, const Xy& bottomLeft) {
          const Xy top = side == 'L' ? topLeft : side == 'R' ? topRight : ezdxf_plans::Middle(topLeft, topRight);
          const Xy bottom =
              side == 'L' ? bottomLeft : side == 'R' ? bottomRight : ezdxf_plans::Middle(bottomLeft, bottomRight);
          return row == 'T' ? top : row == 'B' ? bottom : ezdxf_plans::Middle(top, bottom);
        };
        const auto& box = want.points;
        const Xy ours = pick(Corner(*text, 3, mm), Corner(*text, 2, mm), Corner(*text, 1, mm), Corner(*text, 0, mm));
        EXPECT_LT(ezdxf_plans::Distance(ours, pick(box[0], box[1], box[2], box[3])), kMm);
        EXPECT_NEAR(text->GetAngle(), std::atan2(box[1].y - box[0].y, box[1].x - box[0].x), 1e-9);
      } else if (want.kind == "CURVE") {
        const auto* line = dynamic_cast<const CLine*>(entity);
        ASSERT_TRUE(line);
        const bool closed = want.layer[0] == 'H';
        std::vector<Xy> ours;
        CVector p;
        for (int i = 0; line->GetVertex(i, p); ++i) ours.push_back(Mm(p, mm));
        double vertices = 0;
        for (const Xy& v : ours) vertices = std::max(vertices, ezdxf_plans::DistanceToPolyline(v, want.points, closed));
        EXPECT_LT(vertices, kMm);
        EXPECT_LT(ezdxf_plans::Apart(ours, want.points, closed), kMm + ezdxf_plans::kChordSag);
      } else if (want.kind == "ELEVATION") {
        CVector p;
        for (int i = 0; entity->GetVertex(i, p); ++i) EXPECT_NEAR(p.z * mm, want.value, 1e-6);
      }
    }
    // Fills and widths the model has no kind for are named, with the kinds it has none for.
    ASSERT_EQ(boxes.Texts().size(), std::string(version) == "R12" ? 0u : 1u);
    if (!boxes.Texts().empty()) {
      EXPECT_NE(boxes.Texts()[0].Find("1 ANSI31, 3 SOLID"), -1) << boxes.Texts()[0].GetString();
      EXPECT_NE(boxes.Texts()[0].Find("2 LWPOLYLINE"), -1) << boxes.Texts()[0].GetString();
    }
  }
}

}  // namespace
