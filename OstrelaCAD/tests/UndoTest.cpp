// Undo and redo of the host's actions through the exports, with the edge cases of the filing rule.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace cadtest {

// A polyline that counts the copies made of it and its own end: whether a deletion freed it, or
// an action took it or a copy of it.
class CLineaContada : public CLinea {
 public:
  using CLinea::CLinea;
  ~CLineaContada() override { ++finales; }
  CEntidad* Clonar() const override {
    ++copias;
    return CLinea::Clonar();
  }
  static inline int copias = 0;
  static inline int finales = 0;
};

class Undo : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
  }
  DWORD Crea(double x, CCapa* capa = nullptr) { return motor->AnadeEntidad(new CLinea(x, 0, x + 1, 1), capa); }
  CLinea* Linea(DWORD id) { return dynamic_cast<CLinea*>(motor->BuscaEntidad(id)); }
  // An edit as every editing operation makes it: filed before the change.
  void Mueve(DWORD id, double dx) {
    CEntidad* e = motor->BuscaEntidad(id);
    motor->ArchivaEnAccion(e, CAction::kModificada);
    const double d[3] = {dx, 0, 0};
    e->Mover(d);
  }
  // A polyline whose coordinates a move and its inverse round: 0.1 + 3 - 3 is not 0.1.
  DWORD CreaInexacta() {
    const double xyz[] = {0.1, 1.0 / 3, 0.7, 7.3, 2.9, 1.1};
    return motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{xyz, 2}), nullptr);
  }
  // Moved by (3, 0.7) as the transforming tools do it: filed only by its coordinates.
  void Transforma(DWORD id) {
    CEntidad* e = motor->BuscaEntidad(id);
    motor->ArchivaAntesDeTransformar(e);
    const double d[3] = {3, 0.7, 0};
    e->Mover(d);
  }
  // Every bit of a polyline's vertices and extents, its pen colour and flags.
  std::vector<std::uint64_t> Estado(DWORD id) {
    const CLinea* l = Linea(id);
    if (!l) return {};
    std::vector<std::uint64_t> bits;
    for (const CLinea::Vertice& v : l->Vertices())
      for (double c : {v.x, v.y, v.z}) bits.push_back(std::bit_cast<std::uint64_t>(c));
    for (double c : l->m_extension) bits.push_back(std::bit_cast<std::uint64_t>(c));
    bits.push_back(std::uint64_t(l->m_props.colorLinea));
    bits.push_back(l->m_flags);
    return bits;
  }
  // The drawing as stored: every entity, its layer and its place in the layer's list.
  std::vector<BYTE> Almacenado() {
    const CString ruta = kv::FromNativePath(::testing::TempDir() + "/undo-bytes.od");
    GuardaDibujo(*motor, ruta);
    return kv::ReadWholeFile(ruta).value_or(std::vector<BYTE>{});
  }
  int Modificadas(DWORD accion) { return motor->m_acciones.BuscaAccion(accion)->NumeroCopias(CAction::kModificada); }
  // The action filed the entity once; undo gives back its state from before, redo the one after.
  void IdaYVuelta(DWORD accion, DWORD id, const std::vector<std::uint64_t>& antes) {
    EXPECT_EQ(Modificadas(accion), 1);
    const auto despues = Estado(id);
    ASSERT_EQ(sgUndoAction(accion), 1);
    EXPECT_EQ(Estado(id), antes);
    ASSERT_EQ(sgRedoAction(accion), 1);
    EXPECT_EQ(Estado(id), despues);
  }
};

TEST_F(Undo, CreatedThenChangedIsRemovedByUndoAndComesBackInItsFinalState) {
  sgCreateAction(1);
  const DWORD id = Crea(0);
  Mueve(id, 5);
  Mueve(id, 5);  // filed once: undo goes back to the state before the first change
  sgEndAction(1);
  view->Limpia();
  EXPECT_EQ(sgUndoAction(1), 1);
  EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(sgDameIdenCapa("0")), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  EXPECT_TRUE(motor->EstadoGFlag(cad::kGFlagCalculationChanged));
  EXPECT_EQ(sgRedoAction(1), 1);
  ASSERT_NE(Linea(id), nullptr);
  EXPECT_EQ(Linea(id)->Vertices()[0].x, 10);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(sgDameIdenCapa("0")), 1);
}

TEST_F(Undo, ChangeUndoneTwiceOrRedoneFirstChangesNothing) {
  const DWORD id = Crea(0);
  sgCreateAction(2);
  Mueve(id, 1);
  sgEndAction(2);
  EXPECT_EQ(sgRedoAction(2), 1);  // not undone yet: nothing to redo
  EXPECT_EQ(Linea(id)->Vertices()[0].x, 1);
  sgUndoAction(2);
  sgUndoAction(2);
  EXPECT_EQ(Linea(id)->Vertices()[0].x, 0);
  sgRedoAction(2);
  sgRedoAction(2);
  EXPECT_EQ(Linea(id)->Vertices()[0].x, 1);
}

TEST_F(Undo, CreatedAndDeletedInOneActionStaysGone) {
  sgCreateAction(3);
  const DWORD id = Crea(0);
  motor->EliminaEntidad(motor->BuscaEntidad(id), true);
  sgEndAction(3);
  sgUndoAction(3);
  EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
  sgRedoAction(3);
  EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
}

TEST_F(Undo, DeletionUndoneNeverLeavesTwoEntitiesWithOneId) {
  const DWORD id = Crea(0);
  sgCreateAction(4);
  motor->EliminaEntidad(motor->BuscaEntidad(id), true);
  sgEndAction(4);
  sgUndoAction(4);
  ASSERT_NE(Linea(id), nullptr);
  // A second action that deleted the same entity, applied out of the host's order.
  sgCreateAction(5);
  CEntidad* copia = Linea(id)->Clonar();
  sgEndAction(5);
  motor->m_acciones.m_grabando = 1;
  motor->m_acciones.Entrega(motor->m_acciones.ArchivaBorrada(*copia), copia);
  motor->m_acciones.m_grabando = 0;
  sgUndoAction(5);
  std::vector<CEntidad*> todas;
  motor->ObtieneEntidadesDibujo(todas);
  EXPECT_EQ(todas.size(), 1u);
}

TEST_F(Undo, AClassReplacedUnderTheSameIdComesBackAsTheOldClass) {
  const DWORD id = Crea(0);
  CEntidad* vieja = motor->BuscaEntidad(id);
  motor->m_seleccion = {vieja};
  sgCreateAction(6);
  motor->ArchivaEnAccion(vieja, CAction::kModificada);
  auto* nueva = new CEntidadPrueba(kTipoTexto, 0, 1, 1, 0);
  nueva->m_id = id;
  nueva->AsignarCapa(vieja->m_capa);
  motor->SustituyeEntidad(vieja, nueva);
  delete vieja;
  sgEndAction(6);
  sgUndoAction(6);
  CEntidad* vuelta = motor->BuscaEntidad(id);
  ASSERT_NE(dynamic_cast<CLinea*>(vuelta), nullptr);
  EXPECT_EQ(motor->m_seleccion, std::vector<CEntidad*>{vuelta});
  EXPECT_EQ(vuelta->m_capa->m_entidades.GetCount(), 1);
  sgRedoAction(6);
  EXPECT_NE(dynamic_cast<CEntidadPrueba*>(motor->BuscaEntidad(id)), nullptr);
}

TEST_F(Undo, ALayerMoveGoesBackToTheEndOfTheOldLayer) {
  CCapa* cero = motor->BuscaCapaPorNombre("0");
  CCapa* otra = motor->NuevaCapa("B", 0);
  const DWORD id = Crea(0);
  Crea(1);
  motor->m_seleccion = {motor->BuscaEntidad(id)};
  sgCreateAction(7);
  motor->CambiaCapaSeleccion(otra);
  sgEndAction(7);
  EXPECT_EQ(otra->m_entidades.GetCount(), 1);
  sgUndoAction(7);
  EXPECT_EQ(otra->m_entidades.GetCount(), 0);
  EXPECT_EQ(cero->m_entidades.GetTail()->m_id, id);
  EXPECT_EQ(motor->BuscaEntidad(id)->m_capa, cero);
}

TEST_F(Undo, ALayerDeletedAfterTheActionIsNotTouchedAndItsEntitiesComeBackOnLayerZero) {
  CCapa* otra = motor->NuevaCapa("B", 0);
  const DWORD idCapa = otra->m_id;
  const DWORD id = Crea(0, otra);
  sgCreateAction(8);
  Mueve(id, 2);
  motor->EliminaEntidad(motor->BuscaEntidad(id), true);
  sgEndAction(8);
  sgBorraCapa(idCapa, 1);
  ASSERT_EQ(motor->BuscarCapa(idCapa), nullptr);
  sgUndoAction(8);
  ASSERT_NE(Linea(id), nullptr);
  EXPECT_EQ(Linea(id)->m_capa, motor->BuscaCapaPorNombre("0"));
  EXPECT_EQ(Linea(id)->Vertices()[0].x, 0);
  sgRedoAction(8);
  EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
}

TEST_F(Undo, ATransformedPolylineComesBackToTheBitAndGoesAgainToTheBit) {
  const DWORD id = CreaInexacta();
  const auto antes = Estado(id);
  sgCreateAction(30);
  Transforma(id);
  Transforma(id);  // filed once: undo goes back to the state before the first move
  sgEndAction(30);
  IdaYVuelta(30, id, antes);
}

// Filed by its coordinates, then changed in more than them within the same action: the full state
// from before the move is what undo gives back.
TEST_F(Undo, ATransformedPolylineChangedOtherwiseInTheSameActionComesBackWhole) {
  const DWORD id = CreaInexacta();
  const auto antes = Estado(id);
  sgCreateAction(31);
  Transforma(id);
  CEntidad* e = motor->BuscaEntidad(id);
  EXPECT_EQ(motor->ArchivaEnAccion(e, CAction::kModificada), 0);  // filed already
  e->m_props.colorLinea = 3;
  e->m_flags |= kEFlagNoGirar;
  Transforma(id);
  sgEndAction(31);
  IdaYVuelta(31, id, antes);
}

TEST_F(Undo, AFullCopyFiledFirstIsWhatATransformLeavesToUndo) {
  const DWORD id = CreaInexacta();
  const auto antes = Estado(id);
  sgCreateAction(32);
  CEntidad* e = motor->BuscaEntidad(id);
  motor->ArchivaEnAccion(e, CAction::kModificada);
  e->m_props.colorLinea = 5;
  EXPECT_EQ(motor->ArchivaAntesDeTransformar(e), 0);
  Transforma(id);
  sgEndAction(32);
  EXPECT_EQ(Modificadas(32), 1);
  sgUndoAction(32);
  EXPECT_EQ(Estado(id), antes);
}

TEST_F(Undo, ATransformedPolylineDeletedInTheSameActionComesBackWhereItWas) {
  const DWORD id = CreaInexacta();
  const auto antes = Estado(id);
  sgCreateAction(33);
  Transforma(id);
  motor->EliminaEntidad(motor->BuscaEntidad(id), true);
  sgEndAction(33);
  sgUndoAction(33);
  EXPECT_EQ(Estado(id), antes);
  sgRedoAction(33);
  EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
}

// Other kinds change more than coordinates when transformed: they are filed whole.
TEST_F(Undo, ATransformedEntityOfAnotherKindIsFiledWhole) {
  auto* caja = new CEntidadPrueba(kTipoTexto, 0, 1, 1, 0);
  const DWORD id = motor->AnadeEntidad(caja, nullptr);
  sgCreateAction(34);
  EXPECT_EQ(motor->ArchivaAntesDeTransformar(caja), 1);
  const double d[3] = {2, 0, 0};
  caja->Mover(d);
  sgEndAction(34);
  EXPECT_EQ(Modificadas(34), 1);
  sgUndoAction(34);
  EXPECT_EQ(motor->BuscaEntidad(id)->m_extension[0], 0);
}

TEST_F(Undo, RecordingOpenActionsAndRemoval) {
  EXPECT_EQ(sgEndAction(99), 1);  // nothing open
  sgCreateAction(10);
  const DWORD a = Crea(0);
  sgCreateAction(10);  // same id, second action open
  const DWORD b = Crea(1);
  sgEndAction(0);
  Crea(2);  // not filed
  sgUndoAction(10);  // the older one
  EXPECT_EQ(motor->BuscaEntidad(a), nullptr);
  EXPECT_NE(motor->BuscaEntidad(b), nullptr);
  EXPECT_EQ(sgRemoveAction(10), 1);
  sgUndoAction(10);  // now the newer one
  EXPECT_EQ(motor->BuscaEntidad(b), nullptr);
  EXPECT_EQ(sgRemoveAction(10), 1);
  EXPECT_EQ(sgRemoveAction(10), 0);
  std::vector<CEntidad*> todas;
  motor->ObtieneEntidadesDibujo(todas);
  EXPECT_EQ(todas.size(), 1u);

  view->Limpia();
  EXPECT_EQ(sgUndoAction(12345), 0);  // unknown: the refresh runs anyway
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  EXPECT_EQ(sgDeshacer(), 0);
  EXPECT_EQ(sgRehacer(), 0);
}

TEST_F(Undo, KeepsEveryActionUntilTheHostRemovesIt) {
  sgCreateAction(1);
  const DWORD id = Crea(0);
  sgEndAction(1);
  for (DWORD accion = 2; accion <= 250; ++accion) {
    sgCreateAction(accion);
    sgEndAction(accion);
  }
  EXPECT_EQ(motor->m_acciones.NumeroAcciones(), 250u);
  EXPECT_EQ(sgUndoAction(1), 1);
  EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
  EXPECT_EQ(sgRemoveAction(1), 1);
  EXPECT_EQ(sgUndoAction(1), 0);
}

TEST_F(Undo, DeleteContentsEmptiesTheActions) {
  sgCreateAction(20);
  Crea(0);
  sgEndAction(20);
  sgDeleteContents();
  EXPECT_EQ(motor->m_acciones.NumeroAcciones(), 0u);
  EXPECT_EQ(sgUndoAction(20), 0);
}

// Undone, an action that created, changed and deleted gives back the stored drawing byte for byte,
// but for the next entity id: ids are never handed out twice, so the counter stays where it went.
// A deleted entity comes back at the end of its layer's list, so the one deleted here is the last.
TEST_F(Undo, UndoAndRedoGiveTheStoredDrawingBackButTheIdCounterStaysAhead) {
  const DWORD quieta = Crea(0), movida = Crea(2), borrada = Crea(4);
  (void)quieta;
  const auto antes = Almacenado();
  const DWORD contadorAntes = motor->m_siguienteIdEntidad;
  sgCreateAction(8);
  Crea(6);
  Mueve(movida, 3);
  motor->EliminaEntidad(motor->BuscaEntidad(borrada), true);
  sgEndAction(8);
  const auto despues = Almacenado();
  const DWORD contadorDespues = motor->m_siguienteIdEntidad;
  ASSERT_EQ(sgUndoAction(8), 1);
  EXPECT_EQ(motor->m_siguienteIdEntidad, contadorDespues);
  motor->m_siguienteIdEntidad = contadorAntes;
  EXPECT_EQ(Almacenado(), antes);
  motor->m_siguienteIdEntidad = contadorDespues;
  ASSERT_EQ(sgRedoAction(8), 1);
  EXPECT_EQ(Almacenado(), despues);
}

// Deleted one by one or in a batch, the entities the action took come back and go again as many
// times as the host asks, the stored drawing the same bytes every round. Each deleted one is the
// last of its layer, where undo puts it back.
TEST_F(Undo, DeletedEntitiesComeBackAndGoAgainByteForByteEveryRound) {
  CCapa* otra = motor->NuevaCapa("B", 0);
  DWORD accion = 40;
  for (const bool enLote : {false, true}) {
    SCOPED_TRACE(enLote ? "batch" : "one by one");
    Crea(0);
    Crea(1, otra);
    const DWORD enCero = Crea(2), enOtra = Crea(3, otra);
    const auto antes = Almacenado();
    sgCreateAction(++accion);
    if (enLote) {
      motor->EliminaEntidades({motor->BuscaEntidad(enCero), motor->BuscaEntidad(enOtra)}, true);
    } else {
      motor->EliminaEntidad(motor->BuscaEntidad(enCero), true);
      motor->EliminaEntidad(motor->BuscaEntidad(enOtra), true);
    }
    sgEndAction(accion);
    EXPECT_EQ(motor->m_acciones.BuscaAccion(accion)->NumeroCopias(CAction::kBorrada), 2);
    const auto despues = Almacenado();
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
      ASSERT_EQ(sgUndoAction(accion), 1);
      EXPECT_EQ(Almacenado(), antes);
      ASSERT_EQ(sgRedoAction(accion), 1);
      EXPECT_EQ(Almacenado(), despues);
      EXPECT_EQ(motor->BuscaEntidad(enCero), nullptr);
    }
  }
}

// Deleted while an action records, the entity itself is the action's copy: nothing is cloned and it
// lives until the action goes. Deleted with no action recording, it is freed at once.
TEST_F(Undo, ADeletedEntityIsTakenWholeByTheRecordingActionElseFreed) {
  for (const bool enLote : {false, true}) {
    SCOPED_TRACE(enLote ? "batch" : "one by one");
    auto elimina = [&](CEntidad* e) {
      if (enLote) motor->EliminaEntidades({e}, true);
      else motor->EliminaEntidad(e, true);
    };
    CLineaContada::copias = CLineaContada::finales = 0;
    elimina(motor->BuscaEntidad(motor->AnadeEntidad(new CLineaContada(0, 0, 1, 1))));
    EXPECT_EQ(CLineaContada::finales, 1);

    const DWORD id = motor->AnadeEntidad(new CLineaContada(0, 0, 1, 1));
    sgCreateAction(50);
    elimina(motor->BuscaEntidad(id));
    sgEndAction(50);
    EXPECT_EQ(CLineaContada::copias, 0);
    EXPECT_EQ(CLineaContada::finales, 1);
    sgUndoAction(50);  // a copy of it comes back
    EXPECT_EQ(CLineaContada::copias, 1);
    EXPECT_NE(Linea(id), nullptr);
    sgRedoAction(50);
    EXPECT_EQ(CLineaContada::finales, 1);
    EXPECT_EQ(sgRemoveAction(50), 1);
    EXPECT_EQ(CLineaContada::finales, 2);
  }
}

// A created entity is filed by its id: what changes it within the action is filed for nothing, and
// undo copies it as it takes it out, so redo gives back the drawing as it stood, layer lists too.
TEST_F(Undo, AnEntityCreatedInTheActionFilesNoChangeAndRedoGivesItBackAsUndoTookIt) {
  const DWORD otra = motor->NuevaCapa("B", 0)->m_id;
  Crea(0);
  Crea(1, motor->BuscarCapa(otra));
  const auto antes = Almacenado();
  const DWORD contadorAntes = motor->m_siguienteIdEntidad;
  sgCreateAction(9);
  const DWORD id = CreaInexacta();
  Crea(5);
  Mueve(id, 3);
  Transforma(id);
  ASSERT_EQ(sgCambiaEntidadDeCapa(id, otra), 1);
  ASSERT_EQ(sgSetEntityDrawProperties(id, 3, 0, 4, 0), 1);
  sgEndAction(9);
  EXPECT_EQ(Modificadas(9), 0);
  EXPECT_EQ(motor->m_acciones.BuscaAccion(9)->NumeroCopias(CAction::kCreada), 2);
  const auto despues = Almacenado();
  const auto estado = Estado(id);
  const DWORD contadorDespues = motor->m_siguienteIdEntidad;
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    ASSERT_EQ(sgUndoAction(9), 1);
    EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
    motor->m_siguienteIdEntidad = contadorAntes;
    EXPECT_EQ(Almacenado(), antes);
    motor->m_siguienteIdEntidad = contadorDespues;
    ASSERT_EQ(sgRedoAction(9), 1);
    EXPECT_EQ(Almacenado(), despues);
    EXPECT_EQ(Estado(id), estado);
    EXPECT_EQ(Linea(id)->m_capa->m_id, otra);
  }
}

}  // namespace cadtest
