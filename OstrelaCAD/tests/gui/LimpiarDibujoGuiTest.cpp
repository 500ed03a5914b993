// The clean-drawing dialog's loop under a display: it waits in the UI loop (the process stays
// nearly idle while the dialog is open) and a quit request ends it and reaches the host's loop.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "OstrelaCAD/Engine/DialogoLimpiarDibujo.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/Window.h"

namespace {

// Each run swaps the real dialog window for a test one through a factory, then lets a single timer
// decide how the dialog ends. The timer either marks the window finished, which the dialog learns
// through LeeTerminado, or posts a quit request, depending on g_pideSalir. That flag must be set
// before sgLimpiarDibujo is called, since the call returns only once the dialog is over.
constexpr UINT kEspera = 2000;  // milliseconds the dialog stays open
bool g_pideSalir = false;       // the window asks the program to quit instead of closing

class CVentanaLimpiar : public CWnd {
 public:
  bool terminado = false;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER) {
      KillTimer(1);
      // On this path terminado stays false, so the quit request alone can end the dialog.
      if (g_pideSalir) PostQuitMessage(0);
      else terminado = true;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class VentanaPrueba : public cad::VentanaLimpiarDibujo {
 public:
  bool Crear() override {
    if (!m_ventana.CreateEx(0, "LimpiarDibujo", "Limpiar Dibujo", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 200),
                            nullptr, 0))
      return false;
    m_ventana.SetTimer(1, kEspera);
    return true;
  }
  // Reading consumes the flag: one finish is reported once, and the next call returns false.
  bool LeeTerminado() override {
    const bool terminado = m_ventana.terminado;
    m_ventana.terminado = false;
    return terminado;
  }
  void Destruir() override { m_ventana.DestroyWindow(); }

 private:
  CVentanaLimpiar m_ventana;
};

std::unique_ptr<cad::VentanaLimpiarDibujo> Fabrica(CDatosGraficos&) { return std::make_unique<VentanaPrueba>(); }

class GuiLimpiarDibujo : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cad::g_motor) CadApp().InitInstance();
    m_anterior = cad::AsignaDialogoLimpiarDibujo(Fabrica);
  }
  void TearDown() override {
    cad::AsignaDialogoLimpiarDibujo(m_anterior);
    // The quit request and the flag outlive a test, so both are cleared here; a request left
    // pending would end the next dialog early.
    kv::ClearQuitRequest();
    g_pideSalir = false;
  }
  cad::FabricaLimpiarDibujo m_anterior = nullptr;
};

TEST_F(GuiLimpiarDibujo, TheOpenDialogLeavesTheProcessIdle) {
  const std::clock_t cpu = std::clock();
  const auto inicio = std::chrono::steady_clock::now();
  sgLimpiarDibujo();
  const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  const double proceso = double(std::clock() - cpu) / CLOCKS_PER_SEC;
  EXPECT_GE(pared, kEspera / 1000.0 - 0.05);
  // Five percent of a 2 s wait allows about 0.1 s of processor time, which a loop that polled
  // without sleeping would far exceed.
  EXPECT_LT(proceso, 0.05 * pared) << proceso << " s of processor in " << pared << " s";
  EXPECT_FALSE(kv::QuitRequested());
}

TEST_F(GuiLimpiarDibujo, AQuitRequestClosesItAndReachesTheOuterLoop) {
  g_pideSalir = true;
  sgLimpiarDibujo();
  // Starts at -1 so that the 0 checked below can only come from the posted request.
  int codigo = -1;
  EXPECT_TRUE(kv::QuitRequested(&codigo));
  EXPECT_EQ(codigo, 0);
  EXPECT_EQ(kv::RunMessageLoop(), 0) << "the host's loop ends at once";
}

}  // namespace
