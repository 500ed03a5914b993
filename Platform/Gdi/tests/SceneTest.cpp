// One drawing call sequence saved as PNG, SVG and PDF: the files are valid and look alike.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/tests/Scene.h"

namespace {

using kv::gdi::test::DrawScene;
using kv::gdi::test::kHeight;
using kv::gdi::test::kWidth;

// Owns a picture loaded from a PNG. Cairo reports a failed load through the surface's status, not
// a null pointer, so Ok() must hold before At() reads pixels. Pass it by reference, since a copy
// would destroy the same surface again.
struct Raster {
  cairo_surface_t* surface = nullptr;
  explicit Raster(const std::string& png) : surface(cairo_image_surface_create_from_png(png.c_str())) {}
  ~Raster() { cairo_surface_destroy(surface); }
  bool Ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
  // The stride is in bytes and may exceed 4 * width, so the row offset is added before the cast.
  // Coordinates aren't checked.
  std::uint32_t At(int x, int y) const {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                  y * cairo_image_surface_get_stride(surface))[x];
  }
};

// Share of pixels whose colour differs clearly: antialiased edges of the vector renders aside, the
// pictures must agree.
double DifferentShare(const Raster& a, const Raster& b) {
  int different = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t p = a.At(x, y), q = b.At(x, y);
      // The three colour channels; the top byte is skipped. The break below counts a pixel once
      // even if several channels differ.
      for (int shift : {0, 8, 16})
        if (std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) > 100) {
          ++different;
          break;
        }
    }
  return double(different) / (kWidth * kHeight);
}

int RunTool(std::vector<CString> argv) { return kv::RunProcess(argv, true, "tool-output.txt").exitCode; }

TEST(Scene, PngSvgAndPdfAreValidAndLookAlike) {
  std::filesystem::create_directories("scene");
  {
    CImageDC image(kWidth, kHeight);
    DrawScene(image);
    ASSERT_TRUE(image.SaveAsPng("scene/scene.png"));
  }
  {
    // Each target has its own block and is closed before the tools read its file.
    CSvgDC svg("scene/scene.svg", kWidth, kHeight);
    ASSERT_TRUE(svg.IsOpen());
    DrawScene(svg);
    ASSERT_TRUE(svg.Close());
  }
  {
    // 96 device pixels per inch, so the page has the image's pixel grid.
    CPdfDC pdf("scene/scene.pdf", kWidth * 25.4 / 96, kHeight * 25.4 / 96, 96);
    ASSERT_TRUE(pdf.IsOpen());
    pdf.StartPage();
    DrawScene(pdf);
    pdf.EndPage();
    ASSERT_TRUE(pdf.Close());
  }
  EXPECT_EQ(RunTool({"xmllint", "--noout", "scene/scene.svg"}), 0);
  EXPECT_EQ(RunTool({"qpdf", "--check", "scene/scene.pdf"}), 0);
  // 96 dpi matches the page's resolution, giving 640 pixels across again, and -singlefile keeps a
  // page number out of the output name. A failure stops here, as the comparison needs this file.
  ASSERT_EQ(RunTool({"pdftoppm", "-r", "96", "-png", "-singlefile", "scene/scene.pdf", "scene/scene-pdf"}), 0);
  ASSERT_EQ(RunTool({"rsvg-convert", "-b", "white", "-o", "scene/scene-svg.png", "scene/scene.svg"}), 0);
  const Raster png("scene/scene.png"), fromPdf("scene/scene-pdf.png"), fromSvg("scene/scene-svg.png");
  ASSERT_TRUE(png.Ok() && fromPdf.Ok() && fromSvg.Ok());
  // The pixel loop reads up to column 639, so the width is checked first.
  ASSERT_EQ(cairo_image_surface_get_width(fromPdf.surface), kWidth);
  ASSERT_EQ(cairo_image_surface_get_width(fromSvg.surface), kWidth);
  // Two percent of 307200 pixels allows just under 6144 to differ.
  EXPECT_LT(DifferentShare(png, fromPdf), 0.02);
  EXPECT_LT(DifferentShare(png, fromSvg), 0.02);
}

}  // namespace
