// The element picture's wheel: one scale for every picture button, a backward turn never taking it
// to 0 or below, and the turn always handled.
#include "Kelvora/Catalogues/dialogs/ButtonImgEl.h"

#include <gtest/gtest.h>

#include "Platform/Ui/Messages.h"

namespace {

// Wheel messages go to real child buttons, for which CVentanaPrueba is the parent, and the static
// s_dEscala is read afterwards. Rueda packs the signed distance into the high word of the message.
// Each button has its own step, m_dIncrementoZoom, but the scale outlives a test, so it is set
// before each case and put back to 1.0 at the end.
class CVentanaPrueba : public CWnd {
 public:
  CVentanaPrueba() { CreateEx(0, "CVentanaPrueba", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr); }
  ~CVentanaPrueba() override { DestroyWindow(); }
};

LRESULT Rueda(CButtonImgEl& boton, short distancia) {
  return boton.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(distancia)), 0);
}

TEST(ButtonImgEl, TheWheelChangesTheSharedScaleNeverToZero) {
  CVentanaPrueba ventana;
  CButtonImgEl boton, otro;
  ASSERT_TRUE(boton.Create("", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, 64, 64), &ventana, 100));
  ASSERT_TRUE(otro.Create("", WS_CHILD | BS_OWNERDRAW, CRect(0, 70, 64, 134), &ventana, 101));
  const struct {
    double escala, paso;
    short distancia;
    double despues;
  } casos[] = {
      {0.5, 0.5, -120, 0.5},  // would reach 0: stays
      {1.0, 0.5, -120, 0.5},  {1.0, 0.5, 120, 1.5},  {0.3, 0.3, -120, 0.3},
      {0.2, 0.5, -120, 0.2},  // below 0: stays
      {2.0, 0.25, -240, 1.75},
  };
  // The sign of the distance decides, not its size: -240 takes 2.0 down by one step of 0.25, to
  // 1.75.
  for (const auto& caso : casos) {
    CButtonImgEl::s_dEscala = caso.escala;
    boton.m_dIncrementoZoom = caso.paso;
    EXPECT_EQ(Rueda(boton, caso.distancia), TRUE);
    EXPECT_DOUBLE_EQ(CButtonImgEl::s_dEscala, caso.despues) << caso.escala << " " << caso.distancia;
  }
  CButtonImgEl::s_dEscala = 1.0;
  boton.m_dIncrementoZoom = 0.5;
  // One button takes 1.0 to 1.5 and the other goes on from there to 2.0.
  Rueda(boton, 120);
  otro.m_dIncrementoZoom = 0.5;
  Rueda(otro, 120);
  EXPECT_DOUBLE_EQ(CButtonImgEl::s_dEscala, 2.0) << "the scale one button reached is the next one's";
  CButtonImgEl::s_dEscala = 1.0;
}

}  // namespace
