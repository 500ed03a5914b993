// The calculation and configuration tabs and the small configuration dialog: what they show of
// the project, what they refuse and what they write back.
#include "AyudaDialogos.h"
#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Catalogues/OpcionesProyecto.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/dialogs/DlgConfiguracion.h"
#include "Kelvora/Catalogues/dialogs/DlgTabConfig.h"
#include "Kelvora/Catalogues/dialogs/DlgTabOpciones.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"

namespace {

// The project's options with the profile write and the default choices counted.
class CProyectoPrueba : public COpcionesProyecto {
 public:
  // Does not call the base, so a test run leaves the stored profile alone. The new count is
  // returned, which is never zero after a call.
  int GuardarOpcionesEnRegistro() const override { return ++m_nGuardados; }
  // Only counts: the base's own assignment does not run in these tests.
  void AsignarModelosPorDefecto() override { ++m_nAsignados; }
  // Mutable because the override that raises it is const.
  mutable int m_nGuardados = 0;
  int m_nAsignados = 0;
};

// Keeps a project and two drop-line configurations ready for the tabs. Unlike the modal dialogs, a
// tab is created directly as a child of padre, so its tests act on it from outside and call
// UpdateData themselves. The static helpers take a CWnd and hide any of the same name declared
// outside this class.
class DlgOpciones : public DialogoTest {
 protected:
  void SetUp() override {
    DialogoTest::SetUp();
    // The order matters: "Primera" gets index 0 and is the choice that replaces a missing
    // configuration, while "Segunda" is index 1.
    for (const char* referencia : {"Primera", "Segunda"}) {
      auto* configuracion = new CItemConfBajante;
      configuracion->m_strReferencia = referencia;
      aplicacion.m_lstConfBajantes.AddTail(configuracion);
    }
  }
  static CString Texto(CWnd& dialogo, UINT id) {
    CString texto;
    dialogo.GetDlgItem(id)->GetWindowText(texto);
    return texto;
  }
  // Setting an edit's text also sends its change notification to the dialog, which is how the
  // tests see the project being marked.
  static void Escribir(CWnd& dialogo, UINT id, const char* texto) { dialogo.GetDlgItem(id)->SetWindowText(texto); }
  static CComboBox& Combo(CWnd& dialogo, UINT id) { return *static_cast<CComboBox*>(dialogo.GetDlgItem(id)); }
  static CString Elegido(CWnd& dialogo, UINT id) {
    CString texto;
    // Needs a selected entry: without one GetCurSel gives CB_ERR, which is no valid index for
    // GetLBText.
    Combo(dialogo, id).GetLBText(Combo(dialogo, id).GetCurSel(), texto);
    return texto;
  }
  // SetCurSel sends no CBN_SELCHANGE, so the notification a user's choice would cause is sent
  // afterwards, when the new selection can already be read.
  static void ElegirEnCombo(CWnd& dialogo, UINT id, int indice) {
    Combo(dialogo, id).SetCurSel(indice);
    dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(dialogo.GetDlgItem(id)->m_hWnd));
  }
  // Sends the notification alone and does not toggle a check box; tests that need another state
  // set it first with CheckDlgButton.
  static void Clic(CWnd& dialogo, UINT id) {
    dialogo.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(dialogo.GetDlgItem(id)->m_hWnd));
  }

  // The framework builds a new fixture for each test, so the flags and counters start fresh every
  // time.
  CProyectoPrueba proyecto;
};

// valor is the inner diameter held by the project; texto is the nominal size both combos should
// then show.
struct CasoDiametro {
  double valor;
  const char* texto;
};

TEST_F(DlgOpciones, EachDiameterComboSelectsTheLastNominalSizeNotAboveTheProjectsMinimum) {
  // The comparison uses inner diameters: ø20 has 18 and ø32 has 29. So 30 selects ø32, while 17
  // lies below them all and takes the first entry. The two values just under 29 bracket the
  // tolerance: 1e-7 short still counts as 29, 1e-5 short drops to ø25.
  constexpr CasoDiametro kCasos[] = {
      {30, "ø32"}, {17, "ø20"}, {200, "ø160"}, {29 - 1e-7, "ø32"}, {29 - 1e-5, "ø25"}, {18, "ø20"}, {151, "ø160"},
  };
  for (const CasoDiametro& caso : kCasos) {
    CProyectoPrueba valores;
    // The project is declared before the tab and so outlives it, since the tab writes straight
    // into it.
    valores.m_dDiametroMinPrincipal = caso.valor;
    valores.m_dDiametroMinTomas = caso.valor;
    CDlgTabOpciones tab(valores);
    ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
    EXPECT_EQ(Combo(tab, IDC_DIAMETRO_PRINCIPAL).GetCount(), 11);
    EXPECT_EQ(Elegido(tab, IDC_DIAMETRO_PRINCIPAL), caso.texto) << caso.valor;
    EXPECT_EQ(Elegido(tab, IDC_DIAMETRO_TOMAS), caso.texto) << caso.valor;
    EXPECT_EQ(valores.m_bModificado, 0) << "showing the project changes nothing";
    // Creating the tab asks for the default models exactly once.
    EXPECT_EQ(valores.m_nAsignados, 1);
    // Takes the window off the shared parent before the next case creates another.
    tab.DestroyWindow();
  }
}

TEST_F(DlgOpciones, ChoosingANominalDiameterStoresItsInnerDiameterAndMarksTheProject) {
  // Starts as calculated, so that the loss of the result can be seen after the change.
  proyecto.m_bCalculado = 1;
  CDlgTabOpciones tab(proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
  // Looked up by its whole text from the start of the list, so the test does not depend on its
  // index.
  ElegirEnCombo(tab, IDC_DIAMETRO_PRINCIPAL, Combo(tab, IDC_DIAMETRO_PRINCIPAL).FindStringExact(-1, "ø110"));
  EXPECT_DOUBLE_EQ(proyecto.m_dDiametroMinPrincipal, 104);
  EXPECT_EQ(proyecto.m_bModificado, 1);
  EXPECT_EQ(proyecto.m_bCalculado, 0);
  // Index 0 is ø20, stored as its inner diameter of 18.
  ElegirEnCombo(tab, IDC_DIAMETRO_TOMAS, 0);
  EXPECT_DOUBLE_EQ(proyecto.m_dDiametroMinTomas, 18);
}

struct CasoRechazo {
  UINT id;
  // A pointer to member lets each row name the project field it checks, read below as
  // valores.*caso.campo.
  double COpcionesProyecto::*campo;
  const char* texto;
  bool aceptado;
};

TEST_F(DlgOpciones, OutOfRangeCriteriaStopTheExchangeAndNeverReachTheProject) {
  using P = COpcionesProyecto;
  // Most rows sit on or beside a limit. Leakage takes 0 and 100 but not 101, simultaneity excludes
  // 0 and includes 1, and the loss in branches may be 0 although the loss per length may not. For
  // the temperature, -273 passes and -274 does not, as absolute zero lies at -273.15.
  constexpr CasoRechazo kCasos[] = {
      {IDC_MARGEN_FUGAS, &P::m_dMargenFugas, "101", false},
      {IDC_MARGEN_FUGAS, &P::m_dMargenFugas, "100", true},
      {IDC_MARGEN_FUGAS, &P::m_dMargenFugas, "0", true},
      {IDC_SIMULTANEIDAD, &P::m_dSimultaneidad, "0", false},
      {IDC_SIMULTANEIDAD, &P::m_dSimultaneidad, "1", true},
      {IDC_CAUDAL_ANILLOS, &P::m_dCaudalAnillos, "0", false},
      {IDC_CAUDAL_ANILLOS, &P::m_dCaudalAnillos, "100", true},
      {IDC_VELOCIDAD_PRINCIPAL, &P::m_dVelMaxPrincipal, "0", false},
      {IDC_VELOCIDAD_TOMAS, &P::m_dVelMaxTomas, "-1", false},
      {IDC_PRESION_TRABAJO, &P::m_dPresionTrabajo, "0", false},
      {IDC_PERDIDA_UNITARIA, &P::m_dPerdidaUnitariaMax, "0", false},
      {IDC_PERDIDA_RAMALES, &P::m_dPerdidaMaxRamales, "0", true},
      {IDC_TEMPERATURA, &P::m_dTemperatura, "-300", false},
      {IDC_TEMPERATURA, &P::m_dTemperatura, "-274", false},
      {IDC_TEMPERATURA, &P::m_dTemperatura, "-273", true},
  };
  for (const CasoRechazo& caso : kCasos) {
    CProyectoPrueba valores;
    // The project's own default, which a refused entry must leave in place.
    const double antes = valores.*caso.campo;
    CDlgTabOpciones tab(valores);
    ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
    kv::MessageBoxScript cajas;
    Escribir(tab, caso.id, caso.texto);
    // UpdateData(TRUE) runs the exchange with its validation and returns FALSE as soon as one
    // value fails.
    EXPECT_EQ(bool(tab.UpdateData(TRUE)), caso.aceptado) << caso.id << " " << caso.texto;
    // A refusal shows exactly one box, because the exchange stops at the first bad value.
    EXPECT_EQ(cajas.Texts().size(), caso.aceptado ? 0u : 1u) << caso.id << " " << caso.texto;
    // The accepted texts are whole numbers, so atof reads them alike under any locale.
    if (caso.aceptado) EXPECT_DOUBLE_EQ(valores.*caso.campo, atof(caso.texto)) << caso.id;
    else EXPECT_DOUBLE_EQ(valores.*caso.campo, antes) << caso.id;
    tab.DestroyWindow();
  }
}

// The sizing works in kelvin: a temperature past absolute zero is refused, with the limit in the
// user's unit.
TEST_F(DlgOpciones, AnAirTemperatureBelowAbsoluteZeroIsRefusedNamingTheLimit) {
  CDlgTabOpciones tab(proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
  kv::MessageBoxScript cajas;
  // Just past the limit of -273.15, and written with the user's separator so that it is refused
  // for its value and not for its format.
  Escribir(tab, IDC_TEMPERATURA, "-273" + nuGetSDecimal() + "2");
  EXPECT_FALSE(tab.UpdateData(TRUE));
  // The default temperature is still there.
  EXPECT_DOUBLE_EQ(proyecto.m_dTemperatura, 21);
  EXPECT_EQ(cajas.Texts(), std::vector<CString>{"La temperatura tiene que ser superior al cero absoluto, " +
                                                cuCadena(kCeroAbsolutoCelsius, "Temperatura", 1, 2, 3) + "."});
  tab.DestroyWindow();
}

TEST_F(DlgOpciones, TheIncidencesSwitchIsWrittenAtOnceWithoutMarkingTheProject) {
  CDlgTabOpciones tab(proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
  EXPECT_TRUE(tab.IsDlgButtonChecked(IDC_CUADRO_INCIDENCIAS));
  // CheckDlgButton changes the state without notifying the tab; the Clic after it makes the tab
  // compare the box with the project and save.
  tab.CheckDlgButton(IDC_CUADRO_INCIDENCIAS, BST_UNCHECKED);
  Clic(tab, IDC_CUADRO_INCIDENCIAS);
  EXPECT_EQ(proyecto.m_bCuadroIncidencias, 0);
  EXPECT_EQ(proyecto.m_nGuardados, 1);
  // The switch goes to the user's profile, so it does not count as a change to the project.
  EXPECT_EQ(proyecto.m_bModificado, 0);
  Clic(tab, IDC_CUADRO_INCIDENCIAS);  // the same state again: nothing to write
  EXPECT_EQ(proyecto.m_nGuardados, 1);
}

TEST_F(DlgOpciones, EditingACriterionMarksTheProjectTheRingSettingsIncluded) {
  // One general criterion and one ring setting, which must behave alike.
  for (UINT id : {IDC_TEMPERATURA, IDC_CAUDAL_ANILLOS}) {
    CProyectoPrueba valores;
    valores.m_bCalculado = 1;
    CDlgTabOpciones tab(valores);
    ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
    Escribir(tab, id, "30");
    // The mark comes from the edit's change notification; no exchange has run yet.
    EXPECT_EQ(valores.m_bModificado, 1) << id;
    EXPECT_EQ(valores.m_bCalculado, 0) << id;
    tab.DestroyWindow();
  }
  CDlgTabOpciones tab(proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
  tab.CheckDlgButton(IDC_HOMOGENIZAR_ANILLOS, BST_UNCHECKED);
  Clic(tab, IDC_HOMOGENIZAR_ANILLOS);
  EXPECT_EQ(proyecto.m_bModificado, 1);
  // The click is checked only for the mark; the exchange is run before the field itself is read.
  ASSERT_TRUE(tab.UpdateData(TRUE));
  EXPECT_EQ(proyecto.m_bHomogenizarAnillos, 0);
}

TEST_F(DlgOpciones, TheHiddenButtonsAreHiddenAndTheCatalogueEditorsDisabled) {
  CDlgTabOpciones tab(proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
  // The control's own style bit is tested, because IsWindowVisible would also depend on whether
  // the parent windows are shown.
  for (UINT id : {IDC_CONFIGURACION, IDC_CONDUCTOS, IDC_ACCESORIOS, IDC_VALVULAS})
    EXPECT_FALSE(tab.GetDlgItem(id)->GetStyle() & WS_VISIBLE) << id;
  // IDC_CONFIGURACION is not in this list: it is hidden, but its enabled state is not checked.
  for (UINT id : {IDC_CONDUCTOS, IDC_ACCESORIOS, IDC_VALVULAS}) EXPECT_FALSE(tab.GetDlgItem(id)->IsWindowEnabled()) << id;
  for (UINT id : {IDC_UNIDADES, IDC_COMPRESORES, IDC_SECADORES, IDC_DEPOSITOS})
    EXPECT_TRUE(tab.GetDlgItem(id)->GetStyle() & WS_VISIBLE) << id;
}

TEST_F(DlgOpciones, RestoringTheUnitLabelsPutsBackOnlyTheBracketedUnit) {
  CDlgTabOpciones tab(proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_OPCIONES, &padre));
  // The labels start with real units in the brackets; restoring must bring back the placeholders
  // and keep the rest of the text, accents included.
  Escribir(tab, IDC_ETIQUETA_DIAMETRO_PRINCIPAL, "Diámetro mín. de conductos en red principal (in):");
  Escribir(tab, IDC_ETIQUETA_PRESION, "Presión por red (bar):");
  tab.RestaurarEtiquetasUnidades();
  EXPECT_EQ(Texto(tab, IDC_ETIQUETA_DIAMETRO_PRINCIPAL), "Diámetro mín. de conductos en red principal (~DIM~):");
  EXPECT_EQ(Texto(tab, IDC_ETIQUETA_PRESION), "Presión por red (~PRES~):");

  // In English the word "por" before the unit also becomes "by", so this label changes in two
  // places.
  aplicacion.m_strIdioma = "ENG";
  Escribir(tab, IDC_ETIQUETA_PERDIDA_UNITARIA, "Max. pressure loss por length (mbar/m):");
  tab.RestaurarEtiquetasUnidades();
  EXPECT_EQ(Texto(tab, IDC_ETIQUETA_PERDIDA_UNITARIA), "Max. pressure loss by length (~PLIN~):");
}

TEST_F(DlgOpciones, TheConfigurationTabTakesTheCataloguesFirstChoicesForMissingOnes) {
  // Neither name exists, as when a saved project refers to entries since removed from the
  // catalogues.
  proyecto.m_strConfBajante = "Borrada";
  proyecto.m_strSerieTuberias = "NoExiste";
  CDlgTabConfig tab(proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_CONFIG, &padre));
  EXPECT_EQ(proyecto.m_strConfBajante, "Primera");
  EXPECT_EQ(Elegido(tab, IDC_CONFIGURACION_BAJANTE), "Primera");
  EXPECT_EQ(proyecto.m_strSerieTuberias, "KVRair");
  EXPECT_EQ(proyecto.m_strSerieValvulasCorte.IsEmpty(), false);
  EXPECT_EQ(Combo(tab, IDC_TIPO_LONGITUD_TUBERIA).GetCount(), 2);
  // Filling in the missing choices does not mark the project; only the user's selection further
  // down does.
  EXPECT_EQ(proyecto.m_bModificado, 0);

  ElegirEnCombo(tab, IDC_CONFIGURACION_BAJANTE, 1);
  EXPECT_EQ(proyecto.m_strConfBajante, "Segunda");
  EXPECT_EQ(proyecto.m_bModificado, 1);
  ElegirEnCombo(tab, IDC_TIPO_LONGITUD_TUBERIA, 1);
  EXPECT_EQ(proyecto.m_nTipoLongTub, 1);
  // The valve combo shows names; the project keeps the reference.
  ElegirEnCombo(tab, IDC_VALVULAS_CORTE, 0);
  EXPECT_TRUE(aplicacion.m_baseValvulas.BuscarModelo(proyecto.m_strSerieValvulasCorte) != nullptr);
}

// The preferred pipe lengths are numbers in the user's format, as the drop-line length beside them
// (the binary's second run is under a Spanish locale).
TEST_F(DlgOpciones, ThePipeLengthsFollowTheUsersNumberFormat) {
  // A negative length shows that the sign survives the formatting.
  proyecto.m_dLongBajante = -3;
  CDlgTabConfig tab(proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_CONFIG, &padre));
  const CString decimal = nuGetSDecimal();
  CString longitudes[2];
  // The texts are read from the list itself, so neither length has to be selected.
  for (int i = 0; i < 2; ++i) Combo(tab, IDC_TIPO_LONGITUD_TUBERIA).GetLBText(i, longitudes[i]);
  EXPECT_EQ(longitudes[0], "4" + decimal + "00 m.");
  EXPECT_EQ(longitudes[1], "5" + decimal + "80 m.");
  EXPECT_EQ(Texto(tab, IDC_LONGITUD_BAJANTE), "-3" + decimal + "00");
}

TEST_F(DlgOpciones, AFixingEditedToNoMetresLeavesTheProjectsFixingSystem) {
  CString entrada;
  // Builds the fields joined by "~#~", closing separator included:
  // "1~#~DRV-30~#~2.50~#~DRV-30~#~~#~~#~".
  ComponerCadenaCampos(entrada, 1, "DRV-30", "2.50", "DRV-30", "", "");
  proyecto.m_arrFijaciones.AddTail(entrada);
  // A fixing that no row of the list has; it must not survive the next rewrite of the project's
  // list.
  proyecto.m_arrFijaciones.AddTail("1~#~NoEsta~#~1.00~#~NoEsta~#~~#~~#~");
  CDlgTabConfig tab(proyecto);
  ASSERT_TRUE(tab.Create(IDD_TAB_CONFIG, &padre));
  CListCtrl& lista = Lista(tab);
  int abrazadera = -1, completa = -1;
  // The rows are found by name, so the test does not rely on the catalogue's order.
  for (int fila = 0; fila < lista.GetItemCount(); ++fila) {
    if (lista.GetItemText(fila, 0) == "Abrazadera") abrazadera = fila;
    if (lista.GetItemText(fila, 0) == "Abrazadera completa") completa = fila;
  }
  ASSERT_GE(abrazadera, 0);
  ASSERT_GE(completa, 0);
  EXPECT_TRUE(lista.GetCheck(abrazadera));
  // The metres are shown as stored, with the point, whatever the user's separator is.
  EXPECT_EQ(lista.GetItemText(abrazadera, 1), "2.50");
  EXPECT_FALSE(lista.GetCheck(completa));
  EXPECT_EQ(lista.GetItemText(completa, 1), "--");

  const CString metrosMostrados = nuConvertFltToIntlStr(1.5, 2, 2);
  const CString entradaEditada = "1~#~DRV-29~#~" + metrosMostrados + "~#~DRV-29~#~~#~~#~";
  CString metros = nuConvertFltToIntlStr(1.5, 1, 2);
  // Pressing the edit button opens a modal editor and returns only when it closes, so this hook
  // must be in place beforehand to fill it in. It captures metros by reference, so the second edit
  // types the value assigned later.
  kv::test::ModalHookScope gancho([&](CWnd& abierto) {
    auto& fijacion = dynamic_cast<CDlgAccesorioFijacion&>(abierto);
    fijacion.GetDlgItem(IDC_METROS_UNIDAD)->SetWindowText(metros);
    Pulsar(fijacion, IDOK);
    // If OK was refused, the editor is closed here; otherwise its modal loop would never return
    // and the test would hang.
    if (fijacion.IsModal()) fijacion.EndDialog(IDABORT);
  });
  Elegir(tab, completa);
  Pulsar(tab, IDC_EDITAR_FIJACION);
  EXPECT_TRUE(lista.GetCheck(completa));
  EXPECT_EQ(lista.GetItemText(completa, 1), metrosMostrados);
  // Still two entries: the edited fixing came in and the unknown "NoEsta" went out.
  ASSERT_EQ(proyecto.m_arrFijaciones.GetCount(), 2);
  EXPECT_EQ(proyecto.m_arrFijaciones.GetHead(), entradaEditada);
  EXPECT_EQ(proyecto.m_arrFijaciones.GetTail(), "1~#~DRV-30~#~2.50~#~DRV-30~#~~#~~#~");
  EXPECT_EQ(proyecto.m_bModificado, 1);

  // Zero metres means the fixing is not used: after the confirmation its row is unchecked, shows
  // "--" and its entry leaves the project.
  metros = "0";
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);  // no metres: confirmed
  Elegir(tab, abrazadera);
  Pulsar(tab, IDC_EDITAR_FIJACION);
  EXPECT_FALSE(lista.GetCheck(abrazadera));
  EXPECT_EQ(lista.GetItemText(abrazadera, 1), "--");
  ASSERT_EQ(proyecto.m_arrFijaciones.GetCount(), 1);
  EXPECT_EQ(proyecto.m_arrFijaciones.GetHead(), entradaEditada);
}

TEST_F(DlgOpciones, TheConfigurationDialogGivesBackValveReferencesNotTheirNames) {
  CDlgConfiguracion configuracion;
  configuracion.m_strConfBajante = "Segunda";
  CString mostrada;
  // The valve's name is noted while the dialog is open, for the comparison with the returned
  // reference afterwards.
  const INT_PTR resultado = Ejecutar(configuracion, [&](CDialog& dialogo) {
    EXPECT_EQ(Elegido(dialogo, IDC_CONFIGURACION_BAJANTE), "Segunda");
    ElegirEnCombo(dialogo, IDC_VALVULAS_CORTE, 1);
    mostrada = Elegido(dialogo, IDC_VALVULAS_CORTE);
    ElegirEnCombo(dialogo, IDC_CONFIGURACION_BAJANTE, 0);
    Pulsar(dialogo, IDOK);
  });
  EXPECT_EQ(resultado, IDOK);
  // The lookup takes a reference, and the model found must carry the name that was shown. This
  // ties the returned value to the chosen entry.
  const CBaseValvulaModelo* modelo = aplicacion.m_baseValvulas.BuscarModelo(configuracion.m_strValvulasCorte);
  ASSERT_NE(modelo, nullptr) << configuracion.m_strValvulasCorte.GetString();
  EXPECT_EQ(modelo->DameNombre(), mostrada);
  EXPECT_EQ(configuracion.m_strConfBajante, "Primera");
  // The pipe series was neither given nor chosen, so it comes back as the dialog's own default.
  EXPECT_EQ(configuracion.m_strSerieTuberias, "KVRair");
}

}  // namespace
