// The project's undo list beside the engine's: limits, the redo tail, undo and redo of elements
// and flag bits, the operation bracket's names and the operations that empty the list.
#include "Kelvora/Network/tests/AyudaEsquema.h"
#include "OstrelaCAD/Engine/HostMessages.h"

namespace {

using Acciones = EsquemaTest;

// One closed action that drew a line (so the engine's action holds something to undo).
DWORD AccionConLinea(CProntuario& proyecto, const char* nombre = "Linea") {
  // The id is read while the action is still open, and the line is drawn before the close, so the
  // engine records it under the same id that the project's list holds.
  proyecto.CrearAccion(nombre);
  const DWORD id = proyecto.m_idAccionActual;
  sgLinea(0, 0, 1, 1);
  proyecto.CerrarAccion();
  return id;
}

}  // namespace

// Numbering starts at 1000, so 201 actions get ids 1000 to 1200. The 201st pushes out 1000, which
// leaves 200 entries from 1001 to 1200.
TEST_F(Acciones, TheListKeepsTheLastTwoHundredAndTheEngineForgetsTheOldest) {
  for (int i = 0; i < 201; ++i) AccionConLinea(*proyecto);
  const auto& lista = proyecto->m_acciones.DameLista();
  ASSERT_EQ(lista.GetCount(), 200);
  EXPECT_EQ(lista.GetHead()->m_nId, 1001u);
  EXPECT_EQ(lista.GetTail()->m_nId, 1200u);
  // The engine answers 0 for an action it no longer holds and 1 for one it reverts, so its list
  // was trimmed in step with the project's.
  EXPECT_EQ(sgUndoAction(1000), 0);
  EXPECT_EQ(sgUndoAction(1001), 1);
  // Undoing 1001 straight in the engine went past the project's own position. The redo puts the
  // line back so that both sides agree again.
  sgRedoAction(1001);
}

// Three actions each file one element and two are undone, which leaves ids[0] as the current
// action and ids[1] and ids[2] as the redo tail. Opening a new action must cut that tail, so the
// list ends as ids[0] followed by the new id.
TEST_F(Acciones, ANewActionAfterTwoUndoesDropsThemInBothLists) {
  DWORD ids[3];
  for (int i = 0; i < 3; ++i) {
    proyecto->CrearAccion("Filtro");
    ids[i] = proyecto->m_idAccionActual;
    ASSERT_NE(Coloca("KVRF_FILTRO", i, 0), nullptr);
    proyecto->CerrarAccion();
  }
  ASSERT_EQ(proyecto->m_arrElementos.GetSize(), 3);
  EXPECT_EQ(proyecto->Deshacer(), 1);
  EXPECT_EQ(proyecto->Deshacer(), 1);
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 1);
  EXPECT_TRUE(proyecto->PuedeRehacer());
  const DWORD nueva = AccionConLinea(*proyecto);
  EXPECT_FALSE(proyecto->PuedeRehacer());
  const auto& lista = proyecto->m_acciones.DameLista();
  ASSERT_EQ(lista.GetCount(), 2);
  EXPECT_EQ(lista.GetHead()->m_nId, ids[0]);
  EXPECT_EQ(lista.GetTail()->m_nId, nueva);
  // The engine answers 0 for both dropped ids. If it still knew them, a redo there could bring
  // back entities whose elements the project has forgotten.
  EXPECT_EQ(sgRedoAction(ids[1]), 0);
  EXPECT_EQ(sgRedoAction(ids[2]), 0);
}

// With the position before the first entry, both entries belong to the redo tail. The next action
// drops them all, so the count ends at 1 and not at 3.
TEST_F(Acciones, WithEverythingUndoneANewActionEmptiesTheListFirst) {
  AccionConLinea(*proyecto);
  AccionConLinea(*proyecto);
  EXPECT_EQ(proyecto->Deshacer(), 1);
  EXPECT_EQ(proyecto->Deshacer(), 1);
  EXPECT_EQ(proyecto->Deshacer(), 0);  // nothing left
  const DWORD nueva = AccionConLinea(*proyecto);
  ASSERT_EQ(proyecto->m_acciones.DameLista().GetCount(), 1);
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_nId, nueva);
}

TEST_F(Acciones, UndoRemovesACreatedElementAndRedoPutsBackAnEqualOne) {
  proyecto->CrearAccion("Filtro");
  CElemento* filtro = Coloca("KVRF_FILTRO", 2, 2);
  filtro->AsignaModelo("Serie#F10");  // after it was filed: the copy keeps the state at creation
  // The entity id is the key that survives undo and redo. The element is looked up again by it
  // afterwards, and the old pointer is not used once the undo has run.
  const DWORD entidad = filtro->DameIdEntidad();
  proyecto->CerrarAccion();
  EXPECT_EQ(proyecto->Deshacer(), 1);
  EXPECT_EQ(proyecto->BuscarElemento(entidad), nullptr);
  // Rehacer returns 0 here although the element is back, while Deshacer returned 1. The lookup
  // below is what shows that the redo took effect.
  EXPECT_EQ(proyecto->Rehacer(), 0);
  const CElemento* vuelto = proyecto->BuscarElemento(entidad);
  ASSERT_NE(vuelto, nullptr);
  EXPECT_TRUE(vuelto->EsFiltro());
  EXPECT_EQ(vuelto->DameModelo(), "");
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 1);
}

// The deletion is made by the engine on its selection, with no action opened by the test. The
// project still has to file a named action holding the element, including the model set before the
// deletion.
TEST_F(Acciones, UndoOfADeletionThroughTheEngineBringsTheElementBack) {
  CElemento* filtro = Coloca("KVRF_FILTRO", 2, 2);
  filtro->AsignaModelo("Serie#F10");
  const DWORD entidad = filtro->DameIdEntidad();
  sgSeleccionaEntidades(&entidad, 1, 1, 0);
  ASSERT_TRUE(sgBorraEntidadesSeleccionadas());
  EXPECT_EQ(proyecto->BuscarElemento(entidad), nullptr);
  // The element was placed and given its model with no action open, so the deletion is the single
  // entry in the list.
  ASSERT_EQ(proyecto->m_acciones.DameLista().GetCount(), 1);
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_strNombre, "Eliminar 1 entidades");
  EXPECT_EQ(proyecto->Deshacer(), 1);
  const CElemento* vuelto = proyecto->BuscarElemento(entidad);
  ASSERT_NE(vuelto, nullptr);
  EXPECT_EQ(vuelto->DameModelo(), "Serie#F10");
  EXPECT_TRUE(vuelto->TieneSuEntidad());
}

TEST_F(Acciones, AnEngineRefusalLeavesElementsAndPositionAlone) {
  proyecto->CrearAccion("Filtro");
  CElemento* filtro = Coloca("KVRF_FILTRO", 2, 2);
  const DWORD entidad = filtro->DameIdEntidad();
  const DWORD id = proyecto->m_idAccionActual;
  proyecto->CerrarAccion();
  ASSERT_EQ(sgRemoveAction(id), 1);  // the engine no longer knows the action
  // The return value is 1 even though the engine refused. Callers cannot read it as proof of an
  // undo: the element is still there and the current action has not moved.
  EXPECT_EQ(proyecto->Deshacer(), 1);
  EXPECT_NE(proyecto->BuscarElemento(entidad), nullptr);
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_nId, id);
}

TEST_F(Acciones, OpeningTwiceAndClosingNoneChangeNothing) {
  proyecto->CrearAccion("Primera");
  const DWORD primera = proyecto->m_idAccionActual;
  // Crear answers 0 when an action is already open, and the open one stays as it was.
  EXPECT_EQ(proyecto->m_acciones.Crear("Segunda"), 0u);
  EXPECT_EQ(proyecto->m_acciones.DameAbierta()->m_nId, primera);
  proyecto->CerrarAccion();
  proyecto->CerrarAccion();
  EXPECT_EQ(proyecto->m_acciones.DameLista().GetCount(), 1);
  // Emptying while an action is open keeps it and goes on numbering after it.
  proyecto->CrearAccion("Abierta");
  const DWORD abierta = proyecto->m_idAccionActual;
  proyecto->m_acciones.Vaciar();
  ASSERT_NE(proyecto->m_acciones.DameAbierta(), nullptr);
  proyecto->CerrarAccion();
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_nId, abierta);
  // With an action open, the numbering may not fall back to its start, or a later action could get
  // the id of the open one.
  EXPECT_GT(proyecto->m_acciones.m_nSiguienteId, abierta);
}

TEST_F(Acciones, TheOperationBracketNamesItsActions) {
  // The real layer id lets the name quote the layer. The case with 999999 stands for an id without
  // a layer, which gives the general wording.
  const DWORD capa = DWORD(sgNuevaCapaEx("Muros", 0, -1, -1, -1, -1));
  const struct {
    UINT codigo;
    LPARAM extra;
    const char* nombre;
  } casos[] = {{10001, 0, "Cambiar color de trazo"},     {10005, LPARAM(capa), "Cambiar a capa 'Muros'"},
               {10005, 999999, "Cambiar de capa"},         {10101, 4, "Cortar 4 entidades"},
               {10104, 2, "Eliminar 2 entidades"},         {10108, 8, "Editar Imagen"},
               {10108, 10, "Editar cota lineal"},          {10108, 3, "Editar "},
               {10103, 0, "Pegar"}};
  for (const auto& caso : casos) {
    // The start message opens the action and sets the engine flag, and the done message with the
    // same code closes it. The extra value is a count, a layer id or a kind of entity, depending
    // on the code; kind 3 has no name of its own, so the text ends after "Editar ".
    esquema.SendMessage(cad::kMsgOperationStarts, caso.codigo, caso.extra);
    ASSERT_NE(proyecto->m_acciones.DameAbierta(), nullptr) << caso.nombre;
    EXPECT_EQ(proyecto->m_acciones.DameAbierta()->m_strNombre, caso.nombre);
    EXPECT_EQ(sgEstadoGFlag(0x400000), 1);
    esquema.SendMessage(cad::kMsgOperationDone, caso.codigo, 0);
    EXPECT_EQ(proyecto->m_acciones.DameAbierta(), nullptr);
  }
  esquema.SendMessage(cad::kMsgOperationStarts, 11, 0);  // measuring: the engine keeps its own state
  EXPECT_EQ(sgEstadoGFlag(0x400000), 0);
  esquema.SendMessage(cad::kMsgOperationCancelled, 11, 0);
  EXPECT_EQ(proyecto->m_acciones.DameAbierta(), nullptr);
  // A code without a name opens no action at all.
  esquema.SendMessage(cad::kMsgOperationStarts, 10999, 0);
  EXPECT_EQ(proyecto->m_acciones.DameAbierta(), nullptr);
}

TEST_F(Acciones, AnImportEmptiesTheListAndUndoThenDoesNothing) {
  AccionConLinea(*proyecto);
  AccionConLinea(*proyecto);
  for (UINT codigo : {10201u, 10202u, 10203u, 10301u, 10302u}) {
    // Each round files an action first, so that the list has something to lose. Emptying with
    // nothing open also sets the next id back to 1000.
    AccionConLinea(*proyecto);
    esquema.SendMessage(cad::kMsgOperationDone, codigo, 0);
    EXPECT_TRUE(proyecto->m_acciones.DameLista().IsEmpty()) << codigo;
    EXPECT_EQ(proyecto->Deshacer(), 0);
    EXPECT_EQ(proyecto->m_acciones.m_nSiguienteId, 1000u);
  }
}

TEST_F(Acciones, GridUndoGivesBackOnlyTheFineGridBit) {
  ASSERT_TRUE(proyecto->m_nFlags & kFlagRejillaFina);
  const UINT metro = 32601, fina = 32602;
  EXPECT_EQ(proyecto->CambiarEntramado(&fina), 0);  // already fine: no action
  EXPECT_TRUE(proyecto->m_acciones.DameLista().IsEmpty());
  // Cleared by hand so that the 1 checked below can come only from the grid change.
  proyecto->m_bModificado = 0;
  EXPECT_EQ(proyecto->CambiarEntramado(&metro), 1);
  EXPECT_FALSE(proyecto->m_nFlags & kFlagRejillaFina);
  EXPECT_EQ(proyecto->m_bModificado, 1);
  EXPECT_EQ(proyecto->m_acciones.DameActual()->m_strNombre, "Cambiar entramado");
  // Two unrelated bits are flipped after the action was filed. An undo that restored the whole
  // flag word would flip them back, so undo and redo must touch the grid bit alone.
  proyecto->m_nFlags ^= kFlagRotulacionCompleta | kFlagPlantilla;
  const int otros = proyecto->m_nFlags & ~kFlagRejillaFina;
  EXPECT_EQ(proyecto->Deshacer(), 1);
  EXPECT_TRUE(proyecto->m_nFlags & kFlagRejillaFina);
  EXPECT_EQ(proyecto->m_nFlags & ~kFlagRejillaFina, otros);
  EXPECT_EQ(proyecto->Rehacer(), 0);
  EXPECT_FALSE(proyecto->m_nFlags & kFlagRejillaFina);
  EXPECT_EQ(proyecto->m_nFlags & ~kFlagRejillaFina, otros);
}
