// The dimension, leader, image and multiline text pages of the entity property sheet with real
// widgets: each is written to a screenshot for a person to look at, and what is typed or clicked
// reaches the entities.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DlgTabCota.h"
#include "OstrelaCAD/Tools/DlgTabImagen.h"
#include "OstrelaCAD/Tools/DlgTabTexto.h"
#include "OstrelaCAD/Tools/EntityDialog.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// Each test puts entities on a fresh layer, selects them and opens the property sheet with
// sgDialogoEx, which blocks until the sheet closes. The work on the sheet therefore sits in a
// ModalHookScope lambda installed before that call: it finds the active page, edits controls,
// takes screenshots and presses OK. The entities are checked after the call returns, when the
// pages have written their values back.
class GuiPaginasAnotacionesTest : public cadtest::MarcoMotorTest {
 protected:
  // The base SetUp comes first because it sets motor and empties the drawing, and the layer must
  // exist before Cota or Imagen add to it. The last page shown is a static of the sheet shared by
  // all tests, so it is reset to the first page of an entity kind; the hooks rely on that when
  // they cast GetActivePage without choosing a page.
  void SetUp() override {
    MarcoMotorTest::SetUp();
    // The styles of earlier tests go: the table holds "Estándar" alone, current.
    motor->m_estilosAcotacion.Vaciar();
    // Cleared by hand so that it doesn't go on pointing at a style the emptied table no longer
    // holds.
    motor->m_estilosAcotacion.pEstiloActual = nullptr;
    motor->m_estilosAcotacion.AseguraEstiloEstandar();
    capa = motor->NuevaCapa("Anotaciones", 0);
    CEntityDialog::s_ultimaPagina = CEntityDialog::kPrimeraDeTipo;
  }
  // Adds a horizontal dimension 10 units long at height y. An empty text stands for the measured
  // value. The entity is handed to the drawing and the tests never delete it.
  CCotaLineal* Cota(const char* texto, double y) {
    auto* cota = new CCotaLineal({0, y, 0, 1}, {10, y, 0, 1}, 1, cad::kCotaHorizontal, texto,
                                 motor->m_estilosAcotacion.DameIdActual());
    motor->AnadeEntidad(cota, capa);
    return cota;
  }
  // Builds a PNG in memory, pixeles wide and 100 high, and loads it as an entity of 100 by 20
  // units; 500 pixels thus start at 5 per unit.
  CQ4Img* Imagen(int pixeles, DWORD flags) {
    std::vector<BYTE> png;
    EXPECT_TRUE(cadtest::Imagen(pixeles, 100, 24, [](int x, int) { return RGB(x % 256, 90, 160); })
                    ->SaveToMemory(png, BTCODEC_PNG));
    bool cargada = false;
    auto* imagen = new CQ4Img(png.data(), png.size(), cad::PuntoMundo{0, 20, 0, 1}, cargada);
    EXPECT_TRUE(cargada);
    imagen->AsignarTamano(100, 20);
    // Both drawing bits are cleared before flags is applied, so passing 0 gives an image with
    // neither, whatever the constructor set.
    imagen->m_flags = (imagen->m_flags & ~(kEFlagImagenAlfa | kEFlagImagenSuavizada)) | flags;
    motor->AnadeEntidad(imagen, capa);
    return imagen;
  }
  static void Foto(CEntityDialog& hoja, const char* nombre) {
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(hoja.m_hWnd, ScreenshotPath(nombre)));
  }
  static CString Texto(const CEntidad& e) {
    CString t;
    e.DameTexto(t);
    return t;
  }

  CCapa* capa = nullptr;
};

TEST_F(GuiPaginasAnotacionesTest, DimensionsAndLeadersGetTheirOwnPagesAndDifferentTextsStayAsTheyWere) {
  CCotaLineal* a = Cota("Tramo A", 0);
  CCotaLineal* b = Cota("Tramo B", 5);
  auto* puntero = new CPuntero({20, 0, 0, 1}, {24, 4, 0, 1}, "Compresor", motor->m_estilosAcotacion.DameIdActual());
  motor->AnadeEntidad(puntero, capa);
  motor->m_seleccion = {a, b, puntero};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    // Two general pages come first, then one page per kind: the two dimensions share page 2 and
    // the leader has page 3.
    ASSERT_EQ(hoja.GetPageCount(), 4);
    EXPECT_STREQ(hoja.GetPage(2)->GetCaption().GetString(), "Cota lineal");
    EXPECT_STREQ(hoja.GetPage(3)->GetCaption().GetString(), "Puntero");
    auto* cotas = dynamic_cast<CDlgTabCota*>(hoja.GetActivePage());
    ASSERT_NE(cotas, nullptr);
    // The texts "Tramo A" and "Tramo B" differ, so the page leaves the box clear and the field
    // empty and disabled. Pressing OK in that state must not write the empty field to either
    // dimension.
    EXPECT_EQ(cotas->IsDlgButtonChecked(cad::IDC_TEXTO_COTA_DADO), BST_UNCHECKED);
    CString texto;
    cotas->GetDlgItemText(cad::IDC_TEXTO, texto);
    EXPECT_TRUE(texto.IsEmpty());
    EXPECT_FALSE(cotas->GetDlgItem(cad::IDC_TEXTO)->IsWindowEnabled());
    Foto(hoja, "cad-hoja-cotas.png");
    ASSERT_TRUE(hoja.SetActivePage(3));
    Foto(hoja, "cad-hoja-puntero.png");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_STREQ(Texto(*a).GetString(), "Tramo A");
  EXPECT_STREQ(Texto(*b).GetString(), "Tramo B");
  EXPECT_STREQ(Texto(*puntero).GetString(), "Compresor");

  // Ticked and left empty, the dimensions show their measured values again.
  ModalHookScope marcar([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    // Page 2 is chosen explicitly because the first sheet was closed on page 3.
    hoja.SetActivePage(2);
    auto* cotas = dynamic_cast<CDlgTabCota*>(hoja.GetActivePage());
    ASSERT_NE(cotas, nullptr);
    cotas->CheckDlgButton(cad::IDC_TEXTO_COTA_DADO, BST_CHECKED);
    // CheckDlgButton changes the mark without notifying the page, so the click is sent by hand;
    // the page enables the text field in response to it.
    cotas->SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_TEXTO_COTA_DADO, BN_CLICKED));
    EXPECT_TRUE(cotas->GetDlgItem(cad::IDC_TEXTO)->IsWindowEnabled());
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_TRUE(Texto(*a).IsEmpty());
  EXPECT_TRUE(Texto(*b).IsEmpty());
  // The leader was selected too, but emptying the dimensions' text leaves its own alone.
  EXPECT_STREQ(Texto(*puntero).GetString(), "Compresor");
}

TEST_F(GuiPaginasAnotacionesTest, TheImagePageShowsThePartnerOfATypedWidthAndCyclesItsThreeStateBoxes) {
  // Only one of the two images has the alpha bit, which is what makes the transparency box start
  // indeterminate.
  CQ4Img* a = Imagen(500, kEFlagImagenAlfa);
  CQ4Img* b = Imagen(500, 0);
  motor->m_seleccion = {a, b};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    auto* pagina = dynamic_cast<CDlgTabImagen*>(hoja.GetActivePage());
    ASSERT_NE(pagina, nullptr);
    Foto(hoja, "cad-hoja-imagen.png");
    pagina->SetDlgItemText(cad::IDC_ANCHO, nuConvertFltToIntlStr(10, 4, 2));
    // Setting the text doesn't move the focus, so the page is told that the field lost it; that is
    // when it works out the values depending on the width.
    pagina->SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_ANCHO, EN_KILLFOCUS),
                        LPARAM(pagina->GetDlgItem(cad::IDC_ANCHO)->m_hWnd));
    CString ancho, resolucion;
    pagina->GetDlgItemText(cad::IDC_ANCHO, ancho);
    EXPECT_EQ(nuConvertIntlStrToFlt(ancho), 10);
    pagina->GetDlgItemText(cad::IDC_RESOLUCION_X, resolucion);
    // 500 pixels over the typed 10 units give 50 per unit, up from 5 at the original width of 100.
    EXPECT_EQ(nuConvertIntlStrToFlt(resolucion), 50);
    EXPECT_EQ(pagina->IsDlgButtonChecked(cad::IDC_ANCHO_UNIDADES), BST_CHECKED);

    const UINT esperados[] = {BST_INDETERMINATE, BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED};
    // Each pass checks the state and then clicks, so the result of the fourth click isn't seen
    // here but in the flags after OK. Indeterminate appears only at the start: the clicks give
    // unchecked, checked, unchecked, checked.
    for (UINT estado : esperados) {
      EXPECT_EQ(pagina->IsDlgButtonChecked(cad::IDC_DIBUJAR_TRANSPARENTE), estado);
      pagina->SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_DIBUJAR_TRANSPARENTE, BN_CLICKED));
    }
    Foto(hoja, "cad-hoja-imagen-ancho.png");
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  // The typed width reaches both images of the selection.
  EXPECT_DOUBLE_EQ(a->m_ancho, 10);
  EXPECT_DOUBLE_EQ(b->m_ancho, 10);
  // Four clicks from indeterminate end checked.
  EXPECT_TRUE(a->m_flags & kEFlagImagenAlfa);
  EXPECT_TRUE(b->m_flags & kEFlagImagenAlfa);
}

TEST_F(GuiPaginasAnotacionesTest, TheMultilineTextPageTakesTheVerticalJustification) {
  auto* texto = new CMTexto({0, 30, 0, 1}, 20, cad::kJustificacionIzquierda, cad::kAlineacionSuperior,
                            "Sala de\ncompresores", 2, 0, "Arial", 0);
  motor->AnadeEntidad(texto, capa);
  motor->m_seleccion = {texto};
  ModalHookScope hook([&](CWnd& ventana) {
    auto& hoja = static_cast<CEntityDialog&>(ventana);
    kv::WaitForIdle();
    auto* pagina = dynamic_cast<CDlgTabMTexto*>(hoja.GetActivePage());
    ASSERT_NE(pagina, nullptr);
    EXPECT_STREQ(pagina->GetCaption().GetString(), "Texto multilínea");
    Foto(hoja, "cad-hoja-mtexto.png");
    // SetCurSel sends no change notification, so the page has to read the list itself when OK is
    // pressed. Index 2 is the bottom alignment, while the text was created with the top one.
    static_cast<CComboBox*>(pagina->GetDlgItem(cad::IDC_JUSTIFICACION_VERTICAL))->SetCurSel(2);
    hoja.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_EQ(texto->DameJustificacionVertical(), cad::kAlineacionInferior);
  // The line break must survive the trip through the page's edit field and back.
  EXPECT_STREQ(texto->m_texto.GetString(), "Sala de\ncompresores");
}

}  // namespace
