// The layer manager with real widgets: its tool bar, its list with the layer pictures, after a
// few edits; screenshots for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/LayerManagerDialog.h"
#include "Platform/Core/Registry.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

TEST(GuiCapasTest, LayerManager) {
  kv::Registry::DeleteKey(kv::Hive::CurrentUser, "Software\\Ostrela\\OstrelaCAD");
  CadApp().ExitInstance();
  CadApp().InitInstance();
  kv::ModuleScope modulo(cad::CadModule());
  CDatosGraficos& motor = *cad::g_motor;
  sgOnNewDocument();
  CCapa* red = motor.NuevaCapa("Red de aire", kCFlagCalculo);
  motor.AnadeEntidad(new CLinea(0, 0, 1, 1), red);
  motor.NuevaCapa("Cotas", kCFlagOculta);
  const tagLOGDRAWPROP rojo{1, 2, 14, 1};
  motor.NuevaCapa("Resultados", kCFlagProtegida | kCFlagBloqueada, &rojo);
  int vistas = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    ++vistas;
    auto& d = static_cast<CLayerManagerDialog&>(dialogo);
    kv::ProcessEvents(150);
    EXPECT_EQ(d.m_barra.GetCount(), 18);
    EXPECT_EQ(d.m_barra.GetButtonTip(0), "Nueva");
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-gestion-capas.png")));
    d.m_lista.SetItemState(0, 0, LVIS_SELECTED);
    d.m_lista.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);  // "Cotas"
    d.CambiarBit(kCFlagOculta, kCFlagVisibilidadFija, 0);
    d.CambiarBit(kCFlagBloqueada, kCFlagBloqueoFijo, 1);
    kv::ProcessEvents(150);
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-gestion-capas-editada.png")));
    d.OnOK();
  });
  EXPECT_EQ(motor.GestionarCapas(), 1);
  EXPECT_EQ(vistas, 1);
  CCapa* cotas = motor.BuscaCapaPorNombre("Cotas");
  ASSERT_NE(cotas, nullptr);
  EXPECT_EQ(cotas->m_flags & (kCFlagOculta | kCFlagBloqueada), kCFlagBloqueada);
}

}  // namespace
