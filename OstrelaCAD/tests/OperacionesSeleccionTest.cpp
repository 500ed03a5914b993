// Database services on the selection: deleting it, the entities the duplicate tool copies,
// vertex insertion and removal with their messages, and copying another engine's drawing.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"

namespace cadtest {
namespace {

// A connector between two entities by id, which may be duplicated.
class CEnlaceCopia : public CEntidadPrueba {
 public:
  CEnlaceCopia(DWORD a, DWORD b) : CEntidadPrueba(kTipoLinea, 0, 1, 1, 0), m_extremos{a, b} {}
  bool EsEnlace() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool ConectaA(DWORD id) const override { return id == m_extremos[0] || id == m_extremos[1]; }
  // The index is 1 for the first end and 2 for any other id, so it means something only when the
  // function returns true.
  int IndiceConexionDe(DWORD id, int* indice) const override {
    *indice = id == m_extremos[0] ? 1 : 2;
    return ConectaA(id);
  }
  // The ends are kept as ids rather than pointers, first end first.
  DWORD m_extremos[2];
};

// A box that takes vertices: counts the insertions it was asked for.
class CCajaVertices : public CEntidadPrueba {
 public:
  using CEntidadPrueba::CEntidadPrueba;
  // Accepts any point, so whether a box gets a vertex depends on the engine's own test of what the
  // point hits.
  int PuedeInsertarVertice(const double*) const override { return 1; }
  // The running count is never 0, so it also serves as the success result.
  int InsertarVertice(const double*, const double*) override { return ++m_insertados; }
  int m_insertados = 0;
};

class OperacionesSeleccion : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
  }
};

TEST_F(OperacionesSeleccion, DeletingTheSelectionReportsTheCount) {
  auto* a = new CLinea(0, 0, 1, 1);
  auto* b = new CLinea(2, 2, 3, 3);
  const DWORD ib = motor->AnadeEntidad(b);
  motor->AnadeEntidad(a);
  // The selection is set directly, and the recorded messages are cleared afterwards so that only
  // those of the deletion are counted.
  motor->m_seleccion = {a, b};
  view->Limpia();
  // The result 1 means success; the number of entities deleted travels in the message.
  EXPECT_EQ(motor->BorraSeleccion(), 1);
  EXPECT_TRUE(motor->m_seleccion.empty());
  EXPECT_EQ(motor->BuscaEntidad(ib), nullptr);
  // Each entity announces its own deletion, but the selection count and the change to the drawing
  // are reported once for the whole operation.
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityDeleting), 2);
  ASSERT_EQ(view->Cuenta(cad::kMsgSelectionCount), 1);
  EXPECT_EQ(view->De(cad::kMsgSelectionCount)[0].wParam, 2u);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
}

TEST_F(OperacionesSeleccion, ConnectorsAreCopiedWithTheirEnds) {
  auto* a = new CLinea(0, 0, 1, 1);
  auto* b = new CLinea(5, 5, 6, 6);
  const DWORD ia = motor->AnadeEntidad(a), ib = motor->AnadeEntidad(b);
  auto* enlace = new CEnlaceCopia(ib, ia);  // first end b
  motor->AnadeEntidad(enlace);
  // The end b is not selected, yet it joins the list because the connector needs it. The end a is
  // already there and must not be added again.
  motor->m_seleccion = {a, enlace};
  std::vector<CEntidad*> copiar;
  EXPECT_EQ(motor->DameEntidadesACopiar(copiar), 3);
  EXPECT_EQ(copiar, (std::vector<CEntidad*>{a, enlace, b}));  // a only once
}

TEST_F(OperacionesSeleccion, VertexInsertionOnTheEntitiesHit) {
  auto* caja = new CCajaVertices(kTipoLinea, 0, 2, 2, 0);
  auto* lejos = new CCajaVertices(kTipoLinea, 10, 12, 12, 10);
  motor->AnadeEntidad(caja);
  motor->AnadeEntidad(lejos);
  // Inside the first box, which spans 0 to 2, and well away from the second, which spans 10 to 12.
  const double punto[3] = {1, 1, 0};
  EXPECT_EQ(motor->SeleccionPermiteInsertarVertice(punto), 0);  // nothing selected
  motor->m_seleccion = {caja, lejos};
  EXPECT_EQ(motor->SeleccionPermiteInsertarVertice(punto), 1);
  // The box only overrides the insertion functions, so removal is refused for the same point.
  EXPECT_EQ(motor->SeleccionPermiteBorrarVertice(punto), 0);
  view->Limpia();
  // The insertion runs within an action, which is where the copy of the modified entity is filed.
  sgCreateAction(3);
  EXPECT_EQ(motor->InsertaBorraVertice(punto, punto, 40023), 1);
  sgEndAction(3);
  EXPECT_EQ(caja->m_insertados, 1);
  // This box would have accepted the vertex, so its count of 0 shows that the engine passed over
  // it.
  EXPECT_EQ(lejos->m_insertados, 0);
  // One copy is filed, for the box that was hit.
  EXPECT_EQ(motor->m_acciones.m_abierta->NumeroCopias(CAction::kModificada), 1);
  ASSERT_EQ(view->Cuenta(cad::kMsgOperationStarts), 1);
  // The start message carries the id of the entity about to change.
  EXPECT_EQ(view->De(cad::kMsgOperationStarts)[0].lParam, LPARAM(caja->m_id));
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationDone), 1);
  view->Limpia();
  motor->InsertaBorraVertice(punto, punto, 40022);  // removal refused: cancelled
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1);
}

TEST_F(OperacionesSeleccion, CopyingAnotherDrawingKeepsItsIds) {
  CDatosGraficos otro;
  CCapa* capa = otro.NuevaCapa("Plano", kCFlagActual);
  const DWORD id = otro.AnadeEntidad(new CLinea(0, 0, 4, 4), capa);
  otro.m_papel = RectanguloMundo{-1, 9, 9, -1};
  // The receiving engine already has a line of its own. A single layer after the copy shows that
  // its content is replaced, not merged.
  motor->AnadeEntidad(new CLinea(1, 1, 2, 2));
  EXPECT_EQ(motor->CopiaDibujo(otro), 1);
  ASSERT_EQ(motor->m_capas.size(), 1u);
  EXPECT_EQ(motor->m_capaActual, motor->m_capas.front().get());
  CEntidad* copia = motor->BuscaEntidad(id);
  ASSERT_NE(copia, nullptr);
  // The id is the same but the object is another one: the source engine is a local with its own
  // entities.
  EXPECT_NE(copia, otro.BuscaEntidad(id));
  // The copy must point to the layer and engine that received it, not to those of the source
  // drawing.
  EXPECT_EQ(copia->m_capa, motor->m_capas.front().get());
  EXPECT_EQ(copia->m_motor, motor);
  EXPECT_EQ(motor->m_papel.xmax, 9.0);
}

}  // namespace
}  // namespace cadtest
