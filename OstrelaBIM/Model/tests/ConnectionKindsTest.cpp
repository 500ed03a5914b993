/*
 * Checks a fixed table of connection kinds through its three uses: lookup by a packed integer key,
 * filling a combo box with a chapter's kinds, and drawing a kind's icon in GL. Keys are packed by
 * one helper, and one fixture owns the parent window, combo and image list that the fills work on.
 * The drawing test needs a current off-screen context and a loaded view before its first frame,
 * reads the pixels back, and is skipped where no context can be made.
 */
#include "OstrelaBIM/Model/ConnectionKinds.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace {

// The kind takes bits 16 to 23, so an item up to 0xFFFF stays below it: Key(8, 21, 12000) is
// 0x08152EE0, whose kind byte 0x15 is 21.
int Key(int chapter, int kind, int item) { return (chapter << 24) | (kind << 16) | item; }

struct ComboFixture {
  ComboFixture() {
    EXPECT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    EXPECT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &parent, 801));
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < combo.GetCount(); ++i) {
      CString text;
      combo.GetLBText(i, text);
      names.push_back(text.str());
    }
    return names;
  }
  CWnd parent;
  CComboBoxEx combo;
  CImageList images;
};

}  // namespace

TEST(ConnectionKinds, TableLooksUpByTheKeysKindBits) {
  const auto kinds = ConnectionKinds();
  ASSERT_EQ(kinds.size(), 22u);
  std::set<int> ids;
  for (const ConnectionKind& k : kinds) {
    ids.insert(k.id);
    EXPECT_EQ(k.iconOffsetX, -4);
    EXPECT_EQ(k.iconOffsetY, -29);
  }
  // The set drops repeats, so equal sizes mean that no id occurs twice.
  EXPECT_EQ(ids.size(), kinds.size()) << "ids are unique";

  // The result is a row position, not an id: kind 12 sits in row 5, and kind 34 in row 21, the
  // last of the 22.
  EXPECT_EQ(FindConnectionKindIndex(Key(0, 12, 0)), 5);
  EXPECT_EQ(FindConnectionKindIndex(Key(32, 12, 0xFFFF)), 5) << "whatever the other bits hold";
  EXPECT_EQ(FindConnectionKindIndex(Key(9, 19, 20000)), -1);
  EXPECT_EQ(FindConnectionKindIndex(Key(0, 34, 0)), 21);

  EXPECT_EQ(GetConnectionKindName(Key(8, 21, 12000)), "Impulsión");
  EXPECT_EQ(GetConnectionKindName(Key(1, 1, 1)), "Suelo");
  EXPECT_EQ(GetConnectionKindName(0), "");
  // -1 has all its bits set, so its kind byte reads 255, which must give an empty name just as 0
  // does.
  EXPECT_EQ(GetConnectionKindName(-1), "");
  EXPECT_EQ(GetConnectionKindName(Key(1, 19, 1)), "");
}

TEST(ConnectionKinds, ComboOffersTheKindsOfAChapter) {
  struct Case {
    int chapter;
    int current;
    std::vector<std::string> names;
    int selection;
    bool enabled;
  } const cases[] = {
      {9, 0, {"Genérica", "Entrada", "Salida", "Retorno", "Mezcla", "ACS"}, 0, true},
      {8, 22, {"Genérica", "Impulsión", "Retorno", "Admisión", "Expulsión"}, 2, true},
      {8, 13, {"Genérica", "Impulsión", "Retorno", "Admisión", "Expulsión"}, 0, true},
      {24, 33, {"Genérica", "Control"}, 1, true},
      {2, 0, {}, -1, true},
      {0, 1, {}, -1, false},
  };
  // One combo serves all the cases, so each fill also has to clear the names left by the one
  // before.
  ComboFixture f;
  for (const Case& c : cases) {
    FillConnectionKindCombo(c.chapter, &f.combo, &f.images, c.current);
    EXPECT_EQ(f.Names(), c.names) << c.chapter;
    EXPECT_EQ(f.combo.GetCurSel(), c.selection) << c.chapter;
    EXPECT_EQ(bool(f.combo.IsWindowEnabled()), c.enabled) << c.chapter;
  }
  EXPECT_EQ(f.combo.GetImageList(), &f.images);
  // Still 24 after six fills, so refilling must not append the images again.
  EXPECT_EQ(f.images.GetImageCount(), 24);
  EXPECT_EQ(f.images.GetImageSize(), CSize(16, 16));

  // Each item's image is its row's position, its data the kind's id.
  FillConnectionKindCombo(24, &f.combo, &f.images, 0);
  // Each pair is the image index, then the kind's id.
  const int expected[2][2] = {{12, 20}, {20, 33}};
  for (int i = 0; i < 2; ++i) {
    COMBOBOXEXITEM item;
    item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = i;
    ASSERT_TRUE(f.combo.GetItem(&item));
    EXPECT_EQ(item.iImage, expected[i][0]);
    EXPECT_EQ(item.iSelectedImage, expected[i][0]);
    EXPECT_EQ(item.lParam, expected[i][1]);
  }

  ComboFixture bare;
  FillConnectionKindCombo(9, &bare.combo, nullptr, 0);
  EXPECT_EQ(bare.combo.GetCount(), 6) << "without an image list the names still come";
}

TEST(ConnectionKinds, IconIsDrawnBesideThePoint) {
  kv::gl::COffscreenContext context;
  if (!context.Create(100, 100)) GTEST_SKIP() << "no off-screen GL: " << context.LastError();
  // One model unit is one pixel here, so model coordinates can be compared directly with pixel
  // positions.
  LoadOrthoView(100, 0, 100, 0, 100, -1, 1);
  ReadProjectionState();
  const auto frame = [&](int key, int blend) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawConnectionKindIcon(CVector(50, 60, 0), key, blend);
    std::array<unsigned char, 100 * 100 * 4> pixels{};
    glFinish();
    glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  const auto lit = [](const std::array<unsigned char, 40000>& pixels, int x, int y) {
    // Rows come from glReadPixels bottom first, so y counts upwards as in the model. Alpha is left
    // out of the sum because the clear sets it to 1, which would make every pixel count as lit.
    const std::size_t i = 4 * std::size_t(y * 100 + x);
    return pixels[i] + pixels[i + 1] + pixels[i + 2] > 0;
  };
  // The icon's lower-left corner 4 pixels left of and 29 below the point: it spans x 46-77, y 31-62.
  for (int blend : {0, 1}) {
    const auto pixels = frame(Key(9, 11, 20000), blend);
    EXPECT_TRUE(lit(pixels, 62, 47)) << "the disc's centre, blend " << blend;
    EXPECT_FALSE(lit(pixels, 62, 70)) << blend;
    EXPECT_FALSE(lit(pixels, 40, 47)) << blend;
    if (blend) {
      EXPECT_FALSE(lit(pixels, 47, 32)) << "the strip's clear corner is blended away";
    }
  }
  for (int key : {0, -5, Key(9, 19, 20000)}) {
    const auto pixels = frame(key, 1);
    EXPECT_FALSE(lit(pixels, 62, 47)) << key;
  }
  kv::gl::COffscreenContext::ReleaseCurrent();
}
