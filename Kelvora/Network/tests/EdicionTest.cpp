// Editing the network through the drawing: the engine's reports reach the project through the
// schema window's dispatch, and elements follow their entities in, out, across the clipboard and
// through the selection's edits and turns.
#include <cmath>

#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/tests/AyudaEsquema.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using Edicion = EsquemaTest;

// Passed to sgExecuteCommand, so the paste test goes through the engine's own copy and paste
// commands; the clipboard tests further down call CopiarElementos and PegarElementos directly.
constexpr unsigned kComandoCopiar = 57634, kComandoPegar = 57637;

// A pipe whose dialog accepts and sets its data, as the element dialog would.
class CTuberiaEditada : public CElmConducto {
  // Gives the class its own runtime class, so GetRuntimeClass answers CTuberiaEditada and not
  // CElmConducto, and an object can be made from it.
  DECLARE_DYNCREATE(CTuberiaEditada)
 public:
  // Opens no window: it writes two fixed values, keeps the count it was handed and returns TRUE as
  // an accepted dialog does.
  BOOL Editar(CWnd*, int* numero) override {
    m_strModelo = "Acero#DN25";
    m_dLongitud = 9.5;
    editados = *numero;
    return TRUE;
  }
  // Static, so the test reads the count through the class without needing to know which object was
  // asked to edit.
  static inline int editados = 0;
};
IMPLEMENT_DYNCREATE(CTuberiaEditada, CElmConducto)

CString CapaDe(DWORD id) {
  // Both results start cleared, so if neither call writes anything the answer is an empty name,
  // which matches no expected layer.
  DWORD capa = 0;
  char nombre[64] = {};
  sgDameCapa(id, &capa);
  sgDameNombreCapa(capa, nombre, sizeof nombre);
  return nombre;
}

}  // namespace

TEST_F(Edicion, PlacedPipeSymbolsTakeTheirLengthAndHosesAreMarked) {
  // The two digits after TUB are tenths: 37 gives 3.7 and 01 gives 0.1. In the flexible symbol, 05
  // before the M gives 0.5 and the pipe is marked as a hose.
  const struct {
    const char* simbolo;
    double longitud;
    int flexible;
  } casos[] = {{"KVRF_TUB37_01M", 3.7, 0}, {"KVRF_TUB01_01M", 0.1, 0}, {"KVRF_TFLEX_05Mc90D", 0.5, 1}};
  // Set before anything is placed, since each pipe must take the project's value when it is
  // created.
  proyecto->m_nTipoTramo = 2;
  for (const auto& caso : casos) {
    auto* conducto = dynamic_cast<CElmConducto*>(Coloca(caso.simbolo));
    ASSERT_NE(conducto, nullptr) << caso.simbolo;
    EXPECT_NEAR(conducto->m_dLongitud, caso.longitud, 1e-12) << caso.simbolo;
    EXPECT_EQ(conducto->m_bFlexible, caso.flexible) << caso.simbolo;
    EXPECT_EQ(conducto->m_nTipoTramo, 2);
    EXPECT_EQ(conducto->DameNombre(), "Conducto");
    EXPECT_EQ(CapaDe(conducto->DameIdEntidad()), "Kelvora. Esquema_Tuberia");
  }
  // Nothing but the placements has touched the project, so they alone must mark it as changed.
  EXPECT_EQ(proyecto->m_bModificado, 1);
  int flexible = 0;
  // A name that gives no length answers 0.0. 00 and 59 are refused while 01 and 58 are taken, one
  // digit or letters are not enough, and a 05M hose is not taken with the ending that the 1M hose
  // has.
  for (const char* otro : {"KVRF_TUB00_01M", "KVRF_TUB59_01M", "KVRF_TUB3_01M", "KVRF_TFLEX_05MXXXXX", "KVRF_TUBAB_01M"})
    EXPECT_EQ(CElmConducto::LongitudDeSimbolo(otro, flexible), 0.0) << otro;
  // Compared exactly: 58 / 10 rounds to the same double as the literal 5.8, while 58 * 0.1 rounds
  // to the next one up and would fail here.
  EXPECT_EQ(CElmConducto::LongitudDeSimbolo("KVRF_TUB58_01M", flexible), 5.8);
  EXPECT_EQ(CElmConducto::LongitudDeSimbolo("KVRF_TFLEX_1MXXXXX", flexible), 1.0);
  EXPECT_EQ(flexible, 1);
}

TEST_F(Edicion, ComponentsAreNamedByTheirKindAndGoToTheSchemaLayer) {
  const struct {
    const char* simbolo;
    const char* nombre;
  } casos[] = {{"KVRF_MED_TEMPER", "Medidor de temperatura"}, {"KVRF_MED_PRESION", "Medidor de presión"},
               {"KVRF_DEPOSITO", "Depósito"}, {"KVRF_COMPRESOR", "Compresor"}};
  for (const auto& caso : casos) {
    CElemento* elemento = Coloca(caso.simbolo);
    ASSERT_NE(elemento, nullptr) << caso.simbolo;
    EXPECT_EQ(elemento->DameNombre(), caso.nombre);
    EXPECT_EQ(CapaDe(elemento->DameIdEntidad()), "Kelvora. Esquema");
    // The engine fills four values at once; only the third, the fill, is compared with the
    // element's colour.
    short trazo = 0, estilo = 0, relleno = 0, estiloRelleno = 0;
    sgGetEntityDrawProperties(elemento->DameIdEntidad(), &trazo, &estilo, &relleno, &estiloRelleno);
    EXPECT_EQ(relleno, elemento->DameColor());
  }
  // A second report of the same entity makes nothing more.
  EXPECT_EQ(proyecto->CrearElemento(5, proyecto->m_arrElementos[0]->DameIdEntidad()), 1);
  // Still the four placed above: the repeated report answered 1, as handled, without adding a
  // fifth.
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 4);
}

TEST_F(Edicion, NewElementsGoToTheLayerTheProjectNames) {
  proyecto->m_nCapaNuevos = 1;
  EXPECT_EQ(CapaDe(Coloca("KVRF_FILTRO")->DameIdEntidad()), "Kelvora. Esquema_Calculo");
  // The same symbol lands on another layer when only this number changes, so the project's value
  // is read at each placement and not kept from the first.
  proyecto->m_nCapaNuevos = 2;
  EXPECT_EQ(CapaDe(Coloca("KVRF_FILTRO")->DameIdEntidad()), "Kelvora. Esquema_ApAux");
}

TEST_F(Edicion, AMessageSymbolMakesNothingAndAnUnknownCategoryIsReported) {
  const std::vector<DWORD> lineas = {sgLinea(0, 0, 1, 0)};
  const double base[3] = {0, 0, 0};
  // The engine's category is the element type less kPrimeraCategoria. The block itself must be
  // made, hence the check for a nonzero id; what must not follow is an element.
  ASSERT_NE(sgConvertirEnBloque(lineas, "KVRF_NOTA", "", base, WORD(kTipoMensaje - kPrimeraCategoria)), 0u);
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 0);
  CString aviso;
  // Answers in place of a real box and keeps its text. The hook holds a reference to the local
  // aviso, so the previous one is put back as soon as the block is made.
  const kv::MessageBoxAnswerer anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& r) {
    aviso = r.text;
    return IDOK;
  });
  const std::vector<DWORD> otras = {sgLinea(0, 0, 1, 0)};
  const DWORD extrano = sgConvertirEnBloque(otras, "KVRF_OTRO", "", base, 0);
  kv::SetMessageBoxHook(anterior);
  EXPECT_EQ(aviso, "Tipo incorrecto de entidad");
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 0);
  EXPECT_NE(sgDameNumeroEntidades(), 0u);
  unsigned tipo = 0;
  EXPECT_TRUE(sgDameTipo(extrano, &tipo));  // the entity stays
}

TEST_F(Edicion, ALinkIsAPipeRunOfTheGridsLength) {
  const DWORD a = sgSimbolo("KVRF_FILTRO", 0, 0, 0, 1.0), b = sgSimbolo("KVRF_FILTRO", 3, 0, 0, 1.0);
  ASSERT_NE(a, 0u);
  // The length of 0.5 expected below depends on this flag, so it is asserted first to tell a
  // changed fixture from a wrong length.
  ASSERT_TRUE(proyecto->m_nFlags & kFlagRejillaFina);
  const DWORD enlace = sgEnlace(a, b, 0, 0, 0);
  ASSERT_NE(enlace, 0u);
  auto* conducto = dynamic_cast<CElmConducto*>(proyecto->BuscarElemento(enlace));
  ASSERT_NE(conducto, nullptr);
  EXPECT_EQ(conducto->DameNombre(), "Enlace");
  EXPECT_EQ(conducto->m_dLongitud, 0.5);
  EXPECT_EQ(sgGetFormaEnlace(enlace), 1);
  EXPECT_EQ(CapaDe(enlace), "Kelvora. Esquema_Tuberia");

  // Without the fine grid a link measures 1.0 instead of 0.5. Only the flag changes; the ends are
  // the same two symbols in reverse order.
  proyecto->m_nFlags &= ~kFlagRejillaFina;
  const DWORD otro = sgEnlace(b, a, 0, 0, 0);
  auto* largo = dynamic_cast<CElmConducto*>(proyecto->BuscarElemento(otro));
  ASSERT_NE(largo, nullptr);
  EXPECT_EQ(largo->m_dLongitud, 1.0);

  // Deleting the link's line drops its element.
  sgBorrar(enlace);
  // Searched by id and not through conducto, which must not be used once its line has been
  // deleted.
  EXPECT_EQ(proyecto->BuscarElemento(enlace), nullptr);
}

TEST_F(Edicion, ADuplicatedSymbolMakesAnElementWithTheSameDataAndTheNewEntity) {
  auto* componente = static_cast<CElmComponente*>(Coloca("KVRF_FILTRO", 2, 2));
  componente->AsignaModelo("Serie#F10");
  componente->m_dPerdidaFija = 120;
  // Placing the symbol already marked the project as changed; cleared here so that the check at
  // the end can only be met by the duplication.
  proyecto->m_bModificado = 0;
  const DWORD copia = sgDuplicar(componente->DameIdEntidad(), 1, 0);
  ASSERT_NE(copia, 0u);
  auto* nuevo = dynamic_cast<CElmComponente*>(proyecto->BuscarElemento(copia));
  ASSERT_NE(nuevo, nullptr);
  EXPECT_NE(nuevo, componente);
  EXPECT_EQ(nuevo->DameModelo(), "Serie#F10");
  EXPECT_EQ(nuevo->m_dPerdidaFija, 120);
  // The copy takes the name along with the data: a duplicate is not given a name of its own.
  EXPECT_EQ(nuevo->DameNombre(), componente->DameNombre());
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 2);
  EXPECT_EQ(proyecto->m_bModificado, 1);
}

TEST_F(Edicion, EditingThreePipesAppliesTheDialogToAllAndEachKeepsItsName) {
  CElemento* piezas[3] = {Coloca("KVRF_TUB37_01M", 0, 0), Coloca("KVRF_TUB37_01M", 2, 0), Coloca("KVRF_TUB01_01M", 4, 0)};
  // The first pipe is swapped for one whose dialog needs no user. Copiar brings over its data and
  // its entity id, so the project still finds it by the same entity.
  auto* editada = new CTuberiaEditada;
  editada->Copiar(*piezas[0]);
  // The array holds plain pointers, so the new pipe goes in before the old one is deleted and no
  // slot is left pointing at freed memory. Index 0 is the first symbol placed.
  proyecto->m_arrElementos[0] = editada;
  delete piezas[0];
  piezas[0] = editada;
  const char* nombres[] = {"TUB01", "TUB02", "TUB03"};
  DWORD ids[3];
  for (int i = 0; i < 3; ++i) {
    piezas[i]->AsignaNombre(nombres[i]);
    // The ids are noted before the edit, and the checks look each pipe up again by id instead of
    // trusting pointers taken before it.
    ids[i] = piezas[i]->DameIdEntidad();
  }
  const DWORD otro = sgSimbolo("KVRF_FILTRO", 6, 0, 0, 1.0);  // not a pipe: left alone
  const DWORD seleccion[] = {ids[0], ids[1], ids[2], otro};
  sgSeleccionaEntidades(seleccion, 3, 1, 0);
  ASSERT_EQ(proyecto->EditarPropiedadesSeleccion(nullptr, 3), 1);
  EXPECT_EQ(CTuberiaEditada::editados, 3);
  for (int i = 0; i < 3; ++i) {
    auto* conducto = static_cast<CElmConducto*>(proyecto->BuscarElemento(ids[i]));
    // Model and length come from the dialog, but the name and the entity must remain each pipe's
    // own, or three pipes would end up as copies of one.
    EXPECT_EQ(conducto->DameNombre(), nombres[i]);
    EXPECT_EQ(conducto->DameIdEntidad(), ids[i]);
    EXPECT_EQ(conducto->DameModelo(), "Acero#DN25");
    EXPECT_EQ(conducto->m_dLongitud, 9.5);
  }
  // One action, which takes the three back.
  ASSERT_EQ(proyecto->m_acciones.DameLista().GetCount(), 1);
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_strNombre, "Propiedades");
  // The three changes sit in a single action, so one Deshacer is enough to take them all back.
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_arrModificados.GetSize(), 3);
  EXPECT_EQ(proyecto->Deshacer(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(proyecto->BuscarElemento(ids[i])->DameModelo(), "") << i;
  // Back to the length read from the symbol, 3.7, and not the 9.5 set by the dialog. The names
  // were given before the action, so undoing it leaves them.
  EXPECT_EQ(static_cast<CElmConducto*>(proyecto->BuscarElemento(ids[0]))->m_dLongitud, 3.7);
  EXPECT_EQ(proyecto->BuscarElemento(ids[1])->DameNombre(), "TUB02");
}

TEST_F(Edicion, MixedSelectionsAskForACategoryAndCancelStops) {
  const DWORD tubo = Coloca("KVRF_TUB37_01M", 0, 0)->DameIdEntidad();
  const DWORD filtro = Coloca("KVRF_FILTRO", 2, 0)->DameIdEntidad();
  const DWORD deposito = Coloca("KVRF_DEPOSITO", 4, 0)->DameIdEntidad();
  const DWORD ids[] = {tubo, filtro, deposito};
  sgSeleccionaEntidades(ids, 3, 1, 0);
  // Static, so that the lambda reaches both without capturing anything.
  static CStringArray vistas;
  static int respuesta = 0;
  DameDialogosProyecto().elegirLinea = [](CWnd*, const CStringArray& lineas) {
    vistas.Copy(lineas);
    return respuesta;
  };
  DWORD elegida = 0;
  respuesta = 1;
  EXPECT_EQ(proyecto->ElegirTipoSeleccion(elegida), 1);
  ASSERT_EQ(vistas.GetSize(), 3);
  EXPECT_EQ(vistas[0], "1 Elementos tipo «Tuberia»");
  EXPECT_EQ(vistas[1], "1 Elementos tipo «Depósito»");
  EXPECT_EQ(vistas[2], "1 Elementos tipo «Componente»");
  EXPECT_EQ(elegida, deposito);
  respuesta = -1;
  EXPECT_EQ(proyecto->ElegirTipoSeleccion(elegida), 0);
  // Here the cancelled choice still returns 1, unlike ElegirTipoSeleccion. What shows that nothing
  // was done is that no action is open and the list is empty.
  EXPECT_EQ(proyecto->EditarPropiedadesSeleccion(nullptr, 3), 1);
  EXPECT_EQ(proyecto->m_idAccionActual, 0u);
  EXPECT_TRUE(proyecto->m_acciones.DameLista().IsEmpty());
  // The dialogs are shared beyond this test, so the replacement is taken out before the next one
  // runs.
  DameDialogosProyecto().elegirLinea = nullptr;
}

TEST_F(Edicion, RotatingALoneLineCancelsItsActionAndTurningSymbolsKeepsOne) {
  const DWORD linea = sgLinea(0, 0, 2, 0);
  sgSeleccionaEntidades(&linea, 1, 1, 0);
  // A line belongs to no element, so there is nothing to turn: the answer is 0 and the action must
  // be dropped, not left open or listed empty.
  EXPECT_EQ(proyecto->RotarSeleccion(), 0);
  EXPECT_EQ(proyecto->m_idAccionActual, 0u);
  EXPECT_EQ(proyecto->m_acciones.DameAbierta(), nullptr);
  EXPECT_TRUE(proyecto->m_acciones.DameLista().IsEmpty());
  double x = 0, y = 0;
  // The end placed at x = 2 is still there, so the line itself was not turned either.
  sgDamePunto(linea, 1, &x, &y);
  EXPECT_NEAR(x, 2, 1e-9);

  sgAnularSeleccion();
  EXPECT_EQ(proyecto->RotarSeleccion(), 0);  // nothing selected: no action at all

  CElemento* filtro = Coloca("KVRF_FILTRO", 3, 3);
  // The same line no longer stops the turn once an element is selected with it.
  const DWORD ids[] = {filtro->DameIdEntidad(), linea};
  sgSeleccionaEntidades(ids, 2, 1, 0);
  proyecto->m_bModificado = 0;
  EXPECT_EQ(proyecto->RotarSeleccion(), 1);
  EXPECT_NEAR(filtro->DameRotacion(), 90, 1e-6);
  EXPECT_EQ(proyecto->m_bModificado, 1);
  // Exactly one: neither the lone line nor the empty selection before it left an action behind.
  ASSERT_EQ(proyecto->m_acciones.DameLista().GetCount(), 1);
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_strNombre, "Rotar");
  EXPECT_EQ(proyecto->SimetriaSeleccion(), 1);
  double px = 0, py = 0;
  sgDamePunto(filtro->DameIdEntidad(), 0, &px, &py);
  EXPECT_NEAR(px, 3, 1e-9);  // mirrored about its own insertion point
}

TEST_F(Edicion, CopiedElementsPasteIntoAnotherProjectWithTheirData) {
  auto* filtro = static_cast<CElmComponente*>(Coloca("KVRF_FILTRO", 1, 1));
  filtro->AsignaModelo("Serie#F10");
  filtro->m_dPerdidaFija = 75;
  filtro->AsignaNombre("FIL07");
  // A deposit, in spite of the variable's name; the paste is checked with EsDeposito.
  CElemento* valvula = Coloca("KVRF_DEPOSITO", 3, 1);
  valvula->AsignaModelo("Dep#500");
  const DWORD ids[] = {filtro->DameIdEntidad(), valvula->DameIdEntidad()};
  sgSeleccionaEntidades(ids, 2, 1, 0);
  ASSERT_EQ(sgExecuteCommand(kComandoCopiar), 1);

  // Another project: the drawing emptied, the elements new.
  auto otro = std::make_unique<CProntuario>();
  // The new project becomes the current one before the drawing is emptied and pasted into, so the
  // new elements reach it and not proyecto. It is given a plain pointer; otro remains the owner.
  AsignaProyecto(otro.get());
  sgDeleteContents();
  sgOnNewDocument();
  // The drawing was emptied, so the symbols are loaded again before the paste brings in references
  // to them.
  ASSERT_TRUE(sgImportaSBL(Fixture("Componentes.sbl")));
  ASSERT_EQ(sgExecuteCommand(kComandoPegar), 1);
  ASSERT_EQ(otro->m_arrElementos.GetSize(), 2);
  const auto* pegado = dynamic_cast<const CElmComponente*>(otro->m_arrElementos[0]);
  ASSERT_NE(pegado, nullptr);
  EXPECT_EQ(pegado->DameNombre(), "FIL07");
  EXPECT_EQ(pegado->DameModelo(), "Serie#F10");
  EXPECT_EQ(pegado->m_dPerdidaFija, 75);
  // The element must be tied to the entity pasted into this drawing; the id it was copied with
  // belonged to the emptied one.
  EXPECT_TRUE(pegado->TieneSuEntidad());
  EXPECT_TRUE(pegado->EsFiltro());
  EXPECT_EQ(otro->m_arrElementos[1]->DameModelo(), "Dep#500");
  EXPECT_TRUE(otro->m_arrElementos[1]->EsDeposito());
  // The paste is one action whose undo takes the elements away.
  EXPECT_EQ(otro->m_acciones.DameActual()->m_strNombre, "Pegar");
  EXPECT_EQ(otro->Deshacer(), 1);
  EXPECT_EQ(otro->m_arrElementos.GetSize(), 0);
  // otro is destroyed when the test ends, so the fixture's project is made current again first;
  // otherwise the current project would point at freed memory.
  AsignaProyecto(proyecto.get());
}

TEST_F(Edicion, DamagedOrForeignClipboardBlocksLeaveThePasteMapEmpty) {
  auto* filtro = Coloca("KVRF_FILTRO", 1, 1);
  const DWORD ids[] = {filtro->DameIdEntidad()};
  sgSeleccionaEntidades(ids, 1, 1, 0);
  ASSERT_EQ(proyecto->CopiarElementos(), 1);
  // Registering a name already in use returns the same number, so this finds the block that
  // CopiarElementos left.
  const UINT formato = RegisterClipboardFormat("OstrelaKelvoraClipboardDataFormat");
  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL bloque = GetClipboardData(formato);
  ASSERT_NE(bloque, nullptr);
  const auto* datos = static_cast<const BYTE*>(GlobalLock(bloque));
  // Copied while the block is locked and the clipboard open, as the pointer is not valid
  // afterwards. The loop below needs the exact length: with padding at the end, a cut inside it
  // would still read well.
  const std::vector<BYTE> bytes(datos, datos + GlobalSize(bloque));
  GlobalUnlock(bloque);
  CloseClipboard();

  EXPECT_TRUE(proyecto->LeerPegado(bytes.data(), bytes.size()));
  EXPECT_EQ(proyecto->m_mapPegado.GetCount(), 1);
  // Every length short of the whole must be refused. The full read above left one element in the
  // map, so the first cut also shows that a failed read empties what was there.
  for (std::size_t corte = 1; corte < bytes.size(); ++corte) {
    EXPECT_FALSE(proyecto->LeerPegado(bytes.data(), corte)) << corte;
    EXPECT_EQ(proyecto->m_mapPegado.GetCount(), 0);
  }
  // A count far beyond the bytes, and a class that is not an element.
  const BYTE enorme[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_FALSE(proyecto->LeerPegado(enorme, sizeof enorme));
  const BYTE ajena[] = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00, 'C', 'A', 'c', 't', 'i', 'o', 'n'};
  EXPECT_FALSE(proyecto->LeerPegado(ajena, sizeof ajena));
}

// A selection holding an element's symbol and its incidence mark copies the element once, so the
// paste reads it back.
TEST_F(Edicion, AnElementSelectedWithItsMarkIsCopiedOnce) {
  CElemento* filtro = Coloca("KVRF_FILTRO", 1, 1);
  filtro->AsignaNombre("FIL03");
  const DWORD marca = sgLinea(0, 0, 1, 1);
  filtro->AsignaIdEntidad2(marca);
  // The mark goes first, so the element is reached through its second id before its own entity
  // comes up.
  const DWORD ids[] = {marca, filtro->DameIdEntidad()};
  sgSeleccionaEntidades(ids, 2, 1, 0);
  ASSERT_EQ(proyecto->CopiarElementos(), 1);
  proyecto->PegarElementos();
  ASSERT_EQ(proyecto->m_mapPegado.GetCount(), 1);
  CElemento* pegado = nullptr;
  // The map is keyed by the id of the element's entity at the time of the copy, not by its mark.
  ASSERT_TRUE(proyecto->m_mapPegado.Lookup(filtro->DameIdEntidad(), pegado));
  EXPECT_EQ(pegado->DameNombre(), "FIL03");
  proyecto->VaciarPegado();
}

TEST_F(Edicion, APasteOfTwoElementsOfOneEntityKeepsTheLast) {
  CElemento* a = Coloca("KVRF_FILTRO", 1, 1);
  CElemento* b = Coloca("KVRF_FILTRO", 3, 1);
  const DWORD ids[] = {a->DameIdEntidad(), b->DameIdEntidad()};
  sgSeleccionaEntidades(ids, 2, 1, 0);
  // b answers for its entity through its mark but carries a's.
  b->AsignaIdEntidad2(b->DameIdEntidad());
  // Done after the mark is set, since this overwrites the id the mark was taken from. From here
  // both elements carry a's entity, while b is still found through its own.
  b->AsignaIdEntidad(a->DameIdEntidad());
  b->AsignaNombre("SEGUNDO");
  ASSERT_EQ(proyecto->CopiarElementos(), 1);
  proyecto->PegarElementos();
  // Two elements were copied but they share one key, so the later one, b, takes the place of a.
  ASSERT_EQ(proyecto->m_mapPegado.GetCount(), 1);
  CElemento* pegado = nullptr;
  ASSERT_TRUE(proyecto->m_mapPegado.Lookup(a->DameIdEntidad(), pegado));
  EXPECT_EQ(pegado->DameNombre(), "SEGUNDO");
  proyecto->VaciarPegado();
  EXPECT_EQ(proyecto->m_mapPegado.GetCount(), 0);
}
