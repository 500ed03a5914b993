// Replacing the symbol of a block by id: the block takes the new symbol, and with connections kept
// the calculation lines that met it move their touching ends onto its nearest connection points.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"

namespace cadtest {

namespace {

constexpr DWORD kAccion = 9;

}  // namespace

class SimboloAsociado : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
    AnadeRectangulo(*motor, "A");
    // A 4 x 1 rectangle: connection points (0, 0), (4, 0) and (4, 1).
    CLinea rectangulo(CLinea::Rectangulo{0, 1, 4, 0}, &kPropsPrueba);
    motor->AnadeSimbolo(std::make_unique<CSimbolo>("B", cad::PuntoMundo{0, 0, 0, 1}, 5,
                                                   std::vector<const CEntidad*>{&rectangulo},
                                                   std::vector<cad::PuntoMundo>{{4, 0, 0, 1}, {4, 1, 0, 1}}));
    red = motor->BuscarCapa(DWORD(sgNuevaCapa("Red", kCFlagCalculo, nullptr)));
    plano = motor->BuscarCapa(DWORD(sgNuevaCapa("Plano", 0, nullptr)));
    const double escala[2] = {1, 1};
    bloque = new CBloque(motor->BuscarSimbolo("A"), nullptr, {10, 0, 0, 1}, 0, escala);
    motor->AnadeEntidad(bloque, red);
  }
  CLinea* Linea(CCapa* capa, double x1, double y1, double x2, double y2) {
    auto* linea = new CLinea(x1, y1, x2, y2);
    motor->AnadeEntidad(linea, capa);
    return linea;
  }

  CCapa* red = nullptr;
  CCapa* plano = nullptr;
  CBloque* bloque = nullptr;
};

TEST_F(SimboloAsociado, ConnectedCalculationLinesFollowTheNearestNewPoint) {
  CLinea* derecha = Linea(red, 12, 0, 20, 0);  // its first vertex on point (12, 0)
  CLinea* izquierda = Linea(red, 5, 0, 10, 0);  // its last vertex on point (10, 0)
  CLinea* ajena = Linea(plano, 12, 1, 12, 5);   // not on a calculation layer
  motor->ModificaGFlag(cad::kGFlagCalculationChanged, 0);
  sgCreateAction(kAccion);
  view->Limpia();
  EXPECT_EQ(sgCambiaSimboloAsociado(bloque->m_id, "B", 0, 3, 3, 1), 0);
  sgEndAction(kAccion);

  EXPECT_EQ(bloque->m_simbolo, motor->BuscarSimbolo("B"));
  EXPECT_EQ(bloque->m_nombre, "B");
  EXPECT_EQ(bloque->m_escala.x, 1);  // scales only when told
  EXPECT_DOUBLE_EQ(bloque->m_extension[2], 14);
  EXPECT_EQ(derecha->Vertices().front().x, 14);  // nearest to (20, 0) of (10, 0), (14, 0), (14, 1)
  EXPECT_EQ(derecha->Vertices().back().x, 20);
  EXPECT_EQ(izquierda->Vertices().back().x, 10);
  EXPECT_EQ(ajena->Vertices().front().y, 1);
  EXPECT_TRUE(motor->EstadoGFlag(cad::kGFlagCalculationChanged));
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 2);  // the calculation flag set, and the edit
  EXPECT_EQ(motor->m_acciones.BuscaAccion(kAccion)->NumeroCopias(CAction::kModificada), 3);

  sgUndoAction(kAccion);
  EXPECT_EQ(bloque->m_nombre, "A");
  EXPECT_EQ(bloque->m_simbolo, motor->BuscarSimbolo("A"));
  EXPECT_EQ(dynamic_cast<CLinea*>(motor->BuscaEntidad(derecha->m_id))->Vertices().front().x, 12);
}

TEST_F(SimboloAsociado, TheFormsAndWhatTheyLeaveAlone) {
  CLinea* derecha = Linea(red, 12, 0, 20, 0);
  struct Caso {
    const char* nombre;
    int usarEscala, mantener;
    double escalaX, extremo;
  } const casos[] = {
      {"lines stay", 0, 0, 1, 12},
      {"scaled", 1, 0, 2, 12},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sgCambiaSimboloAsociado(bloque->m_id, "A", 1, 1, 1, 0);
    EXPECT_EQ(sgCambiaSimboloAsociado(bloque->m_id, "B", c.usarEscala, 2, 3, c.mantener), 0);
    EXPECT_EQ(bloque->m_nombre, "B");
    EXPECT_EQ(bloque->m_escala.x, c.escalaX);
    EXPECT_EQ(bloque->m_escala.z, 1);
    EXPECT_EQ(derecha->Vertices().front().x, c.extremo);
  }
  // The short form keeps the scales.
  EXPECT_EQ(sgCambiaSimboloAsociado(bloque->m_id, CString("A")), 0);
  EXPECT_EQ(bloque->m_nombre, "A");
  EXPECT_EQ(bloque->m_escala.y, 3);

  // No such symbol, or not a block: nothing filed, nothing sent.
  sgCreateAction(kAccion);
  view->Limpia();
  EXPECT_EQ(sgCambiaSimboloAsociado(bloque->m_id, "Nadie", 0, 1, 1, 1), 0);
  EXPECT_EQ(sgCambiaSimboloAsociado(derecha->m_id, "B", 0, 1, 1, 1), 0);
  EXPECT_EQ(sgCambiaSimboloAsociado(999, "B"), 0);
  sgEndAction(kAccion);
  EXPECT_EQ(motor->m_acciones.BuscaAccion(kAccion)->NumeroCopias(CAction::kModificada), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 0);
  EXPECT_EQ(bloque->m_nombre, "A");
}

}  // namespace cadtest
