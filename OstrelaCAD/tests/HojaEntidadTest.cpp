// The entity property sheet as the engine runs it: the values shared by the entities go in, the
// values chosen come back into every entity after OK (the ones not shared left alone), each entity
// is filed for undo, the kind pages follow the entities' kinds, and the sheet remembers its page.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Tools/DlgTabHatch.h"
#include "OstrelaCAD/Tools/DlgTabTexto.h"
#include "OstrelaCAD/Tools/EntityDialog.h"
#include "OstrelaCAD/Tools/EntityDialogPaginas.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

// Gives each test two layers and short builders for lines, texts and hatches. The sheet is modal,
// so the tests act on it from a hook that runs while it is open.
class HojaEntidadTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
    capaA = motor->NuevaCapa("A", 0);
    capaB = motor->NuevaCapa("B", 0);
    // The remembered page is static and survives from test to test; without this the opening page
    // would depend on the order in which tests run.
    CEntityDialog::s_ultimaPagina = CEntityDialog::kPrimeraDeTipo;
  }
  // Lines differ only in colour and layer; the other three drawing values are the same in all of
  // them and therefore count as shared.
  CLinea* Linea(CCapa* capa, short colorLinea) {
    const tagLOGDRAWPROP props{colorLinea, 0, 3, 1};
    auto* linea = new CLinea(CLinea::PuntosXYZ{kDosPuntos, 2}, &props, 0);
    motor->AnadeEntidad(linea, capa);
    return linea;
  }
  CTexto* Texto(const char* s, double altura) {
    const tagLOGDRAWPROP props{7, 0, 7, 0};
    auto* texto = new CTexto(s, cad::PuntoMundo{0, 0, 0, 1}, 0, altura, 0, "Arial", false, 0, 0, 0, &props, 0);
    motor->AnadeEntidad(texto, capaA);
    return texto;
  }
  CQ4Hatch* Sombreado(int patron, double escala) {
    auto* h = new CQ4Hatch();
    h->m_patron = short(patron);
    h->m_escala = escala;
    motor->AnadeEntidad(h, capaA);
    return h;
  }
  // Writes the engine's list directly, in the order given and without going through the selection
  // exports.
  void Selecciona(std::vector<CEntidad*> entidades) { motor->m_seleccion = std::move(entidades); }

  static constexpr double kDosPuntos[6] = {0, 0, 0, 1, 1, 0};
  // Keeps the library's module current for the whole test, as it is when the code runs behind an
  // export.
  kv::ModuleScope m_modulo{cad::CadModule()};
  CCapa* capaA = nullptr;
  CCapa* capaB = nullptr;
};

// An unchecked cast, valid only in tests where the modal window is the property sheet. The test of
// the information dialog casts to CDialog instead.
CEntityDialog& Hoja(CWnd& ventana) { return static_cast<CEntityDialog&>(ventana); }

// An entity answering the kind tests it is told to.
class CEntidadDeTipos : public CEntidad {
 public:
  // All false by default, so an untouched entity belongs to no kind.
  bool esquema = false, multilinea = false, texto = false, sombreado = false;
  bool EsEsquema() const override { return esquema; }
  bool EsTextoMultilinea() const override { return multilinea; }
  bool EsTexto() const override { return texto; }
  bool EsSombreado() const override { return sombreado; }
};

TEST_F(HojaEntidadTest, EachEntityGoesToTheFirstKindItAnswersTo) {
  // Entities that answer to several kinds show the precedence: multiline text goes before text,
  // and the scheme before both text and hatch.
  CEntidadDeTipos ambos, esquemaTexto, sombreado, ninguno;
  ambos.texto = ambos.multilinea = true;
  esquemaTexto.esquema = esquemaTexto.texto = esquemaTexto.sombreado = true;
  sombreado.sombreado = true;
  const cad::ListasPorTipo listas = cad::OrdenaPorTipo({&ambos, &esquemaTexto, &sombreado, &ninguno});
  EXPECT_EQ(listas[cad::kListaMTextos], std::vector<CEntidad*>{&ambos});
  EXPECT_EQ(listas[cad::kListaEsquemas], std::vector<CEntidad*>{&esquemaTexto});
  EXPECT_EQ(listas[cad::kListaSombreados], std::vector<CEntidad*>{&sombreado});
  EXPECT_TRUE(listas[cad::kListaTextos].empty());
  // The sum over all lists shows that no entity was filed under a second kind.
  std::size_t total = 0;
  for (const auto& lista : listas) total += lista.size();
  EXPECT_EQ(total, 3u);  // the plain entity gets no kind page
}

TEST_F(HojaEntidadTest, ValuesTheEntitiesDoNotShareAreMarkedAndTheDrawingsHyperlinksAreOffered) {
  // Colours 1, 5 and 1 on layers A, A and B: the layer comes out null and the colour as
  // kValorVarios, while 0, 3 and 1 are shared.
  CLinea* a = Linea(capaA, 1);
  CLinea* b = Linea(capaA, 5);
  CLinea* c = Linea(capaB, 1);
  a->m_hipervinculo = "b";
  b->m_hipervinculo = "a";
  // This line is not among the entities passed, yet its link belongs to the drawing. The offered
  // list takes links from the whole drawing, sorted and with the repeated "b" only once.
  Linea(capaB, 1)->m_hipervinculo = "b";
  cad::ValoresHojaEntidad v;
  cad::LlenaValoresHoja({a, b, c}, *motor, v);
  EXPECT_EQ(v.capa, nullptr);
  EXPECT_EQ(v.props, (tagLOGDRAWPROP{cad::kValorVarios, 0, 3, 1}));
  EXPECT_TRUE(v.hipervinculo.IsEmpty());
  EXPECT_EQ(v.hipervinculoDado, 0);
  ASSERT_EQ(v.hipervinculos.size(), 2u);
  EXPECT_STREQ(v.hipervinculos[0], "a");
  EXPECT_STREQ(v.hipervinculos[1], "b");

  // The same structure is filled again, so values left from the three lines would show. A single
  // entity shares everything with itself, and its link counts as given.
  cad::LlenaValoresHoja({a}, *motor, v);
  EXPECT_EQ(v.capa, capaA);
  EXPECT_STREQ(v.hipervinculo, "b");
  EXPECT_EQ(v.hipervinculoDado, 1);

  // Without entities the sheet starts from the engine's current layer and drawing values.
  motor->m_propiedadesActuales = {2, 1, 4, 6};
  cad::LlenaValoresHoja({}, *motor, v);
  EXPECT_EQ(v.capa, motor->m_capaActual);
  EXPECT_EQ(v.props, (tagLOGDRAWPROP{2, 1, 4, 6}));
}

TEST_F(HojaEntidadTest, AppliedValuesReachEveryEntityLeavingUnsharedOnesAndRefusedMovesAlone) {
  CLinea* a = Linea(capaA, 1);
  CLinea* b = Linea(capaA, 5);
  // Entities may not leave a layer with this flag, so c is the one that refuses the move.
  CCapa* fija = motor->NuevaCapa("Fija", kCFlagEntidadesFijas);
  CLinea* c = Linea(fija, 1);
  cad::ValoresHojaEntidad v;
  // The three colours differ, so v keeps the mark for several values in colorLinea; applying it
  // must leave 1 and 5 as they are.
  cad::LlenaValoresHoja({a, b, c}, *motor, v);
  v.capa = capaB;
  v.props.estiloLinea = 2;
  v.hipervinculoDado = 1;
  v.hipervinculo = "https://ejemplo.com";
  // True as soon as something changed. The refused move of c does not stop its line style and link
  // from being applied.
  EXPECT_TRUE(cad::AplicaValoresHoja({a, b, c}, v, *motor));
  EXPECT_EQ(a->m_capa, capaB);
  EXPECT_EQ(c->m_capa, fija);  // its layer keeps its entities
  EXPECT_EQ(a->m_props.colorLinea, 1);
  EXPECT_EQ(b->m_props.colorLinea, 5);
  for (CLinea* e : {a, b, c}) {
    EXPECT_EQ(e->m_props.estiloLinea, 2);
    EXPECT_STREQ(e->m_hipervinculo, "https://ejemplo.com");
    // Applying only marks the changed entities; the host hears of them in the later call, which
    // sends one message for each marked entity and clears the mark.
    EXPECT_TRUE(e->m_flags & kEFlagMarcaTemporal);
  }
  view->Limpia();
  cad::NotificaEntidadesMarcadas({a, b, c});
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityChanged), 3);
  EXPECT_FALSE(a->m_flags & kEFlagMarcaTemporal);

  // Filled from a and b as they now stand, the values match both, so applying them returns false
  // and sets no mark.
  cad::LlenaValoresHoja({a, b}, *motor, v);
  EXPECT_FALSE(cad::AplicaValoresHoja({a, b}, v, *motor));  // nothing differs: nothing marked
  EXPECT_FALSE(a->m_flags & kEFlagMarcaTemporal);
}

TEST_F(HojaEntidadTest, ConfirmingUntouchedFilesEveryEntityButChangesAndNotifiesNone) {
  CLinea* a = Linea(capaA, 1);
  CLinea* b = Linea(capaB, 5);
  Selecciona({a, b});
  int paginas = 0;
  // The hook plays the user: it runs while the sheet is open and must press a button, or the modal
  // call would not end.
  ModalHookScope hook([&](CWnd& ventana) {
    paginas = Hoja(ventana).GetPageCount();
    Hoja(ventana).PressButton(PSBTN_OK);
  });
  // An action is open around the dialog, as the edited entities are filed for undo in it.
  sgCreateAction(7);
  view->Limpia();
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedadesEntidades), 1);
  sgEndAction(7);
  EXPECT_EQ(paginas, 2);  // general and hyperlink: lines have no page of their own
  EXPECT_EQ(a->m_capa, capaA);
  EXPECT_EQ(b->m_capa, capaB);
  EXPECT_EQ(b->m_props.colorLinea, 5);
  // OK without edits returns 1 and reports one modified drawing, but no entity is announced as
  // changed because no value differed.
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityChanged), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  ASSERT_EQ(view->De(cad::kMsgOperationDone).size(), 1u);
  EXPECT_EQ(view->De(cad::kMsgOperationDone)[0].wParam, cad::kOpEntityEdit);
  // The engine must forget the sheet once it closes, since a dialog still noted as open keeps the
  // next one from opening.
  EXPECT_EQ(motor->m_dialogoAbierto, nullptr);
}

TEST_F(HojaEntidadTest, ChosenDrawValuesAreAppliedAndUndoneAsOneAction) {
  CLinea* a = Linea(capaA, 1);
  CLinea* b = Linea(capaB, 5);
  Selecciona({a, b});
  ModalHookScope hook([&](CWnd& ventana) {
    CEntityDialog& hoja = Hoja(ventana);
    ASSERT_TRUE(hoja.SetActivePage(CEntityDialog::kGeneral));
    cad::BotonesPropiedadesDibujo& botones = hoja.m_general.Botones();
    EXPECT_EQ(botones.estiloRelleno.m_nValor, 1);  // shared
    // The only value touched. It is the fourth one, so {1, 0, 3, 1} becomes {1, 0, 3, 3} and the
    // second line keeps its colour 5.
    botones.estiloRelleno.Elegir(3);
    EXPECT_EQ(hoja.m_general.Capas().GetCurSel(), -1);  // two layers: no choice
    EXPECT_EQ(botones.colorPluma.m_nValor, -1);         // 1 and 5: "Varios"
    hoja.PressButton(PSBTN_OK);
  });
  sgCreateAction(8);
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  sgEndAction(8);
  EXPECT_EQ(a->m_props, (tagLOGDRAWPROP{1, 0, 3, 3}));
  EXPECT_EQ(b->m_props, (tagLOGDRAWPROP{5, 0, 3, 3}));
  EXPECT_EQ(a->m_capa, capaA);
  // Undoing the one action is enough to take the change back. The entity is then looked up by id,
  // to check what the engine now holds under it.
  ASSERT_EQ(sgUndoAction(8), 1);
  EXPECT_EQ(dynamic_cast<CLinea*>(motor->BuscaEntidad(a->m_id))->m_props.estiloRelleno, 1);
}

TEST_F(HojaEntidadTest, CancellingChangesNothingAndTellsTheHostTheOperationWasCancelled) {
  CLinea* a = Linea(capaA, 1);
  Selecciona({a});
  ModalHookScope hook([&](CWnd& ventana) {
    // A layer entry is picked before Cancel, so the unchanged layer below shows that choices still
    // on the sheet are dropped.
    Hoja(ventana).m_general.Capas().SetCurSel(1);
    Hoja(ventana).PressButton(PSBTN_CANCEL);
  });
  view->Limpia();
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedadesEntidades), 0);
  EXPECT_EQ(a->m_capa, capaA);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 0);
}

// The drawing information dialog opens in the sheet's place.
TEST_F(HojaEntidadTest, NothingSelectedOpensNoSheet) {
  std::vector<CString> abiertas;
  ModalHookScope hook([&](CWnd& ventana) {
    CString titulo;
    ventana.GetWindowText(titulo);
    abiertas.push_back(titulo);
    // The window is not the property sheet here, so it is closed as a plain dialog.
    static_cast<CDialog&>(ventana).EndDialog(IDCANCEL);
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 0);
  // The list holds one title, so one dialog opened and the sheet did not follow it.
  EXPECT_EQ(abiertas, std::vector<CString>{"Información del dibujo"});
}

// The three edit exports are one operation 10108 told to the host however the sheet ends, with
// nothing selected too (the sheet then edits no entity; the commands open the information dialog).
TEST_F(HojaEntidadTest, TheEditExportsOpenTheSheetAsOperation10108EvenWithNothingSelected) {
  // Kept outside the table and selected only in the cases that ask for it.
  CLinea* linea = Linea(capaA, 1);
  struct Caso {
    int (*exportacion)();
    bool conSeleccion;
    int boton;
    UINT fin;
  };
  const Caso casos[] = {{sgEditarEntidadesSeleccionadas, false, PSBTN_CANCEL, cad::kMsgOperationCancelled},
                        {sgEditarEntidadesSeleccionadas, false, PSBTN_OK, cad::kMsgOperationDone},
                        {sgEditarEntidadesSeleccionadas, true, PSBTN_CANCEL, cad::kMsgOperationCancelled},
                        {sgEditarEntidadesDeTextoSeleccionadas, false, PSBTN_CANCEL, cad::kMsgOperationCancelled},
                        {sgEditarEntidadesDeCotaSeleccionadas, true, PSBTN_OK, cad::kMsgOperationDone}};
  for (const Caso& c : casos) {
    // Set afresh for every case, so none inherits the selection of the one before.
    Selecciona(c.conSeleccion ? std::vector<CEntidad*>{linea} : std::vector<CEntidad*>{});
    int abiertas = 0;
    ModalHookScope hook([&](CWnd& ventana) {
      ++abiertas;
      Hoja(ventana).PressButton(c.boton);
    });
    view->Limpia();
    // Only OK gives 1, whether or not anything was selected.
    EXPECT_EQ(c.exportacion(), c.boton == PSBTN_OK ? 1 : 0);
    EXPECT_EQ(abiertas, 1);
    std::vector<Recibido> operacion;
    // Keeps the messages whose numbers lie from the start of an operation to its cancellation, a
    // range that must also take in the done message.
    for (const Recibido& r : view->Privados())
      if (r.message >= cad::kMsgOperationStarts && r.message <= cad::kMsgOperationCancelled) operacion.push_back(r);
    // Exactly one start and one end; an end reported twice would fail here.
    ASSERT_EQ(operacion.size(), 2u) << c.conSeleccion << " " << c.boton;
    EXPECT_EQ(operacion[0].message, cad::kMsgOperationStarts);
    EXPECT_EQ(operacion[1].message, c.fin);
    for (const Recibido& r : operacion) {
      EXPECT_EQ(r.wParam, cad::kOpEntityEdit);
      EXPECT_EQ(r.lParam, 0);
    }
  }
}

TEST_F(HojaEntidadTest, TheSheetOpensOnTheFirstKindPageThenWhereItWasClosed) {
  CTexto* t = Texto("uno", 1);
  Selecciona({t});
  // Records the page found at each opening, before the hook moves to another one.
  std::vector<int> activas;
  ModalHookScope hook([&](CWnd& ventana) {
    CEntityDialog& hoja = Hoja(ventana);
    activas.push_back(hoja.GetActiveIndex());
    // General, hyperlink and the page for texts.
    EXPECT_EQ(hoja.GetPageCount(), 3);
    // Leaving the sheet on the general page, even through Cancel, decides where the second opening
    // starts.
    hoja.SetActivePage(CEntityDialog::kGeneral);
    hoja.PressButton(PSBTN_CANCEL);
  });
  sgDialogo(cad::kDialogoPropiedades);
  sgDialogo(cad::kDialogoPropiedades);
  EXPECT_EQ(activas, (std::vector<int>{CEntityDialog::kPrimeraDeTipo, CEntityDialog::kGeneral}));

  const int hipervinculo = CEntityDialog::kHipervinculo;
  activas.clear();
  // A page passed by pointer wins over the remembered one: the sheet was last closed on the
  // general page but opens on the hyperlink page.
  EXPECT_EQ(t->MostrarDialogo(&hipervinculo, nullptr), 0);
  EXPECT_EQ(activas, std::vector<int>{CEntityDialog::kHipervinculo});
}

TEST_F(HojaEntidadTest, ALineOpenedOnAKindPageItLacksOpensOnTheFirstPage) {
  CLinea* a = Linea(capaA, 1);
  int activa = -1;
  ModalHookScope hook([&](CWnd& ventana) {
    activa = Hoja(ventana).GetActiveIndex();
    Hoja(ventana).PressButton(PSBTN_CANCEL);
  });
  // A line's sheet has two pages, so neither -1 nor the kind page remembered since SetUp exists on
  // it, and it falls back to the general page.
  const int ultima = -1;
  a->MostrarDialogo(&ultima, nullptr);
  EXPECT_EQ(activa, CEntityDialog::kGeneral);
}

TEST_F(HojaEntidadTest, TextAndHatchPagesFollowTheGeneralPagesAndApplyTheirValues) {
  CTexto* t1 = Texto("uno", 1);
  CTexto* t2 = Texto("dos", 2);
  CQ4Hatch* h1 = Sombreado(3, 1);
  CQ4Hatch* h2 = Sombreado(5, 2);
  CLinea* l = Linea(capaB, 4);
  // Mixed on purpose: the pages are ordered by kind, texts at 2 and hatches at 3, not by the order
  // of selection. The line adds no page.
  Selecciona({h1, l, t1, h2, t2});
  ModalHookScope hook([&](CWnd& ventana) {
    CEntityDialog& hoja = Hoja(ventana);
    ASSERT_EQ(hoja.GetPageCount(), 4);
    auto* texto = dynamic_cast<CDlgTabTexto*>(hoja.GetPage(2));
    auto* sombreado = dynamic_cast<CDlgTabHatch*>(hoja.GetPage(3));
    ASSERT_NE(texto, nullptr);
    ASSERT_NE(sombreado, nullptr);
    ASSERT_TRUE(hoja.SetActivePage(texto));
    // Heights 1 and 2 differ, so the height starts as not given and OK leaves each text with its
    // own.
    EXPECT_FALSE(texto->IsDlgButtonChecked(cad::IDC_ALTURA_DADA));
    // The one edit on this page; it reaches both texts as weight 700, the usual value for bold.
    texto->CheckDlgButton(cad::IDC_NEGRITA, BST_CHECKED);
    ASSERT_TRUE(hoja.SetActivePage(sombreado));
    CQ4HatchListCtrl& lista = sombreado->Lista();
    // The 52 rows include the one for several patterns at the top, so the first real pattern,
    // "01", is in row 1.
    ASSERT_EQ(lista.GetItemCount(), 52);
    EXPECT_EQ(int(lista.GetItemData(0)), kPatronMixto);  // "Varios" first and chosen
    EXPECT_EQ(lista.GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_STREQ(lista.GetItemText(1, CQ4HatchListCtrl::kId), "01");
    EXPECT_FALSE(sombreado->IsDlgButtonChecked(cad::IDC_ESCALA_DADA));
    hoja.PressButton(PSBTN_OK);  // a scale not given is not checked against its range
  });
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 1);
  EXPECT_EQ(t1->m_fuente.lfWeight, 700);
  EXPECT_EQ(t2->m_fuente.lfWeight, 700);
  EXPECT_EQ(t1->m_altura, 1);
  EXPECT_EQ(t2->m_altura, 2);
  // The mixed row stayed chosen and the scale not given, so each hatch keeps its own pattern and
  // scale.
  EXPECT_EQ(h1->m_patron, 3);
  EXPECT_EQ(h2->m_patron, 5);
  EXPECT_EQ(h2->m_escala, 2);
}

TEST_F(HojaEntidadTest, AnotherEngineDialogOpenKeepsTheSheetClosedUnlessItHasAnOwner) {
  CLinea* a = Linea(capaA, 1);
  Selecciona({a});
  CTestHost otro;
  // Any window noted here counts as an open engine dialog.
  motor->m_dialogoAbierto = &otro;
  int abiertas = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    ++abiertas;
    Hoja(ventana).PressButton(PSBTN_CANCEL);
  });
  // The 0 comes from the sheet never opening, as the count of hook calls shows.
  EXPECT_EQ(sgDialogoEx(cad::kDialogoPropiedades), 0);
  EXPECT_EQ(abiertas, 0);
  // With an owner window the sheet opens despite the other dialog. This 0 comes from pressing
  // Cancel, so the count is what tells the two cases apart.
  EXPECT_EQ(motor->DialogoEntidad({a}, frame.get()), 0);
  EXPECT_EQ(abiertas, 1);
  // After the nested sheet closes, the engine must still point to the outer dialog and not to
  // null.
  EXPECT_EQ(motor->m_dialogoAbierto, &otro);
  // The noted window is a local of this test, so the pointer is cleared before that window is
  // destroyed.
  motor->m_dialogoAbierto = nullptr;
}

TEST_F(HojaEntidadTest, LayersOfSeveralEntitiesAreFilledOnceWhenOpened) {
  CLinea* a = Linea(capaA, 1);
  CLinea* b = Linea(capaA, 2);
  CLinea* c = Linea(capaB, 3);
  Selecciona({a, b, c});
  ModalHookScope hook([&](CWnd& ventana) {
    CTreeCtrl& arbol = Hoja(ventana).m_general.Arbol();
    const HTREEITEM capa = arbol.GetRootItem();
    ASSERT_NE(capa, nullptr);
    // Each layer item shows the number of selected entities on it, not of all its entities: two on
    // A and one on B.
    EXPECT_STREQ(arbol.GetItemText(capa), "A (2)");
    EXPECT_STREQ(arbol.GetItemText(arbol.GetNextSiblingItem(capa)), "B (1)");
    auto hijos = [&] {
      int n = 0;
      for (HTREEITEM h = arbol.GetChildItem(capa); h; h = arbol.GetNextSiblingItem(h)) ++n;
      return n;
    };
    // The layer counts two entities but has a single child until it is first expanded, which is
    // when the real items are filled in.
    EXPECT_EQ(hijos(), 1);
    arbol.Expand(capa, TVE_EXPAND);
    EXPECT_EQ(hijos(), 2);
    arbol.Expand(capa, TVE_COLLAPSE);
    arbol.Expand(capa, TVE_EXPAND);
    // Collapsing and expanding again still gives two, so the items are not added a second time.
    EXPECT_EQ(hijos(), 2);
    Hoja(ventana).PressButton(PSBTN_CANCEL);
  });
  sgDialogo(cad::kDialogoPropiedades);
}

TEST(TextoDeArbolTest, EachItemIsALineIndentedByItsDepth) {
  // This test has no fixture, so it makes the library's module current itself.
  kv::ModuleScope modulo{cad::CadModule()};
  CWnd padre;
  ASSERT_TRUE(padre.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
  CTreeCtrl arbol;
  ASSERT_TRUE(arbol.Create(WS_CHILD, CRect(0, 0, 50, 50), &padre, 1));
  const HTREEITEM a = arbol.InsertItem("A");
  arbol.InsertItem("B", a);
  arbol.InsertItem("C");
  // One tab for each level of depth and a line break after every item, the last included. Children
  // follow their parent directly, so B comes before C.
  EXPECT_STREQ(cad::TextoDeArbol(arbol), "A\r\n\tB\r\nC\r\n");
  // Destroying the frame also destroys its child tree window, while both window objects still
  // exist.
  padre.DestroyWindow();
}

}  // namespace
}  // namespace cadtest
