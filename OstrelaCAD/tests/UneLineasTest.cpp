// Joining selected lines into polylines and merging closed polylines into their union.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/PreguntaTolerancia.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"

namespace cadtest {

// Builds small drawings of lines and squares, selects them and calls the joining and simplifying
// exports. Results are read from the new selection, the entity count, the texts of the message
// boxes and the messages the view recorded. A join takes its source lines out of the drawing, so
// the tests don't go back to the old pointers but look at m_seleccion.
class UneLineas : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
  }
  CLinea* Linea(double x1, double y1, double x2, double y2) {
    auto* linea = new CLinea(x1, y1, x2, y2);
    motor->AnadeEntidad(linea);
    return linea;
  }
  // The corners go in as left, top, right, bottom with y growing upwards; a side of 0 gives a
  // closed outline without area.
  CLinea* Cuadrado(double x, double y, double lado, CCapa* capa = nullptr) {
    auto* c = new CLinea(CLinea::Rectangulo{x, y + lado, x + lado, y});
    motor->AnadeEntidad(c, capa);
    return c;
  }
  void Selecciona(std::vector<CEntidad*> entidades) { motor->AlternaSeleccionEntidades(entidades); }
  // Throws if i is out of range and gives null if the entity is no CLinea, so the tests assert the
  // size of the selection first.
  CLinea* Seleccionada(std::size_t i) { return dynamic_cast<CLinea*>(motor->m_seleccion.at(i)); }

  MensajesCapturados cuadros;
  // Bound to a member of cuadros, so it must stay declared after it: members are initialised in
  // order of declaration.
  std::vector<CString>& mensajes = cuadros.textos;
};

TEST_F(UneLineas, TwoTouchingLinesBecomeOneSelectedPolyline) {
  Selecciona({Linea(0, 0, 1, 0), Linea(1, 0, 2, 0)});
  // Drops what selecting sent, so that only the messages of the join are counted.
  view->Limpia();
  EXPECT_EQ(sgConvierteLineasEnPolilinea(), 1);
  ASSERT_EQ(motor->m_seleccion.size(), 1u);
  const auto& v = Seleccionada(0)->Vertices();
  ASSERT_EQ(v.size(), 2u);  // the aligned vertex at (1, 0) is gone
  EXPECT_EQ(v[0].x, 0);
  EXPECT_EQ(v[1].x, 2);
  EXPECT_EQ(sgDameNumeroEntidades(), 1u);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0], "Se han creado 1 nuevas entidades a partir de 2 entidades unidas.");
  const auto hechos = view->De(cad::kMsgOperationDone);
  ASSERT_EQ(hechos.size(), 1u);
  EXPECT_EQ(hechos[0].wParam, cad::kOpJoinLines);
  EXPECT_EQ(hechos[0].lParam, 1);
}

TEST_F(UneLineas, ATriangleEndToEndCloses) {
  // The second and third lines are out of order: the path runs (0,0), (4,0), (0,3), (0,0). Its end
  // meets its start, which is stored once, hence three vertices and the closed flag.
  Selecciona({Linea(0, 0, 4, 0), Linea(0, 3, 0, 0), Linea(4, 0, 0, 3)});
  EXPECT_EQ(sgConvierteLineasEnPolilinea(), 1);
  ASSERT_EQ(motor->m_seleccion.size(), 1u);
  EXPECT_EQ(Seleccionada(0)->Vertices().size(), 3u);
  EXPECT_TRUE(Seleccionada(0)->m_flags & kEFlagCerrada);
}

TEST_F(UneLineas, LinesApartJoinNothing) {
  Selecciona({Linea(0, 0, 1, 0), Linea(5, 5, 6, 5)});
  view->Limpia();
  // Finding nothing to join still returns 1; the difference shows in the cancelled message, sent
  // with 0, and in the zeros of the text.
  EXPECT_EQ(sgConvierteLineasEnPolilinea(), 1);
  const auto cancelada = view->De(cad::kMsgOperationCancelled);
  ASSERT_EQ(cancelada.size(), 1u);
  EXPECT_EQ(cancelada[0].lParam, 0);
  EXPECT_EQ(sgDameNumeroEntidades(), 2u);
  EXPECT_EQ(mensajes.at(0), "Se han creado 0 nuevas entidades a partir de 0 entidades unidas.");
}

TEST_F(UneLineas, TooFewLinesStartNothing) {
  // One open line and one closed square: neither kind reaches two, so the call returns 0 before
  // any operation starts.
  Selecciona({Linea(0, 0, 1, 0), Cuadrado(5, 5, 1)});
  view->Limpia();
  EXPECT_EQ(sgConvierteLineasEnPolilinea(), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationStarts), 0);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0], "Debe haber al menos dos líneas o polígonos seleccionados para poder ejecutar esta acción");
  EXPECT_EQ(sgConvierteLineasEnPolilinea(999, 1), 0);
}

TEST_F(UneLineas, OverlappingSquaresMergeOnTheLargerOnesLayer) {
  CCapa* otra = motor->NuevaCapa("Otra", 0);
  CLinea* grande = Cuadrado(1, 1, 2, otra);
  grande->m_props.colorLinea = 3;
  // The squares overlap from (1,1) to (1.5,1.5), so the union has 2.25 + 4 - 0.25 = 6 of area and
  // eight corners. Layer and colour come from the larger one though it is selected second. The
  // square without area adds nothing to the outline, yet it is removed and counted among the 3.
  Selecciona({Cuadrado(0, 0, 1.5), grande, Cuadrado(9, 9, 0)});  // the last has no area
  EXPECT_EQ(sgConvierteLineasEnPolilinea(), 1);
  ASSERT_EQ(motor->m_seleccion.size(), 1u);
  CLinea* union2D = Seleccionada(0);
  EXPECT_EQ(union2D->Vertices().size(), 8u);
  EXPECT_EQ(union2D->m_capa, otra);
  EXPECT_EQ(union2D->m_props.colorLinea, 3);
  EXPECT_TRUE(union2D->m_flags & kEFlagCerrada);
  EXPECT_NEAR(union2D->DameArea(), 2.25 + 4 - 0.25, 1e-9);
  EXPECT_EQ(sgDameNumeroEntidades(), 1u);
  EXPECT_EQ(mensajes.at(0), "Se han creado 1 nuevas entidades a partir de 3 entidades unidas.");
}

TEST_F(UneLineas, ASquareDrawnTwiceMergesIntoOne) {
  Selecciona({Cuadrado(0, 0, 2), Cuadrado(0, 0, 2)});
  EXPECT_EQ(sgConvierteLineasEnPolilinea(), 1);
  ASSERT_EQ(motor->m_seleccion.size(), 1u);
  EXPECT_EQ(Seleccionada(0)->Vertices().size(), 4u);
  // The shared area counts once: 4, not 8.
  EXPECT_NEAR(Seleccionada(0)->DameArea(), 4, 1e-9);
  EXPECT_EQ(sgDameNumeroEntidades(), 1u);
  EXPECT_EQ(mensajes.at(0), "Se han creado 1 nuevas entidades a partir de 2 entidades unidas.");
}

TEST_F(UneLineas, ALayerJoinsSilentlyAndUndoes) {
  Linea(0, 0, 1, 0);
  // Drawn backwards, from (2,0) to (1,0): ends are matched whatever the direction of the line.
  Linea(2, 0, 1, 0);
  Linea(2, 0, 2, 1);
  sgCreateAction(3);
  // Given a layer, the call works on its lines with nothing selected; with 0 as second argument it
  // shows no text.
  EXPECT_EQ(sgConvierteLineasEnPolilinea(sgDameCapaActual(), 0), 1);
  sgEndAction(3);
  EXPECT_TRUE(mensajes.empty());
  EXPECT_TRUE(motor->m_seleccion.empty());
  ASSERT_EQ(sgDameNumeroEntidades(), 1u);
  sgUndoAction(3);
  EXPECT_EQ(sgDameNumeroEntidades(), 3u);
  sgRedoAction(3);
  EXPECT_EQ(sgDameNumeroEntidades(), 1u);
}

TEST_F(UneLineas, SimplifyingTheSelectionTurnsCirclesIntoCircles) {
  // A regular polygon of radius 10, closed by its flag and not by repeating the first point.
  auto circulo = [&](int lados) {
    std::vector<cad::PuntoMundo> puntos;
    for (int i = 0; i < lados; ++i)
      puntos.push_back({10 * std::cos(2 * 3.14159265358979323846 * i / lados), 10 * std::sin(2 * 3.14159265358979323846 * i / lados), 0, 1});
    auto* linea = new CLinea();
    linea->m_flags = kEFlagCerrada;
    linea->AsignarVerticesDeVectores(puntos);
    motor->AnadeEntidad(linea);
    return linea;
  };
  int preguntas = 0;
  // The call returns the question it replaces, kept to be put back at the end, because this one
  // refers to a local counter. It is asked once for the whole selection, and returning true with t
  // unchanged accepts 0.1.
  const cad::PreguntaTolerancia antes = cad::AsignaPreguntaTolerancia([&](CDatosGraficos&, double& t) {
    ++preguntas;
    EXPECT_EQ(t, 0.1);  // the last one confirmed
    return true;
  });
  CLinea* poligono = circulo(12);
  // The middle of a side lies 10 * (1 - cos 5°), about 0.04, inside the circle with 36 sides, but
  // about 0.34 with 12. Only the first becomes a circle, placed after the polygon, which stays the
  // same object.
  Selecciona({circulo(36), poligono});
  view->Limpia();
  EXPECT_EQ(sgSimplificarEntidadesSeleccionadas(), 1);
  EXPECT_EQ(preguntas, 1);
  ASSERT_EQ(motor->m_seleccion.size(), 2u);
  double radio = 0;
  ASSERT_EQ(motor->m_seleccion[0], poligono);
  EXPECT_EQ(motor->m_seleccion[1]->DameTipo(), kTipoCirculo);
  ASSERT_EQ(motor->m_seleccion[1]->DameRadio(&radio), 1);
  EXPECT_NEAR(radio, 10, 1e-9);
  EXPECT_EQ(view->De(cad::kMsgOperationDone).size(), 1u);

  // Answering false gives the operation up: the call returns 0 and the view gets no private
  // message.
  cad::AsignaPreguntaTolerancia([](CDatosGraficos&, double&) { return false; });
  view->Limpia();
  EXPECT_EQ(motor->SimplificaSeleccion(0), 0);
  EXPECT_TRUE(view->Privados().empty());
  cad::AsignaPreguntaTolerancia(antes);
}

}  // namespace cadtest
