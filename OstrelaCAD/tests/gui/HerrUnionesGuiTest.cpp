// The corner, connect, explode and connector tools through real clicks on the host's view: a corner
// made, their start refusals as the engine's message boxes, a connect click far from every point
// changing nothing, and a second connector between the same two lines refused.
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"

namespace {

// Adds lines of its own beside the fixture's drawing, placed so that the expected corner or joint
// can be worked out by hand. Selection here goes by entity id, since these lines have no index in
// m_ids.
class HerrUnionesGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrUnionesGuiTest() : HerrEdicionFixture("Kelvora - uniones") {}
  // Takes x, y pairs, so four numbers make a line of two points. The vector dies on return, but
  // the line is used long after, which relies on the constructor keeping its own points.
  CLinea* Linea(std::vector<double> xy) {
    auto* linea = new CLinea(CLinea::Puntos2D{xy.data(), int(xy.size() / 2)}, 0);
    motor().AnadeEntidad(linea, Capa());
    return linea;
  }
  void Selecciona(std::initializer_list<DWORD> ids) {
    // An initializer list offers no data() call, so the ids go through a vector to be passed as an
    // array.
    const std::vector<DWORD> lista(ids);
    sgSeleccionaEntidades(lista.data(), int(lista.size()), 1, 0);
  }
};

TEST_F(HerrUnionesGuiTest, ACornerJoinsTwoLinesOnTheClickedSideAndParallelsOrThreeLinesAreRefused) {
  CLinea* horizontal = Linea({6, 6, 10, 6});
  CLinea* vertical = Linea({12, 8, 12, 11});
  const auto antes = Dibujo();
  Selecciona({horizontal->m_id, vertical->m_id});
  sgSeleccionaHerramienta(kHerrEsquina);
  Mueve(11, 7);
  Captura("cad_esquina_rastro.png");
  // The lines y = 6 and x = 12 meet at (12, 6), beyond both ends. The horizontal grows from x 10
  // to 12 and the vertical comes down from y 8 to 6. The click tells the side and does not have to
  // hit the corner.
  Clic(11, 7);
  EXPECT_EQ(Vertices(horizontal), (std::vector<double>{6, 6, 12, 6}));
  EXPECT_EQ(Vertices(vertical), (std::vector<double>{12, 6, 12, 11}));
  Deshace(antes);

  // Three entities are refused at the start, before any click, and the pointer takes over.
  Selecciona({m_ids[0], m_ids[1], m_ids[2]});
  sgSeleccionaHerramienta(kHerrEsquina);
  ASSERT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_STREQ(m_cajas.textos[0], "Para trazar una esquina debe seleccionar primero dos líneas o polilíneas no paralelas.");
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());

  // The undo put the horizontal back at y = 6 from x 6 to 10, so this line at y = 8 runs exactly
  // parallel to it.
  CLinea* paralela = Linea({6, 8, 10, 8});
  Selecciona({horizontal->m_id, paralela->m_id});
  sgSeleccionaHerramienta(kHerrEsquina);
  Mueve(8, 7);
  // Counted after the mouse has moved over the view, and the total includes the box of the
  // three-line refusal.
  ASSERT_EQ(m_cajas.textos.size(), 2u);
  EXPECT_STREQ(m_cajas.textos[1],
               "Imposible trazar la esquina: los segmentos de línea son paralelos, o una de las polilíneas es cerrada.");
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
}

TEST_F(HerrUnionesGuiTest, AConnectClickFarFromEveryPointChangesNothingAndStillCompletes) {
  CLinea* a = Linea({6, 6, 10, 6});
  // Begins 0.1 to the right of and 0.1 above the end of the first line, near enough for the second
  // click of this test to join them.
  CLinea* b = Linea({10.1, 6.1, 12, 8});
  const auto antes = Dibujo();
  Selecciona({a->m_id, b->m_id});
  sgSeleccionaHerramienta(kHerrConectar);
  // Read after the tool has started, so the difference comes from the click alone.
  const std::size_t hechas = m_vista.m_hechas.size();
  Clic(8, 10);
  EXPECT_EQ(Dibujo(), antes);
  // The click finishes the tool and records one action even though no vertex moved.
  EXPECT_EQ(m_vista.m_hechas.size(), hechas + 1);
  EXPECT_EQ(motor().m_aperturaSeleccion, 3);  // the aperture back after the 16 pixels

  Selecciona({a->m_id, b->m_id});
  sgSeleccionaHerramienta(kHerrConectar);
  // The first line has an end exactly here and stays; the second gives way, from (10.1, 6.1) to
  // (10, 6).
  Clic(10, 6);
  EXPECT_EQ(Vertices(a), (std::vector<double>{6, 6, 10, 6}));
  EXPECT_EQ(Vertices(b), (std::vector<double>{10, 6, 12, 8}));  // its end moved onto the nearest point
  Deshace(antes);
}

TEST_F(HerrUnionesGuiTest, ExplodingNothingAndASecondConnectorAreRefused) {
  // Nothing is selected, so the tool is refused at the start.
  sgSeleccionaHerramienta(kHerrDescomponer);
  ASSERT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_STREQ(m_cajas.textos[0], "No hay nada que descomponer.");
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());

  Selecciona({m_ids[1], m_ids[2]});
  sgSeleccionaHerramienta(kHerrEnlace);
  // With two entities selected the connector is made at the start, without a click, and it
  // replaces them as the selection.
  ASSERT_EQ(motor().m_seleccion.size(), 1u);
  ASSERT_TRUE(motor().m_seleccion.front()->EsEnlace());
  EXPECT_EQ(m_cajas.textos.size(), 1u);
  // The same two ends have to be selected again, since the new connector took their place; the
  // pair is already joined and the second box appears.
  Selecciona({m_ids[1], m_ids[2]});
  sgSeleccionaHerramienta(kHerrEnlace);
  ASSERT_EQ(m_cajas.textos.size(), 2u);
  EXPECT_STREQ(m_cajas.textos[1], "El enlace ya existe. Imposible crear otro.");
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
}

}  // namespace
