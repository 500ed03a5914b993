// Metafiles: the records are well formed, and independent readers draw the scene from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>

#include "Platform/Core/Encoding.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/MetaFileDC.h"
#include "Platform/Gdi/tests/Scene.h"

namespace {

std::uint32_t U32(const std::vector<BYTE>& b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24;
}
unsigned U16(const std::vector<BYTE>& b, std::size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8; }

// Record type -> count, walking the records by their sizes; empty when a size runs off the end.
std::map<std::uint32_t, int> EmfRecords(const std::vector<BYTE>& bytes) {
  std::map<std::uint32_t, int> types;
  for (std::size_t at = 0; at + 8 <= bytes.size();) {
    const std::uint32_t type = U32(bytes, at), size = U32(bytes, at + 4);
    if (size < 8 || size % 4 || at + size > bytes.size()) return {};
    ++types[type];
    at += size;
    if (type == 14) {
      if (at != bytes.size()) return {};
      break;
    }
  }
  return types;
}

std::map<unsigned, int> WmfRecords(const std::vector<BYTE>& bytes) {
  std::map<unsigned, int> functions;
  for (std::size_t at = 18; at + 6 <= bytes.size();) {
    const std::size_t size = std::size_t(U32(bytes, at)) * 2;
    if (size < 6 || at + size > bytes.size()) return {};
    const unsigned function = U16(bytes, at + 4);
    ++functions[function];
    at += size;
    if (function == 0) {
      if (at != bytes.size()) return {};
      break;
    }
  }
  return functions;
}

int RunTool(std::vector<CString> argv) { return kv::RunProcess(argv, true, "metafile-tool.txt").exitCode; }

TEST(MetaFile, EnhancedMetafileOfTheScene) {
  std::filesystem::create_directories("scene");
  CMetaFileDC dc;
  ASSERT_TRUE(dc.CreateEnhanced(nullptr, "scene/scene.emf", nullptr, "Ostrela\0Ostrela\0\0"));
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_METAFILE);
  EXPECT_EQ(dc.GetAttribDC(), nullptr);  // no reference device given
  kv::gdi::test::DrawScene(dc);
  ASSERT_NE(dc.CloseEnhanced(), nullptr);
  const std::vector<BYTE>& bytes = dc.GetBytes();
  ASSERT_GT(bytes.size(), 200u);
  EXPECT_EQ(U32(bytes, 0), 1u);
  EXPECT_EQ(U32(bytes, 40), 0x464D4520u);      // " EMF"
  EXPECT_EQ(U32(bytes, 48), bytes.size());     // file length
  const auto records = EmfRecords(bytes);
  ASSERT_FALSE(records.empty());
  int total = 0;
  for (const auto& [type, count] : records) total += count;
  EXPECT_EQ(U32(bytes, 52), std::uint32_t(total));
  EXPECT_EQ(U32(bytes, 60), 17u);  // "Ostrela\0Ostrela\0" and the final zero
  EXPECT_EQ(U32(bytes, 64), 108u);
  // Bounds: the scene's extents in device pixels.
  EXPECT_EQ(int(U32(bytes, 8)), 0);
  EXPECT_EQ(int(U32(bytes, 16)), kv::gdi::test::kWidth - 1);
  for (std::uint32_t type : {3u, 4u, 27u, 54u, 43u, 42u, 47u, 46u, 45u, 44u, 84u, 81u, 82u, 95u, 39u, 38u, 37u, 40u})
    EXPECT_GT(records.count(type), 0u) << "record type " << type;

  std::ifstream file("scene/scene.emf", std::ios::binary);
  const std::vector<BYTE> onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(onDisk, bytes);
  ASSERT_EQ(RunTool({"emf2svg-conv", "-i", "scene/scene.emf", "-o", "scene/scene-emf.svg"}), 0);
  EXPECT_EQ(RunTool({"rsvg-convert", "-b", "white", "-o", "scene/scene-emf.png", "scene/scene-emf.svg"}), 0);
}

TEST(MetaFile, WindowsMetafileOfTheScene) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.Create("scene/scene.wmf"));
  EXPECT_EQ(dc.GetAttribDC(), nullptr);
  kv::gdi::test::DrawScene(dc);
  ASSERT_NE(dc.Close(), nullptr);
  const std::vector<BYTE>& bytes = dc.GetBytes();
  EXPECT_EQ(U16(bytes, 2), 9u);
  EXPECT_EQ(U16(bytes, 4), 0x0300u);
  EXPECT_EQ(std::size_t(U32(bytes, 6)) * 2, bytes.size());
  const auto records = WmfRecords(bytes);
  ASSERT_FALSE(records.empty());
  for (unsigned function : {0x0324u, 0x0325u, 0x0214u, 0x0213u, 0x041Bu, 0x0418u, 0x081Au, 0x0521u, 0x0F43u, 0x02FAu,
                            0x02FBu, 0x02FCu, 0x012Du, 0x01F0u})
    EXPECT_GT(records.count(function), 0u) << std::hex << "function " << function;
  ASSERT_EQ(RunTool({"wmf2svg", "-o", "scene/scene-wmf.svg", "scene/scene.wmf"}), 0);
  // The converter copies the text's Windows-1252 bytes into its UTF-8 file and writes image links
  // without declaring their namespace: mend both for the rasteriser.
  std::ifstream in("scene/scene-wmf.svg");
  std::string svg = kv::Cp1252ToUtf8(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  const std::size_t at = svg.find("<svg");
  ASSERT_NE(at, std::string::npos);
  if (svg.find("xmlns:xlink") == std::string::npos) svg.insert(at + 4, " xmlns:xlink=\"http://www.w3.org/1999/xlink\"");
  std::ofstream("scene/scene-wmf.svg") << svg;
  EXPECT_EQ(RunTool({"rsvg-convert", "-b", "white", "-o", "scene/scene-wmf.png", "scene/scene-wmf.svg"}), 0);
}

TEST(MetaFile, EnhancedMetafileAsksItsReferenceDevice) {
  CPdfDC printer((::testing::TempDir() + "reference.pdf").c_str(), 210, 297, 300);
  CMetaFileDC dc;
  ASSERT_TRUE(dc.CreateEnhanced(&printer, nullptr, nullptr, nullptr));
  EXPECT_EQ(dc.GetAttribDC(), &printer);
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
  dc.Rectangle(0, 0, 100, 50);
  ASSERT_NE(dc.CloseEnhanced(), nullptr);
  const std::vector<BYTE>& bytes = dc.GetBytes();
  EXPECT_EQ(int(U32(bytes, 72)), 2480);  // the reference's width in pixels
  EXPECT_EQ(int(U32(bytes, 80)), 210);   // and in millimetres
  EXPECT_EQ(int(U32(bytes, 16)), 99);    // bounds: the rectangle, right edge inclusive
}

// The header's bounds come from the records: lines with a cosmetic and a wide pen, an arc (its
// sweep, not its whole ellipse) and a text, against the extents Cairo found by replaying what
// was drawn, which they may exceed by a pixel or two but never cut.
TEST(MetaFile, EnhancedBoundsCoverWhatIsDrawn) {
  struct Caso {
    const char* nombre;
    std::function<void(CDC&)> dibuja;
    RECT cairo;  // what replaying a Cairo recording of it found, inclusive as the header keeps them
  };
  LOGBRUSH verde{BS_SOLID, RGB(0, 120, 0), 0};
  const Caso casos[] = {
      {"line", [](CDC& dc) { dc.MoveTo(10, 20); dc.LineTo(110, 20); }, {10, 20, 109, 20}},
      {"wide polyline", [&](CDC& dc) {
         CPen ancha(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 9, &verde);
         dc.SelectObject(&ancha);
         const POINT zig[] = {{30, 70}, {50, 25}, {70, 70}};
         dc.Polyline(zig, 3);
         dc.SelectStockObject(BLACK_PEN);
       }, {26, 21, 74, 74}},
      {"arc", [](CDC& dc) { dc.Arc(150, 30, 250, 130, 250, 80, 150, 80); }, {150, 30, 249, 80}},
      {"text", [](CDC& dc) {
         LOGFONT lf{};
         lf.lfHeight = -20;
         std::strcpy(lf.lfFaceName, "Arial");
         CFont arial;
         arial.CreateFontIndirect(&lf);
         dc.SelectObject(&arial);
         dc.TextOut(20, 150, "Texto");
         dc.SelectStockObject(SYSTEM_FONT);
       }, {20, 150, 67, 172}},
  };
  for (const Caso& caso : casos) {
    CMetaFileDC dc;
    ASSERT_TRUE(dc.CreateEnhanced(nullptr, nullptr, nullptr, nullptr));
    caso.dibuja(dc);
    ASSERT_NE(dc.CloseEnhanced(), nullptr);
    const std::vector<BYTE>& bytes = dc.GetBytes();
    SCOPED_TRACE(caso.nombre);
    const int limites[4] = {int(U32(bytes, 8)), int(U32(bytes, 12)), int(U32(bytes, 16)), int(U32(bytes, 20))};
    const int cairo[4] = {int(caso.cairo.left), int(caso.cairo.top), int(caso.cairo.right), int(caso.cairo.bottom)};
    for (int i = 0; i < 4; ++i) {
      const int fuera = i < 2 ? cairo[i] - limites[i] : limites[i] - cairo[i];  // how far beyond
      EXPECT_GE(fuera, 0) << "side " << i;
      EXPECT_LE(fuera, 2) << "side " << i;
    }
  }
}

TEST(MetaFile, SelectionsInsideSavedStatesKeepTheirObjects) {
  CMetaFileDC dc;
  ASSERT_TRUE(dc.CreateEnhanced(nullptr, nullptr, nullptr, nullptr));
  CPen red(PS_SOLID, 1, RGB(255, 0, 0)), blue(PS_SOLID, 1, RGB(0, 0, 255));
  dc.SelectObject(&red);
  dc.SaveDC();
  dc.SelectObject(&blue);  // the red pen must survive: RestoreDC selects it again
  dc.RestoreDC(-1);
  dc.MoveTo(0, 0);
  dc.LineTo(10, 10);
  ASSERT_NE(dc.CloseEnhanced(), nullptr);
  const auto records = EmfRecords(dc.GetBytes());
  EXPECT_EQ(records.at(38), 2);           // two pens created
  EXPECT_EQ(records.count(40), 0u);       // and the saved one never deleted
}

// Drawing code makes a pen for every line and puts the old one back: equal pens are created once
// and selected again, while the table keeps only a few pens no longer selected (the least
// recently used go), so many colours neither grow it nor stop the reuse of recent ones.
TEST(MetaFile, EqualPensAreCreatedOnceAndTheTableStaysSmall) {
  struct Caso {
    int colores;  // distinct pens, each drawn three times between selections of one black pen
    int creadas;  // EMR_CREATEPEN records
  };
  for (const Caso caso : {Caso{1, 2}, Caso{3, 4}, Caso{20, 61}}) {
    CMetaFileDC dc;
    ASSERT_TRUE(dc.CreateEnhanced(nullptr, nullptr, nullptr, nullptr));
    CPen negra(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectObject(&negra);
    for (int vuelta = 0; vuelta < 3; ++vuelta)
      for (int i = 0; i < caso.colores; ++i) {
        CPen pluma(PS_SOLID, 1, RGB(i, 0, 0));
        CPen* anterior = dc.SelectObject(&pluma);
        dc.MoveTo(0, i);
        dc.LineTo(10, i);
        dc.SelectObject(anterior);
      }
    ASSERT_NE(dc.CloseEnhanced(), nullptr);
    const auto records = EmfRecords(dc.GetBytes());
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.at(38), caso.creadas) << caso.colores;
    EXPECT_LE(U16(dc.GetBytes(), 56), 12u) << caso.colores;  // nHandles: the table's size
  }
}
}  // namespace
