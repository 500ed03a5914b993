// The budget configuration and concept dialogs with real widgets (run under xvfb-run): driven
// through their buttons and lists, in Spanish and in English, with screenshots in bin/screenshots
// for a person to look at.
#include <functional>

#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/tests/EjecutarDialogo.h"
#include "Kelvora/Network/dialogos/DlgConceptoPresupuesto.h"
#include "Kelvora/Network/dialogos/DlgConfigPresupuesto.h"
#include "Kelvora/Network/res/Dialogos.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Amounts typed into the dialogs or expected back from them are written here with a decimal point
// and then converted, so no test fixes a decimal separator of its own.
CString N(const char* neutro) { return nuConvertStrToIntlStr(neutro, 2); }

// Builds a budget record with the program's own line composer. A test can therefore seed the
// dialog's list with records and compare the ones it leaves as whole strings.
CString Registro(const char* tipo, const char* codigo, const CString& cantidad, const char* texto, const CString& precio,
                 const char* sinDescuento) {
  // The order is that of the added list's columns, which the tests read by number: 2 is the
  // quantity, 3 the text, 4 the price and 5 the last flag.
  const CString textos[6] = {tipo, codigo, cantidad, texto, precio, sinDescuento};
  CString linea;
  ComponerLineaPresupuesto(1, textos, linea);
  return linea;
}

// Fixture for dialogs that open further dialogs: the one under test is driven by the lambda given
// to Ejecutar, those it opens by `otro`. Both run while the dialogs are open, so the tests check
// values inside the lambdas and the stored result after Ejecutar returns.
class PresupuestoGui : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    // Rates for two currencies only, so that the parity test has one that is found (USD, list
    // position 2) and one that is not (INR, position 4).
    aplicacion.m_strTiposCambio = "<Cube currency='USD' rate='1.0523'/><Cube currency='GBP' rate='0.8312'/>";
  }

  // Assign `otro` before calling this if the dialog is going to open another one.
  INT_PTR Ejecutar(CDialog& dialogo, const std::function<void(CDialog&)>& conduce) {
    return EjecutarDialogo(dialogo, conduce, otro);
  }
  // SendMessage returns only when the handler has finished, so the next line of a test can already
  // check the effect. If the button opens a modal dialog, that dialog has been driven and closed
  // by then.
  static void Pulsar(CDialog& dialogo, UINT id) { dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED)); }
  // CheckDlgButton changes the mark without notifying the dialog, so the click is sent afterwards.
  // The mark goes first because the handler must find the new state.
  static void Marcar(CDialog& dialogo, UINT id, int marca) {
    dialogo.CheckDlgButton(id, marca);
    Pulsar(dialogo, id);
  }
  // The id must belong to a list control: the cast is not checked.
  static CListCtrl& Lista(CDialog& dialogo, UINT id) { return *static_cast<CListCtrl*>(dialogo.GetDlgItem(id)); }
  // Sends no click: the dialogs enable their buttons from the list's own change of state.
  static void Elegir(CListCtrl& lista, int fila) {
    lista.SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  static CString Texto(CDialog& dialogo, UINT id) {
    CString texto;
    dialogo.GetDlgItemText(id, texto);
    return texto;
  }
  static bool Activo(CDialog& dialogo, UINT id) { return dialogo.GetDlgItem(id)->IsWindowEnabled(); }
  // Waits for pending painting first, or the picture could show the state before the last action.
  static void Captura(CDialog& dialogo, const char* nombre) {
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, kv::test::ScreenshotPath(nombre)));
  }

  // Receives each dialog opened from the one under test. It stays empty in tests that open none,
  // and tells several openings apart by a counter, by the dialog's type or by a captured variable.
  std::function<void(CDialog&)> otro;
};

}  // namespace

// Starts without parity at 0.83, so the rate controls are visible, and then marks parity to see
// them go.
TEST_F(PresupuestoGui, TheFiveCurrenciesTheirRateLabelAndTheRatesControlsHiddenAtParity) {
  CDlgConfigPresupuesto configuracion;
  // A position in the currency list, counted from zero: 3 is GBP, as the rate label below
  // confirms.
  configuracion.m_nMoneda = 3;
  configuracion.m_bParidad = 0;
  configuracion.m_dCambio = 0.83;
  Ejecutar(configuracion, [&](CDialog& dialogo) {
    auto* monedas = static_cast<CComboBox*>(dialogo.GetDlgItem(IDC_PRESUPUESTO_MONEDA));
    ASSERT_EQ(monedas->GetCount(), 5);
    CString texto;
    monedas->GetLBText(4, texto);
    EXPECT_EQ(texto, "Rupia India - (INR)");
    // The item data follows the position, 3200 for the first currency to 3204 for the fifth, so a
    // change in the list's order shows here.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(monedas->GetItemData(i), DWORD_PTR(3200 + i));
    EXPECT_EQ(monedas->GetCurSel(), 3);
    EXPECT_EQ(Texto(dialogo, IDC_PRESUPUESTO_ETIQUETA_CAMBIO), "Cambio EUR a GBP:");
    EXPECT_TRUE(dialogo.GetDlgItem(IDC_PRESUPUESTO_CAMBIO)->IsWindowVisible());
    Captura(dialogo, "kelvora_presupuesto_configuracion.png");
    Marcar(dialogo, IDC_PRESUPUESTO_PARIDAD, 1);  // any rate but 1: only hides
    for (UINT id : {IDC_PRESUPUESTO_CAMBIO, IDC_PRESUPUESTO_ACTUALIZAR, IDC_PRESUPUESTO_ETIQUETA_CAMBIO})
      EXPECT_FALSE(dialogo.GetDlgItem(id)->IsWindowVisible()) << id;
    // Hiding does not clear the field: 0.83 is still there, written with five decimals.
    EXPECT_EQ(Texto(dialogo, IDC_PRESUPUESTO_CAMBIO), N("0.83000"));
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(configuracion.m_bParidad, 1);
  EXPECT_EQ(configuracion.m_nMoneda, 3);
}

// Both cases start at parity with rate 1 and unmark it. USD then takes 1.0523 from the fixture's
// rates; INR has none there, so the rate stays at 1 and one message appears.
TEST_F(PresupuestoGui, ParityToggledAtRateOneFetchesTheRateAndAMissingOneResetsItWithAMessage) {
  const struct {
    int moneda;
    // Written with a point because it serves twice: through N as the field's text, and through
    // atof as the number stored on OK.
    const char* cambio;
    std::vector<CString> mensajes;
  } casos[] = {{2, "1.05230", {}}, {4, "1.00000", {"Tipo de cambio no encontrado para la moneda especificada"}}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.moneda);
    CDlgConfigPresupuesto configuracion;
    configuracion.m_nMoneda = caso.moneda;
    configuracion.m_bParidad = 1;
    configuracion.m_dCambio = 1.0;
    kv::MessageBoxScript cajas;
    // Queued in both cases, though only the missing rate shows a box. Texts() is what tells them
    // apart.
    cajas.Answer(IDOK);
    Ejecutar(configuracion, [&](CDialog& dialogo) {
      EXPECT_FALSE(dialogo.GetDlgItem(IDC_PRESUPUESTO_CAMBIO)->IsWindowVisible());
      Marcar(dialogo, IDC_PRESUPUESTO_PARIDAD, 0);
      EXPECT_TRUE(dialogo.GetDlgItem(IDC_PRESUPUESTO_CAMBIO)->IsWindowVisible());
      EXPECT_EQ(Texto(dialogo, IDC_PRESUPUESTO_CAMBIO), N(caso.cambio));
      Pulsar(dialogo, IDOK);
    });
    EXPECT_EQ(cajas.Texts(), caso.mensajes);
    EXPECT_NEAR(configuracion.m_dCambio, std::atof(caso.cambio), 1e-5);
  }
}

// 101 is refused with one message and the dialog stays open; 12.5 is then accepted in the same
// run, so a refusal does not block a later OK.
TEST_F(PresupuestoGui, ADiscountOutOfRangeKeepsTheDialogOpen) {
  CDlgConfigPresupuesto configuracion;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  Ejecutar(configuracion, [&](CDialog& dialogo) {
    dialogo.SetDlgItemText(IDC_PRESUPUESTO_DESCUENTO, N("101.00"));
    Pulsar(dialogo, IDOK);
    EXPECT_TRUE(dialogo.IsModal());
    EXPECT_EQ(cajas.Texts().size(), 1u);
    dialogo.SetDlgItemText(IDC_PRESUPUESTO_DESCUENTO, N("12.50"));
    Pulsar(dialogo, IDOK);
  });
  EXPECT_DOUBLE_EQ(configuracion.m_dDescuento, 12.5);
}

// Starts with one record, adds a free concept at 15.50, edits its quantity to 3 and deletes the
// first record. What remains must be the new concept with its price intact.
TEST_F(PresupuestoGui, FreeConceptsAreAddedEditedAndDeletedAndTheRecordsKeepTheirPrices) {
  CDlgConfigPresupuesto configuracion;
  configuracion.m_arrConceptos.AddTail(Registro("O", "0.0.0.1", N("2.00"), "Montaje", N("0.00"), "0"));
  kv::MessageBoxScript cajas;
  // Answers are used in the order the boxes appear: OK to the missing description, then Yes to the
  // deletion.
  cajas.Answer(IDOK);
  cajas.Answer(IDYES);
  int pasos = 0;
  // Called twice, first by the select button and then by the edit button; `pasos` tells which.
  otro = [&](CDialog& concepto) {
    ++pasos;
    if (pasos == 1) {  // the new free concept: first with no text
      EXPECT_EQ(Texto(concepto, IDC_CONCEPTO_TEXTO), "<indicar concepto definido por el usuario>");
      EXPECT_TRUE(concepto.GetDlgItem(IDC_CONCEPTO_PRECIO)->IsWindowVisible());
      concepto.SetDlgItemText(IDC_CONCEPTO_TEXTO, "");
      Pulsar(concepto, IDOK);
      EXPECT_TRUE(concepto.IsModal());
      concepto.SetDlgItemText(IDC_CONCEPTO_TEXTO, "Puesta en marcha");
      concepto.SetDlgItemText(IDC_CONCEPTO_PRECIO, N("15.5"));
      Pulsar(concepto, IDOK);
    } else {  // editing it keeps its price
      EXPECT_EQ(Texto(concepto, IDC_CONCEPTO_PRECIO), N("15.50"));
      concepto.SetDlgItemText(IDC_CONCEPTO_CANTIDAD, N("3"));
      Pulsar(concepto, IDOK);
    }
  };
  Ejecutar(configuracion, [&](CDialog& dialogo) {
    CListCtrl& anadidos = Lista(dialogo, IDC_PRESUPUESTO_ANADIDOS);
    ASSERT_EQ(anadidos.GetItemCount(), 1);
    // A price of zero is shown as dashes, though the record holds 0.00.
    EXPECT_EQ(anadidos.GetItemText(0, 4), "--");
    CListCtrl& disponibles = Lista(dialogo, IDC_PRESUPUESTO_DISPONIBLES);
    EXPECT_EQ(disponibles.GetItemText(0, 1), "Personalizado");
    EXPECT_FALSE(Activo(dialogo, IDC_PRESUPUESTO_SELECCIONAR));  // a heading row
    // Row 0 is a heading and cannot be added; row 1 is the free concept.
    Elegir(disponibles, 1);
    EXPECT_TRUE(Activo(dialogo, IDC_PRESUPUESTO_SELECCIONAR));
    Pulsar(dialogo, IDC_PRESUPUESTO_SELECCIONAR);
    ASSERT_EQ(anadidos.GetItemCount(), 2);
    EXPECT_EQ(anadidos.GetItemText(1, 4), N("15.50"));
    // No row is chosen before this: the concept just added is already the current one, as the
    // change to row 1 shows.
    Pulsar(dialogo, IDC_PRESUPUESTO_EDITAR);
    EXPECT_EQ(anadidos.GetItemText(1, 2), N("3.00"));
    EXPECT_EQ(anadidos.GetItemText(1, 4), N("15.50"));
    Captura(dialogo, "kelvora_presupuesto_conceptos.png");
    Elegir(anadidos, 0);
    Pulsar(dialogo, IDC_PRESUPUESTO_ELIMINAR);
    ASSERT_EQ(anadidos.GetItemCount(), 1);
    // One row is left, so editing stays possible.
    EXPECT_TRUE(Activo(dialogo, IDC_PRESUPUESTO_EDITAR));
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(pasos, 2);
  ASSERT_EQ(cajas.Texts().size(), 2u);
  EXPECT_EQ(cajas.Texts()[0], "Es necesario indicar una descripción válida para el concepto.");
  ASSERT_EQ(configuracion.m_arrConceptos.GetCount(), 1);
  EXPECT_EQ(configuracion.m_arrConceptos.GetHead(),
            Registro("O", "0.0.0.1", N("3.00"), "Puesta en marcha", N("15.50"), "0"));
}

// The dashes belong to the cell only. If the dialog composed the record from the cell's text, an
// edit without changes would store "--" as the price instead of 0.00.
TEST_F(PresupuestoGui, AFreeConceptPricedZeroShowsDashesButKeepsItsPriceAndTheLastOneDeletedDisablesEditing) {
  CDlgConfigPresupuesto configuracion;
  configuracion.m_arrConceptos.AddTail(Registro("O", "0.0.0.1", N("1.00"), "Gratis", N("0.00"), "1"));
  kv::MessageBoxScript cajas;
  cajas.Answer(IDYES);
  otro = [&](CDialog& concepto) { Pulsar(concepto, IDOK); };
  Ejecutar(configuracion, [&](CDialog& dialogo) {
    CListCtrl& anadidos = Lista(dialogo, IDC_PRESUPUESTO_ANADIDOS);
    Pulsar(dialogo, IDC_PRESUPUESTO_EDITAR);  // no change: the dashes stay a cell's
    EXPECT_EQ(anadidos.GetItemText(0, 4), "--");
    EXPECT_EQ(anadidos.GetItemText(0, 5), "1");
    Pulsar(dialogo, IDOK);
  });
  ASSERT_EQ(configuracion.m_arrConceptos.GetCount(), 1);
  EXPECT_EQ(configuracion.m_arrConceptos.GetHead(), Registro("O", "0.0.0.1", N("1.00"), "Gratis", N("0.00"), "1"));

  // A second run on the same object starts from the record the first one left. The row is deleted
  // without being chosen, so the dialog opens with it selected.
  Ejecutar(configuracion, [&](CDialog& dialogo) {
    Pulsar(dialogo, IDC_PRESUPUESTO_ELIMINAR);
    EXPECT_EQ(Lista(dialogo, IDC_PRESUPUESTO_ANADIDOS).GetItemCount(), 0);
    EXPECT_FALSE(Activo(dialogo, IDC_PRESUPUESTO_EDITAR));
    EXPECT_FALSE(Activo(dialogo, IDC_PRESUPUESTO_ELIMINAR));
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(cajas.Texts(),
            std::vector<CString>{"¿Desea eliminar el concepto seleccionado de la lista de complementos del presupuesto?. "});
  EXPECT_TRUE(configuracion.m_arrConceptos.IsEmpty());
}

TEST_F(PresupuestoGui, ACatalogueArticleComesFromTheSizeQueryAndIsEditedWithoutItsPrice) {
  CDlgConfigPresupuesto configuracion;
  // Serves two kinds of dialog: the size query, where it takes the first size, and the concept
  // dialog, recognised by not being the query.
  otro = [&](CDialog& abierto) {
    if (auto* consulta = dynamic_cast<CDlgConsulta*>(&abierto)) {
      CListCtrl& tamanos = *static_cast<CListCtrl*>(consulta->GetDlgItem(1514));
      ASSERT_GT(tamanos.GetItemCount(), 0);
      tamanos.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      Pulsar(*consulta, IDOK);
      return;
    }
    EXPECT_FALSE(abierto.GetDlgItem(IDC_CONCEPTO_PRECIO)->IsWindowVisible());
    EXPECT_FALSE(abierto.GetDlgItem(IDC_CONCEPTO_ETIQUETA_PRECIO)->IsWindowVisible());
    Captura(abierto, "kelvora_presupuesto_concepto_articulo.png");
    Pulsar(abierto, IDOK);
  };
  Ejecutar(configuracion, [&](CDialog& dialogo) {
    CListCtrl& disponibles = Lista(dialogo, IDC_PRESUPUESTO_DISPONIBLES);
    int tuberia = -1;
    // Stops at the first pipe row that has a description, so pipe rows without one are passed
    // over. -1 means none was found.
    for (int fila = 0; fila < disponibles.GetItemCount() && tuberia < 0; ++fila)
      if (disponibles.GetItemText(fila, 0) == "T" && !disponibles.GetItemText(fila, 2).IsEmpty()) tuberia = fila;
    ASSERT_GE(tuberia, 0);
    Elegir(disponibles, tuberia);
    Pulsar(dialogo, IDC_PRESUPUESTO_SELECCIONAR);
    CListCtrl& anadidos = Lista(dialogo, IDC_PRESUPUESTO_ANADIDOS);
    ASSERT_EQ(anadidos.GetItemCount(), 1);
    EXPECT_EQ(anadidos.GetItemText(0, 0), "T");
    EXPECT_EQ(anadidos.GetItemText(0, 1), "A/B");
    // The text joins the catalogue description and the size taken in the query.
    EXPECT_EQ(anadidos.GetItemText(0, 3), disponibles.GetItemText(tuberia, 2) + " - 20");
    Pulsar(dialogo, IDC_PRESUPUESTO_EDITAR);
    Pulsar(dialogo, IDOK);
  });
  ASSERT_EQ(configuracion.m_arrConceptos.GetCount(), 1);
}

// Opens the bases dialog twice and deletes "Obra" both times, first cancelling and then accepting.
// Only the second may shorten the list.
TEST_F(PresupuestoGui, TheUserPriceBasesAreEditedOnACopyThatReplacesTheListOnlyOnOk) {
  CDlgConfigPresupuesto configuracion;
  for (const char* nombre : {"Obra", "Mia"}) {
    auto* base = new CItemBasePreciosUser;
    base->m_strReferencia = nombre;
    configuracion.m_listaBases.AddTail(base);
  }
  configuracion.m_bBaseUsuario = 1;
  configuracion.m_strBaseUsuario = "Mia";
  kv::MessageBoxScript cajas;
  // One Yes for each deletion, since the cancelled one asks too.
  cajas.Answer(IDYES);
  cajas.Answer(IDYES);
  // Captured by reference, so changing it between the two openings changes how the second one
  // closes.
  UINT cierre = IDCANCEL;
  otro = [&](CDialog& bases) {  // deletes the first base, then closes with `cierre`
    CListCtrl& lista = Lista(bases, 1514);
    // Holds on both openings: after the cancel the second starts again from two bases.
    ASSERT_EQ(lista.GetItemCount(), 2);
    Elegir(lista, 0);
    Pulsar(bases, 1402);
    EXPECT_EQ(lista.GetItemCount(), 1);
    Pulsar(bases, cierre);
  };
  Ejecutar(configuracion, [&](CDialog& dialogo) {
    auto* combo = static_cast<CComboBox*>(dialogo.GetDlgItem(IDC_PRESUPUESTO_BASE));
    EXPECT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(Texto(dialogo, IDC_PRESUPUESTO_BASE), "Mia");
    Marcar(dialogo, IDC_PRESUPUESTO_BASE_USUARIO, 0);
    EXPECT_FALSE(Activo(dialogo, IDC_PRESUPUESTO_BASE));
    EXPECT_FALSE(Activo(dialogo, IDC_PRESUPUESTO_BASES));
    Marcar(dialogo, IDC_PRESUPUESTO_BASE_USUARIO, 1);
    EXPECT_TRUE(Activo(dialogo, IDC_PRESUPUESTO_BASES));
    Pulsar(dialogo, IDC_PRESUPUESTO_BASES);
    EXPECT_EQ(combo->GetCount(), 2);  // cancelled: the list as it was
    cierre = IDOK;
    Pulsar(dialogo, IDC_PRESUPUESTO_BASES);
    EXPECT_EQ(combo->GetCount(), 1);
    // "Mia" was selected and was not deleted, so the selection survives the refilled list.
    EXPECT_EQ(Texto(dialogo, IDC_PRESUPUESTO_BASE), "Mia");
    Pulsar(dialogo, IDOK);
  });
  ASSERT_EQ(configuracion.m_listaBases.GetCount(), 1);
  EXPECT_EQ(static_cast<CItemBasePreciosUser*>(configuracion.m_listaBases.GetHead())->m_strReferencia, "Mia");
  EXPECT_EQ(configuracion.m_strBaseUsuario, "Mia");
  EXPECT_EQ(configuracion.m_bBaseUsuario, 1);
}

// Both dialogs in English, from the program's language library: captions, the currencies, the rate
// label and the lists' headings, captured as "<name>_en.png".
TEST_F(PresupuestoGui, TheDialogsInEnglish) {
  // The language library is shared through ModuloRed(), so the destructor sets it again even when
  // an ASSERT leaves the test early. Declared before the dialog, it is destroyed after it.
  struct Espanol {
    ~Espanol() { ModuloRed().SetLanguageLibrary(""); }
  } espanol;
  ASSERT_TRUE(ModuloRed().SetLanguageLibrary(KV_KELVORA_ENG));
  CDlgConfigPresupuesto configuracion;
  configuracion.m_nMoneda = 3;
  configuracion.m_dCambio = 0.83;
  otro = [&](CDialog& concepto) {
    CString titulo;
    concepto.GetWindowText(titulo);
    EXPECT_EQ(titulo, "Budget");
    EXPECT_EQ(Texto(concepto, IDC_CONCEPTO_TEXTO), "<enter an item of your own>");
    Captura(concepto, "kelvora_presupuesto_concepto_en.png");
    Pulsar(concepto, IDCANCEL);
  };
  Ejecutar(configuracion, [&](CDialog& dialogo) {
    CString titulo, moneda;
    dialogo.GetWindowText(titulo);
    EXPECT_EQ(titulo, "Budget setup");
    static_cast<CComboBox*>(dialogo.GetDlgItem(IDC_PRESUPUESTO_MONEDA))->GetLBText(4, moneda);
    EXPECT_EQ(moneda, "Indian rupee - (INR)");
    EXPECT_EQ(Texto(dialogo, IDC_PRESUPUESTO_ETIQUETA_CAMBIO), "EUR to GBP:");
    CListCtrl& disponibles = Lista(dialogo, IDC_PRESUPUESTO_DISPONIBLES);
    EXPECT_EQ(disponibles.GetItemText(0, 1), "Custom");
    Captura(dialogo, "kelvora_presupuesto_configuracion_en.png");
    Elegir(disponibles, 1);
    // Opens the concept dialog, which `otro` checks and cancels before this returns.
    Pulsar(dialogo, IDC_PRESUPUESTO_SELECCIONAR);
    Pulsar(dialogo, IDCANCEL);
  });
}
