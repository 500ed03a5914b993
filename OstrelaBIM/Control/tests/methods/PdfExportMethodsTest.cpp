// The PDF export of the drawing walk (ExportPDF, 1017) read back by poppler's pdftoppm: the page
// shows the model's faces in their colours where the fitted plan puts them, and paper elsewhere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr DISPID kExportPDF = 1017, kSetPredefinedView = 1207;
constexpr LONG kPlanView = 0, kActivePane = 3;
// The writer's landscape A4 page and margins, rasterised at this many dots an inch.
constexpr double kPageWidthMM = 297, kPageHeightMM = 210, kMarginMM = 10, kDpi = 30;
constexpr short kRed = 1, kBlue = 5;

// A binary PPM (P6) as pdftoppm writes it.
struct Raster {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  COLORREF At(double xMM, double yMM) const {
    const int x = int(xMM / 25.4 * kDpi), y = int(yMM / 25.4 * kDpi);
    const std::size_t at = 3 * (std::size_t(y) * width + x);
    return RGB(rgb[at], rgb[at + 1], rgb[at + 2]);
  }
};

Raster ReadPpm(const fs::path& path) {
  Raster raster;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maximum = 0;
  in >> magic >> raster.width >> raster.height >> maximum;
  in.get();
  if (magic != "P6" || maximum != 255) return {};
  raster.rgb.resize(std::size_t(raster.width) * raster.height * 3);
  in.read(reinterpret_cast<char*>(raster.rgb.data()), std::streamsize(raster.rgb.size()));
  return in ? raster : Raster{};
}

bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) < 40 && std::abs(GetGValue(a) - GetGValue(b)) < 40 &&
         std::abs(GetBValue(a) - GetBValue(b)) < 40;
}

class PdfExportMethods : public bim::test::SitedControl {
 protected:
  void SetUp() override {
    SitedControl::SetUp();
    m_stem = fs::temp_directory_path() / ("pdf_export_" + std::to_string(::getpid()));
    m_previous = kv::SetDesktopOpenerHook([this](const CString& path) {
      m_opened.push_back(path);
      return true;
    });
  }
  void TearDown() override {
    kv::SetDesktopOpenerHook(std::move(m_previous));
    for (const char* extension : {".pdf", ".ppm"}) fs::remove(m_stem.string() + extension);
    SitedControl::TearDown();
  }
  // A unit square in the plane z = 0 from x, on the current layer, in the colour.
  void Square(double x, short colour) {
    CLayer* layer = Document().m_layers.GetCurrentLayer();
    auto* face = new CFace3D({x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}, 0);
    ASSERT_NE(Document().AddEntity(face, false, layer, 0), 0);
    face->SetColor(colour);
  }

  fs::path m_stem;
  std::vector<CString> m_opened;
  kv::DesktopOpener m_previous;
};

TEST_F(PdfExportMethods, ThePageShowsTheModelsFacesInTheirColoursWhereThePlanFitsThem) {
  if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils is not installed";
  CurrentLayer("Planta", layer_flags::kVisible);
  Square(0, kRed);
  Square(3, kBlue);
  ASSERT_TRUE(CallBool(kSetPredefinedView, {CComVariant(kPlanView), CComVariant(kActivePane)}));
  const fs::path pdf = m_stem.string() + ".pdf";
  ASSERT_TRUE(CallBool(kExportPDF, {CComVariant(pdf.c_str()), CComVariant(LONG(0))}));
  EXPECT_EQ(m_opened, std::vector<CString>{CString(pdf.c_str())});

  const std::string command = "pdftoppm -r " + std::to_string(int(kDpi)) + " -singlefile '" + pdf.string() + "' '" +
                              m_stem.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const Raster page = ReadPpm(m_stem.string() + ".ppm");
  ASSERT_EQ(page.width, int(std::ceil(kPageWidthMM / 25.4 * kDpi)));
  ASSERT_EQ(page.height, int(std::ceil(kPageHeightMM / 25.4 * kDpi)));
  const std::string picture = kv::test::ScreenshotPath("methods-pdf-export.png");
  std::system(("pdftoppm -png -r 40 -singlefile '" + pdf.string() + "' '" + picture.substr(0, picture.size() - 4) + "'").c_str());

  // The model, 4 x 1, fills the page's width within the margins and stands in the middle of its
  // height: the red square a quarter of it from the left, the blue one at the right.
  const double unit = (kPageWidthMM - 2 * kMarginMM) / 4, middle = kPageHeightMM / 2;
  const COLORREF paper = RGB(255, 255, 255);
  EXPECT_TRUE(Near(page.At(kMarginMM + 0.5 * unit, middle), Document().m_colours.GetRGB(kRed)));
  EXPECT_TRUE(Near(page.At(kMarginMM + 3.5 * unit, middle), Document().m_colours.GetRGB(kBlue)));
  struct Blank {
    double x, y;
  };
  for (const Blank& blank : {Blank{kMarginMM + 2 * unit, middle}, Blank{kPageWidthMM / 2, kMarginMM / 2},
                             Blank{kMarginMM + 0.5 * unit, middle - unit}, Blank{kMarginMM + 3.5 * unit, middle + unit}})
    EXPECT_EQ(page.At(blank.x, blank.y), paper) << blank.x << " mm, " << blank.y << " mm";
}

}  // namespace
