#pragma once
// The host's view over the room with two pipes for the editing and measuring tools: clicks sent as
// the view's window gets them, the prompts and the measure results kept by recording windows, the
// engine's message boxes answered and kept.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"
#include "OstrelaCAD/tests/TestHost.h"
#include "OstrelaCAD/tests/gui/VistaHostFixture.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {

class HerrEdicionFixture : public VistaHostFixture {
 protected:
  explicit HerrEdicionFixture(const char* titulo) : VistaHostFixture(titulo) {}
  static CString Texto(CWnd& dialogo, int id) {
    CString texto;
    dialogo.GetDlgItemText(id, texto);
    return texto;
  }
  void SetUp() override {
    VistaHostFixture::SetUp();
    if (HasFatalFailure()) return;
    sgOnInitialUpdate(m_vista.m_hWnd);
    m_marcoAnterior = motor().m_hWndFrame;
    motor().m_hWndFrame = m_estado.GetSafeHwnd();
    SalaConDosTuberias();
    kv::WaitForIdle();  // the view sized first: the zoom fits its client area
    sgZoom(1);
    // Clicks land on whole units: the grid snap with a unit step, no automatic object snap.
    motor().m_tiposRefEntAutomatica = 0;
    motor().m_refEntActual = kRefNinguna;
    motor().m_espaciadoRejilla[0] = motor().m_espaciadoRejilla[1] = 1;
    sgModificaGFlag(cad::kGFlagGridSnap, 1);
    kv::WaitForIdle();
    for (DWORD id = sgDamePrimeraEntidadCapa(Capa()->m_id); id; id = sgDameSiguienteEntidadCapa(Capa()->m_id, id))
      m_ids.push_back(id);
  }
  void TearDown() override {
    sgModificaGFlag(cad::kGFlagGridSnap, 0);
    motor().m_hWndFrame = m_marcoAnterior;
    VistaHostFixture::TearDown();
  }

  static CDatosGraficos& motor() { return *cad::g_motor; }
  static CCapa* Capa() { return motor().BuscaCapaPorNombre("0"); }
  CEntidad* Entidad(int i) const { return motor().BuscaEntidad(m_ids[i]); }

  // A move to a world point and a click there.
  void Clic(double x, double y, UINT flags = 0) {
    const CPoint p = Dispositivo(x, y);
    Envia(WM_MOUSEMOVE, flags, p);
    Envia(WM_LBUTTONDOWN, flags | MK_LBUTTON, p);
    Envia(WM_LBUTTONUP, flags, p);
  }
  void Mueve(double x, double y, UINT flags = 0) { Envia(WM_MOUSEMOVE, flags, Dispositivo(x, y)); }
  void Caracter(UINT caracter) { ::SendMessage(m_vista.m_hWnd, WM_CHAR, WPARAM(caracter), 0); }
  // The frame as it is on the screen now, without a repaint (marks painted on the view only).
  void CapturaSinRepintar(const char* nombre) {
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(m_marco.m_hWnd, kv::test::ScreenshotPath(nombre)));
  }
  // The last status prompt the frame was given.
  UINT UltimoMensaje() const {
    const std::vector<Recibido> avisos = m_estado.De(cad::kMsgStatusPrompt);
    return avisos.empty() ? 0 : UINT(avisos.back().wParam);
  }
  std::vector<double> Vertices(const CEntidad* e) const { return VerticesPlanta(*e); }
  // Every entity of layer "0" as its vertices, in layer order.
  std::vector<std::vector<double>> Dibujo() const {
    std::vector<std::vector<double>> dibujo;
    for (DWORD id = sgDamePrimeraEntidadCapa(Capa()->m_id); id; id = sgDameSiguienteEntidadCapa(Capa()->m_id, id))
      dibujo.push_back(Vertices(motor().BuscaEntidad(id)));
    return dibujo;
  }
  std::vector<DWORD> Seleccion() const {
    std::vector<DWORD> ids;
    for (const CEntidad* e : motor().m_seleccion) ids.push_back(e->m_id);
    return ids;
  }
  // The last kept action undone gives the drawing before it back.
  void Deshace(const std::vector<std::vector<double>>& antes) {
    ASSERT_FALSE(m_vista.m_hechas.empty());
    ASSERT_EQ(sgUndoAction(m_vista.m_hechas.back()), 1);
    EXPECT_EQ(Dibujo(), antes);
  }
  // Undone, the drawing before it; redone, the drawing after it.
  void DeshaceYRehace(const std::vector<std::vector<double>>& antes) {
    const auto despues = Dibujo();
    Deshace(antes);
    ASSERT_EQ(sgRedoAction(m_vista.m_hechas.back()), 1);
    EXPECT_EQ(Dibujo(), despues);
  }

  kv::ModuleScope m_modulo{cad::CadModule()};
  CTestHost m_estado;  // the host frame: prompts and the owner of message boxes
  CTestHost m_medida;  // the measure window
  MensajesCapturados m_cajas;
  HWND m_marcoAnterior = nullptr;
  std::vector<DWORD> m_ids;  // the room, the straight pipe, the bent pipe
};

}  // namespace cadtest
