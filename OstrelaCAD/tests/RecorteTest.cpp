// Clipping entities against rectangles and boundary entities in the three modes.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Recorte.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Ui/MessageBox.h"

namespace cadtest {

// Cuts lines, texts, symbols and circles with a rectangle or a boundary entity and checks what is
// left. The tests create entities and clip them mostly through the sg calls, then look the old ids
// up in motor. A line that is cut disappears under its old id and its remains carry new ids, so
// the helpers find them by listing the current layer. Messages to the host are read back from
// view, and questions to the user are caught by a message box hook.
class Recorte : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Each test starts on a new document, so the entities listed in the current layer are its own.
    sgOnNewDocument();
  }
  // Null both for an id that is gone and for an entity that is not a line.
  CLinea* LineaDe(DWORD id) { return dynamic_cast<CLinea*>(motor->BuscaEntidad(id)); }
  // The one entity of the current layer other than the given ones.
  DWORD Otra(std::initializer_list<DWORD> conocidas) {
    std::vector<DWORD> ids;
    sgObtenerEntidadesCapa(sgDameCapaActual(), ids);
    for (DWORD id : ids)
      if (std::find(conocidas.begin(), conocidas.end(), id) == conocidas.end()) return id;
    return 0;
  }
};

TEST_F(Recorte, ALineCrossingASquareOnceKeepsTheSideTheModeKeeps) {
  struct Caso {
    int modo;
    // The x range expected to remain. The line runs from x 0.5 to 3 and leaves the square at x 1,
    // so removing the outside keeps 0.5 to 1 and removing the inside keeps 1 to 3.
    double desde, hasta;
  } const casos[] = {{cad::kRecorteQuitaFuera, 0.5, 1}, {cad::kRecorteQuitaDentro, 1, 3}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    DWORD id = sgLinea(0.5, 0.5, 3, 0.5);
    // Drops the messages of creating the line, so the counts below belong to the clipping alone.
    view->Limpia();
    ASSERT_EQ(sgRecortarConRectangulo(&id, 1, 0, 0, 1, 1, c.modo, 0), 1);
    EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
    const DWORD pieza = Otra({});
    ASSERT_NE(LineaDe(pieza), nullptr);
    const auto& v = LineaDe(pieza)->Vertices();
    // The smaller and larger x are compared because the piece may run in either direction.
    EXPECT_NEAR(std::min(v.front().x, v.back().x), c.desde, 1e-9);
    EXPECT_NEAR(std::max(v.front().x, v.back().x), c.hasta, 1e-9);
    EXPECT_EQ(view->Cuenta(cad::kMsgEntityDuplicated), 1);
    const auto inicio = view->De(cad::kMsgOperationStarts);
    ASSERT_EQ(inicio.size(), 1u);
    EXPECT_EQ(inicio[0].wParam, 10104u);
    EXPECT_EQ(inicio[0].lParam, 1);
    EXPECT_EQ(view->De(cad::kMsgOperationDone).size(), 1u);
    // Otra({}) returns the first entity it meets, so this piece must go before the next round.
    sgBorrar(pieza);
  }
}

TEST_F(Recorte, AnIdGivenTwiceIsCutOnce) {
  // (-5, 0.5)-(5, 0.5) across the unit square: the inside keeps (0, 0.5)-(1, 0.5) once.
  const DWORD linea = sgLinea(-5, 0.5, 5, 0.5);
  DWORD ids[] = {linea, linea, linea};
  // The result is 1, not 3: repeated ids count as one entity.
  ASSERT_EQ(sgRecortarConRectangulo(ids, 3, 0, 0, 1, 1, cad::kRecorteQuitaFuera, 0), 1);
  std::vector<DWORD> quedan;
  sgObtenerEntidadesCapa(sgDameCapaActual(), quedan);
  ASSERT_EQ(quedan.size(), 1u);
  const auto& v = LineaDe(quedan[0])->Vertices();
  EXPECT_NEAR(std::min(v.front().x, v.back().x), 0, 1e-9);
  EXPECT_NEAR(std::max(v.front().x, v.back().x), 1, 1e-9);
  EXPECT_EQ(view->De(cad::kMsgOperationStarts).back().lParam, 1);
}

TEST_F(Recorte, ATextInsideGoesOnlyWhenTheInsideIsRemoved) {
  const int modos[] = {cad::kRecorteQuitaDentro, cad::kRecorteQuitaFuera, cad::kRecorteSoloParte};
  for (int modo : modos) {
    DWORD id = sgTexto(1, 1, "a", 0.5, 0);
    // The text lies wholly inside, so the other two modes have nothing to remove or split and
    // answer 0.
    const int resultado = sgRecortarConRectangulo(&id, 1, 0, 0, 5, 5, modo, 0);
    EXPECT_EQ(resultado, modo == cad::kRecorteQuitaDentro ? 1 : 0) << modo;
    EXPECT_EQ(motor->BuscaEntidad(id) == nullptr, modo == cad::kRecorteQuitaDentro) << modo;
    sgBorrar(id);
  }
}

TEST_F(Recorte, SplittingByATwoPointLineSelectsThePiecesAndNeverAsks) {
  int preguntas = 0;
  const auto anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest&) {
    ++preguntas;
    return IDYES;
  });
  // Points (0,0), (4,0) and (4,4): the cut at x 2 meets only the first segment, at (2,0), which
  // leaves two pieces.
  const double puntos[] = {0, 0, 0, 4, 0, 0, 4, 4, 0};
  const DWORD polilinea = motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{puntos, 3}));
  const DWORD texto = sgTexto(2.1, 2, "cruza", 1, 0);
  AnadeRectangulo(*motor, "Compresor");
  const DWORD bloque = sgSimbolo("Compresor", 1, 3, 0, 1);  // from x 1 to 3, across the line
  // The cut passes through the centre, yet the circle must stay whole.
  const DWORD circulo = sgCirculo(2, 2, 0.5);
  const DWORD corte = sgLinea(2, -1, 2, 5);
  // The selected entity serves as the boundary.
  motor->SeleccionaSoloEntidad(motor->BuscaEntidad(corte));
  EXPECT_EQ(sgUsarParaRecortar(cad::kRecorteSoloParte, 1), 1);
  EXPECT_EQ(preguntas, 0);
  EXPECT_EQ(motor->BuscaEntidad(polilinea), nullptr);
  // What does not cut itself stays whole rather than being broken down into pieces.
  EXPECT_NE(motor->BuscaEntidad(texto), nullptr);
  EXPECT_NE(motor->BuscaEntidad(bloque), nullptr);
  EXPECT_NE(motor->BuscaEntidad(circulo), nullptr);
  EXPECT_NE(motor->BuscaEntidad(corte), nullptr);
  // The two pieces of the polyline are now the selection, in place of the cutting line.
  EXPECT_EQ(motor->m_seleccion.size(), 2u);
  // The hook refers to a local counter, so it must not outlive the test.
  kv::SetMessageBoxHook(anterior);
}

TEST_F(Recorte, AskingAndRefusals) {
  std::vector<CString> preguntas;
  const auto anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& r) {
    preguntas.push_back(r.text);
    return IDNO;
  });
  const DWORD linea = sgLinea(0.5, 0.5, 3, 0.5);
  const DWORD cuadrado = sgRectangulo(0, 0, 1, 1);
  motor->SeleccionaSoloEntidad(motor->BuscaEntidad(cuadrado));
  // The answer is 1 although No leaves the line uncut, so the result does not tell whether
  // anything was clipped.
  EXPECT_EQ(sgUsarParaRecortar(cad::kRecorteQuitaFuera, 1), 1);
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_NE(preguntas[0].Find("fuera del pol"), -1);
  EXPECT_NE(motor->BuscaEntidad(linea), nullptr);  // No: nothing clipped
  EXPECT_EQ(sgRecortarConEntidad(cuadrado, cad::kRecorteQuitaFuera, 0), 1);  // the export never asks
  EXPECT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(motor->BuscaEntidad(linea), nullptr);
  EXPECT_NE(motor->BuscaEntidad(cuadrado), nullptr);

  DWORD nada = 999;
  EXPECT_EQ(sgRecortarConRectangulo(&nada, 1, 0, 0, 1, 1, 0, 0), 0);
  EXPECT_EQ(sgRecortarConEntidad(cuadrado + 100, 0, 0), 0);
  // This form takes a layer to clip instead of clipping by boundary alone.
  EXPECT_EQ(sgRecortarConEntidad(sgDameCapaActual(), sgCirculo(0, 0, 1), 0, 0), 1);
  motor->VaciaSeleccion();
  // Without a selection there is no boundary, and the answer is 0.
  EXPECT_EQ(sgUsarParaRecortar(0, 0), 0);
  kv::SetMessageBoxHook(anterior);
}

}  // namespace cadtest
