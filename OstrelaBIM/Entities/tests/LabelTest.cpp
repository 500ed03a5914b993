// The information label: titles and texts from one string, icons from the words of a text, font
// sizes, its panel (sizes and pixels), the label an entity carries as its tooltip, what it draws
// kept in view, its style in the settings and its record.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

CQ4Label Panel(const CString& title, const CString& text) {
  return CQ4Label(CVector(1, 2, 3), 0, -1, title, text, 0);
}

TEST(Label, TitleAndTextFromOneString) {
  struct Case {
    const char* given;
    const char* title;
    const char* text;
  } cases[] = {{"sin salto", "", "sin salto"}, {"A\nB\n\n", "A", "B"}, {"T\n\nmedio\nfin", "T", "\nmedio\nfin"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    CQ4Label label;
    label.SetTitleAndText(c.given);
    EXPECT_EQ(label.GetTitle(), c.title);
    EXPECT_EQ(label.GetLabelText(), c.text);
  }
}

TEST(Label, IconFromTheWordsOfAText) {
  struct Case {
    const char* text;
    int icon, answer;
  } cases[] = {{"todo correcto", 0, -1},
               {"AVISO y ERROR", 2, 8},
               {"una ADVERTENCIA", 1, 4},
               {"error en minúsculas", 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CQ4Label label;
    label.SetIconIndex(-1);
    EXPECT_EQ(label.SetIconFromText(c.text), c.answer);
    EXPECT_EQ(label.GetIconIndex(), c.icon);
  }
}

TEST(Label, SizesFacesAndRanges) {
  CQ4Label label;
  EXPECT_EQ(label.SetTitleSize(10), -13);
  EXPECT_EQ(label.GetTitleSize(), 10);
  label.SetTextFontName("Un nombre de fuente mucho más largo que treinta y dos");
  EXPECT_EQ(label.GetTextFontName().GetLength(), 31);
  label.SetPanelTransparency(140);
  EXPECT_EQ(label.GetPanelTransparency(), 100);
  label.SetMargin(-4);
  EXPECT_EQ(label.GetMargin(), 0);
}

TEST(Label, PanelSizes) {
  const CQ4Label empty = Panel("", "");
  EXPECT_FALSE(empty.HasBitmap());
  const CQ4Label title = Panel("Título", "");
  ASSERT_TRUE(title.HasBitmap());
  const int margin = title.GetMargin();
  // The title's line is 16 pixels or less high in an 8-point bold face: the icon sets the height.
  EXPECT_EQ(title.GetBitmapHeight(), 2 * margin + 16 + 3);
  const CQ4Label both = Panel("Título", "Un texto bastante largo que tiene que partirse en varias líneas al pasar de 300 puntos");
  EXPECT_LE(both.GetBitmapWidth(), 300 + 2 * margin + 24);
  EXPECT_GT(both.GetBitmapHeight(), title.GetBitmapHeight() + 12) << "the text wraps onto lines of its own";
  const LabelBitmap& pixels = both.GetBitmap();
  ASSERT_EQ(pixels.pixels.size(), size_t(pixels.width) * size_t(pixels.height) * 4);
  EXPECT_EQ(pixels.pixels[3], BYTE(255 - 25 * 255 / 100)) << "every pixel as translucent as the label";
  // The border's colour 0x616161 round the panel, the gradient's white at the top inside it.
  EXPECT_EQ(pixels.pixels[0], 0x61);
  const size_t topInside = (size_t(pixels.height - 2) * size_t(pixels.width) + 1) * 4;
  EXPECT_GT(pixels.pixels[topInside], 0xF0);
}

TEST(Label, APanelNoScreenCanShowIsNotPainted) {
  // A damaged record's font a million pixels high: the panel is left out, quickly and without
  // gigabytes of pixels.
  CQ4Label label = Panel("Título", "Texto");
  label.SetTitleSize(786441);
  EXPECT_EQ(label.BuildBitmap(), 0);
  EXPECT_FALSE(label.HasBitmap());
  label.SetTitleSize(10);
  EXPECT_EQ(label.BuildBitmap(), 1);
}

// A sphere that shows its hover label.
struct CLabelledSphere : CSphere {
  using CSphere::CSphere;
  const CQ4Label* Label() const { return dynamic_cast<const CQ4Label*>(m_labelObject.get()); }
};

TEST(Label, EntityTooltipLabel) {
  CQ4Label labelTemplate(CVector(0, 0, 0), 1, 1, "Plantilla", "texto", CQ4Label::kOnTop | CQ4Label::kKeptInView);
  labelTemplate.SetPanelTransparency(50);
  CLabelledSphere sphere(CVector(0, 0, 0), CVector(0, 0, 2));
  ASSERT_EQ(sphere.CreateLabelObject(labelTemplate), 1);
  const CQ4Label* label = sphere.Label();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->GetPanelTransparency(), 50) << "the template's style";
  EXPECT_FALSE(label->IsOnTop());
  EXPECT_FALSE(label->IsKeptInView());
  EXPECT_EQ(label->GetMarker(), CQ4Label::kPin);
  EXPECT_TRUE(label->GetAnchor().IsEqual(CVector(0, 0, 2), 1e-12)) << "the middle of the box's top";
  EXPECT_EQ(label->GetIconIndex(), 0);
  EXPECT_EQ(label->GetColor(), 5);
  sphere.SetHighlighted(true);
  ASSERT_EQ(sphere.PlaceLabelObject(), 1);
  EXPECT_EQ(label->GetIconIndex(), 2);
  EXPECT_EQ(label->GetColor(), 1);
  EXPECT_EQ(CSphere().PlaceLabelObject(), 0);
}

TEST(Label, KeptInViewStaysInsideTheCorner) {
  if (!EnsureGlContext()) GTEST_SKIP() << "no off-screen GL context";
  // The capture's view spans -8..8 on a viewport whose top-right corner the anchor sits at.
  CQ4Label label(CVector(8, 8, 0), 0, -1, "Arriba", "a la derecha", CQ4Label::kKeptInView);
  ASSERT_TRUE(label.HasBitmap());
  const CCapture capture = CaptureDrawing([&] { label.Draw(0, nullptr); });
  ASSERT_FALSE(capture.empty());
  const CCapturedPrimitive& pixels = capture.back();
  ASSERT_EQ(pixels.token, GL_DRAW_PIXEL_TOKEN);
  EXPECT_LT(pixels.vertices[0].x, 8 - 0.01) << "moved left of the corner";
  EXPECT_LT(pixels.vertices[0].y, 8 - 0.01) << "moved below the corner";
  CQ4Label free(CVector(8, 8, 0), 0, -1, "Arriba", "a la derecha", 0);
  const CCapture stays = CaptureDrawing([&] { free.Draw(0, nullptr); });
  ASSERT_FALSE(stays.empty());
  EXPECT_NEAR(stays.back().vertices[0].x, 8, 1e-6);
}

TEST(Label, StyleInTheSettings) {
  const kv::Profile profile("Ostrela", "LabelTest");
  CQ4Label label;
  EXPECT_EQ(label.ExchangeStyle(profile, 0, true), 1);
  EXPECT_EQ(label.GetTitleFontName(), "Calibri");
  EXPECT_EQ(label.GetTextFontName(), "Calibri Light");
  EXPECT_EQ(label.GetPanelTransparency(), 10);
  label.SetPanelTransparency(40);
  label.SetTextSize(12);
  label.ExchangeStyle(profile, 3, false);
  CQ4Label back;
  EXPECT_EQ(back.ExchangeStyle(profile, 0, true), 3);
  EXPECT_EQ(back.GetPanelTransparency(), 40);
  EXPECT_EQ(back.GetTextSize(), 12);
}

TEST(Label, Record) {
  CQ4Label source(CVector(1, 2, 3), 2, 1, "Título", "Texto", CQ4Label::kOnTop);
  source.SetPanelTransparency(60);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CQ4Label back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetTitle(), "Título");
  EXPECT_EQ(back.GetLabelText(), "Texto");
  EXPECT_EQ(back.GetPanelTransparency(), 60);
  EXPECT_TRUE(back.IsOnTop());
  EXPECT_TRUE(back.HasBitmap()) << "the panel is built again";
  EXPECT_EQ(back.GetBitmapWidth(), source.GetBitmapWidth());
  EXPECT_TRUE(back.GetBox().m_max.IsEqual(CVector(1.1, 2.1, 3.1), 1e-12));
  const std::vector<BYTE> again = kv::test::StoreBytes([&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(again, bytes);
  std::vector<BYTE> truncated(bytes.begin(), bytes.end() - 30);
  EXPECT_THROW(kv::test::LoadBytes(truncated, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

// What the process writes to its standard error while it lives: where Pango's and GLib's
// warnings go, whichever way they are logged.
class StandardError {
 public:
  StandardError() : m_file(std::tmpfile()), m_saved(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    ::dup2(::fileno(m_file), STDERR_FILENO);
  }
  ~StandardError() {
    Restore();
    std::fclose(m_file);
  }
  StandardError(const StandardError&) = delete;
  StandardError& operator=(const StandardError&) = delete;
  std::string Written() {
    Restore();
    std::string text;
    std::rewind(m_file);
    for (int c; (c = std::fgetc(m_file)) != EOF;) text += char(c);
    return text;
  }

 private:
  void Restore() {
    if (m_saved < 0) return;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    m_saved = -1;
  }
  std::FILE* m_file;
  int m_saved;
};

// A record's font heights beyond any panel's (either sign: character or cell height), which Pango
// refused with warnings as the panel was built, are read as the largest a panel shows.
TEST(Label, ARecordsFontHeightsAreReadWithinWhatAPanelShows) {
  CQ4Label source(CVector(1, 2, 3), 0, -1, "Título", "Texto", 0);
  const std::vector<BYTE> stored = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  // Each font's face name lies 28 bytes into its 60, after its height.
  std::vector<std::size_t> heights;
  for (std::size_t at = 0; at + 6 <= stored.size(); ++at)
    if (std::memcmp(stored.data() + at, "Tahoma", 6) == 0) heights.push_back(at - 28);
  ASSERT_EQ(heights.size(), 2u);
  struct Case {
    LONG title, text;
    int titleSize, textSize;  // in points, as the label answers
  } cases[] = {{INT_MIN, INT_MAX, 3072, -3072}, {-2133333, 2500000, 3072, -3072}, {-13, 15, 10, -11}, {0, -4096, 0, 3072}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::vector<BYTE> bytes = stored;
    std::memcpy(bytes.data() + heights[0], &c.title, sizeof c.title);
    std::memcpy(bytes.data() + heights[1], &c.text, sizeof c.text);
    StandardError warnings;
    CQ4Label back;
    kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(warnings.Written(), "");
    EXPECT_EQ(back.GetTitleSize(), c.titleSize);
    EXPECT_EQ(back.GetTextSize(), c.textSize);
  }
}

}  // namespace
