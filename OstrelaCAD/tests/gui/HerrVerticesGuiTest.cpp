// The vertex tool, the pointer while G-flag 0x100 is set, through real clicks on the host's view:
// the lasso, and the drawing's menu of a lone multiline text.
#include <string>

#include "OstrelaCAD/Tools/HerrVertices.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"
#include "Platform/Ui/Menu.h"

namespace {

class HerrVerticesGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrVerticesGuiTest() : HerrEdicionFixture("Kelvora - vértices") {}
  void SetUp() override {
    HerrEdicionFixture::SetUp();
    if (HasFatalFailure()) return;
    sgSeleccionaHerramienta(kHerrSeleccion);  // the vertex tool under G-flag 0x100
    ASSERT_EQ(sgEsHerramientaActual(kHerrVertices), 1);
  }
  void TearDown() override {
    CHerr::Comun().seleccionMultiple = kSeleccionVentana;
    HerrEdicionFixture::TearDown();
  }
  CHerrVertices& Herramienta() { return *static_cast<CHerrVertices*>(motor().BuscaHerramienta(kHerrVertices)); }
  // The left button held along the world points, then released at the last.
  void Lazo(std::initializer_list<std::pair<double, double>> puntos) {
    const auto primero = *puntos.begin();
    Envia(WM_MOUSEMOVE, 0, Dispositivo(primero.first, primero.second));
    Envia(WM_LBUTTONDOWN, MK_LBUTTON, Dispositivo(primero.first, primero.second));
    for (const auto& [x, y] : puntos) Envia(WM_MOUSEMOVE, MK_LBUTTON, Dispositivo(x, y));
    CapturaSinRepintar("cad_vertices_lazo.png");
    const auto ultimo = *(puntos.end() - 1);
    Envia(WM_LBUTTONUP, 0, Dispositivo(ultimo.first, ultimo.second));
  }
};

TEST_F(HerrVerticesGuiTest, InLassoModeAClickClearsAndADragSelectsWhatTheLassoEncloses) {
  CHerr::Comun().seleccionMultiple = kSeleccionLazo;
  sgSeleccionaEntidad(m_ids[1], 1, 0);
  Clic(10, 6);
  EXPECT_TRUE(Seleccion().empty());
  Lazo({{1, 1}, {19, 1}, {19, 3}, {10, 4}, {1, 3}, {1, 1}});
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  EXPECT_TRUE(Herramienta().Lazo().empty());
  Captura("cad_vertices_lazo_hecho.png");
}

TEST_F(HerrVerticesGuiTest, AGripSharedByTwoSelectedPolylinesMovesInBothAndOneUndoRestoresIt) {
  const auto antes = Dibujo();
  Clic(18, 2);  // the straight pipe's free end: the first click selects
  ASSERT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  EXPECT_EQ(Herramienta().estado, 0);
  Clic(9, 10, MK_SHIFT);
  ASSERT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1], m_ids[2]}));
  Clic(2, 2);  // their shared end: the second click on a selected one takes the grip
  ASSERT_EQ(Herramienta().estado, 1);
  EXPECT_EQ(Dibujo(), antes);
  Mueve(4, 1);
  Captura("cad_vertices_agarre.png");
  const std::size_t hechas = m_vista.m_hechas.size();
  Clic(4, 1);
  EXPECT_EQ(Vertices(Entidad(1)), (std::vector<double>{4, 1, 18, 2}));
  EXPECT_EQ(Vertices(Entidad(2)), (std::vector<double>{4, 1, 2, 10, 9, 10}));
  EXPECT_EQ(Vertices(Entidad(0)), antes[0]);
  EXPECT_EQ(m_vista.m_hechas.size(), hechas + 1);  // one action, kept whole
  EXPECT_EQ(sgEsHerramientaActual(kHerrVertices), 1);
  Captura("cad_vertices_agarre_soltado.png");
  Deshace(antes);
}

TEST_F(HerrVerticesGuiTest, ALoneMultilineTextsMenuStartsWithConvertingItIntoALeader) {
  const double punto[4] = {10, 6, 0, 1};
  const DWORD texto = sgMTexto(punto, 6, 0, 0, "Sala de compresores", 0.5, 0, "Arial", 0, nullptr, 0);
  ASSERT_NE(texto, 0u);
  sgModificaGFlag(cad::kGFlagMenuEditCommands, 1);
  sgSeleccionaEntidad(texto, 1, 0);
  std::string primero;
  kv::PopupMenuHook previo = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) {
    CString t;
    menu.GetMenuString(0, t, MF_BYPOSITION);
    primero = std::string(t);
    return UINT(0);
  });
  Envia(WM_RBUTTONDOWN, MK_RBUTTON, Dispositivo(30, 30));  // away from it: the selection is cleared
  EXPECT_NE(primero, "Convertir en puntero");
  sgSeleccionaEntidad(texto, 1, 0);
  const double* caja = motor().BuscaEntidad(texto)->DameExtension();
  Envia(WM_RBUTTONDOWN, MK_RBUTTON, Dispositivo((caja[0] + caja[2]) / 2, (caja[1] + caja[3]) / 2));
  kv::SetPopupMenuHook(std::move(previo));
  sgModificaGFlag(cad::kGFlagMenuEditCommands, 0);
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{texto}));
  EXPECT_EQ(primero, "Convertir en puntero");
}

}  // namespace
