// Linear elements drawn on a device context as printing and the 2D drawings do, seen from above:
// the picture is written for a person to look at (bin/screenshots/lines_dc.png) and read back by
// pixel. One model unit is 100 pixels; At() takes model coordinates.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

using line_test::Path;

namespace {

constexpr int kSide = 400;
constexpr double kUnits = 4;
constexpr DWORD kSolidWithAxes = kViewSolid | 0x2;
// White is both the background and, in Ink, the default argument that stands for any other colour.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr DWORD kFaceBand = 0x1000000;

DuctRenderInfo Duct() {
  DuctRenderInfo duct;
  duct.width = 0.4;
  duct.height = 0.2;
  duct.thickness = 0.01;
  return duct;
}

// Each test starts from a white bitmap with a grey brush selected. The GL context must be current
// before the view lists are made, and the orthographic view covers the same 4 by 4 units that At
// and Ink convert to pixels.
class LinesOnDC : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    CreateViewLists();
    LoadOrthoView(kSide, 0, kUnits, 0, kUnits, -100, 100);
    CRect all(0, 0, kSide, kSide);
    m_dc.FillRect(&all, &m_white);
    m_dc.SelectObject(&m_grey);
  }
  COLORREF At(double x, double y) const {
    // Bitmap rows run downwards and model y upwards, hence the subtraction: (1.5, 3.5) is column
    // 150, row 50. A y of 0 would give row 400, one past the last row.
    return m_dc.GetPixel(int(x * kSide / kUnits), kSide - int(y * kSide / kUnits));
  }
  // Pixels of the colour (any but white when none is given) in the model rectangle.
  int Ink(double left, double bottom, double right, double top, COLORREF colour = kWhite) const {
    int ink = 0;
    // The ranges are half open. Ink(1, 3.25, 1.1, 3.75) reads rows 25 to 74 and columns 100 to
    // 109.
    for (int y = kSide - int(top * kSide / kUnits); y < kSide - int(bottom * kSide / kUnits); ++y)
      for (int x = int(left * kSide / kUnits); x < int(right * kSide / kUnits); ++x) {
        const COLORREF pixel = m_dc.GetPixel(x, y);
        if (colour == kWhite ? pixel != kWhite : pixel == colour) ++ink;
      }
    return ink;
  }
  // The duct is 3 units long with its middle at x = 2, which is where the checks look for the
  // local axes.
  static std::unique_ptr<CLine> AxedDuct(double y) {
    auto duct = Path({{0.5, y, 0}, {3.5, y, 0}});
    duct->SetDuctRenderInfo(Duct());
    duct->SetFlags(entity_flags::kDrawLocalAxes, true);
    return duct;
  }

  CImageDC m_dc{kSide, kSide};
  CBrush m_white{kWhite};
  CBrush m_grey{kGrey};
};

TEST_F(LinesOnDC, SolidsAsRingsWithBandAndAxesPathsAsPolylinesWithHinges) {
  auto duct = AxedDuct(3.5);
  duct->SetFlags(kFaceBand, true);
  duct->DrawToDC(&m_dc, int(kSolidWithAxes), nullptr);
  auto hinged = Path({{0.5, 2, 0}, {3.5, 2, 0}});
  // The glyphs of hinges about an axis; the pinned one (a lit sphere in a display list) crashes
  // the software rasteriser's feedback mode.
  ASSERT_TRUE(hinged->SetHinges(2, 3));
  hinged->DrawToDC(&m_dc, int(kSolidWithAxes), nullptr);
  // These two paths are alike except for closing, and the view flags are 0. The pixel checks below
  // use them to tell a filled polygon from an open polyline.
  Path({{0.5, 0.5, 0}, {1.5, 0.5, 0}, {1, 1.5, 0}}, true)->DrawToDC(&m_dc, 0, nullptr);
  Path({{2, 0.5, 0}, {3, 0.5, 0}, {3, 1.5, 0}})->DrawToDC(&m_dc, 0, nullptr);
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  // The picture is written ahead of the pixel checks, so it is there to look at when one of them
  // fails.
  EXPECT_TRUE(m_dc.SaveAsPng((folder / "lines_dc.png").string().c_str()));

  EXPECT_GT(Ink(0.48, 3.35, 0.52, 3.65), 20) << "the start ring across the duct";
  EXPECT_GT(Ink(1, 3.25, 1.1, 3.75), 1) << "the lines between the rings";
  EXPECT_EQ(At(1.5, 3.5), kWhite) << "rings and lines are outlines, not filled";
  // The strips on both sides of the duct are added up, so the check holds whichever side the band
  // is on.
  EXPECT_GT(Ink(1, 3.75, 1.1, 3.85) + Ink(1, 3.15, 1.1, 3.25), 1) << "the face band outside the duct";
  EXPECT_GT(Ink(2.2, 3.45, 2.45, 3.55, RGB(0, 0, 255)), 5) << "the local Z axis along the bar, its cone filled";
  // A cross axis pointing at the viewer leaves hardly any ink, so green and red are counted
  // together.
  EXPECT_GT(Ink(1.95, 3.3, 2.05, 3.7, RGB(0, 127, 0)) + Ink(1.95, 3.3, 2.05, 3.7, RGB(255, 0, 0)), 3)
      << "a local axis across the bar";

  EXPECT_GT(Ink(1, 1.98, 3, 2.02), 150) << "the hinged bar as its path";
  // The glyph may lie above or below the bar. Both strips start 0.03 away from its line, so the
  // path itself is not counted.
  EXPECT_GT(Ink(0.5, 2.03, 0.8, 2.3) + Ink(0.5, 1.7, 0.8, 1.97), 0) << "a hinge glyph beside the start";
  EXPECT_EQ(At(1, 0.8), kGrey) << "a closed polyline is one polygon with the context's brush";
  // The point lies within the corner of the open path, where closing and filling it would have
  // left grey.
  EXPECT_EQ(At(2.8, 0.8), kWhite) << "an open one a polyline";
  EXPECT_NE(At(2.5, 0.5), kWhite);
}

TEST_F(LinesOnDC, NothingOfAnEatenSolidAndNoAxesUnderAMatrix) {
  auto eaten = AxedDuct(3.5);
  // The two trims of 1.5 add up to the full length of 3, leaving nothing to draw. The call still
  // answers 1.
  ASSERT_EQ(eaten->SetRenderOffsets(1.5, 1.5), 1);
  eaten->DrawToDC(&m_dc, int(kSolidWithAxes), nullptr);
  EXPECT_EQ(Ink(0, 0, kUnits, kUnits), 0) << "trims that eat the element leave the context untouched";

  // An identity matrix moves nothing, so what leaves the axes out is that a matrix is given at
  // all, not its values.
  const CMat4x4 identity;
  AxedDuct(2)->DrawToDC(&m_dc, int(kSolidWithAxes), &identity);
  EXPECT_GT(Ink(0.48, 1.85, 0.52, 2.15), 20) << "the solid under the matrix";
  for (const COLORREF axis : {RGB(255, 0, 0), RGB(0, 127, 0), RGB(0, 0, 255)})
    EXPECT_EQ(Ink(0, 0, kUnits, kUnits, axis), 0) << "no local axes with a matrix";
}

TEST_F(LinesOnDC, TheDrawingExportTakesEveryElement) {
  auto duct = AxedDuct(1);
  auto wire = AxedDuct(1);
  wire->SetFlags(entity_flags::kAlwaysWireframe, true);
  auto path = Path({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true);
  // A solid, an element forced to wireframe and a plain path all answer 1, with and without the
  // solid view flag and with a null first argument.
  for (const CLine* line : {duct.get(), wire.get(), path.get()}) {
    EXPECT_EQ(line->ExportGeometry(nullptr, int(kViewSolid), 0), 1);
    EXPECT_EQ(line->ExportGeometry(nullptr, 0, 0), 1);
  }
}

}  // namespace
