// The component, tank and dryer dialogs driven headless: the caption by the component's kind, the
// dryer's drop from its model, the model cleared, the colour taken on OK and the drop's range.
#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/ElementosProyecto.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosComponente.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"

namespace {

// Opens the component, tank and dryer dialogs on small fixture catalogues and compares what they
// show and what they return. The project supplies the kind of component, while the model arrives
// as a "family#model" text in the dialog's own member. That text drives the rest: the part after
// the hash is shown, a dryer's drop follows the model, and a tank's colour is looked up on OK.
// SetUp loads the catalogues before any dialog opens, since the lookups depend on them.
class DlgDatosComponente : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    // The same fixture file feeds the dryer and the tank catalogues. A failed load ends SetUp
    // here, so the cause is reported and not a later wrong drop or colour.
    ASSERT_TRUE(aplicacion.m_baseSecadores.Cargar(Fixture("equipos.xml")));
    ASSERT_TRUE(aplicacion.m_baseDepositos.Cargar(Fixture("equipos.xml")));
    proyecto.clase = kClaseComponente;
  }
  // Read-only is an edit style and differs from disabled: such a field still counts as enabled, so
  // an enabled check would not tell the two states apart.
  static bool SoloLectura(CDialog& dialogo, UINT id) { return dialogo.GetDlgItem(id)->GetStyle() & ES_READONLY; }
};

constexpr UINT kPerdida = IDC_EDIT_1108, kModelo = IDC_EDIT_1109, kQuitar = IDC_BOTON_1532;

TEST_F(DlgDatosComponente, TheCaptionNamesTheComponentsKind) {
  struct Caso {
    TipoComponente tipo;
    const char* titulo;
  };
  // The last case has no kind, so the caption ends after the fixed part, trailing space included.
  constexpr Caso kCasos[] = {{kComponenteFiltro, "Propiedades del Filtro"},
                             {kComponenteMedidorPresion, "Propiedades del Medidor de presión"},
                             {kComponenteMedidorTemperatura, "Propiedades del Medidor de temperatura"},
                             {kComponenteNinguno, "Propiedades del "}};
  for (const Caso& caso : kCasos) {
    // The kind is read from the project and not from a member of the dialog, so it must be set
    // before Ejecutar.
    proyecto.componente = caso.tipo;
    CDlgDatosComponente componente;
    Ejecutar(componente, [&](CDialog& dialogo) {
      CString titulo;
      dialogo.GetWindowText(titulo);
      EXPECT_EQ(titulo, caso.titulo);
      Pulsar(dialogo, IDCANCEL);
    });
  }
}

TEST_F(DlgDatosComponente, TheDropMustLieWithin0And100000) {
  // Both ends of the range are allowed: 0 and 100000 close the dialog, while -1 and 100001, one
  // step outside, do not.
  for (const auto& [textoCaso, cierra] : {std::pair{"100000", true}, {"100001", false}, {"-1", false}, {"0", true}}) {
    const char* texto = textoCaso;  // a structured binding is not captured by every compiler's lambdas
    CDlgDatosComponente componente;
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK);
    const INT_PTR resultado = Ejecutar(componente, [&](CDialog& dialogo) {
      dialogo.SetDlgItemText(kPerdida, texto);
      Pulsar(dialogo, IDOK);
    });
    // A refused OK does not end the dialog with IDOK, so the result alone tells whether the value
    // was accepted.
    EXPECT_EQ(resultado == IDOK, cierra) << texto;
  }
}

TEST_F(DlgDatosComponente, ADryerModelGivesItsDropReadOnlyAndClearingKeepsIt) {
  CDlgDatosSecador secador;
  secador.m_strModelo = "Pistón#P2";
  // A drop of 5 that does not match the model, so the test can tell the stored value from the
  // catalogue's 200.
  secador.m_dPerdida = 5;
  EXPECT_EQ(Ejecutar(secador,
                     [&](CDialog& dialogo) {
                       EXPECT_EQ(Texto(dialogo, kModelo), "P2");
                       EXPECT_TRUE(SoloLectura(dialogo, kPerdida));
                       // Clearing the model empties its text and unlocks the drop but leaves the
                       // number in place, so the user can go on from the model's value.
                       Pulsar(dialogo, kQuitar);
                       EXPECT_EQ(Texto(dialogo, kModelo), "");
                       EXPECT_FALSE(SoloLectura(dialogo, kPerdida));
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  // The 200 came from P2 when the dialog opened and survived the clearing; the initial 5 is gone
  // although no model is left.
  EXPECT_NEAR(secador.m_dPerdida, 200, 1e-9);
  EXPECT_EQ(secador.m_strModelo, "");
}

TEST_F(DlgDatosComponente, OkTakesTheModelsColourOnlyWhenTheCatalogueHasIt) {
  struct Caso {
    const char* modelo;
    int color;
  };
  // Only the first text leads to a catalogue entry, which has colour 3. An unknown model, an empty
  // text and a text without a hash all leave the colour as it was.
  constexpr Caso kCasos[] = {{"Pistón#P2", 3}, {"Pistón#NINGUNO", 9}, {"", 9}, {"sin almohadilla", 9}};
  for (const Caso& caso : kCasos) {
    CDlgDatosDeposito deposito;
    deposito.m_strModelo = caso.modelo;
    // 9 differs from the catalogue's 3, so finding 9 afterwards means that OK did not touch the
    // colour.
    deposito.m_nColor = 9;
    EXPECT_EQ(Ejecutar(deposito,
                       [&](CDialog& dialogo) {
                         EXPECT_FALSE(SoloLectura(dialogo, kPerdida)) << "a tank's drop is always typed";
                         Pulsar(dialogo, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(deposito.m_nColor, caso.color) << caso.modelo;
  }
}

TEST_F(DlgDatosComponente, AModelWithoutHashShowsNothingAndLeavesTheDryersDropEditable) {
  CDlgDatosSecador secador;
  // The same P2 as above but without its family and hash. The dialog does not take it as a model,
  // so there is no catalogue drop to lock the field with.
  secador.m_strModelo = "P2";
  Ejecutar(secador, [&](CDialog& dialogo) {
    EXPECT_EQ(Texto(dialogo, kModelo), "");
    EXPECT_FALSE(SoloLectura(dialogo, kPerdida));
    Pulsar(dialogo, IDCANCEL);
  });
}

}  // namespace
