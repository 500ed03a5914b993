// The drawing option dialogs driven headless: the detail sheet's resolutions and warning, the
// label size and table ranges, the grid's cell counts, the template's rotation and calibration.
#include <type_traits>

#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/dialogs/DlgOpcionesDibujo.h"
#include "Kelvora/Catalogues/res/DialogosDibujo.h"

namespace {

// Drives each drawing option dialog as a user would: the test sets the dialog's members, Ejecutar
// opens it and runs a lambda that types, selects and presses buttons, and the members are read
// again after it closes. Acepta shortens this for range checks, reducing one typed value to
// whether the dialog ended with OK. Where message boxes matter, a MessageBoxScript is set up
// before the dialog opens, to answer them and to collect their texts.
class DlgOpcionesDibujo : public DialogoTest {
 protected:
  // A value typed into the edit, in the user's number format; whether OK takes it.
  template <typename Dialogo>
  bool Acepta(UINT id, double valor) {
    // A new dialog for each value, so an earlier refused entry cannot influence the next case.
    Dialogo dialogo;
    // The results table checks two values, so both start at a valid 1 and only the edited one can
    // cause a refusal. The if constexpr drops these assignments for other dialog types, which need
    // not have the members.
    if constexpr (std::is_same_v<Dialogo, CDlgConfigTablaResult>) dialogo.m_dTamanoTexto = dialogo.m_dDistanciaFilas = 1;
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK);
    return Ejecutar(dialogo, [&](CDialog& abierto) {
             // Two decimals are needed to tell 1000.01 and 100.01 from the limits they exceed.
             abierto.SetDlgItemText(id, nuConvertFltToIntlStr(valor, 2, 2));
             Pulsar(abierto, IDOK);
           }) == IDOK;
  }
};

const CString kAvisoPdf =
    "En función de las limitaciones de su sistema gráfico, el archivo PDF podría no generarse correctamente. En caso "
    "de ser así, pruebe seleccionando una calidad inferior.";

TEST_F(DlgOpcionesDibujo, A1AfterVeryHighOnA3KeepsHighOfThreeAndWarnsOnOk) {
  CDlgConfiguraDetalle detalle;
  // Both members are combo indices: paper 2 is A3 and 0 is A1, while resolution 3 is "Muy alta".
  detalle.m_nPapel = 2;
  detalle.m_nResolucion = 3;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  EXPECT_EQ(Ejecutar(detalle,
                     [&](CDialog& dialogo) {
                       EXPECT_EQ(Elementos(Combo(dialogo, IDC_RESOLUCION)),
                                 (std::vector<CString>{"Baja", "Media", "Alta", "Muy alta"}));
                       // A1 offers no "Muy alta", so the list shrinks from four entries to three
                       // and the selected index 3 falls back to 2, the last one left.
                       ElegirEnCombo(dialogo, IDC_PAPEL, 0);
                       EXPECT_EQ(Elementos(Combo(dialogo, IDC_RESOLUCION)),
                                 (std::vector<CString>{"Baja", "Media", "Alta"}));
                       EXPECT_EQ(Combo(dialogo, IDC_RESOLUCION).GetCurSel(), 2);
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  // The warning does not block: once it is answered, the dialog still closes with IDOK and stores
  // both indices.
  EXPECT_EQ(cajas.Texts(), std::vector<CString>{kAvisoPdf});
  EXPECT_EQ(detalle.m_nPapel, 0);
  EXPECT_EQ(detalle.m_nResolucion, 2);
}

TEST_F(DlgOpcionesDibujo, A2AtMediumClosesWithoutWarning) {
  CDlgConfiguraDetalle detalle;
  detalle.m_nPapel = 1;
  detalle.m_nResolucion = 1;
  kv::MessageBoxScript cajas;
  EXPECT_EQ(Ejecutar(detalle, [](CDialog& dialogo) { Pulsar(dialogo, IDOK); }), IDOK);
  EXPECT_TRUE(cajas.Texts().empty());
}

TEST_F(DlgOpcionesDibujo, TheLabelSizeAndTheTablesValuesStayInTheirRanges) {
  struct Caso {
    bool rotulacion;  // else the results table
    UINT id;
    double valor;
    bool aceptado;
  };
  // The limits themselves are accepted: 0 and 1000 for the label, 100 for the row distance. The
  // table's text size must be above zero, so 0 is refused and 0.01 passes.
  constexpr Caso kCasos[] = {
      {true, IDC_TAMANO_DIBUJO, 1000, true},     {true, IDC_TAMANO_DIBUJO, 1000.01, false},
      {true, IDC_TAMANO_DIBUJO, 0, true},        {false, IDC_TAMANO_DIBUJO, 0.01, true},
      {false, IDC_TAMANO_DIBUJO, 0, false},      {false, IDC_DISTANCIA_FILAS, 100, true},
      {false, IDC_DISTANCIA_FILAS, 100.01, false},
  };
  for (const Caso& caso : kCasos) {
    const bool aceptado = caso.rotulacion ? Acepta<CDlgConfiguraRotulacion>(caso.id, caso.valor)
                                          : Acepta<CDlgConfigTablaResult>(caso.id, caso.valor);
    EXPECT_EQ(aceptado, caso.aceptado) << caso.rotulacion << " " << caso.valor;
  }
}

TEST_F(DlgOpcionesDibujo, TheGridCountsDoubleOnTheHalfMetreGrid) {
  for (const int medioMetro : {1, 0}) {
    CDlgConfiguraCuadricula cuadricula;
    cuadricula.m_nTamanoX = 20;
    cuadricula.m_nTamanoY = 10;
    cuadricula.m_bMedioMetro = medioMetro;
    Ejecutar(cuadricula, [&](CDialog& dialogo) {
      // A 20 m side has 20 cells of one metre or 40 of half a metre.
      EXPECT_EQ(Texto(dialogo, IDC_CUADRICULAS_X), medioMetro ? "40 cuadrículas" : "20 cuadrículas");
      EXPECT_EQ(Texto(dialogo, IDC_CUADRICULAS_Y), medioMetro ? "20 cuadrículas" : "10 cuadrículas");
      // Typing raises the changed flag; leaving the edit recomputes the count and lowers it again.
      dialogo.SetDlgItemText(IDC_TAMANO_X, "7");
      EXPECT_EQ(cuadricula.m_bCambiado, 1);
      // Setting the text does not move the focus, so the notification is sent by hand.
      dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TAMANO_X, EN_KILLFOCUS),
                          LPARAM(dialogo.GetDlgItem(IDC_TAMANO_X)->m_hWnd));
      EXPECT_EQ(Texto(dialogo, IDC_CUADRICULAS_X), medioMetro ? "14 cuadrículas" : "7 cuadrículas");
      EXPECT_EQ(cuadricula.m_bCambiado, 0);
      Pulsar(dialogo, IDOK);
    });
    // The size is kept in metres whichever grid is chosen: 7, not the 14 cells.
    EXPECT_EQ(cuadricula.m_nTamanoX, 7u);
  }
}

TEST_F(DlgOpcionesDibujo, TheTemplatesRotationAndCalibrationGiveTheirValues) {
  CDlgGiroPlantilla giro;
  EXPECT_EQ(Ejecutar(giro,
                     [](CDialog& dialogo) {
                       // The angle starts at 90 without the test setting it.
                       EXPECT_NE(Texto(dialogo, IDC_ANGULO).Find("90"), -1);
                       dialogo.SetDlgItemText(IDC_ANGULO, "45");
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  EXPECT_DOUBLE_EQ(giro.m_dAngulo, 45);

  CDlgCalibrarPlano calibrar;
  // Both lengths start equal. The measured one is read-only, so typing 8 changes the real length
  // and leaves the measured one at 4.
  calibrar.m_dMedido = calibrar.m_dReal = 4;
  EXPECT_EQ(Ejecutar(calibrar,
                     [](CDialog& dialogo) {
                       EXPECT_TRUE(dialogo.GetDlgItem(IDC_MEDIDO)->GetStyle() & ES_READONLY);
                       dialogo.SetDlgItemText(IDC_REAL, "8");
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  EXPECT_DOUBLE_EQ(calibrar.m_dReal, 8);
  EXPECT_DOUBLE_EQ(calibrar.m_dMedido, 4);
}

}  // namespace
