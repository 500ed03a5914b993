// The property bar's stored corner is taken back only where the bar stays reachable.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/PosicionBarra.h"

namespace {

TEST(PosicionBarraTest, AStoredCornerCountsOnlyWhereTheBarStaysReachable) {
  const CRect pantalla(0, 0, 1024, 768);
  const CSize barra(420, 96);
  struct Caso {
    const char* dpBarPos;
    bool admitida;
  };
  const Caso casos[] = {
      {"0,1,-1,-1,-1,-1,10,0,400,60", false},     // top 0
      {"0,1,-1,-1,-1,-1,-300,10,20,60", false},   // 120 of 420 pixels on the screen
      {"0,1,-1,-1,-1,-1,-200,10,20,60", true},    // 220 of 420
      {"0,1,-1,-1,-1,-1,-210,10,20,60", false},   // exactly half is not more than half
      {"0,1,-1,-1,-1,-1,100,720,20,60", true},    // 48 of 96 pixels high: half is enough
      {"0,1,-1,-1,-1,-1,100,721,20,60", false},
      {"0,1,-1,-1,-1,-1,100,40,5,5", true},       // the stored size does not count
  };
  for (const Caso& c : casos) {
    cad::BarPlacement placement;
    ASSERT_TRUE(cad::ParseBarPlacement(c.dpBarPos, placement)) << c.dpBarPos;
    CRect rect;
    EXPECT_EQ(cad::PosicionBarraAdmitida(CRect(placement.normalPosition), barra, pantalla, rect), c.admitida) << c.dpBarPos;
    if (c.admitida) {
      EXPECT_EQ(rect.TopLeft(), CRect(placement.normalPosition).TopLeft());
      EXPECT_EQ(rect.Size(), barra);
    }
  }
}

}  // namespace
