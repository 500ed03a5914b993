// The divide tool with its dialog on screen: the fields greyed by the chosen way of dividing,
// counts out of range refused, a cancel that keeps the settings, equal parts and segments of a
// length from the last vertex by value, each undone, and nothing to divide refused.
#include "OstrelaCAD/Tools/HerrDividir.h"
#include "OstrelaCAD/res/DialogsEdicion.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/WaitFor.h"

namespace {

using kv::test::ModalHookScope;
using namespace cad;

// Selecting the divide tool opens a modal dialog inside the call, so each test first selects an
// entity and installs a hook that fills the fields and closes the dialog with OnOK or OnCancel.
// When the call returns, the tool has already acted, and the test reads the entity's vertices and
// the tool's settings. Those settings live in the tool object held by the engine: a confirmed
// dialog updates them for the next run, a cancelled one leaves them alone.
class HerrDividirGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrDividirGuiTest() : HerrEdicionFixture("Kelvora - dividir") {}
  static bool Activo(CWnd& dialogo, int id) { return dialogo.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // Goes through a button click, because setting the check state alone sends no notification and
  // the dialog would not update which fields are enabled.
  static void Pulsa(CWnd& dialogo, int id) { static_cast<CButton*>(dialogo.GetDlgItem(id))->Click(); }
  // Looks the tool up by id, not as the current one, since the pointer has taken over again by the
  // time its settings are read.
  CHerrDividir& Herramienta() { return *static_cast<CHerrDividir*>(motor().BuscaHerramienta(kHerrDividir)); }
};

TEST_F(HerrDividirGuiTest, TheDialogGreysByItsRadiosRefusesCountsOutOfRangeAndACancelKeepsTheSettings) {
  sgSeleccionaEntidad(m_ids[2], 1, 0);
  const auto antes = Dibujo();
  // The expectations inside the hook would pass unnoticed if the dialog did not open; this flag
  // makes that a failure.
  bool visto = false;
  ModalHookScope hook([&](CWnd& dialogo) {
    visto = true;
    EXPECT_EQ(dialogo.IsDlgButtonChecked(IDC_DIVIDIR_IGUALES), UINT(BST_CHECKED));
    EXPECT_STREQ(Texto(dialogo, IDC_DIVIDIR_PARTES), "2");
    EXPECT_STREQ(Texto(dialogo, IDC_DIVIDIR_SEGMENTOS), "2");
    EXPECT_STREQ(Texto(dialogo, IDC_DIVIDIR_DESDE), "Inicial");
    for (int id : {IDC_DIVIDIR_PARTES, IDC_SPIN_DIVIDIR_PARTES}) EXPECT_TRUE(Activo(dialogo, id)) << id;
    for (int id : {IDC_DIVIDIR_SEGMENTOS, IDC_SPIN_DIVIDIR_SEGMENTOS, IDC_DIVIDIR_DISTANCIA, IDC_DIVIDIR_DESDE})
      EXPECT_FALSE(Activo(dialogo, id)) << id;
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath("cad_dividir_dialogo.png")));

    Pulsa(dialogo, IDC_DIVIDIR_LONGITUD);
    for (int id : {IDC_DIVIDIR_PARTES, IDC_SPIN_DIVIDIR_PARTES}) EXPECT_FALSE(Activo(dialogo, id)) << id;
    for (int id : {IDC_DIVIDIR_SEGMENTOS, IDC_SPIN_DIVIDIR_SEGMENTOS, IDC_DIVIDIR_DISTANCIA, IDC_DIVIDIR_DESDE})
      EXPECT_TRUE(Activo(dialogo, id)) << id;
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath("cad_dividir_longitud.png")));

    int minimo = 0, maximo = 0;
    static_cast<CSpinButtonCtrl*>(dialogo.GetDlgItem(IDC_SPIN_DIVIDIR_PARTES))->GetRange32(minimo, maximo);
    // One part would leave the entity undivided, so parts start at 2. A single segment of a given
    // length still makes a cut, so segments start at 1.
    EXPECT_EQ(minimo, 2);
    EXPECT_EQ(maximo, 1000);
    static_cast<CSpinButtonCtrl*>(dialogo.GetDlgItem(IDC_SPIN_DIVIDIR_SEGMENTOS))->GetRange32(minimo, maximo);
    EXPECT_EQ(minimo, 1);
    EXPECT_EQ(maximo, 1000);
    for (const char* malo : {"1", "1001"}) {
      dialogo.SetDlgItemText(IDC_DIVIDIR_PARTES, malo);
      EXPECT_FALSE(dialogo.UpdateData(TRUE)) << malo;
    }
    // Puts a valid count back before the segments are tried; with 1001 still in this field,
    // UpdateData would fail whatever the segments field held. It also shows that the upper limit
    // itself is accepted.
    dialogo.SetDlgItemText(IDC_DIVIDIR_PARTES, "1000");
    for (const char* malo : {"0", "1001"}) {
      dialogo.SetDlgItemText(IDC_DIVIDIR_SEGMENTOS, malo);
      EXPECT_FALSE(dialogo.UpdateData(TRUE)) << malo;
    }
    dialogo.SetDlgItemText(IDC_DIVIDIR_SEGMENTOS, "1");
    EXPECT_TRUE(dialogo.UpdateData(TRUE));
    // The dialog has just read 1000 parts and 1 segment successfully, so finding 2 and 2 in the
    // tool afterwards shows that cancelling discards values already validated.
    static_cast<CDialog&>(dialogo).OnCancel();
  });
  sgSeleccionaHerramienta(kHerrDividir);
  EXPECT_TRUE(visto);
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
  EXPECT_EQ(Dibujo(), antes);
  EXPECT_EQ(Herramienta().m_porDistancia, 0);
  EXPECT_EQ(Herramienta().m_partes, 2);
  EXPECT_EQ(Herramienta().m_maximo, 2);
  EXPECT_EQ(Herramienta().m_distancia, 1.0);
  EXPECT_EQ(Herramienta().m_desdeFinal, 0);
}

TEST_F(HerrDividirGuiTest, EqualPartsAndSegmentsOfALengthFromTheLastVertexEachUndone) {
  const auto antes = Dibujo();
  sgSeleccionaEntidad(m_ids[1], 1, 0);
  {
    ModalHookScope hook([&](CWnd& dialogo) {
      dialogo.SetDlgItemText(IDC_DIVIDIR_PARTES, "4");
      static_cast<CDialog&>(dialogo).OnOK();
    });
    sgSeleccionaHerramienta(kHerrDividir);
  }
  // The pipe runs from x = 2 to x = 18, so 4 parts of 16 / 4 = 4 put new vertices at 6, 10 and 14.
  EXPECT_EQ(Vertices(Entidad(1)), (std::vector<double>{2, 2, 6, 2, 10, 2, 14, 2, 18, 2}));
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
  Captura("cad_dividir_partes.png");
  Deshace(antes);

  sgSeleccionaEntidad(m_ids[1], 1, 0);
  {
    ModalHookScope hook([&](CWnd& dialogo) {
      EXPECT_STREQ(Texto(dialogo, IDC_DIVIDIR_PARTES), "4");  // the last confirmed settings
      Pulsa(dialogo, IDC_DIVIDIR_LONGITUD);
      dialogo.SetDlgItemText(IDC_DIVIDIR_SEGMENTOS, "2");
      dialogo.SetDlgItemText(IDC_DIVIDIR_DISTANCIA, nuConvertFltToIntlStr(3, 3, 2));
      // Index 1 is the entry after the initial one and reaches the tool as m_desdeFinal = 1 once
      // the dialog is confirmed.
      static_cast<CComboBox*>(dialogo.GetDlgItem(IDC_DIVIDIR_DESDE))->SetCurSel(1);
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath("cad_dividir_desde_final.png")));
      static_cast<CDialog&>(dialogo).OnOK();
    });
    sgSeleccionaHerramienta(kHerrDividir);
  }
  // Two segments of 3 measured back from x = 18 cut at 15 and 12; the remaining 10 units stay as
  // one piece at the start. Measured from the first vertex, the cuts would be at 5 and 8.
  EXPECT_EQ(Vertices(Entidad(1)), (std::vector<double>{2, 2, 12, 2, 15, 2, 18, 2}));
  EXPECT_EQ(Herramienta().m_porDistancia, 1);
  EXPECT_EQ(Herramienta().m_desdeFinal, 1);
  Deshace(antes);

  motor().AnulaSeleccion();
  {
    ModalHookScope hook([&](CWnd& dialogo) { static_cast<CDialog&>(dialogo).OnOK(); });
    sgSeleccionaHerramienta(kHerrDividir);
  }
  // The count covers the whole test, so it also shows that the two successful divisions raised no
  // message.
  ASSERT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_STREQ(m_cajas.textos[0], "No hay nada que dividir.");
  EXPECT_EQ(Dibujo(), antes);
}

}  // namespace
