// The print area dialog driven through its controls: where the area comes from, the scale and
// the units that follow each other, the sheet the area needs, the frame layer and the preview.
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/DlgOpcImp.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

class DialogoOpcImpTest : public EngineTest {
 protected:
  // The line from (2, 1) to (12, 6) is the one entity added here, so the selection and the
  // drawing's extents give the same area: left 2, top 6, right 12, bottom 1. The view is cleared
  // last so that messages caused by this setup are not counted against the dialog.
  void SetUp() override {
    EngineTest::SetUp();
    m_capa = motor->NuevaCapa("planta", kCFlagActual);
    m_linea = new CLinea(2, 1, 12, 6);
    motor->AnadeEntidad(m_linea, m_capa);
    m_marco = motor->NuevaCapa("marco", 0);
    view->Limpia();
  }
  kv::ModuleScope m_modulo{cad::CadModule()};
  CCapa* m_capa = nullptr;
  CCapa* m_marco = nullptr;
  CLinea* m_linea = nullptr;
};

CDlgOpcImp& Dialogo(CWnd& ventana) { return static_cast<CDlgOpcImp&>(ventana); }

// The controls hold formatted text, so the value read back is rounded to the decimals the dialog
// shows.
double Numero(CWnd& ventana, int id) {
  CString texto;
  ventana.GetDlgItemText(id, texto);
  return nuConvertIntlStrToFlt(texto);
}

void Escribe(CWnd& ventana, int id, double valor, int decimales) {
  ventana.SetDlgItemText(id, nuConvertFltToIntlStr(valor, decimales, 2));
}

TEST_F(DialogoOpcImpTest, ASelectionOpensOnItsExtentsAndOkKeepsTheValues) {
  motor->m_seleccion = {m_linea};
  // The stored type is deliberately not the selection's, so the checked radio and the 4 kept
  // afterwards both come from m_seleccion being filled.
  motor->m_impresion.tipoArea = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    CDlgOpcImp& d = Dialogo(ventana);
    EXPECT_TRUE(d.IsDlgButtonChecked(cad::IDC_AREA_SELECCION));
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_AREA_IZQUIERDA), 2);
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_AREA_SUPERIOR), 6);
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_AREA_DERECHA), 12);
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_AREA_INFERIOR), 1);
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_AREA_IZQUIERDA)->IsWindowEnabled());
    // Fitted to the paper: no scale controls.
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_ESCALA_REAL)->IsWindowEnabled());
    auto* capas = static_cast<CComboBox*>(d.GetDlgItem(cad::IDC_CAPA_MARCO));
    EXPECT_EQ(capas->GetCount(), 3);  // "Ninguna", "planta", "marco"
    EXPECT_EQ(capas->GetCurSel(), 0);
    // Setting the selection from code sends no CBN_SELCHANGE, so the notification a user's choice
    // would cause is sent by hand. Index 2 is "marco", behind "Ninguna" and "planta".
    capas->SetCurSel(2);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_CAPA_MARCO, CBN_SELCHANGE), LPARAM(capas->m_hWnd));
    d.OnOK();
  });
  EXPECT_EQ(motor->DialogoOpcionesImpresion(), 1);
  EXPECT_EQ(motor->m_impresion.tipoArea, 4);
  EXPECT_DOUBLE_EQ(motor->m_impresion.ventanaSuperior, 6);
  EXPECT_DOUBLE_EQ(motor->m_impresion.ventanaDerecha, 12);
  // The layer is kept by its id, not by its position in the list.
  EXPECT_EQ(motor->m_impresion.capaMarco, int(m_marco->m_id));
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
}

TEST_F(DialogoOpcImpTest, WithoutASelectionAStoredSelectionOpensAsExtents) {
  motor->m_impresion.tipoArea = 4;
  ModalHookScope hook([&](CWnd& ventana) {
    CDlgOpcImp& d = Dialogo(ventana);
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_AREA_SELECCION)->IsWindowEnabled());
    EXPECT_TRUE(d.IsDlgButtonChecked(cad::IDC_AREA_EXTENSION));
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_AREA_DERECHA), 12);
    d.OnCancel();
  });
  EXPECT_EQ(motor->DialogoOpcionesImpresion(), 0);
  // Falling back to the extents is a matter of what the dialog shows; the stored 4 changes on OK
  // and not on opening.
  EXPECT_EQ(motor->m_impresion.tipoArea, 4);  // cancelled: nothing kept
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 0);
}

TEST_F(DialogoOpcImpTest, ScaleAndUnitsFollowEachOtherAndAZeroUnitIsRefused) {
  motor->m_impresion.flagsEscala = 1;  // to scale: 1 unit is 10 mm of paper
  kv::MessageBoxScript avisos;
  avisos.Answer(IDOK);
  ModalHookScope hook([&](CWnd& ventana) {
    CDlgOpcImp& d = Dialogo(ventana);
    EXPECT_TRUE(d.GetDlgItem(cad::IDC_ESCALA_REAL)->IsWindowEnabled());
    EXPECT_FALSE(d.GetDlgItem(cad::IDC_ORIGEN_X)->IsWindowEnabled());  // centred
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_ESCALA_PAPEL), 1);
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_ESCALA_REAL), 100);
    // Writing to an edit control raises its change notification, so the other fields have followed
    // by the time Escribe() returns. The scale is 1000 × units / millimetres: 1 unit on 10 mm
    // gives 100, a scale of 50 gives 20 mm, and 5 mm gives 200.
    Escribe(d, cad::IDC_ESCALA_REAL, 50, 0);
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_UNIDADES_PAPEL), 1);
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_MILIMETROS_PAPEL), 20);
    Escribe(d, cad::IDC_MILIMETROS_PAPEL, 5, 2);
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_ESCALA_REAL), 200);
    // Zero units would work out as a scale of 0, so the last good scale stays on show and the
    // refusal waits for OK.
    Escribe(d, cad::IDC_UNIDADES_PAPEL, 0, 2);
    EXPECT_DOUBLE_EQ(Numero(d, cad::IDC_ESCALA_REAL), 200);  // unchanged
    d.OnOK();                                                  // refused
    EXPECT_EQ(avisos.Boxes().size(), 1u);
    // The dialog is still open after the refusal, so the same window can be corrected and
    // confirmed.
    Escribe(d, cad::IDC_UNIDADES_PAPEL, 1, 2);
    d.CheckDlgButton(cad::IDC_CENTRAR, 0);
    d.CheckDlgButton(cad::IDC_ORIGEN, 1);
    // CheckDlgButton changes one button and notifies nobody; the click message is what enables the
    // origin fields.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_ORIGEN, BN_CLICKED), 0);
    EXPECT_TRUE(d.GetDlgItem(cad::IDC_ORIGEN_X)->IsWindowEnabled());
    Escribe(d, cad::IDC_ORIGEN_X, 12.5, 2);
    d.OnOK();
  });
  EXPECT_EQ(motor->DialogoOpcionesImpresion(), 1);
  EXPECT_DOUBLE_EQ(motor->m_impresion.escalaMilimetros, 5);
  // The 1 set at the start is kept, and choosing the origin in place of centring adds 0x100.
  EXPECT_EQ(motor->m_impresion.flagsEscala, 0x101);
  EXPECT_DOUBLE_EQ(motor->m_impresion.origenX, 12.5);
}

TEST_F(DialogoOpcImpTest, ThePaperTextNamesTheSmallestSheetWithItsMargins) {
  struct Caso {
    double ancho, alto;
    const char* texto;
  };
  // The text adds 16 mm to each dimension before looking for a sheet: 281 × 194 becomes 297 × 210,
  // exactly A4, which does not count as fitting, so A3 is named. 100 × 150 becomes 116 × 166, too
  // big for A6 but inside an upright A5. 2016 mm is longer than A0.
  const Caso casos[] = {
      {281, 194, "(necesario 297×210 mm, mínimo A3 h)"},  // 297 is not below 297
      {100, 150, "(necesario 116×166 mm, mínimo A5 v)"},
      {2000, 1000, "(necesario 2016×1016 mm, mayor A0)"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(CDlgOpcImp::TextoPapel(caso.ancho, caso.alto, 1, 1), caso.texto);
}

TEST_F(DialogoOpcImpTest, ThePreviewButtonKeepsTheValuesAndAsksTheHostForAPreview) {
  ModalHookScope hook([&](CWnd& ventana) {
    CDlgOpcImp& d = Dialogo(ventana);
    d.CheckDlgButton(cad::IDC_AREA_EXTENSION, 0);
    d.CheckDlgButton(cad::IDC_AREA_TODO, 1);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_AREA_TODO, BN_CLICKED), 0);
    // No OnOK() follows: the button itself confirms the dialog, hence the 1 returned below.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(cad::IDC_VISTA_PREVIA, BN_CLICKED), 0);
  });
  EXPECT_EQ(motor->DialogoOpcionesImpresion(), 1);
  EXPECT_EQ(motor->m_impresion.tipoArea, 2);
  EXPECT_NEAR(motor->m_impresion.ventanaIzquierda, motor->m_papel.xmin, 0.005);  // shown with 2 decimals
  // The frame gets the preview command as a posted message, so events must be processed before
  // looking for it.
  kv::ProcessEvents(0);
  const auto comandos = frame->De(WM_COMMAND);
  ASSERT_EQ(comandos.size(), 1u);
  EXPECT_EQ(comandos[0].wParam, WPARAM(kComandoVistaPreliminar));
}

TEST_F(DialogoOpcImpTest, APreviewAskedForStillComesWhenTheDialogIsCancelled) {
  const int areaAntes = motor->m_impresion.tipoArea;
  ModalHookScope hook([&](CWnd& ventana) {
    CDlgOpcImp& d = Dialogo(ventana);
    d.CheckDlgButton(cad::IDC_AREA_EXTENSION, 0);
    d.CheckDlgButton(cad::IDC_AREA_TODO, 1);
    // The flag is set directly and the dialog ended with IDCANCEL, which separates the two
    // results: the area is dropped, but the preview request depends on the flag alone.
    d.m_vistaPrevia = true;
    d.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(sgDialogoEx(1), 0);
  EXPECT_EQ(motor->m_impresion.tipoArea, areaAntes) << "nothing kept";
  kv::ProcessEvents(0);
  const auto comandos = frame->De(WM_COMMAND);
  ASSERT_EQ(comandos.size(), 1u);
  EXPECT_EQ(comandos[0].wParam, WPARAM(kComandoVistaPreliminar));
  EXPECT_EQ(comandos[0].lParam, 0);
}

}  // namespace
}  // namespace cadtest
