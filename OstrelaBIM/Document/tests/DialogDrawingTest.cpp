// The model drawn flat on device contexts: a host dialog's control with the listed entities in
// their pens, the placeable metafile of export 19, and the model warehouse's page handed to the
// desktop only with an https address.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/OwnerDraw.h"

namespace {

constexpr int kSide = 200;

// A horizontal line through its two points, in the pen selected.
class CFlatLine : public CTestKind {
 public:
  // The matrix argument is ignored: ProjectToWindow is given coordinates only, so the result rests
  // on the projection in force when the document calls this. No pen is chosen here either, which
  // lets the tests tell from the pixels which pen the document selected.
  void DrawToDC(CDC* dc, int, const CMat4x4*) const override {
    POINT a{0, 0}, b{0, 0};
    ProjectToWindow(points[0].x, points[0].y, points[0].z, a);
    ProjectToWindow(points[1].x, points[1].y, points[1].z, b);
    dc->MoveTo(a);
    dc->LineTo(b);
  }
};

// A file that cannot be opened gives an empty vector, which the size check in ExpectPlaceable then
// reports.
std::vector<BYTE> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Low byte first, as metafiles store their words: D7 CD reads as 0xCDD7. The offset is not
// checked, so the caller makes sure that two bytes are there.
WORD WordAt(const std::vector<BYTE>& bytes, std::size_t offset) { return WORD(bytes[offset] | bytes[offset + 1] << 8); }

// A placeable header of 22 bytes stands before the ordinary metafile header of 18. The size is
// asserted first because the reads below reach byte 31. A failed ASSERT leaves only this helper,
// and the calling test goes on.
void ExpectPlaceable(const std::vector<BYTE>& bytes) {
  ASSERT_GT(bytes.size(), 22u + 18u);
  EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 4), (std::vector<BYTE>{0xD7, 0xCD, 0xC6, 0x9A}));
  WORD checksum = 0;
  // The checksum is the exclusive or of the header's first ten words, bytes 0 to 19, and is stored
  // in the eleventh at byte 20.
  for (std::size_t i = 0; i < 10; ++i) checksum ^= WordAt(bytes, 2 * i);
  EXPECT_EQ(WordAt(bytes, 20), checksum);
  EXPECT_EQ(WordAt(bytes, 8), 12000) << "top";
  EXPECT_EQ(WordAt(bytes, 10), 12000) << "right";
  EXPECT_EQ(WordAt(bytes, 14), 1440);
  // The metafile header gives its size as two words, low one first, counted in 16-bit units. Hence
  // the doubling, and the 22 bytes of the placeable header left out of the comparison.
  const DWORD words = DWORD(WordAt(bytes, 22 + 6) | WordAt(bytes, 22 + 8) << 16);
  EXPECT_EQ(std::size_t(words) * 2, bytes.size() - 22) << "the metafile of its stated size follows";
}

class DialogDrawing : public OffScreenViewTest {
 protected:
  DialogDrawing() : OffScreenViewTest(kSide, kSide) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    // The skip in the base SetUp returns from that function only, so this one has to ask before it
    // goes on.
    if (IsSkipped()) return;
    calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    CZoom zoom;
    zoom.m_height = 10;
    doc.m_panes[0].SetCurrentZoom(zoom);
  }
  CFlatLine* AddLine(int handle, double y) {
    auto* line = new CFlatLine;
    line->SetHandle(handle);
    line->points = {CVector(-3, y, 0), CVector(3, y, 0)};
    calculation->AddEntity(line);
    line->SetOwner(calculation);
    return line;
  }
  CLayer* calculation = nullptr;
  // Left in bin/screenshots for a person to look at (the metafiles through wmf2svg).
  std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
};

// The rows of the column whose pixel is nearly the colour.
int RowsOf(CImageDC& dc, int column, COLORREF colour) {
  cairo_surface_t* surface = cairo_get_target(dc.GetCairo());
  // Cairo may hold back drawing, so the surface is flushed before its memory is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  int rows = 0;
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
    // Rows are a stride apart, which can be more than four bytes per pixel. Within a pixel blue
    // comes first and red third, so p[2] is compared with the red value.
    const unsigned char* p = data + y * stride + column * 4;
    if (std::abs(p[2] - GetRValue(colour)) < 40 && std::abs(p[1] - GetGValue(colour)) < 40 &&
        std::abs(p[0] - GetBValue(colour)) < 40)
      ++rows;
  }
  return rows;
}

}  // namespace

TEST_F(DialogDrawing, ListedEntitiesInTheirPens) {
  const int handles[] = {AddLine(901, 2)->GetHandle(), AddLine(902, -2)->GetHandle()};
  const short colours[] = {7, 1};  // black on the light background, then red
  CImageDC target(kSide, kSide);
  DRAWITEMSTRUCT item{};
  item.hDC = target.GetSafeHdc();
  item.rcItem = CRect(0, 0, kSide, kSide);
  doc.DrawEntsGroupIntoDialogControl(item, handles, colours, 2);
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(target.SaveAsPng((folder / "dialog-group.png").c_str()));
  const COLORREF black = doc.m_colours.GetRGB(7), red = doc.m_colours.GetRGB(1);
  // The lines are level, so the matching rows in one column give the width of the pen. The middle
  // column is used because both lines run from x = -3 to 3.
  EXPECT_EQ(RowsOf(target, kSide / 2, black), 1) << "colour index 7: one pixel wide";
  EXPECT_EQ(RowsOf(target, kSide / 2, red), 2) << "any other index: two pixels wide";
}

TEST_F(DialogDrawing, ExportNineteenIsAPlaceableMetafileOfTheModel) {
  std::filesystem::create_directories(folder);
  AddLine(901, 2)->Select();
  AddLine(902, -2);
  const auto path = folder / "dialog-model.wmf";
  ASSERT_TRUE(doc.ExportWMF(path.c_str()));
  const std::vector<BYTE> drawn = ReadBytes(path);
  ExpectPlaceable(drawn);
  doc.shown = nullptr;  // no view: the metafile holds no drawing
  const auto emptyPath = folder / "dialog-empty.wmf";
  ASSERT_TRUE(doc.ExportWMF(emptyPath.c_str()));
  const std::vector<BYTE> empty = ReadBytes(emptyPath);
  ExpectPlaceable(empty);
  // Both files carry the same two headers, so any extra length comes from what was drawn.
  EXPECT_GT(drawn.size(), empty.size()) << "the model's records";
  EXPECT_FALSE(doc.ExportWMF((path / "inside.wmf").c_str())) << "a file where the folder should be";
  EXPECT_FALSE(std::filesystem::exists(path / "inside.wmf"));
  doc.shown = &view;
}

TEST(ModelWarehouse, OnlyAnHttpsAddressReachesTheDesktop) {
  CTempConfigHome home;
  CIGDoc doc;
  std::vector<CString> opened;
  // The hook answers true for whatever it is given, so a false from the document below means that
  // it refused the address itself.
  const kv::DesktopOpener previous =
      kv::SetDesktopOpenerHook([&](const CString& address) { return opened.push_back(address), true; });
  // Nothing has been written to the profile yet, so this call opens the built-in address.
  EXPECT_TRUE(doc.OpenModelWarehouseSite());
  doc.m_profile.WriteProfileString("Galeria3D", "Direccion", "http://example.org/; rm -rf ~");
  EXPECT_FALSE(doc.OpenModelWarehouseSite());
  doc.m_profile.WriteProfileString("Galeria3D", "Direccion", "https://models.example.org/?q=a b");
  EXPECT_TRUE(doc.OpenModelWarehouseSite());
  // Restored before the ASSERT, which could leave the test early with a hook still referring to
  // the local vector.
  kv::SetDesktopOpenerHook(previous);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://3dwarehouse.sketchup.com/");
  EXPECT_EQ(opened[1], "https://models.example.org/?q=a b") << "one argument, as configured";
}
