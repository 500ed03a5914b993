// The compressor dialog's list buttons, totals and elevation question, and the model row dialog's
// refusals, driven headless on the shipped compressor catalogue.
#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosCompresor.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"

namespace {

// Drives the compressor dialog and the smaller dialog that edits one of its rows, on the real
// compressor catalogue. A row lives in three parallel arrays, for model, quantity and character,
// and the totals are worked out from them and the catalogue. Nested windows are handled in two
// ways: otro acts as the user of the row dialog, and a MessageBoxScript answers the questions in
// order. Both must be set up before the press that opens the window.
class DlgDatosCompresor : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    ASSERT_TRUE(aplicacion.m_baseCompresores.Cargar(KV_DATA_DIR "/BDatos/Kelvora01.xml"));
  }
};

constexpr UINT kEditar = IDC_BOTON_1402, kAnadir = IDC_BOTON_1532, kEliminar = IDC_BOTON_1404;

TEST_F(DlgDatosCompresor, AnEmptyListOffersOnlyAddAndOneRowOnlyEditAndDelete) {
  CDlgDatosCompresor compresor;
  // Runs when Add opens the row dialog, while the outer press of the button is still in progress.
  // The cast holds because Add opens this type of dialog.
  otro = [](CDialog& modelo) {
    auto& datos = static_cast<CDlgDatosModeloCompresor&>(modelo);
    EXPECT_EQ(datos.m_bNuevo, 1);
    datos.m_strModelo = "Aurelian#AUR-T5.5-8";  // as the catalogue's chooser gives it
    modelo.SetDlgItemText(IDC_EDIT_1108, "2");
    Pulsar(modelo, IDOK);
  };
  EXPECT_EQ(Ejecutar(compresor,
                     [&](CDialog& dialogo) {
                       EXPECT_TRUE(Activo(dialogo, kAnadir));
                       EXPECT_FALSE(Activo(dialogo, kEditar));
                       EXPECT_FALSE(Activo(dialogo, kEliminar));
                       Pulsar(dialogo, kAnadir);
                       // Once there is a row Add is disabled and Edit and Delete take over;
                       // deleting the row turns this round again.
                       EXPECT_FALSE(Activo(dialogo, kAnadir));
                       EXPECT_TRUE(Activo(dialogo, kEditar));
                       EXPECT_TRUE(Activo(dialogo, kEliminar));
                       // The list shows the text after the hash, while the array keeps the whole
                       // "family#model" needed for the catalogue lookup.
                       EXPECT_EQ(Lista(dialogo).GetItemText(0, 0), "AUR-T5.5-8");
                       EXPECT_EQ(Lista(dialogo).GetItemText(0, 2), "principal");
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  ASSERT_EQ(compresor.m_astrModelos.GetSize(), 1);
  EXPECT_EQ(compresor.m_anCantidades[0], 2u);
  // Two units give 2 * 847.3 = 1694.6. The power also adds up, two times 5.5, but the pressure
  // does not grow with the quantity.
  EXPECT_NEAR(compresor.m_dCaudal, 2 * 847.3, 0.5);  // read back from the edit at the display decimals
  EXPECT_NEAR(compresor.m_dPotencia, 11.0, 1e-9);
  EXPECT_NEAR(compresor.m_dPresion, 8.0, 1e-9);
}

TEST_F(DlgDatosCompresor, BackupModelsCountOnlyWithTheirSwitchAndUnknownModelsNever) {
  struct Caso {
    int contarApoyo;
    double caudal;
  };
  // Without the switch only the main row counts: 847.3. With it the two backup units are added:
  // 847.3 + 2338.2 = 3185.5.
  for (const Caso caso : {Caso{0, 847.3}, Caso{1, 847.3 + 2 * 1169.1}}) {
    CDlgDatosCompresor compresor;
    compresor.m_bContarApoyo = caso.contarApoyo;
    for (const char* modelo : {"Aurelian#AUR-T5.5-8", "Aurelian#AUR-T7.5-8", "Aurelian#NO-EXISTE"}) {
      compresor.m_astrModelos.Add(modelo);
      // The size is read before the Add, so the first row gets quantity 1 and character 0, the
      // main one, and the later rows get 2 and 1, as backup. The arrays must grow together, since
      // one index serves all three.
      compresor.m_anCantidades.Add(compresor.m_anCantidades.GetSize() == 0 ? 1 : 2);
      compresor.m_anCaracteres.Add(compresor.m_anCaracteres.GetSize() == 0 ? 0 : 1);
    }
    // Called with no window open, so the sum rests on the members alone. NO-EXISTE has a quantity
    // of 2 but adds nothing in either case.
    compresor.CalcularTotales();
    EXPECT_NEAR(compresor.m_dCaudal, caso.caudal, 1e-6) << caso.contarApoyo;
  }
}

TEST_F(DlgDatosCompresor, SwitchingManualOffShowsTheTotalsAtOnce) {
  CDlgDatosCompresor compresor;
  compresor.m_bManual = 1;
  // A typed flow that the catalogue does not give; it must disappear once the manual mode is off.
  compresor.m_dCaudal = 5;
  compresor.m_astrModelos.Add("Aurelian#AUR-T11-8");
  compresor.m_anCantidades.Add(1);
  compresor.m_anCaracteres.Add(0);
  Ejecutar(compresor, [&](CDialog& dialogo) {
    EXPECT_FALSE(Activo(dialogo, IDC_LISTA_ELEMENTO));
    EXPECT_FALSE(Activo(dialogo, kEditar));
    // CheckDlgButton changes the mark without sending a click. The state is set first and Pulsar
    // then runs the handler, which must find the new state.
    dialogo.CheckDlgButton(IDC_CHECK_1360, BST_UNCHECKED);
    Pulsar(dialogo, IDC_CHECK_1360);
    EXPECT_TRUE(Activo(dialogo, kEditar));
    Pulsar(dialogo, IDOK);
  });
  // The flow of one AUR-T11-8 replaced the typed 5 without any edit to the list.
  EXPECT_NEAR(compresor.m_dCaudal, 1745.0, 1e-6);
}

TEST_F(DlgDatosCompresor, ChangingTheForcedElevationAsksAndNoKeepsTheDialogOpen) {
  CDlgDatosCompresor compresor;
  compresor.m_dElevacion = 12;
  kv::MessageBoxScript cajas;
  // Answers are used in order: No keeps the dialog open after the first OK, Yes lets the second
  // one close it.
  cajas.Answer(IDNO).Answer(IDYES);
  EXPECT_EQ(Ejecutar(compresor,
                     [&](CDialog& dialogo) {
                       EXPECT_FALSE(Activo(dialogo, IDC_EDIT_1111));
                       dialogo.CheckDlgButton(IDC_CHECK_1363, BST_CHECKED);
                       Pulsar(dialogo, IDC_CHECK_1363);
                       EXPECT_TRUE(Activo(dialogo, IDC_EDIT_1111));
                       Pulsar(dialogo, IDOK);
                       EXPECT_TRUE(dialogo.IsModal());
                       // The change still stands after the No, so the same question comes again;
                       // that is why two texts are expected.
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  ASSERT_EQ(cajas.Texts().size(), 2u);
  // The question names the elevation the element had, 12.
  EXPECT_NE(cajas.Texts()[0].Find("(12"), -1) << cajas.Texts()[0];
  EXPECT_EQ(compresor.m_bElevacionForzada, 1);

  // Set and cleared again before OK asks nothing.
  CDlgDatosCompresor igual;
  kv::MessageBoxScript ninguna;
  Ejecutar(igual, [&](CDialog& dialogo) {
    dialogo.CheckDlgButton(IDC_CHECK_1363, BST_CHECKED);
    // OK compares the final state of the box with the one at opening, so a mark set and taken back
    // counts as no change.
    dialogo.CheckDlgButton(IDC_CHECK_1363, BST_UNCHECKED);
    Pulsar(dialogo, IDOK);
  });
  EXPECT_TRUE(ninguna.Texts().empty());
}

TEST_F(DlgDatosCompresor, DeletingAsksAndEmptiesTheRow) {
  CDlgDatosCompresor compresor;
  compresor.m_astrModelos.Add("Aurelian#AUR-T11-8");
  compresor.m_anCantidades.Add(1);
  compresor.m_anCaracteres.Add(0);
  kv::MessageBoxScript cajas;
  // No must leave the row where it is; only the second press, answered with Yes, removes it.
  cajas.Answer(IDNO).Answer(IDYES);
  Ejecutar(compresor, [&](CDialog& dialogo) {
    Pulsar(dialogo, kEliminar);
    EXPECT_EQ(Lista(dialogo).GetItemCount(), 1);
    Pulsar(dialogo, kEliminar);
    EXPECT_EQ(Lista(dialogo).GetItemCount(), 0);
    EXPECT_TRUE(Activo(dialogo, kAnadir));
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(compresor.m_astrModelos.GetSize(), 0);
  // The total follows the list: with no rows left the flow goes back to zero.
  EXPECT_EQ(compresor.m_dCaudal, 0);
}

TEST_F(DlgDatosCompresor, TheModelRowRefusesAQuantityOutOfRangeAndAMissingModel) {
  struct Caso {
    const char* modelo;
    const char* cantidad;
    bool cierra;
  };
  // Quantities run from 1 to 100: 0 and 101 are refused and 100 passes. The empty model comes with
  // a valid quantity, so the model alone causes that refusal.
  constexpr Caso kCasos[] = {{"Aurelian#AUR-T11-8", "101", false}, {"Aurelian#AUR-T11-8", "0", false},
                             {"", "1", false},                     {"Aurelian#AUR-T11-8", "100", true}};
  for (const Caso& caso : kCasos) {
    CDlgDatosModeloCompresor modelo;
    modelo.m_strModelo = caso.modelo;
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK);
    const INT_PTR resultado = Ejecutar(modelo, [&](CDialog& dialogo) {
      // For an empty model the name shown is empty too, so this check holds in every case.
      EXPECT_EQ(Texto(dialogo, IDC_NOMBRE), DameTextoTrasAlmohadilla(caso.modelo));
      dialogo.SetDlgItemText(IDC_EDIT_1108, caso.cantidad);
      Pulsar(dialogo, IDOK);
    });
    EXPECT_EQ(resultado == IDOK, caso.cierra) << caso.modelo << " " << caso.cantidad;
    // Only the case without a model compares the message; for the quantities it is enough that the
    // dialog does not close.
    if (*caso.modelo == 0) {
      EXPECT_EQ(cajas.Texts(), std::vector<CString>{
                                   "ERROR 20: Modelo de compresor no válido. Seleccione uno de la base de datos.\r\n"});
    }
  }
}

}  // namespace
