// The view's tooltip and the object-snap markers: made when the host gives the view, and the tip
// shown by the export.
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/ImgToolTipCtrl.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Ui/ImageListHandle.h"

namespace cadtest {
namespace {

using TooltipVistaTest = EngineTest;

// Drives the tooltip through the exports the host calls and reads the result from the motor's
// members. sgOnInitialUpdate has to come first, since it gives m_tooltip its value; after that
// sgSetToolTipInfo fills the tip with a title, a text and an image, and sgOnMouseMove decides
// where it stands. Window state is checked after the posted messages have been pumped.
TEST_F(TooltipVistaTest, TheViewGetsItsTooltipAndEveryToolTheMarkers) {
  EXPECT_EQ(motor->m_tooltip, nullptr);
  sgOnInitialUpdate(view->GetSafeHwnd());
  ASSERT_NE(motor->m_tooltip, nullptr);
  const CImgToolTipCtrl& tip = *motor->m_tooltip;
  EXPECT_TRUE(IsWindow(tip.GetSafeHwnd()));
  EXPECT_EQ(tip.Estilos(), TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_NOANIMATE | TTS_NOFADE);
  EXPECT_EQ(tip.RetrasoAutoOcultar(), 32767);
  EXPECT_EQ(tip.RetrasoInicial(), 300);
  EXPECT_EQ(tip.RetrasoRepeticion(), 3000);
  EXPECT_GT(tip.AnchoMaximo(), 0);
  CRect cliente;
  view->GetClientRect(&cliente);
  // One tool covers the whole client area, so the tip belongs to the view and not to single
  // entities.
  EXPECT_EQ(tip.RectanguloHerramienta(), cliente);

  ASSERT_NE(motor->m_imagenesMarcadores, nullptr);
  EXPECT_EQ(motor->m_imagenesMarcadores->GetImageCount(), 9);  // kinds 901 to 909
  EXPECT_EQ(motor->m_imagenesMarcadores->GetImageSize(), CSize(15, 15));
  // The green of the picture is the mask.
  EXPECT_EQ(motor->m_imagenesMarcadores->Image(0)[0] >> 24, 0u);
  // The motor owns the list and the tools hold its bare address, so the list must not be replaced
  // while they still use it.
  for (int id : {kHerrSeleccion, kHerrTexto, 43}) EXPECT_EQ(motor->BuscaHerramienta(id)->m_imagenes, motor->m_imagenesMarcadores.get());

  // A second initial update keeps both.
  const CImgToolTipCtrl* antes = motor->m_tooltip.get();
  sgOnInitialUpdate(view->GetSafeHwnd());
  EXPECT_EQ(motor->m_tooltip.get(), antes);
}

// A break at index 0 does not split: the whole string, break included, becomes the title and the
// text stays empty. With "\r\n" the '\r' before the split is dropped from the title, while later
// breaks stay in the text untouched.
TEST_F(TooltipVistaTest, TheTextSplitsAtTheFirstLineBreakAfterItsFirstCharacter) {
  sgOnInitialUpdate(view->GetSafeHwnd());
  CImgToolTipCtrl& tip = *motor->m_tooltip;
  const struct {
    const char* texto;
    const char* titulo;
    const char* resto;
  } kCasos[] = {{"Línea\nLongitud: 5", "Línea", "Longitud: 5"},
                {"Sin salto", "Sin salto", ""},
                {"\nEmpieza con salto", "\nEmpieza con salto", ""},
                {"A\nB\nC", "A", "B\nC"},
                {"T-1\r\nDN 20\r\nCaudal", "T-1", "DN 20\r\nCaudal"}};  // a host's line breaks
  for (const auto& caso : kCasos) {
    EXPECT_EQ(sgSetToolTipInfo(caso.texto, nullptr, 0, 16, 16), 1);
    EXPECT_EQ(tip.Titulo(), caso.titulo);
    EXPECT_EQ(tip.Texto(), caso.resto);
  }
  CImageList imagenes;
  imagenes.Create(16, 16, ILC_COLOR32, 1, 0);
  // One value per pixel: 16 x 16 = 256.
  imagenes.Add(std::vector<DWORD>(256, 0xFF0000FF));
  EXPECT_EQ(sgSetToolTipInfo("Símbolo\nVálvula", kv::ImageListHandle(&imagenes), 0, 16, 16), 1);
  // The tip keeps the address of the caller's list, not a copy.
  EXPECT_EQ(tip.Imagenes(), &imagenes);
  EXPECT_EQ(tip.Imagen(), 0);
  kv::PumpPostedMessages();
  EXPECT_TRUE(tip.IsWindowVisible());
  tip.Pop();
  EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(TooltipVistaTest, WithHoverOnTheToolsRelayMovesThatPlaceAndHideTheTip) {
  sgOnInitialUpdate(view->GetSafeHwnd());
  CImgToolTipCtrl& tip = *motor->m_tooltip;
  CRect cliente;
  view->GetClientRect(&cliente);
  // Five pixels past the right edge: leaving the client area is what hides the tip below.
  const CPoint fuera(cliente.right + 5, 10);
  motor->ModificaGFlag(cad::kGFlagHover, 1);
  sgOnMouseMove(0, CPoint(30, 40));
  sgSetToolTipInfo("Línea\nLongitud: 5", nullptr, 0, 0, 0);
  kv::PumpPostedMessages();
  ASSERT_TRUE(tip.IsWindowVisible());
  CPoint esperado(30 + 16, 40 + 16);  // below and right of the relayed point
  view->ClientToScreen(&esperado);
  CRect ventana;
  tip.GetWindowRect(&ventana);
  EXPECT_EQ(ventana.TopLeft(), esperado);
  sgOnMouseMove(0, fuera);
  EXPECT_FALSE(tip.IsWindowVisible());

  // Without hover the moves are not relayed: the tip stays by the last point relayed.
  motor->ModificaGFlag(cad::kGFlagHover, 0);
  sgOnMouseMove(0, CPoint(50, 60));
  sgSetToolTipInfo("Línea", nullptr, 0, 0, 0);
  kv::PumpPostedMessages();
  // The move to (50, 60) was not relayed, so the tip goes to fuera plus 16 each way: x = right +
  // 21, y = 26.
  esperado = fuera + CSize(16, 16);
  view->ClientToScreen(&esperado);
  tip.GetWindowRect(&ventana);
  EXPECT_EQ(ventana.TopLeft(), esperado);
  tip.Pop();
}

// No initial update runs here, so there is no tip; the export still returns 1, which therefore
// does not tell that anything was shown.
TEST_F(TooltipVistaTest, WithoutAViewTheTipIsNotShown) {
  EXPECT_EQ(sgSetToolTipInfo("Nada", nullptr, 0, 0, 0), 1);
  EXPECT_EQ(motor->m_tooltip, nullptr);
}

}  // namespace
}  // namespace cadtest
