// The pointer tool driven by the real mouse and keyboard through the host's view: clicks, Shift
// clicks and windows select, the selection frame moves and scales the selection with one undo
// action, and the keys act on the selection. Screenshots are written for a person to look at.
#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/gui/VistaHostFixture.h"
#include "Platform/Ui/RectTracker.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/ClickApart.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Steps run one by one from a timer, inside whatever loop the events are in: the simulator's mouse
// button enters the tracker's capture loop before it returns, and the rest of a drag happens there.
class Guion : public wxTimer {
 public:
  explicit Guion(std::vector<std::function<void()>> pasos) : m_pasos(std::move(pasos)) { Start(60); }
  void Notify() override {
    if (m_siguiente < m_pasos.size()) m_pasos[m_siguiente++]();
    else Stop();
  }
  bool Terminado() const { return m_siguiente >= m_pasos.size(); }

 private:
  std::vector<std::function<void()>> m_pasos;
  std::size_t m_siguiente = 0;
};

class HerrSeleccionGuiTest : public cadtest::VistaHostFixture {
 protected:
  HerrSeleccionGuiTest() : VistaHostFixture("Kelvora - herramienta de selección") {}
  void SetUp() override {
    VistaHostFixture::SetUp();
    if (HasFatalFailure()) return;
    sgOnInitialUpdate(m_vista.m_hWnd);
    sgModificaGFlag(cad::kGFlagVertexPointer, 0);
    SalaConDosTuberias();
    sgZoom(1);
    sgSeleccionaHerramienta(kHerrSeleccion);
    kv::WaitForIdle();
    CCapa* capa = motor().BuscaCapaPorNombre("0");
    for (DWORD id = sgDamePrimeraEntidadCapa(capa->m_id); id; id = sgDameSiguienteEntidadCapa(capa->m_id, id))
      m_ids.push_back(id);
    ASSERT_EQ(m_ids.size(), 3u);  // the room, the straight pipe, the bent pipe
  }
  void TearDown() override {
    sgModificaGFlag(cad::kGFlagVertexPointer, 1);
    VistaHostFixture::TearDown();
  }

  static CDatosGraficos& motor() { return *cad::g_motor; }
  CEntidad* Entidad(int i) const { return motor().BuscaEntidad(m_ids[i]); }
  std::vector<DWORD> Seleccion() const {
    std::vector<DWORD> ids;
    for (const CEntidad* e : motor().m_seleccion) ids.push_back(e->m_id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  wxPoint Pantalla(CPoint cliente) const {
    m_vista.ClientToScreen(&cliente);
    return wxPoint(cliente.x, cliente.y);
  }
  // Press at one view point, move in steps to another and release, with Shift held if asked; a
  // screenshot is taken while the button is still down when named.
  void Arrastra(CPoint desde, CPoint hasta, bool mayusculas = false, const char* captura = nullptr) {
    wxUIActionSimulator raton;
    if (mayusculas) raton.KeyDown(WXK_SHIFT);
    raton.MouseMove(Pantalla(desde));
    kv::WaitForIdle();
    std::vector<std::function<void()>> pasos;
    for (int paso = 1; paso <= 4; ++paso) {
      const CPoint p = desde + CSize((hasta.x - desde.x) * paso / 4, (hasta.y - desde.y) * paso / 4);
      pasos.push_back([this, &raton, p] { raton.MouseMove(Pantalla(p)); });
    }
    if (captura) pasos.push_back([this, captura] {
      EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath(captura)));
    });
    pasos.push_back([&raton] { raton.MouseUp(); });
    kv::test::WaitPastDoubleClick();  // before the script's timer starts
    Guion guion(std::move(pasos));
    raton.MouseDown();
    EXPECT_TRUE(kv::WaitUntil([&] { return guion.Terminado(); }));
    kv::WaitForIdle();
    if (mayusculas) raton.KeyUp(WXK_SHIFT);
    kv::WaitForIdle();
  }
  void Clic(CPoint punto, bool mayusculas = false) { Arrastra(punto, punto, mayusculas); }
  void Tecla(int tecla, int modificadores = wxMOD_NONE) {
    m_vista.SetFocus();
    wxUIActionSimulator teclado;
    teclado.MouseMove(Pantalla(CPoint(400, 300)));
    kv::WaitForIdle();
    teclado.Char(tecla, modificadores);
    kv::WaitForIdle();
  }
  std::vector<double> Vertices(int i) const { return cadtest::VerticesPlanta(*Entidad(i)); }
  // The last kept action undone gives the drawing before it back, redone the one after it.
  void DeshacerYRehacer(int i, const std::vector<double>& antes) {
    ASSERT_FALSE(m_vista.m_hechas.empty());
    const std::vector<double> despues = Vertices(i);
    ASSERT_EQ(sgUndoAction(m_vista.m_hechas.back()), 1);
    EXPECT_EQ(Vertices(i), antes);
    ASSERT_EQ(sgRedoAction(m_vista.m_hechas.back()), 1);
    EXPECT_EQ(Vertices(i), despues);
  }

  std::vector<DWORD> m_ids;
};

TEST_F(HerrSeleccionGuiTest, AWindowLeftToRightSelectsWhatLiesInsideRightToLeftWhatItCrosses) {
  // Around the straight pipe, clear of the room's walls: the bent pipe only crosses it.
  Arrastra(Dispositivo(1, 1), Dispositivo(19, 3), false, "cad_seleccion_ventana.png");
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  Clic(Dispositivo(10, 6));  // empty space clears
  EXPECT_TRUE(Seleccion().empty());
  Arrastra(Dispositivo(19, 3), Dispositivo(1, 1), false, "cad_seleccion_ventana_cruce.png");
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1], m_ids[2]}));
  Captura("cad_seleccion_ventana_cruce_hecha.png");
  // Shift on a selected entity takes it out; Shift on empty space keeps the rest.
  Clic(Dispositivo(2, 6), true);
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  Clic(Dispositivo(10, 6), true);
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  // A plain click on another entity outside the frame makes it the only one.
  Clic(Dispositivo(0, 6));
  EXPECT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[0]}));
}

TEST_F(HerrSeleccionGuiTest, TheFrameDraggedMovesTheSelectionInOneUndoableAction) {
  Clic(Dispositivo(10, 2));
  ASSERT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[1]}));
  const std::vector<double> antes = Vertices(1);
  const std::size_t hechas = m_vista.m_hechas.size();
  const CPoint desde = Dispositivo(10, 2);
  Arrastra(desde, desde + CSize(20, -10), false, "cad_seleccion_marco_arrastre.png");
  const double s = motor().m_escalaInversa;
  const std::vector<double> despues = Vertices(1);
  ASSERT_EQ(despues.size(), antes.size());
  for (std::size_t k = 0; k < antes.size(); k += 2) {
    EXPECT_NEAR(despues[k] - antes[k], 20 * s, 1e-9);
    EXPECT_NEAR(despues[k + 1] - antes[k + 1], 10 * s, 1e-9);
  }
  EXPECT_EQ(m_vista.m_hechas.size(), hechas + 1);
  DeshacerYRehacer(1, antes);
}

TEST_F(HerrSeleccionGuiTest, ACornerHandleScalesAboutTheOppositeCorner) {
  Clic(Dispositivo(2, 6));
  ASSERT_EQ(Seleccion(), (std::vector<DWORD>{m_ids[2]}));
  motor().CalculaExtensionSeleccion();
  const CRect viejo = motor().m_marco->m_rect;
  // The bottom-right handle sits outside the frame's corner.
  const CPoint agarre(viejo.right + 1, viejo.bottom + 1);
  const std::vector<double> antes = Vertices(2);
  Arrastra(agarre, agarre + CSize(40, 30), false, "cad_seleccion_marco_escala.png");
  const double sx = double(viejo.Width() + 40) / viejo.Width(), sy = double(viejo.Height() + 30) / viejo.Height();
  // The top-left corner of the frame stays: the vertex (2, 10) sits near it, (9, 10) moves along x.
  double fx, fy;
  {
    CDCEx dc(m_vista.m_hWnd);
    CPoint fijo = viejo.TopLeft();
    dc.DPtoLP(&fijo);
    motor().ConviertePuntoAMundo(fijo, fx, fy);
  }
  const std::vector<double> despues = Vertices(2);
  for (std::size_t k = 0; k < antes.size(); k += 2) {
    EXPECT_NEAR(despues[k], fx + sx * (antes[k] - fx), 1e-6);
    EXPECT_NEAR(despues[k + 1], fy + sy * (antes[k + 1] - fy), 1e-6);
  }
  DeshacerYRehacer(2, antes);
}

TEST_F(HerrSeleccionGuiTest, AFrameDragThatChangesNothingIsReportedAsCancelled) {
  Clic(Dispositivo(10, 2));
  Entidad(1)->m_flags |= kEFlagNoMover;
  const std::vector<double> antes = Vertices(1);
  const std::size_t hechas = m_vista.m_hechas.size();
  Arrastra(Dispositivo(10, 2), Dispositivo(10, 2) + CSize(20, -10));
  EXPECT_EQ(Vertices(1), antes);
  EXPECT_EQ(m_vista.m_hechas.size(), hechas);
  EXPECT_EQ(m_vista.m_abierta, 0u);
  Entidad(1)->m_flags &= ~kEFlagNoMover;
}

TEST_F(HerrSeleccionGuiTest, EscClearsTheSelectionOnlyWithThePointerTool) {
  Clic(Dispositivo(10, 2));
  ASSERT_EQ(Seleccion().size(), 1u);
  sgSeleccionaHerramienta(kHerrLinea);
  Tecla(WXK_ESCAPE);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSeleccion), 1);
  EXPECT_EQ(Seleccion().size(), 1u);
  Tecla(WXK_ESCAPE);
  EXPECT_TRUE(Seleccion().empty());
}

TEST_F(HerrSeleccionGuiTest, GTurnsASelectedSymbolAQuarterInOneUndoableAction) {
  const CLinea caja(CLinea::Rectangulo{0, 2, 4, 0}, nullptr);
  CSimbolo* simbolo = motor().AnadeSimbolo(std::make_unique<CSimbolo>(
      "Equipo", cad::PuntoMundo{0, 0, 0, 1}, 0, std::vector<const CEntidad*>{&caja}, std::vector<cad::PuntoMundo>{}));
  const tagLOGDRAWPROP props{7, 0, 7, 0};
  const double escala[2] = {1, 1};
  auto* bloque = new CBloque(simbolo, &props, {14, 6, 0, 1}, 0, escala);
  motor().AnadeEntidad(bloque, motor().BuscaCapaPorNombre("0"));
  Clic(Dispositivo(16, 6));
  ASSERT_EQ(Seleccion(), (std::vector<DWORD>{bloque->m_id}));
  const std::size_t hechas = m_vista.m_hechas.size();
  Tecla('g');
  EXPECT_NEAR(bloque->m_angulo, M_PI / 2, 1e-9);
  ASSERT_EQ(m_vista.m_hechas.size(), hechas + 1);
  ASSERT_EQ(sgUndoAction(m_vista.m_hechas.back()), 1);
  double angulo = 1;
  motor().BuscaEntidad(bloque->m_id)->DameAngulo(&angulo);
  EXPECT_NEAR(angulo, 0, 1e-9);
}

TEST_F(HerrSeleccionGuiTest, PlusAndMinusMoveEachSideOfTheViewByATenth) {
  double x1, y1, x2, y2;
  ASSERT_EQ(sgGetCurrentZoomRect(&x1, &y1, &x2, &y2), 1);
  Tecla(WXK_NUMPAD_ADD);
  double a1, b1, a2, b2;
  ASSERT_EQ(sgGetCurrentZoomRect(&a1, &b1, &a2, &b2), 1);
  // Within a few pixels: the view keeps whole pixels and its aspect.
  const double pixeles = 6 * motor().m_escalaInversa;
  EXPECT_NEAR(a2 - a1, 0.8 * (x2 - x1), pixeles);
  EXPECT_NEAR((a1 + a2) / 2, (x1 + x2) / 2, pixeles);
  Tecla(WXK_NUMPAD_SUBTRACT);
  ASSERT_EQ(sgGetCurrentZoomRect(&a1, &b1, &a2, &b2), 1);
  // Out by the same fraction of the smaller window.
  EXPECT_NEAR(a2 - a1, 0.8 * 1.2 * (x2 - x1), pixeles);
}

TEST_F(HerrSeleccionGuiTest, AHostThatRefusesThePointerToolIsNotAskedAgainAndAgain) {
  int inicios = 0;
  m_vista.m_veto = true;
  m_vista.m_alIniciar = [&] { ++inicios; };
  sgSeleccionaHerramienta(kHerrLinea);
  // The line tool is refused, then the pointer tool once; it stays current regardless.
  EXPECT_EQ(inicios, 2);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSeleccion), 1);
  m_vista.m_veto = false;
  m_vista.m_alIniciar = nullptr;
}

}  // namespace
