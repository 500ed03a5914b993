#pragma once
// Each test starts with a freshly loaded library: empty settings, a new bound engine, and a host
// frame and view window that record what the engine sends them.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/tests/TestHost.h"
#include "Platform/Core/Registry.h"

namespace cadtest {

inline void BorraPerfil() { kv::Registry::DeleteKey(kv::Hive::CurrentUser, "Software\\Ostrela\\OstrelaCAD"); }

// Unloads and loads the library again, as a new run of the host would.
inline CDatosGraficos& RecargaLibreria() {
  CadApp().ExitInstance();
  CadApp().InitInstance();
  return *cad::g_motor;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BorraPerfil();
    motor = &RecargaLibreria();
    // Every drawing a host makes or loads has its standard dimension style.
    motor->m_estilosAcotacion.pEstiloActual = motor->m_estilosAcotacion.NuevoEstiloEstandar();
    frame = std::make_unique<CTestHost>();
    view = std::make_unique<CTestHost>();
    sgOnCreateMainFrame(frame->GetSafeHwnd());
    motor->m_hWndVista = view->GetSafeHwnd();
    frame->Limpia();
    view->Limpia();
    CadApp().m_idleRuns = 0;
  }

  void TearDown() override {
    CadApp().ExitInstance();  // the engine's windows go before the host's
    view.reset();
    frame.reset();
    CadApp().InitInstance();
  }

  // The selection made of exactly these entities, in this order.
  static void Selecciona(std::initializer_list<DWORD> ids) {
    sgAnularSeleccion();
    for (DWORD id : ids) sgSeleccionaEntidad(id, 0, 0);
  }

  CDatosGraficos* motor = nullptr;
  std::unique_ptr<CTestHost> frame;
  std::unique_ptr<CTestHost> view;
};

// An engine whose pick tolerance is 0.3 drawing units and whose grip tolerance is 0.1.
class ToleranceEngineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    motor->m_aperturaSeleccion = 3;
    motor->m_escalaInversa = 0.1;
    motor->m_toleranciaMundo = 0.1;
  }
};

}  // namespace cadtest
