// The fitting, valve and consumer dialogs driven headless on the shipped catalogues: the
// calculated fitting's permanence, the valve's model change, pressure and mounting, the consumer's
// model types.
#include "AyudaDialogos.h"
#include "AyudaDibujo.h"
#include "Kelvora/Catalogues/ElementosProyecto.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosAccesorio.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"

namespace {

// Runs each dialog through Ejecutar, whose callback acts as the user, and then checks the members
// the dialog wrote back. The dialogs take part of their state from outside: the kind of element
// comes from the shared proyecto, and whether a fitting is calculated comes from the layer of its
// entity. Both must therefore be in place before Ejecutar. The fixture starts with a regulating
// valve, and a test that needs another kind sets it before it opens the dialog.
class DlgDatosAccesorio : public DialogoTest {
 protected:
  // The base SetUp goes first and the kind is set on top of it, so nothing the base prepares can
  // replace it.
  void SetUp() override {
    DialogoTest::SetUp();
    proyecto.clase = kClaseValvulaReguladora;
  }
};

constexpr UINT kPermanente = IDC_CHECK_1361, kNombre = IDC_CHECK_1360, kEtiquetaNombre = 1571;

bool Visible(CDialog& dialogo, UINT id) { return dialogo.GetDlgItem(id)->GetStyle() & WS_VISIBLE; }

TEST_F(DlgDatosAccesorio, OnlyACalculatedFittingOffersPermanenceAndItsLabelGoes) {
  CDibujoPrueba dibujo;
  for (const char* capa : {kCapaCalculo, kCapaEsquema}) {
    // Wrapping the layer name in a CString compares the text; two bare const char* would compare
    // addresses.
    const bool calculado = CString(capa) == kCapaCalculo;
    CDlgDatosAccesorio accesorio;
    // The entity is a real line on the layer under test, and the layer is the one thing that
    // differs between the two runs.
    accesorio.m_idEntidad = CDibujoPrueba::LineaEnCapa(capa);
    accesorio.m_nTipoAccesorio = 6;
    accesorio.m_strSerie = "KVRair";
    const INT_PTR resultado = Ejecutar(accesorio, [&](CDialog& dialogo) {
      EXPECT_EQ(Visible(dialogo, kPermanente), calculado) << capa;
      EXPECT_EQ(Visible(dialogo, IDC_BOTON_1401), !calculado);
      EXPECT_EQ(Visible(dialogo, kEtiquetaNombre), calculado);
      EXPECT_GT(Combo(dialogo, IDC_COMBO_1029).GetCount(), 0);
      if (calculado) {
        // Ticking permanence swaps the controls: the plain label gives way to the name check box,
        // and button 1401, hidden until now for a calculated fitting, appears.
        Marcar(dialogo, kPermanente, true);
        EXPECT_TRUE(Visible(dialogo, kNombre));
        EXPECT_TRUE(Visible(dialogo, IDC_BOTON_1401));
        EXPECT_FALSE(Visible(dialogo, kEtiquetaNombre));
      }
      Pulsar(dialogo, IDOK);
    });
    EXPECT_EQ(resultado, IDOK);
    EXPECT_EQ(accesorio.m_bPermanente, calculado ? 1 : 0);
    // No model was set before opening, so the one found here was taken from the list by the
    // dialog.
    EXPECT_FALSE(accesorio.m_strModelo.IsEmpty());
  }
}

TEST_F(DlgDatosAccesorio, AnotherValveModelEmptiesTheSizeAndTheSameKeepsIt) {
  CDlgDatosValvula valvula;
  // The model list can be used only while the model is forced; without this flag the combo is
  // disabled, as the shut-off valve test checks.
  valvula.m_bModeloForzado = 1;
  valvula.m_strModelo = "KVR-V11";
  valvula.m_strTamano = "1\"";
  CString primero, segundo;
  EXPECT_EQ(Ejecutar(valvula,
                     [&](CDialog& dialogo) {
                       CComboBox& combo = Combo(dialogo, IDC_COMBO_1029);
                       ASSERT_GT(combo.GetCount(), 1);
                       ElegirEnCombo(dialogo, IDC_COMBO_1029, 0);  // the model shown: nothing changes
                       EXPECT_EQ(Texto(dialogo, IDC_EDIT_1109), "1\"");
                       // Row 1 is a different model. The size 1" belonged to the previous one, so
                       // it is emptied and does not carry over to a model that may not have it.
                       ElegirEnCombo(dialogo, IDC_COMBO_1029, 1);
                       EXPECT_EQ(Texto(dialogo, IDC_EDIT_1109), "");
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  EXPECT_EQ(valvula.m_strTamano, "");
  EXPECT_EQ(valvula.m_strModelo, "KVRHP-V11") << "the reference, not the name shown";
}

TEST_F(DlgDatosAccesorio, AShutOffValveHasNoPressureAndListsItsOwnModels) {
  struct Caso {
    ClaseElemento clase;
    bool presion;
  };
  // The project's kind decides both the pressure field and the filter of the list: type 11 models
  // appear for the regulating valve and must not appear for the shut-off valve.
  for (const Caso caso : {Caso{kClaseValvulaCorte, false}, Caso{kClaseValvulaReguladora, true}}) {
    proyecto.clase = caso.clase;
    CDlgDatosValvula valvula;
    Ejecutar(valvula, [&](CDialog& dialogo) {
      EXPECT_EQ(Visible(dialogo, IDC_EDIT_1108), caso.presion);
      EXPECT_EQ(Activo(dialogo, IDC_EDIT_1108), caso.presion);
      EXPECT_FALSE(Activo(dialogo, IDC_COMBO_1029)) << "the model is not forced";
      CComboBox& combo = Combo(dialogo, IDC_COMBO_1029);
      for (int i = 0; i < combo.GetCount(); ++i) {
        // Each combo item carries a pointer to its catalogue model, so the type is read from the
        // model and not worked out from the text shown.
        const int tipo = static_cast<const CModeloFiguras*>(combo.GetItemDataPtr(i))->DameTipo();
        EXPECT_EQ(tipo == 11, caso.presion) << tipo;
      }
      // This button passes the model to the project, which notes it in valvulaPreguntada. The
      // check after the dialog has closed compares that note with the dialog's model.
      Pulsar(dialogo, IDC_BOTON_1531);
      Pulsar(dialogo, IDCANCEL);
    });
    EXPECT_EQ(proyecto.valvulaPreguntada, valvula.m_strModelo);
  }
}

TEST_F(DlgDatosAccesorio, TheConsumerListsTheModelsOfItsType) {
  // Type 36 lists models of type 36, while 20 and 5 both list those of type 20. The value 5 shows
  // that a type without a list of its own falls back to 20.
  for (const int tipo : {36, 20, 5}) {
    CDlgDatosAparato aparato;
    aparato.m_nTipoModelo = tipo;
    Ejecutar(aparato, [&](CDialog& dialogo) {
      CComboBox& combo = Combo(dialogo, IDC_COMBO_1029);
      ASSERT_GT(combo.GetCount(), 0) << tipo;
      for (int i = 0; i < combo.GetCount(); ++i)
        EXPECT_EQ(static_cast<const CModeloFiguras*>(combo.GetItemDataPtr(i))->DameTipo(), tipo == 36 ? 36 : 20);
      EXPECT_FALSE(Activo(dialogo, IDC_EDIT_1108)) << "consumption is the element's unless set by hand";
      Pulsar(dialogo, IDOK);
    });
    // For type 5 the list holds type 20 models, yet the member must still be 5 after OK: the
    // fallback serves the list and is not written back.
    EXPECT_EQ(aparato.m_nTipoModelo, tipo) << "OK alone changes no type";
    EXPECT_FALSE(aparato.m_strModelo.IsEmpty());
  }
}

// A consumption typed by hand cannot be negative: OK refuses it and keeps the dialog; none is
// allowed, as the calculation names a null one.
TEST_F(DlgDatosAccesorio, ANegativeConsumptionIsRefused) {
  CDlgDatosAparato aparato;
  aparato.m_nTipoModelo = 36;
  // With the manual flag set the typed consumption counts and OK checks it.
  aparato.m_bConsumoManual = 1;
  aparato.m_dCaudal = 100;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  EXPECT_EQ(Ejecutar(aparato,
                     [&](CDialog& dialogo) {
                       dialogo.SetDlgItemText(IDC_EDIT_1108, "-400");
                       Pulsar(dialogo, IDOK);
                       // The refused OK must leave the dialog running, or the second value could
                       // not be typed into the same dialog.
                       EXPECT_TRUE(dialogo.IsModal());
                       dialogo.SetDlgItemText(IDC_EDIT_1108, "0");
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  // One text for two presses of OK shows that -400 was refused and that 0 went through without a
  // message.
  EXPECT_EQ(cajas.Texts(), std::vector<CString>{"El valor no puede ser negativo."});
  EXPECT_DOUBLE_EQ(aparato.m_dCaudal, 0);
}

}  // namespace
