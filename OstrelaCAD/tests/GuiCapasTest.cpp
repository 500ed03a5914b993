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
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// Pixels of a cell of the list that are not the window's white: a picture drawn in it.
int PixelsDrawnIn(const std::string& captura, const CLayerManagerDialog& dialogo, int fila, int columna) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const wxImage imagen(wxString::FromUTF8(captura), wxBITMAP_TYPE_PNG);
  CRect celda;
  if (!imagen.IsOk() || !dialogo.m_lista.GetSubItemRect(fila, columna, LVIR_BOUNDS, celda)) return -1;
  const wxWindow* ventana = dialogo.GetWidget();
  const wxPoint origen = dialogo.m_lista.GetWidget()->GetScreenPosition() - ventana->GetClientAreaOrigin() -
                         ventana->GetScreenPosition();
  int dibujados = 0;
  for (int y = celda.top + 2; y < celda.bottom - 2; ++y)
    for (int x = celda.left + 2; x < celda.right - 2; ++x)
      if (imagen.GetRed(origen.x + x, origen.y + y) < 200) ++dibujados;
  return dibujados;
}

// A double click in the middle of a cell, as the mouse gives it to the list's rows.
void DobleClic(CListCtrl& lista, int fila, int columna) {
  CRect celda;
  ASSERT_TRUE(lista.GetSubItemRect(fila, columna, LVIR_BOUNDS, celda));
  wxWindow* filas = dynamic_cast<wxListCtrl*>(lista.GetWidget())->GetTargetWindow();
  const wxPoint punto = wxPoint(celda.CenterPoint().x, celda.CenterPoint().y) - filas->GetPosition();
  for (wxEventType tipo : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK}) {
    wxMouseEvent evento(tipo);
    evento.SetPosition(punto);
    evento.SetEventObject(filas);
    filas->ProcessWindowEvent(evento);
  }
  kv::WaitForIdle();
}

void PulsaTecla(CListCtrl& lista, int codigo) {
  wxKeyEvent tecla(wxEVT_KEY_DOWN);
  tecla.m_keyCode = codigo;
  dynamic_cast<wxListCtrl*>(lista.GetWidget())->GetTargetWindow()->ProcessWindowEvent(tecla);
  kv::WaitForIdle();
}

// A freshly loaded library with empty settings on a new drawing, in the library's module.
class GuiCapasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::Registry::DeleteKey(kv::Hive::CurrentUser, "Software\\Ostrela\\OstrelaCAD");
    CadApp().ExitInstance();
    CadApp().InitInstance();
    sgOnNewDocument();
  }
  kv::ModuleScope m_modulo{cad::CadModule()};
};

TEST_F(GuiCapasTest, LayerManager) {
  CDatosGraficos& motor = *cad::g_motor;
  CCapa* red = motor.NuevaCapa("Red de aire", kCFlagCalculo);
  motor.AnadeEntidad(new CLinea(0, 0, 1, 1), red);
  motor.NuevaCapa("Cotas", kCFlagOculta);
  const tagLOGDRAWPROP rojo{1, 2, 14, 1};
  motor.NuevaCapa("Resultados", kCFlagProtegida | kCFlagBloqueada, &rojo);
  int vistas = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    ++vistas;
    auto& d = static_cast<CLayerManagerDialog&>(dialogo);
    kv::WaitForIdle();
    EXPECT_EQ(d.m_barra.GetCount(), 18);
    EXPECT_EQ(d.m_barra.GetButtonTip(0), "Nueva");
    const std::string captura = ScreenshotPath("cad-gestion-capas.png");
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, captura));
    // Rows sorted by name: "0", "Cotas" (hidden), "Red de aire", "Resultados" (locked, filled).
    EXPECT_GT(PixelsDrawnIn(captura, d, 0, 1), 20);   // current
    EXPECT_GT(PixelsDrawnIn(captura, d, 0, 2), 20);   // visible
    EXPECT_EQ(PixelsDrawnIn(captura, d, 1, 2), 0);    // hidden: no glasses
    EXPECT_GT(PixelsDrawnIn(captura, d, 3, 3), 20);   // locked
    EXPECT_EQ(PixelsDrawnIn(captura, d, 2, 3), 0);
    EXPECT_GT(PixelsDrawnIn(captura, d, 2, 4), 20);   // calculation
    EXPECT_GT(PixelsDrawnIn(captura, d, 2, 5), 20);   // the pen
    EXPECT_EQ(PixelsDrawnIn(captura, d, 2, 6), 0);    // no fill
    EXPECT_GT(PixelsDrawnIn(captura, d, 3, 6), 200);  // a solid fill
    // Only the protected layer "0" selected: the idle kick greys "Eliminar" out.
    auto* botones = dynamic_cast<wxToolBar*>(d.m_barra.GetWidget());
    ASSERT_NE(botones, nullptr);
    d.SendMessage(WM_KICKIDLE, 0, 0);
    EXPECT_FALSE(botones->GetToolEnabled(ID_CAPA_ELIMINAR));
    EXPECT_TRUE(botones->GetToolEnabled(ID_CAPA_NUEVA));
    EXPECT_TRUE(botones->GetToolState(ID_CAPA_ACTUAL));  // the current layer: radio mark
    d.m_lista.SetItemState(0, 0, LVIS_SELECTED);
    d.m_lista.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);  // "Cotas"
    d.CambiarBit(kCFlagOculta, kCFlagVisibilidadFija, 0);
    d.CambiarBit(kCFlagBloqueada, kCFlagBloqueoFijo, 1);
    d.SendMessage(WM_KICKIDLE, 0, 0);
    EXPECT_TRUE(botones->GetToolEnabled(ID_CAPA_ELIMINAR));
    EXPECT_TRUE(botones->GetToolState(ID_CAPA_BLOQUEAR));
    EXPECT_FALSE(botones->GetToolState(ID_CAPA_DESBLOQUEAR));
    EXPECT_FALSE(botones->GetToolState(ID_CAPA_ACTUAL));
    kv::WaitForIdle();
    const std::string editada = ScreenshotPath("cad-gestion-capas-editada.png");
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, editada));
    EXPECT_GT(PixelsDrawnIn(editada, d, 1, 2), 20);  // "Cotas" shown again
    EXPECT_GT(PixelsDrawnIn(editada, d, 1, 3), 20);  // and locked

    // A double click in the lock column of the selected row takes the lock away again.
    DobleClic(d.m_lista, 1, 3);
    EXPECT_EQ(d.CapaDeFila(1)->m_flags & kCFlagBloqueada, 0u);
    DobleClic(d.m_lista, 1, 3);
    EXPECT_EQ(d.CapaDeFila(1)->m_flags & kCFlagBloqueada, kCFlagBloqueada);

    // Keys: Insert creates a layer and edits its name, Delete removes it, F2 renames.
    auto* lista = dynamic_cast<wxListCtrl*>(d.m_lista.GetWidget());
    PulsaTecla(d.m_lista, WXK_INSERT);
    ASSERT_EQ(d.m_lista.GetItemCount(), 5);
    EXPECT_NE(lista->GetEditControl(), nullptr);
    lista->EndEditLabel(true);
    kv::WaitForIdle();
    const int nueva = d.m_lista.GetNextItem(-1, LVNI_SELECTED);
    ASSERT_GE(nueva, 0);
    EXPECT_EQ(d.CapaDeFila(nueva)->m_nombre, "Nueva 0");
    PulsaTecla(d.m_lista, WXK_DELETE);
    EXPECT_EQ(d.m_lista.GetItemCount(), 4);
    EXPECT_FALSE(d.m_existenteBorrada);
    d.m_lista.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);  // "Red de aire"
    PulsaTecla(d.m_lista, WXK_F2);
    EXPECT_NE(lista->GetEditControl(), nullptr);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-gestion-capas-nombre.png")));
    lista->EndEditLabel(true);
    kv::WaitForIdle();
    d.OnOK();
  });
  EXPECT_EQ(motor.GestionarCapas(), 1);
  EXPECT_EQ(vistas, 1);
  CCapa* cotas = motor.BuscaCapaPorNombre("Cotas");
  ASSERT_NE(cotas, nullptr);
  EXPECT_EQ(cotas->m_flags & (kCFlagOculta | kCFlagBloqueada), kCFlagBloqueada);
}

TEST_F(GuiCapasTest, TwoLayersShareOnlyWhatTheyHaveInCommon) {
  CDatosGraficos& motor = *cad::g_motor;
  const tagLOGDRAWPROP rojo{1, 0, 7, 0}, amarillo{2, 0, 7, 0};
  CCapa* a = motor.NuevaCapa("A", 0, &rojo);
  CCapa* b = motor.NuevaCapa("B", kCFlagOculta, &amarillo);
  int vistas = 0;
  ModalHookScope hook([&](CWnd& dialogo) {
    kv::WaitForIdle();
    if (++vistas == 2) {  // the draw properties of "A" and "B"
      auto& propiedades = static_cast<CLayerDrawPropertiesDialog&>(dialogo);
      EXPECT_EQ(propiedades.m_botones.colorPluma.m_nValor, -1);
      EXPECT_EQ(propiedades.m_botones.estiloPluma.m_nValor, 0);
      EXPECT_EQ(propiedades.m_botones.colorRelleno.m_nValor, 7);
      EXPECT_TRUE(kv::CaptureWindow(dialogo.m_hWnd, ScreenshotPath("cad-propiedades-capas.png")));
      propiedades.OnOK();
      return;
    }
    auto& d = static_cast<CLayerManagerDialog&>(dialogo);
    auto* botones = dynamic_cast<wxToolBar*>(d.m_barra.GetWidget());
    ASSERT_NE(botones, nullptr);
    d.m_lista.SetItemState(0, 0, LVIS_SELECTED);
    d.m_lista.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);  // "A"
    d.m_lista.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);  // "B", hidden
    d.SendMessage(WM_KICKIDLE, 0, 0);
    EXPECT_FALSE(botones->GetToolState(ID_CAPA_VISIBLE));
    EXPECT_FALSE(botones->GetToolState(ID_CAPA_OCULTAR));
    DobleClic(d.m_lista, 1, 2);  // mixed: both shown
    EXPECT_EQ(d.EstadoBit(kCFlagOculta), 0);
    DobleClic(d.m_lista, 1, 2);  // all shown: both hidden
    EXPECT_EQ(d.EstadoBit(kCFlagOculta), 1);
    DobleClic(d.m_lista, 1, 5);  // the pen column opens the draw properties
    EXPECT_EQ(vistas, 2);
    d.OnOK();
  });
  EXPECT_EQ(motor.GestionarCapas(), 1);
  EXPECT_EQ(a->m_props.colorLinea, 1);
  EXPECT_EQ(b->m_props.colorLinea, 2);
  EXPECT_TRUE(a->m_flags & kCFlagOculta);
}

}  // namespace
