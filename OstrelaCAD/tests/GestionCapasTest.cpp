// The layer manager on copies of the layers: new names, deleting (never protected layers, a
// question before existing ones go), renaming, the current mark, flag columns, common draw
// properties, and what the engine applies after OK and forgets after Cancel.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/LayerManagerDialog.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

// Drives the layer manager without a user: each test passes Gestiona a lambda that plays the user
// on the open dialog, while a hook answers the message boxes and gathers their texts in preguntas.
// SetUp leaves a drawing of three layers, which the list sorts as "0" in row 0, the protected
// "Fija" in row 1 and "Tuberías", with one line in it, in row 2. The lambda edits copies and ends
// with OnOK or OnCancel; the checks after Gestiona read the engine's real layers and the messages
// the view has counted since the last Limpia.
class GestionCapas : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
    tuberias = motor->NuevaCapa("Tuberías", kCFlagCalculo);
    motor->AnadeEntidad(new CLinea(0, 0, 1, 1), tuberias);
    protegida = motor->NuevaCapa("Fija", kCFlagProtegida | kCFlagNombreFijo);
    // Drops the messages sent while the layers were set up, so a test counts just what its own
    // steps cause.
    view->Limpia();
  }

  // Runs the manager with body on it; the boxes it asks are answered with respuesta.
  int Gestiona(const std::function<void(CLayerManagerDialog&)>& body, int respuesta = IDYES) {
    preguntas.clear();
    auto anterior = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& r) {
      preguntas.push_back(r.text);
      return respuesta;
    });
    // The cast is unchecked and holds because the manager is the dialog this call opens. A failed
    // ASSERT inside body leaves just the lambda, so the earlier message box hook is still put back
    // below.
    ModalHookScope hook([&](CWnd& dialogo) { body(static_cast<CLayerManagerDialog&>(dialogo)); });
    const int resultado = motor->GestionarCapas();
    kv::SetMessageBoxHook(anterior);
    return resultado;
  }

  // Makes the selection exactly the named layers: each row is set or cleared, so nothing chosen
  // earlier survives. With the three starting layers, {"Fija"} leaves row 1 selected and clears 0
  // and 2. A name no row has is ignored.
  static void Selecciona(CLayerManagerDialog& d, std::initializer_list<const char*> nombres) {
    for (int fila = 0; fila < d.m_lista.GetItemCount(); ++fila) {
      bool elegida = false;
      for (const char* n : nombres) elegida |= d.CapaDeFila(fila)->m_nombre == n;
      d.m_lista.SetItemState(fila, elegida ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
  }

  kv::ModuleScope m_modulo{cad::CadModule()};
  // Owned by the engine, not the fixture. Once a test deletes the layer through the manager this
  // pointer must not be followed.
  CCapa* tuberias = nullptr;
  CCapa* protegida = nullptr;
  std::vector<CString> preguntas;
};

TEST_F(GestionCapas, RowsAreSortedByNameAndShowEachLayer) {
  Gestiona([&](CLayerManagerDialog& d) {
    ASSERT_EQ(d.m_lista.GetItemCount(), 3);
    EXPECT_EQ(d.m_lista.GetItemText(0, 0), "0");
    EXPECT_EQ(d.m_lista.GetItemText(1, 0), "Fija");
    EXPECT_EQ(d.m_lista.GetItemText(2, 0), "Tuberías");
    EXPECT_EQ(d.m_lista.GetItemText(2, 4), "1");  // calculation
    EXPECT_EQ(d.m_lista.GetItemImage(2), 1);      // with entities
    EXPECT_EQ(d.m_lista.GetItemImage(1), 2);      // protected, empty
    EXPECT_EQ(d.FilasSeleccionadas(), std::vector<int>{0});
    d.OnCancel();
  });
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationStarts), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1);
}

TEST_F(GestionCapas, NewLayersTakeTheFirstFreeNameAndBecomeLayersOnOk) {
  motor->NuevaCapa("Nueva 0", 0);
  motor->NuevaCapa("Nueva 1", 0);
  view->Limpia();
  EXPECT_EQ(Gestiona([&](CLayerManagerDialog& d) {
              d.NuevaCapa();
              d.NuevaCapa();
              // Three starting layers, two made above and two new rows. With 0 and 1 taken, the
              // calls give "Nueva 2" and then "Nueva 3".
              EXPECT_EQ(d.m_lista.GetItemCount(), 7);
              const auto sel = d.FilasSeleccionadas();
              ASSERT_EQ(sel.size(), 1u);
              EXPECT_EQ(d.CapaDeFila(sel[0])->m_nombre, "Nueva 3");
              // The rename happens on the copy before OK, so "Nueva 3" never reaches the drawing
              // while "Nueva 2" does.
              EXPECT_TRUE(d.AplicarNombre(sel[0], "Válvulas"));
              d.OnOK();
            }),
            1);
  EXPECT_TRUE(preguntas.empty());  // only new layers: no question
  ASSERT_NE(motor->BuscaCapaPorNombre("Nueva 2"), nullptr);
  CCapa* valvulas = motor->BuscaCapaPorNombre("Válvulas");
  ASSERT_NE(valvulas, nullptr);
  EXPECT_EQ(valvulas->m_props, (tagLOGDRAWPROP{7, 0, 7, 0}));
  EXPECT_EQ(view->Cuenta(cad::kMsgLayerCreated), 2);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationDone), 1);
}

TEST_F(GestionCapas, DeletingAsksForExistingLayersAndNeverDeletesProtectedOnes) {
  // The id is kept because the lookup must still work after the second run removes the layer, when
  // tuberias can no longer be read.
  const DWORD idTuberias = tuberias->m_id;
  // Answering No keeps the dialog open; the test closes it with Cancel.
  EXPECT_EQ(Gestiona(
                [&](CLayerManagerDialog& d) {
                  Selecciona(d, {"Fija"});
                  d.EliminarCapas();
                  EXPECT_EQ(d.m_lista.GetItemCount(), 3);  // protected
                  Selecciona(d, {"Tuberías"});
                  d.EliminarCapas();
                  EXPECT_EQ(d.m_lista.GetItemCount(), 2);
                  // The row already went without a question; the box comes here, at OK, and No
                  // stops the closing.
                  d.OnOK();
                  EXPECT_TRUE(IsWindow(d.m_hWnd));
                  d.OnCancel();
                },
                IDNO),
            0);
  EXPECT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(motor->BuscarCapa(idTuberias), tuberias);

  EXPECT_EQ(Gestiona([&](CLayerManagerDialog& d) {
              Selecciona(d, {"Tuberías"});
              d.EliminarCapas();
              d.OnOK();
            }),
            1);
  EXPECT_EQ(motor->BuscarCapa(idTuberias), nullptr);
  // Covers both runs, as nothing clears the view between them: the cancelled one sent no deletion.
  EXPECT_EQ(view->Cuenta(cad::kMsgLayerDeleted), 1);
}

TEST_F(GestionCapas, RenamingToATakenNameKeepsTheOldOne) {
  Gestiona([&](CLayerManagerDialog& d) {
    EXPECT_FALSE(d.AplicarNombre(2, "0"));
    EXPECT_EQ(d.CapaDeFila(2)->m_nombre, "Tuberías");
    EXPECT_FALSE(d.AplicarNombre(1, "Otra"));  // name fixed
    EXPECT_FALSE(d.AplicarNombre(2, ""));
    d.OnCancel();
  });
  // Three refusals but one box: the fixed name and the empty name are turned down in silence.
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(preguntas[0], "Ya existe una capa con nombre '0'. Debe elegir un nombre diferente.");
}

TEST_F(GestionCapas, CurrentLayerFlagsAndDrawPropertiesApplyOnOk) {
  tuberias->m_props.colorLinea = 1;
  protegida->m_props.colorLinea = 2;
  Gestiona([&](CLayerManagerDialog& d) {
    Selecciona(d, {"Tuberías"});
    d.HacerActual();
    EXPECT_EQ(d.m_lista.GetItemText(2, 1), "1");
    EXPECT_EQ(d.m_lista.GetItemText(0, 1), "0");
    Selecciona(d, {"Tuberías", "Fija"});
    EXPECT_EQ(d.EstadoBit(kCFlagOculta), 0);
    d.DobleClicEnColumna(2);  // all visible: hidden
    EXPECT_EQ(d.EstadoBit(kCFlagOculta), 1);
    d.DobleClicEnColumna(2);
    EXPECT_EQ(d.EstadoBit(kCFlagOculta), 0);
    // Tuberías starts with the flag and Fija without it, so a mixed selection is switched on
    // rather than flipped row by row, which would just swap them.
    d.DobleClicEnColumna(4);  // mixed calculation: all take it
    EXPECT_EQ(d.EstadoBit(kCFlagCalculo), 1);
    const tagLOGDRAWPROP comunes = d.PropiedadesComunes();
    EXPECT_EQ(comunes.colorLinea, -1);  // 1 and 2 differ
    EXPECT_EQ(comunes.estiloLinea, 0);
    // A field of -1 means leave as is. Just the second value is written, so {1, 0, 7, 0} becomes
    // {1, 3, 7, 0} and the other layer keeps its colour 2.
    d.AplicarPropiedades(tagLOGDRAWPROP{-1, 3, -1, -1});
    d.OnOK();
  });
  EXPECT_EQ(motor->m_capaActual, tuberias);
  EXPECT_EQ(tuberias->m_props, (tagLOGDRAWPROP{1, 3, 7, 0}));
  EXPECT_EQ(protegida->m_props, (tagLOGDRAWPROP{2, 3, 7, 0}));
  EXPECT_TRUE(protegida->m_flags & kCFlagCalculo);
  // The third layer is "0", outside the selection: it changed by losing the current mark.
  EXPECT_EQ(view->Cuenta(cad::kMsgLayerChanged), 3);
}

TEST_F(GestionCapas, ContextMenuOffersTheCommandsInTheirState) {
  UINT eliminar = 0;
  // Stands in for the user's choice: the id returned is taken as the command picked. The menu
  // state is copied out here, while the menu exists, for the check after the run.
  auto anterior = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) -> UINT {
    EXPECT_EQ(menu.GetMenuItemCount(), 18);
    eliminar = menu.GetMenuState(ID_CAPA_ELIMINAR, MF_BYCOMMAND);
    return ID_CAPA_OCULTAR;
  });
  Gestiona([&](CLayerManagerDialog& d) {
    Selecciona(d, {"Fija"});
    d.SendMessage(WM_CONTEXTMENU, WPARAM(d.m_lista.m_hWnd), MAKELPARAM(10, 10));
    EXPECT_EQ(d.EstadoBit(kCFlagOculta), 1);  // the command chosen ran
    d.OnOK();
  });
  kv::SetPopupMenuHook(anterior);
  EXPECT_TRUE(eliminar & MF_GRAYED);  // a protected layer only
  EXPECT_TRUE(protegida->m_flags & kCFlagOculta);
}

TEST_F(GestionCapas, InsertAndDeleteKeysActOnTheList) {
  EXPECT_EQ(Gestiona([&](CLayerManagerDialog& d) {
              // Sends the key as the list's own notification to its parent, so the dialog's
              // handler runs without real keyboard input. hdr is the first member of NMLVKEYDOWN,
              // which lets the handler get back from it to wVKey.
              auto pulsa = [&](UINT tecla) {
                NMLVKEYDOWN aviso{};
                aviso.hdr.code = LVN_KEYDOWN;
                aviso.wVKey = WORD(tecla);
                kv::NotifyParent(d.m_lista.m_hWnd, aviso.hdr);
              };
              pulsa(VK_INSERT);
              ASSERT_EQ(d.m_lista.GetItemCount(), 4);
              EXPECT_EQ(d.CapaDeFila(d.FilasSeleccionadas().at(0))->m_nombre, "Nueva 0");
              pulsa(VK_DELETE);
              EXPECT_EQ(d.m_lista.GetItemCount(), 3);
              pulsa('A');  // other keys do nothing
              EXPECT_EQ(d.m_lista.GetItemCount(), 3);
              d.OnOK();
            }),
            1);
  EXPECT_TRUE(preguntas.empty());  // the layer deleted was new
  EXPECT_EQ(motor->m_capas.size(), 3u);
}

// Counts the pixels of a cell that are not white.
int PixelesEnCelda(CImageDC& dc, CListCtrl& lista, int fila, int columna) {
  CRect celda;
  // The -1 makes a missing cell fail both kinds of check, above zero and equal to zero, instead of
  // passing for an empty one.
  if (!lista.GetSubItemRect(fila, columna, LVIR_BOUNDS, celda)) return -1;
  int pintados = 0;
  // Skips one pixel on each side, so a line drawn on the cell's edge is not taken for content. A
  // cell of 60 by 18 has 58 by 16 pixels read.
  for (int y = celda.top + 1; y < celda.bottom - 1; ++y)
    for (int x = celda.left + 1; x < celda.right - 1; ++x)
      if (dc.GetPixel(x, y) != RGB(255, 255, 255)) ++pintados;
  return pintados;
}

TEST_F(GestionCapas, RowsAreDrawnWithTheLayersPicturesPenAndFill) {
  const tagLOGDRAWPROP rayado{1, 0, 3, 1};
  motor->NuevaCapa("Zonas", kCFlagOculta | kCFlagBloqueada, &rayado);
  Gestiona([&](CLayerManagerDialog& d) {
    CRect cliente;
    d.m_lista.GetClientRect(&cliente);
    CImageDC dc(cliente.Width(), cliente.Height());
    dc.FillSolidRect(&cliente, RGB(255, 255, 255));
    for (int fila = 0; fila < d.m_lista.GetItemCount(); ++fila) {
      // Zeroed, so itemState asks for no selected look even for the row the list has selected.
      DRAWITEMSTRUCT item{};
      item.CtlType = ODT_LISTVIEW;
      item.CtlID = cad::IDC_LISTA_CAPAS;
      item.itemID = UINT(fila);
      item.itemAction = ODA_DRAWENTIRE;
      item.hwndItem = d.m_lista.m_hWnd;
      item.hDC = dc.GetSafeHdc();
      CRect filaEntera, ultima;
      d.m_lista.GetSubItemRect(fila, 0, LVIR_BOUNDS, filaEntera);
      d.m_lista.GetSubItemRect(fila, 6, LVIR_BOUNDS, ultima);
      item.rcItem = RECT{filaEntera.left, filaEntera.top, ultima.right, ultima.bottom};
      d.SendMessage(WM_DRAWITEM, cad::IDC_LISTA_CAPAS, reinterpret_cast<LPARAM>(&item));
    }
    // Rows: "0" (current, calculation), "Fija", "Tuberías" (calculation, with a line), "Zonas".
    ASSERT_EQ(d.m_lista.GetItemCount(), 4);
    EXPECT_GT(PixelesEnCelda(dc, d.m_lista, 0, 1), 0);  // current
    EXPECT_EQ(PixelesEnCelda(dc, d.m_lista, 1, 1), 0);
    EXPECT_GT(PixelesEnCelda(dc, d.m_lista, 2, 2), 0);  // visible
    EXPECT_EQ(PixelesEnCelda(dc, d.m_lista, 3, 2), 0);  // hidden
    EXPECT_GT(PixelesEnCelda(dc, d.m_lista, 3, 3), 0);  // locked
    EXPECT_EQ(PixelesEnCelda(dc, d.m_lista, 2, 3), 0);
    EXPECT_GT(PixelesEnCelda(dc, d.m_lista, 2, 4), 0);  // calculation
    EXPECT_EQ(PixelesEnCelda(dc, d.m_lista, 3, 4), 0);
    EXPECT_GT(PixelesEnCelda(dc, d.m_lista, 2, 5), 0);  // every layer has a pen
    EXPECT_EQ(PixelesEnCelda(dc, d.m_lista, 2, 6), 0);  // no fill
    CRect relleno;
    d.m_lista.GetSubItemRect(3, 6, LVIR_BOUNDS, relleno);
    EXPECT_EQ(dc.GetPixel(relleno.CenterPoint().x, relleno.CenterPoint().y), motor->DameColor(3));
    EXPECT_GT(PixelesEnCelda(dc, d.m_lista, 3, 0), 0);  // its picture and name
    d.OnCancel();
  });
}

TEST_F(GestionCapas, TheDrawingAlwaysKeepsALayerAndACurrentOne) {
  // Without a layer "0" the first remaining row becomes current ("0" of a new drawing is protected:
  // its copy is freed first, as a drawing from elsewhere may have it).
  EXPECT_EQ(Gestiona([&](CLayerManagerDialog& d) {
              d.CapaDeFila(0)->m_flags &= ~kCFlagProtegida;
              Selecciona(d, {"0"});
              d.EliminarCapas();
              ASSERT_EQ(d.m_lista.GetItemCount(), 2);
              EXPECT_TRUE(d.CapaDeFila(0)->m_flags & kCFlagActual);
              EXPECT_EQ(d.CapaDeFila(0)->m_nombre, "Fija");
              // Every deletable layer selected: the last one stays, and "Eliminar" greys out.
              d.CapaDeFila(0)->m_flags &= ~kCFlagProtegida;
              d.SeleccionarTodo();
              d.EliminarCapas();
              ASSERT_EQ(d.m_lista.GetItemCount(), 1);
              EXPECT_TRUE(d.CapaDeFila(0)->m_flags & kCFlagActual);
              d.SeleccionarTodo();
              struct Estado : CCmdUI {
                // Starts at neither TRUE nor FALSE, so the check below passes just when Enable was
                // really called.
                BOOL habilitado = -1;
                void Enable(BOOL si) override { habilitado = si; }
              } estado;
              estado.m_nID = ID_CAPA_ELIMINAR;
              // FALSE keeps DoUpdate from disabling a command without a handler by itself, so the
              // grey state must come from the dialog's own handler.
              ASSERT_TRUE(estado.DoUpdate(&d, FALSE));
              EXPECT_EQ(estado.habilitado, FALSE);
              d.OnOK();
            }),
            1);
  ASSERT_EQ(motor->m_capas.size(), 1u);
  EXPECT_EQ(motor->m_capaActual, motor->m_capas.front().get());
}

TEST_F(GestionCapas, CancelLeavesTheDrawingAsItWas) {
  Gestiona([&](CLayerManagerDialog& d) {
    d.SeleccionarTodo();
    // Touches the copies of the existing layers, so a leak to the engine would show in the flags
    // of tuberias.
    d.CambiarBit(kCFlagBloqueada, kCFlagBloqueoFijo, 1);
    d.NuevaCapa();
    d.OnCancel();
  });
  EXPECT_EQ(motor->m_capas.size(), 3u);
  EXPECT_FALSE(tuberias->m_flags & kCFlagBloqueada);
}

}  // namespace
}  // namespace cadtest
