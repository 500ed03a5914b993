#include <gtest/gtest.h>

#include "OstrelaNum/Controles.h"
#include "Platform/Ui/Styles.h"

namespace {

TEST(Etiquetas, VisibleTextDropsMnemonicMarks) {
  EXPECT_EQ(nu::TextoVisible("&Caudal:", false), CString("Caudal:"));
  EXPECT_EQ(nu::TextoVisible("A && B", false), CString("A & B"));
  EXPECT_EQ(nu::TextoVisible("A && B", true), CString("A && B"));
  EXPECT_EQ(nu::TextoVisible("fin&", false), CString("fin&"));
}

TEST(Etiquetas, GrowFromTheirAlignmentEdgeAndStayInside) {
  struct Case {
    CRect label;
    int width;
    DWORD alignment;
    int limit;
    CRect expected;
  } cases[] = {
      {{10, 5, 60, 20}, 40, SS_LEFT, 300, {10, 5, 60, 20}},     // fits: untouched, never narrowed
      {{10, 5, 60, 20}, 80, SS_LEFT, 300, {10, 5, 90, 20}},     // grows to the right
      {{200, 5, 250, 20}, 80, SS_RIGHT, 300, {170, 5, 250, 20}}, // grows to the left
      {{100, 5, 150, 20}, 90, SS_CENTER, 300, {80, 5, 170, 20}}, // grows both ways
      {{250, 5, 290, 20}, 80, SS_LEFT, 300, {220, 5, 300, 20}},  // pushed back inside
      {{10, 5, 60, 20}, 80, SS_RIGHT, 300, {0, 5, 80, 20}},      // pushed back from the left edge
      {{10, 5, 60, 20}, 500, SS_LEFT, 300, {0, 5, 300, 20}},     // no wider than the window
  };
  for (const Case& c : cases) {
    const CRect r = nu::RectanguloAjustado(c.label, c.width, c.alignment, c.limit);
    EXPECT_EQ(r.left, c.expected.left) << c.width << " " << c.alignment;
    EXPECT_EQ(r.right, c.expected.right) << c.width << " " << c.alignment;
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.bottom, c.expected.bottom);
  }
}

}  // namespace
