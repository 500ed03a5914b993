// The tools that transform the selection, through real clicks on the host's view: move, copy
// (connectors with their ends, continuous rows), scale and mirror, in place or as copies; each
// completion one undo action that gives the drawing back.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Dialog.h"

namespace {

using kv::test::ModalHookScope;

// The tests address the fixture's drawing by index: 1 is the straight pipe from (2, 2) to (18, 2),
// and 2 the polyline (2, 2), (2, 10), (9, 10) that shares its first point. Most tests take a
// snapshot, run a tool by clicks, compare vertices worked out by hand and undo back to the
// snapshot.
class HerrTransformarGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrTransformarGuiTest() : HerrEdicionFixture("Kelvora - transformar") {}
  void TearDown() override {
    // The flag is common to the tools, so leaving it set would keep the tools of a following test
    // running after their last click.
    CHerr::Comun().continua = false;
    HerrEdicionFixture::TearDown();
  }
  // Takes indices into m_ids, not entity ids, and turns them into the id array that the host's
  // call expects.
  void Selecciona(std::initializer_list<int> cuales) {
    std::vector<DWORD> ids;
    for (int i : cuales) ids.push_back(m_ids[i]);
    sgSeleccionaEntidades(ids.data(), int(ids.size()), 1, 0);
  }
  // The list is flat, x at even and y at odd positions. {2, 2, 18, 2} moved by (3, 4) gives {5, 6,
  // 21, 6}. The parameter is a copy, so the caller's list stays as it was.
  static std::vector<double> Desplazados(std::vector<double> xy, double dx, double dy) {
    for (std::size_t i = 0; i < xy.size(); ++i) xy[i] += i % 2 ? dy : dx;
    return xy;
  }
  static const std::vector<double> kRecta;  // the straight pipe
};

const std::vector<double> HerrTransformarGuiTest::kRecta = {2, 2, 18, 2};

TEST_F(HerrTransformarGuiTest, MoveShiftsTheSelectionButWhatIsBarredAndRecordsTheDisplacement) {
  // The barred entity is selected together with the pipe, so the test shows that the move skips it
  // and still carries the other.
  Entidad(2)->m_flags |= kEFlagNoMover;
  const auto antes = Dibujo();
  Selecciona({1, 2});
  sgSeleccionaHerramienta(kHerrMover);
  // Neither click needs to touch an entity: the difference between them counts, (5, 8) - (2, 4) =
  // (3, 4).
  Clic(2, 4);
  EXPECT_EQ(UltimoMensaje(), 3172u);
  Mueve(5, 8);
  Captura("cad_mover_rastro.png");
  Clic(5, 8);
  Captura("cad_mover.png");
  EXPECT_EQ(Vertices(Entidad(1)), Desplazados(kRecta, 3, 4));
  EXPECT_EQ(Vertices(Entidad(2)), antes[2]);  // flag 0x100: not moved
  double d[4] = {};
  // After the move the host can read the displacement from buffer 10; the array starts at zero, so
  // the 3 and the 4 must come from the call.
  sgLeeBuffer(10, d);
  EXPECT_EQ(d[0], 3);
  EXPECT_EQ(d[1], 4);
  EXPECT_EQ(sgEsHerramientaActual(kHerrMover), 0);
  Deshace(antes);
}

TEST_F(HerrTransformarGuiTest, APolylineMovedWithItsHatchCarriesItOnce) {
  // The temporary vector lives until the end of this statement, long enough for the constructor to
  // read the four points. The closed flag makes the square a boundary without repeating its first
  // point.
  auto* marco = new CLinea(CLinea::Puntos2D{std::vector<double>{4, 4, 8, 4, 8, 8, 4, 8}.data(), 4}, kEFlagCerrada);
  motor().AnadeEntidad(marco, Capa());
  const DWORD sombreado = sgSombreado(marco->m_id, 1, 1, 0, 0);
  ASSERT_NE(sombreado, 0u);
  CEntidad* relleno = motor().BuscaEntidad(sombreado);
  const double* antes = relleno->DameExtension();
  // The box is copied at once: reading it through the old pointer after the move could compare the
  // new box with itself.
  const std::vector<double> extension(antes, antes + 4);
  const DWORD ids[] = {marco->m_id, sombreado};
  // Outline and hatch are both selected, so the hatch could be moved twice, for itself and along
  // with its outline. That would shift it by (4, 2) instead of (2, 1).
  sgSeleccionaEntidades(ids, 2, 1, 0);
  sgSeleccionaHerramienta(kHerrMover);
  Clic(4, 4);
  Clic(6, 5);
  EXPECT_EQ(Vertices(marco), (std::vector<double>{6, 5, 10, 5, 10, 9, 6, 9}));
  const double* despues = relleno->DameExtension();
  EXPECT_NEAR(despues[0], extension[0] + 2, 1e-9);
  EXPECT_NEAR(despues[1], extension[1] + 1, 1e-9);
}

TEST_F(HerrTransformarGuiTest, TheTransformingToolsRefuseToStartWithoutASelection) {
  for (int herramienta : {kHerrMover, kHerrCopiar, kHerrEscalar, kHerrSimetria, kHerrGirar}) {
    // Emptied on each round, so that the count of 1 speaks of this tool alone.
    m_cajas.textos.clear();
    sgSeleccionaHerramienta(herramienta);
    ASSERT_EQ(m_cajas.textos.size(), 1u) << herramienta;
    EXPECT_STREQ(m_cajas.textos[0], "Debe seleccionar previamente las entidades que desea editar");
    EXPECT_EQ(sgEsHerramientaActual(herramienta), 0) << herramienta;
    EXPECT_TRUE(motor().HerramientaActual()->EsPuntero()) << herramienta;
  }
}

TEST_F(HerrTransformarGuiTest, MirrorInPlaceOrAsCopiesThatAloneEndSelected) {
  const auto antes = Dibujo();
  Selecciona({2});
  sgSeleccionaHerramienta(kHerrSimetria);
  // The axis is the horizontal y = 11, so y becomes 22 - y: 2 gives 20, 10 gives 12, and x stays.
  Clic(0, 11);
  Mueve(20, 11);
  Captura("cad_simetria_rastro.png");
  Clic(20, 11);
  EXPECT_EQ(Vertices(Entidad(2)), (std::vector<double>{2, 20, 2, 12, 9, 12}));
  // Mirrored in place, the entity keeps its id and stays selected.
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[2]}));
  Deshace(antes);

  Selecciona({2});
  sgSeleccionaHerramienta(kHerrSimetria);
  // Switches the mirror tool to making copies. The mode stays with the tool after it ends, so the
  // same call is made again at the end of the test.
  motor().HerramientaActual()->CambiarCrearCopia();
  Clic(10, 0);
  // The axis is now the vertical x = 10, so x becomes 20 - x: 2 gives 18 and 9 gives 11.
  Clic(10, 12);
  Captura("cad_simetria_copia.png");
  EXPECT_EQ(Vertices(Entidad(2)), antes[2]);
  ASSERT_EQ(motor().m_seleccion.size(), 1u);
  EXPECT_NE(Seleccion()[0], m_ids[2]);
  EXPECT_EQ(Vertices(motor().m_seleccion.front()), (std::vector<double>{18, 2, 18, 10, 11, 10}));
  Deshace(antes);
  // Fetched by id, because the mirror tool need not be the current one after its last click.
  motor().BuscaHerramienta(kHerrSimetria)->CambiarCrearCopia();
}

TEST_F(HerrTransformarGuiTest, ScaleByTheDistanceOfTheSecondClickAndNeverByNothing) {
  const auto antes = Dibujo();
  Selecciona({1});
  sgSeleccionaHerramienta(kHerrEscalar);
  Clic(2, 2);
  Mueve(4, 2);
  Captura("cad_escalar_rastro.png");
  // The distance from the base, 2 here, is the factor: the far end goes from 18 to 2 + 16 * 2 =
  // 34, while the end at the base stays.
  Clic(4, 2);
  EXPECT_EQ(Vertices(Entidad(1)), (std::vector<double>{2, 2, 34, 2}));
  Deshace(antes);

  // A finer grid lets the click at y = 2.5 count as 0.5 from the base. The direction does not
  // matter: an upward click halves the horizontal pipe, 2 + 16 * 0.5 = 10.
  motor().m_espaciadoRejilla[0] = motor().m_espaciadoRejilla[1] = 0.5;
  Selecciona({1});
  sgSeleccionaHerramienta(kHerrEscalar);
  Clic(2, 2);
  Clic(2, 2.5);
  EXPECT_EQ(Vertices(Entidad(1)), (std::vector<double>{2, 2, 10, 2}));
  Deshace(antes);

  // A second point typed above the base, differing from it only in z, would scale by 0: ignored.
  CHerr::EstadoComun& comun = CHerr::Comun();
  const int relativas = comun.coordenadasRelativas, polares = comun.coordenadasPolares;
  // With both modes off the typed 2, 2, 5 is taken as an absolute position, right above the base
  // point.
  comun.coordenadasRelativas = comun.coordenadasPolares = 0;
  Selecciona({1});
  sgSeleccionaHerramienta(kHerrEscalar);
  Clic(2, 2);
  {
    // The hook must be in place before IntroducirCoordenadas, which opens the dialog and does not
    // return until it closes; the inner block ends the hook's life right after.
    ModalHookScope hook([](CWnd& dialogo) {
      dialogo.SetDlgItemText(cad::IDC_COORDENADA_X, nuConvertFltToIntlStr(2, 4, 2));
      dialogo.SetDlgItemText(cad::IDC_COORDENADA_Y, nuConvertFltToIntlStr(2, 4, 2));
      dialogo.SetDlgItemText(cad::IDC_COORDENADA_Z, nuConvertFltToIntlStr(5, 4, 2));
      static_cast<CDialog&>(dialogo).OnOK();
    });
    motor().HerramientaActual()->IntroducirCoordenadas();
  }
  comun.coordenadasRelativas = relativas;
  comun.coordenadasPolares = polares;
  EXPECT_EQ(sgEsHerramientaActual(kHerrEscalar), 1);
  const CHerr& escalar = *motor().HerramientaActual();
  EXPECT_EQ(escalar.estado, 1);
  // The typed point kept its z, so it was not the base point again: the plane rule refused it.
  EXPECT_EQ(escalar.m_puntos[0].z, 5);
  EXPECT_EQ(escalar.m_puntos[1].z, 0);
  EXPECT_NEAR(escalar.m_puntos[0].x, escalar.m_puntos[1].x, cad::kTolerancia);
  EXPECT_NEAR(escalar.m_puntos[0].y, escalar.m_puntos[1].y, cad::kTolerancia);
  EXPECT_EQ(Dibujo(), antes);
  Clic(3, 2);  // the next click still scales, by 1 here
  EXPECT_EQ(Vertices(Entidad(1)), (std::vector<double>{2, 2, 18, 2}));
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
}

// Undone and redone, a move, a mirror or a scale gives every coordinate back to the bit, also
// those its inverse would round (0.1 + 3 - 3 is not 0.1).
TEST_F(HerrTransformarGuiTest, UndoAndRedoOfATransformGiveTheCoordinatesBackToTheBit) {
  // A tool with the world points of its two clicks.
  struct Caso {
    int herramienta;
    double desde[2], hasta[2];
  };
  const Caso casos[] = {
      {kHerrMover, {2, 4}, {5, 8}}, {kHerrSimetria, {0, 11}, {20, 11}}, {kHerrEscalar, {2, 2}, {5, 2}}};
  // Values such as 0.1 and 1/3 have no exact binary form, so undoing by the inverse operation
  // would show up in the last bits.
  const double xyz[] = {0.1, 1.0 / 3, 0.7, 7.3, 2.9, 1.1, 11.7, 0.3, 2.3};
  const DWORD id = motor().AnadeEntidad(new CLinea(CLinea::PuntosXYZ{xyz, 3}), Capa());
  // Compares bit patterns, since == on doubles would take 0.0 and -0.0 for equal. The stored
  // extension is included, and the line is looked up by id on each call, so no pointer is held
  // across undo and redo.
  const auto coordenadas = [id] {
    const auto& linea = static_cast<const CLinea&>(*motor().BuscaEntidad(id));
    std::vector<std::uint64_t> bits;
    for (const CLinea::Vertice& v : linea.Vertices())
      for (double c : {v.x, v.y, v.z}) bits.push_back(std::bit_cast<std::uint64_t>(c));
    for (double c : linea.m_extension) bits.push_back(std::bit_cast<std::uint64_t>(c));
    return bits;
  };
  for (const Caso& c : casos) {
    // Read anew for each tool, because every round ends redone and the next one starts from its
    // result.
    const auto antes = coordenadas();
    sgSeleccionaEntidades(&id, 1, 1, 0);
    sgSeleccionaHerramienta(c.herramienta);
    Clic(c.desde[0], c.desde[1]);
    Clic(c.hasta[0], c.hasta[1]);
    const auto despues = coordenadas();
    // Without a visible change the undo check would prove nothing.
    ASSERT_NE(despues, antes) << c.herramienta;
    ASSERT_EQ(sgUndoAction(m_vista.m_hechas.back()), 1);
    EXPECT_EQ(coordenadas(), antes) << c.herramienta;
    ASSERT_EQ(sgRedoAction(m_vista.m_hechas.back()), 1);
    EXPECT_EQ(coordenadas(), despues) << c.herramienta;
  }
}

TEST_F(HerrTransformarGuiTest, CopyingAConnectorAloneCopiesItsEndsAndJoinsTheCopies) {
  CEntidad& a = *Entidad(1);
  CEntidad& b = *Entidad(2);
  auto* enlace = new CEnlace(a, b, 0);
  motor().AnadeEntidad(enlace, Capa());
  const auto antes = Dibujo();
  // The connector alone is selected; the two entities it joins must come along by themselves.
  sgSeleccionaEntidad(enlace->m_id, 1, 0);
  sgSeleccionaHerramienta(kHerrCopiar);
  Clic(0, 0);
  Mueve(1, 1);
  Captura("cad_copiar_enlace_rastro.png");
  Clic(1, 1);
  // The copies end up selected: the connector and its two ends.
  ASSERT_EQ(motor().m_seleccion.size(), 3u);
  CEnlace* copia = nullptr;
  // The order within the selection is not relied on; the connector is picked by kind and its ends
  // are then found through its ids.
  for (CEntidad* e : motor().m_seleccion)
    if (e->EsEnlace()) copia = static_cast<CEnlace*>(e);
  ASSERT_NE(copia, nullptr);
  CEntidad* origen = motor().BuscaEntidad(copia->m_idOrigen);
  CEntidad* destino = motor().BuscaEntidad(copia->m_idDestino);
  ASSERT_NE(origen, nullptr);
  ASSERT_NE(destino, nullptr);
  EXPECT_TRUE(motor().EstaSeleccionada(origen));
  EXPECT_TRUE(motor().EstaSeleccionada(destino));
  EXPECT_EQ(Vertices(origen), Desplazados(Vertices(&a), 1, 1));
  EXPECT_EQ(Vertices(destino), Desplazados(Vertices(&b), 1, 1));
  EXPECT_TRUE(origen->m_flags & kEFlagConectada);
  EXPECT_TRUE(destino->m_flags & kEFlagConectada);
  // The source connector still joins the sources.
  EXPECT_EQ(enlace->m_idOrigen, a.m_id);
  EXPECT_EQ(enlace->m_idDestino, b.m_id);
  Captura("cad_copiar_enlace.png");
  // One undo takes away all three copies.
  Deshace(antes);
}

TEST_F(HerrTransformarGuiTest, ContinuousCopiesAtEqualSpacingMakeARow) {
  const auto antes = Dibujo();
  Selecciona({1});
  sgSeleccionaHerramienta(kHerrCopiar);
  // Each later click drops a further copy without a new start: the base (2, 2) and the clicks at y
  // 4, 6 and 8 give three copies.
  CHerr::Comun().continua = true;
  Clic(2, 2);
  Clic(2, 4);
  Clic(2, 6);
  Clic(2, 8);
  // In continuous mode the tool does not finish on its own after a click, so the row is closed
  // here.
  motor().HerramientaActual()->Terminar(1);
  Captura("cad_copiar_serie.png");
  const auto dibujo = Dibujo();
  ASSERT_EQ(dibujo.size(), antes.size() + 3);
  // New entities follow the old ones in the snapshot, in the order of the clicks. Copy 1 is the
  // pipe raised by 2, copy 2 by 4 and copy 3 by 6.
  for (int fila = 1; fila <= 3; ++fila)
    EXPECT_EQ(dibujo[antes.size() + fila - 1], Desplazados(kRecta, 0, 2 * fila)) << fila;
}

}  // namespace
