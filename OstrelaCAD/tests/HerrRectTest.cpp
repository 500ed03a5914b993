// The rectangle, window, zoom-window and print area tools driven through the view's events: their
// corners, results, host messages and feedback, and the print area dialog that gives way to its tool.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/DlgOpcImp.h"
#include "OstrelaCAD/Tools/HerrAreaImpresion.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/HerrVistaFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

// Drives the tools that take two opposite corners and checks what each makes of them: a closed
// polyline, a window handed to another window, a zoom, or a print area. Whichever corner comes
// first, the result is put in order, so the expected values do not depend on the direction of the
// clicks. Actual makes a tool current and forgets earlier messages, which is why counts start from
// zero after it. The print area tests also go through a modal dialog, played by a hook, that
// closes for the tool and opens again when the tool ends.
class HerrRectTest : public HerrVistaTest {};

// The clicks go from (6, 1) to (2, 5) and then back the other way. Both must give the vertices
// from the lower left corner round by the right: (2, 1), (6, 1), (6, 5), (2, 5).
TEST_F(HerrRectTest, ARectangleIsTheSameClosedPolylineWhicheverWayItIsDragged) {
  std::vector<std::vector<double>> rectangulos;
  for (const auto& [a, b] : {std::pair{std::pair{6.0, 1.0}, std::pair{2.0, 5.0}}, {{2.0, 5.0}, {6.0, 1.0}}}) {
    // Needed in each round: finishing a rectangle leaves the pointer tool current, and without the
    // fresh start the second round would count two finished operations.
    CHerr& herr = Actual(kHerrRectangulo);
    Clic(a.first, a.second);
    EXPECT_EQ(herr.estado, 1);
    EXPECT_EQ(frame->De(cad::kMsgStatusPrompt).back().wParam, WPARAM(cad::IDS_RECTANGULO_VERTICE_OPUESTO));
    Clic(b.first, b.second);
    ASSERT_NE(herr.m_entidadCreada, nullptr);
    EXPECT_TRUE(herr.m_entidadCreada->m_flags & kEFlagCerrada);
    EXPECT_EQ(motor->m_seleccion, std::vector<CEntidad*>{herr.m_entidadCreada});
    EXPECT_EQ(herr.m_entidadCreada->m_capa, m_capa);
    EXPECT_EQ(view->Cuenta(cad::kMsgOperationDone), 1);
    EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);  // not continuous: the pointer again
    rectangulos.push_back(Vertices(herr.m_entidadCreada));
  }
  const std::vector<double> esperado{2, 1, 6, 1, 6, 5, 2, 5};
  EXPECT_EQ(rectangulos[0], esperado);
  EXPECT_EQ(rectangulos[1], esperado);
}

// The second click on (3, 2) leaves the run waiting. The third shares just x with the first corner
// and is accepted, giving four vertices that coincide in pairs.
TEST_F(HerrRectTest, OnlyTheFirstCornerAgainIsRefusedAZeroWidthRectangleIsMade) {
  CHerr& herr = Actual(kHerrRectangulo);
  // Set after the tool became current, and the new entity still receives it.
  sgSetToolData(kHerrRectangulo, 77);
  Clic(3, 2);
  Clic(3, 2);
  EXPECT_EQ(herr.estado, 1);
  EXPECT_EQ(herr.m_entidadCreada, nullptr);
  Clic(3, 4);
  ASSERT_NE(herr.m_entidadCreada, nullptr);
  EXPECT_EQ(Vertices(herr.m_entidadCreada), (std::vector<double>{3, 2, 3, 2, 3, 4, 3, 4}));
  EXPECT_EQ(herr.m_entidadCreada->DameDatoAuxiliar(), 77);
}

TEST_F(HerrRectTest, WithoutACurrentLayerACompletionMakesAndSelectsNothing) {
  CHerr& herr = Actual(kHerrRectangulo);
  // Taken away after the run has begun. The layer itself still exists, so its entity count can
  // show that the rectangle did not end up there.
  motor->m_capaActual = nullptr;
  const int entidades = int(m_capa->m_entidades.GetCount());
  Clic(2, 1);
  Clic(6, 5);
  EXPECT_EQ(herr.m_entidadCreada, nullptr);
  EXPECT_TRUE(motor->m_seleccion.empty());
  EXPECT_EQ(int(m_capa->m_entidades.GetCount()), entidades);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationDone), 0);
}

// The answer goes to the window that asked, and the corners are stored in order as left 2, top 4,
// right 5 and bottom 1. Nothing is drawn, and the tool is not remembered as the last one used.
TEST_F(HerrRectTest, TheWindowToolHandsItsWindowToTheAskingWindowOnce) {
  CTestHost medida;
  sgDefinirVentana(medida.GetSafeHwnd());
  ASSERT_EQ(motor->IdHerramientaActual(), kHerrVentana);
  const int entidades = int(m_capa->m_entidades.GetCount());
  Clic(5, 1);
  Clic(2, 4);
  EXPECT_EQ(medida.Cuenta(cad::kMsgWindowDefined), 1);
  const double esperado[4] = {2, 4, 5, 1};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(motor->m_ventanaDefinida[i], esperado[i]) << i;
  EXPECT_EQ(int(m_capa->m_entidades.GetCount()), entidades);
  EXPECT_NE(motor->m_idUltimaHerr, kHerrVentana);
}

// Two presses on the same pixel span no area: the zoom stays as it was and the run goes on waiting
// for a usable corner.
TEST_F(HerrRectTest, AZoomWindowInsideOnePixelDoesNotZoom) {
  CHerr& herr = Actual(kHerrZoom);
  const RectanguloMundo antes = Visible();
  sgOnLButtonDown(MK_LBUTTON, CPoint(100, 100));
  sgOnLButtonDown(MK_LBUTTON, CPoint(100, 100));
  EXPECT_EQ(herr.estado, 1);
  EXPECT_EQ(Visible(), antes);
  Clic(1, 5);
  Clic(3, 3.5);
  const RectanguloMundo despues = Visible();
  // The limits are checked as "at least this much", because the view may show more than the window
  // asked for in order to keep its proportions.
  EXPECT_LE(despues.xmin, 1 + 1e-9);
  EXPECT_GE(despues.xmax, 3 - 1e-9);
  EXPECT_LT(despues.Ancho(), antes.Ancho());
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationDone), 1);
}

// Draws the feedback into a memory image and probes single pixels: the first corner, the middle of
// the upper side and the middle of the right side. The centre must still be white, so the outline
// is not filled.
TEST_F(HerrRectTest, TheOutlineFollowsTheCursorFromTheFirstCorner) {
  CHerr& herr = Actual(kHerrRectangulo);
  Clic(1, 5);
  Mueve(3, 4);
  CImageDC imagen(800, 600);
  PreparaComoVistaScroll(imagen.GetSafeHdc());
  herr.DibujarRastro(imagen);
  // GetPixel works in logical units, so the mapping has to go before pixel positions can be used.
  QuitaMapeo(imagen);
  const COLORREF rastro = CHerr::Comun().colorSolido;
  const CPoint a = Pixel(1, 5), b = Pixel(3, 4);
  EXPECT_EQ(imagen.GetPixel(a.x, a.y), rastro);
  EXPECT_EQ(imagen.GetPixel((a.x + b.x) / 2, a.y), rastro);
  EXPECT_EQ(imagen.GetPixel(b.x, (a.y + b.y) / 2), rastro);
  EXPECT_EQ(imagen.GetPixel((a.x + b.x) / 2, (a.y + b.y) / 2), RGB(255, 255, 255));
}

// Takes the number from the text on show, so the checks cover what the user would read in the box.
double Numero(CWnd& ventana, int id) {
  CString texto;
  ventana.GetDlgItemText(id, texto);
  return nuConvertIntlStrToFlt(texto);
}

// Sends the notification that a click would cause, without touching the button itself, so what
// follows comes from the dialog's handler. The id must belong to a control of the dialog, since
// the pointer is used unchecked.
void Pulsa(CWnd& ventana, int id) {
  ventana.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(ventana.GetDlgItem(id)->GetSafeHwnd()));
}

class AreaImpresionTest : public HerrVistaTest {
 protected:
  // The dialogs opened here come from the CAD module, so it is held for the whole test.
  kv::ModuleScope m_modulo{cad::CadModule()};
};

TEST_F(AreaImpresionTest, DesignarDragsTheAreaAndTheDialogComesBackWithIt) {
  // Type 3 is the window mode, the one in which Designar is enabled.
  motor->m_impresion.tipoArea = 3;
  int vez = 0;
  // The first call presses Designar and lets the dialog close. The second runs inside the last
  // click and finds the corners (3, 1) and (1, 4) put in order as left 1, top 4, right 3, bottom
  // 1. OK then copies them to the print settings.
  ModalHookScope hook([&](CWnd& ventana) {
    ++vez;
    if (vez == 1) {
      EXPECT_TRUE(ventana.GetDlgItem(cad::IDC_DESIGNAR)->IsWindowEnabled());
      Pulsa(ventana, cad::IDC_DESIGNAR);
      return;
    }
    EXPECT_TRUE(ventana.IsDlgButtonChecked(cad::IDC_AREA_VENTANA));
    EXPECT_DOUBLE_EQ(Numero(ventana, cad::IDC_AREA_IZQUIERDA), 1);
    EXPECT_DOUBLE_EQ(Numero(ventana, cad::IDC_AREA_SUPERIOR), 4);
    EXPECT_DOUBLE_EQ(Numero(ventana, cad::IDC_AREA_DERECHA), 3);
    EXPECT_DOUBLE_EQ(Numero(ventana, cad::IDC_AREA_INFERIOR), 1);
    static_cast<CDialog&>(ventana).OnOK();
  });
  EXPECT_EQ(motor->DialogoOpcionesImpresion(), 0);
  ASSERT_EQ(motor->IdHerramientaActual(), kHerrAreaImpresion);
  Clic(3, 1);
  Clic(1, 4);
  EXPECT_EQ(vez, 2);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
  EXPECT_EQ(motor->m_impresion.tipoArea, 3);
  EXPECT_DOUBLE_EQ(motor->m_impresion.ventanaIzquierda, 1);
  EXPECT_DOUBLE_EQ(motor->m_impresion.ventanaSuperior, 4);
  EXPECT_DOUBLE_EQ(motor->m_impresion.ventanaDerecha, 3);
  EXPECT_DOUBLE_EQ(motor->m_impresion.ventanaInferior, 1);
}

// The settings are cleared first, so 7 is a value that only the stored area can supply. The corner
// clicked at x = 3 before Esc must not appear in its place.
TEST_F(AreaImpresionTest, EscWhileDraggingBringsTheDialogBackWithThePreviousArea) {
  motor->m_impresion = tagLOGPRINT{};
  motor->m_impresion.tipoArea = 3;
  motor->m_impresion.ventanaDerecha = 7;
  int vez = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    if (++vez == 1) {
      Pulsa(ventana, cad::IDC_DESIGNAR);
      return;
    }
    EXPECT_DOUBLE_EQ(Numero(ventana, cad::IDC_AREA_DERECHA), 7);
    static_cast<CDialog&>(ventana).OnCancel();
  });
  motor->DialogoOpcionesImpresion();
  Clic(3, 1);
  sgOnChar(VK_ESCAPE, 1, 0);
  EXPECT_EQ(vez, 2);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
}

TEST_F(AreaImpresionTest, OnlyTheWindowModeOffersDesignar) {
  motor->m_impresion.tipoArea = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    EXPECT_FALSE(ventana.GetDlgItem(cad::IDC_DESIGNAR)->IsWindowEnabled());
    // Switching to the window mode has to enable the button at once, while the dialog is still
    // open.
    Pulsa(ventana, cad::IDC_AREA_VENTANA);
    EXPECT_TRUE(ventana.GetDlgItem(cad::IDC_DESIGNAR)->IsWindowEnabled());
    static_cast<CDialog&>(ventana).OnCancel();
  });
  motor->DialogoOpcionesImpresion();
}

}  // namespace
}  // namespace cadtest
