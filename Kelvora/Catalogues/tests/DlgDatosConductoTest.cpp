// The pipe run and hose dialogs driven headless on the shipped catalogues: OK's refusals and the
// fixing entries it builds, the series change, the forcing, the hose's mount and its symbol.
#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosConducto.h"
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosTuboFlexible.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"

namespace {

using DlgDatosConducto = DialogoTest;

constexpr UINT kNoComprobar = IDC_CHECK_1365, kTamanoForzado = IDC_CHECK_1361, kFijacion = IDC_CHECK_1362;

TEST_F(DlgDatosConducto, ManualDimensioningNeedsTheSizeForced) {
  // The two runs differ only in the forced size: without it OK is refused with one message, with
  // it OK closes silently.
  for (const bool forzado : {false, true}) {
    CDlgDatosConducto conducto;
    conducto.m_strNombre = "T-3";
    conducto.m_strSerie = "KVRair";
    conducto.m_strModelo = "KVR-AL-A";
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK);
    const INT_PTR resultado = Ejecutar(conducto, [&](CDialog& dialogo) {
      // This box turns on manual dimensioning. The size is then no longer calculated, so OK asks
      // for a forced one.
      Marcar(dialogo, kNoComprobar, true);
      Marcar(dialogo, kTamanoForzado, forzado);
      Pulsar(dialogo, IDOK);
    });
    EXPECT_EQ(resultado == IDOK, forzado);
    const std::vector<CString> esperadas =
        forzado ? std::vector<CString>{}
                : std::vector<CString>{"El tramo T-3 con dimensionado manual, tiene que tener forzado su tamaño."};
    EXPECT_EQ(cajas.Texts(), esperadas);
  }
}

// Three presses of OK walk through the checks. A ticked row without metres brings a question the
// user may accept, while a ticked row from the third on without size and code is refused outright.
TEST_F(DlgDatosConducto, FixingRowsWithoutMetresAskAndPastTheSecondNeedSizeAndCode) {
  CDlgDatosConducto conducto;
  conducto.m_bFijacion = 1;
  kv::MessageBoxScript cajas;
  // The answers go to the boxes in order: Cancel at the first OK, two at the second (the question
  // and the refusal), one at the third.
  cajas.Answer(IDCANCEL).Answer(IDOK).Answer(IDOK).Answer(IDOK).Answer(IDOK);
  CString primera, tercera;
  const INT_PTR resultado = Ejecutar(conducto, [&](CDialog& dialogo) {
    CListCtrl& lista = Lista(dialogo);
    ASSERT_GE(lista.GetItemCount(), 3);
    // The names are taken from the list, so the expected messages do not depend on what the
    // catalogue holds.
    primera = lista.GetItemText(0, 0);
    tercera = lista.GetItemText(2, 0);
    // "--" stands for no quantity; a ticked row that still has it is what triggers the question.
    EXPECT_EQ(lista.GetItemText(0, 1), "--");
    lista.SetCheck(0, TRUE);
    Pulsar(dialogo, IDOK);  // 4205, cancelled: stays
    EXPECT_TRUE(dialogo.IsModal());
    lista.SetCheck(2, TRUE);
    // The third row gets metres, written with a decimal comma, so that only its missing size and
    // code can be refused.
    lista.SetItemText(2, 1, "1,50");
    Pulsar(dialogo, IDOK);  // 4205 goes on for the first row; the third has no size: 4206
    EXPECT_TRUE(dialogo.IsModal());
    // Without its tick the third row is no longer checked, although its metres are still there.
    lista.SetCheck(2, FALSE);
    Pulsar(dialogo, IDOK);  // 4205 again, then closes
  });
  EXPECT_EQ(resultado, IDOK);
  const CString sinCantidad = "Se ha marcado como sistema de fijacción <" + primera + "> y no se ha dado una cantidad.";
  EXPECT_EQ(cajas.Texts(),
            (std::vector<CString>{sinCantidad, sinCantidad,
                                  "Se ha marcado como sistema de fijacción <" + tercera +
                                      "> y no se ha seleccionado un modelo.",
                                  sinCantidad}));
  // Only ticked rows are written out: the first is, and the third, with its 1,50, leaves no entry.
  ASSERT_EQ(conducto.m_astrFijacion.GetSize(), 1);
  // An entry joins its fields with ~#~, starting with the tick, the name and the quantity. Find
  // giving 0 means the entry begins with this text; the fields after it are left open here.
  EXPECT_EQ(conducto.m_astrFijacion[0].Find("1~#~" + primera + "~#~--~#~"), 0) << conducto.m_astrFijacion[0];
}

TEST_F(DlgDatosConducto, EntriesTickTheirRowsAndComeBackUnchanged) {
  CDlgDatosConducto conducto;
  conducto.m_bFijacion = 1;
  CString entrada;
  Ejecutar(conducto, [&](CDialog& dialogo) {
    CListCtrl& lista = Lista(dialogo);
    // The first run only borrows the name of row 1 and cancels. Size and code stay empty, which is
    // allowed in the first two rows.
    entrada = "1~#~" + lista.GetItemText(1, 0) + "~#~2,50~#~DRV-30~#~~#~~#~";
    Pulsar(dialogo, IDCANCEL);
  });
  conducto.m_astrFijacion.Add(entrada);  // the row's own model, as the dialog writes it
  EXPECT_EQ(Ejecutar(conducto,
                     [&](CDialog& dialogo) {
                       // On opening, the entry finds its row by name, ticks it and puts back its
                       // metres.
                       EXPECT_TRUE(Lista(dialogo).GetCheck(1));
                       EXPECT_EQ(Lista(dialogo).GetItemText(1, 1), "2,50");
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  ASSERT_EQ(conducto.m_astrFijacion.GetSize(), 1);
  EXPECT_EQ(conducto.m_astrFijacion[0], entrada);
}

// The hidden size query of the fixing list: the fittings query on the selected row's model with
// its type's pictures; OK gives the row the chosen size and code, Cancel leaves them.
TEST_F(DlgDatosConducto, TheFixingSizeQueryGivesTheSelectedRowItsSizeAndCode) {
  CDlgDatosConducto conducto;
  conducto.m_bFijacion = 1;
  // Filled in while the dialog runs and used after it has closed, so the item data must point at a
  // model that outlives the dialog.
  const CModeloFiguras* modelo = nullptr;
  CString consultado;
  // Cancel goes first and is expected to leave the row empty; OK then shows that the values come
  // from the query.
  for (const UINT respuesta : {IDCANCEL, IDOK}) {
    otro = [&](CDialog& consulta) {
      // The cast to a reference throws if another kind of dialog opens, so a wrong window cannot
      // pass unnoticed.
      consultado = dynamic_cast<CDlgConsulta&>(consulta).m_strModelo;
      EXPECT_EQ(dynamic_cast<CDlgConsulta&>(consulta).m_nTipo, CDlgConsulta::kAccesorios);
      EXPECT_TRUE(consulta.GetDlgItem(IDOK)->IsWindowVisible());  // a size is chosen, not only looked at
      Pulsar(consulta, respuesta);
    };
    Ejecutar(conducto, [&](CDialog& dialogo) {
      CListCtrl& lista = Lista(dialogo);
      modelo = reinterpret_cast<const CModeloFiguras*>(lista.GetItemData(1));
      // The query works on the selected row, so a row must be chosen before the button is pressed.
      Elegir(dialogo, 1);
      EXPECT_TRUE(Activo(dialogo, IDC_BOTON_1402));
      Pulsar(dialogo, IDC_BOTON_1402);
      const CString dim = lista.GetItemText(1, 2), cp = lista.GetItemText(1, 3);
      if (respuesta == IDCANCEL) {
        EXPECT_EQ(dim + cp, "");
      } else {
        // The size written in column 2 is looked up again under the model's reference, and its
        // price code must equal column 3: both cells have to come from the same catalogue size.
        const auto* tamano = aplicacion.m_baseAccesorios.BuscarDiametro(modelo->DameReferencia(), dim);
        ASSERT_NE(tamano, nullptr) << dim.GetString();
        EXPECT_EQ(tamano->DameCodigoPrecio(), cp);
      }
      // The outer dialog is cancelled in both runs because the checks read the list itself and not
      // the saved entries.
      Pulsar(dialogo, IDCANCEL);
    });
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(consultado, modelo->DameReferencia());
    EXPECT_EQ(imagenes.preguntados.back(), modelo->DameTipo());
  }
}

TEST_F(DlgDatosConducto, AForcedSeriesTakesItsFirstModelAndTheLengthStaysWithin200) {
  CDlgDatosConducto conducto;
  conducto.m_strSerie = "KVRair";
  conducto.m_strModelo = "KVR-AL-A";
  conducto.m_bLongitudForzada = 1;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  EXPECT_EQ(Ejecutar(conducto,
                     [&](CDialog& dialogo) {
                       // The series can be changed only once it is forced by box 1360; until then
                       // its combo is disabled.
                       EXPECT_FALSE(Combo(dialogo, IDC_COMBO_1029).IsWindowEnabled());
                       Marcar(dialogo, IDC_CHECK_1360, true);
                       ElegirEnCombo(dialogo, IDC_COMBO_1029, 2);
                       EXPECT_GT(Combo(dialogo, IDC_COMBO_1030).GetCount(), 0);
                       // Half a metre over the limit is refused with a message, while exactly 200
                       // is accepted.
                       dialogo.SetDlgItemText(IDC_EDIT_1108, "200.5");
                       Pulsar(dialogo, IDOK);
                       EXPECT_TRUE(dialogo.IsModal());
                       dialogo.SetDlgItemText(IDC_EDIT_1108, "200");
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  EXPECT_EQ(cajas.Texts().size(), 1u);
  EXPECT_EQ(conducto.m_strSerie, "Acero");
  // KVR-AL-A belongs to the old series, so the change replaces it with the first model of "Acero".
  EXPECT_EQ(conducto.m_strModelo, aplicacion.m_baseTuberia.DamePrimerModeloFamilia("Acero"));
  EXPECT_EQ(conducto.m_bSerieForzada, 1);
  EXPECT_DOUBLE_EQ(conducto.m_dLongitud, 200);
  // The size was never forced, so its forced text is empty.
  EXPECT_EQ(TextoForzado(conducto.m_bTamanoForzado, conducto.m_strTamano), "");
}

// A forced length of nothing would leave the run without a drop and out of the budget: OK refuses
// it and keeps the dialog; a length the drawing gives is not checked.
TEST_F(DlgDatosConducto, AForcedLengthOfNothingIsRefused) {
  for (const bool forzada : {true, false}) {
    SCOPED_TRACE(forzada);
    CDlgDatosConducto conducto;
    conducto.m_strSerie = "KVRair";
    conducto.m_strModelo = "KVR-AL-A";
    conducto.m_bLongitudForzada = forzada;
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK);
    EXPECT_EQ(Ejecutar(conducto,
                       [&](CDialog& dialogo) {
                         dialogo.SetDlgItemText(IDC_EDIT_1108, "0");
                         Pulsar(dialogo, IDOK);
                         // The run without a forced length has already closed at the first OK, so
                         // the callback must stop here and not touch the controls again.
                         if (!dialogo.IsModal()) return;
                         dialogo.SetDlgItemText(IDC_EDIT_1108, "3");
                         Pulsar(dialogo, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(cajas.Texts(), forzada ? std::vector<CString>{"El valor tiene que ser mayor que cero."}
                                     : std::vector<CString>{});
    // The forced run ends with the corrected 3; the other keeps 0, since its length is not
    // checked.
    EXPECT_DOUBLE_EQ(conducto.m_dLongitud, forzada ? 3 : 0);
  }
}

TEST_F(DlgDatosConducto, TheHoseTakesItsMountAndItsModelsAreTheSeriesHoses) {
  CDlgDatosTuboFlexible tubo;
  tubo.m_strSerie = "KVRair";
  EXPECT_EQ(Ejecutar(tubo,
                     [&](CDialog& dialogo) {
                       // The list holds the hoses of the current series, three for KVRair, and is
                       // rebuilt when the series changes.
                       EXPECT_EQ(Elementos(Combo(dialogo, IDC_COMBO_1030)).size(), 3u);
                       EXPECT_FALSE(Combo(dialogo, IDC_COMBO_1033).IsWindowEnabled());
                       ElegirEnCombo(dialogo, IDC_COMBO_1029, 3);  // "Cobre": one hose
                       EXPECT_EQ(Elementos(Combo(dialogo, IDC_COMBO_1030)).size(), 1u);
                       // SetCurSel sends no notification, so the mount has to be read from the
                       // combo when OK is pressed.
                       Combo(dialogo, IDC_COMBO_1032).SetCurSel(3);
                       Pulsar(dialogo, IDOK);
                     }),
            IDOK);
  EXPECT_EQ(tubo.m_strSerie, "Cobre");
  // No hose was picked by hand: the change of series selected the only one that "Cobre" has.
  EXPECT_EQ(tubo.m_strModelo, "CU-09");
  EXPECT_EQ(tubo.m_nMontaje, 3);
  // The mount gives the ending and the flag the length part: mount 3 gives c180 and true turns 1M
  // into 05M. Mount 0 adds no ending.
  EXPECT_EQ(DameSimboloTuboFlexible(tubo.m_nMontaje, false), "KVRF_TFLEX_1Mc180");
  EXPECT_EQ(DameSimboloTuboFlexible(tubo.m_nMontaje, true), "KVRF_TFLEX_05Mc180");
  EXPECT_EQ(DameSimboloTuboFlexible(0, false), "KVRF_TFLEX_1M");
}

TEST_F(DlgDatosConducto, AHoseWithoutItsCataloguesCannotBeConfirmed) {
  // Emptied before the dialog opens, so its list has no hose to offer.
  aplicacion.m_baseAccesorios.Vaciar();
  CDlgDatosTuboFlexible tubo;
  tubo.m_strSerie = "KVRair";
  kv::MessageBoxScript cajas;
  EXPECT_EQ(Ejecutar(tubo,
                     [&](CDialog& dialogo) {
                       Pulsar(dialogo, IDOK);
                       // OK does nothing and shows no message, so the dialog must still be open
                       // and Cancel is the way out.
                       EXPECT_TRUE(dialogo.IsModal());
                       Pulsar(dialogo, IDCANCEL);
                     }),
            IDCANCEL);
  EXPECT_TRUE(cajas.Texts().empty());
}

}  // namespace
