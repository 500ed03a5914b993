// The grid dialog with real widgets over a frame; the screenshot is written for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DlgEntramado.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

TEST(GuiEntramadoTest, GridDialogShowsTheGridAndAppliesIt) {
  // There is no fixture here: an engine left by an earlier test is reused with its state, so the
  // test sets the grid values it depends on and puts the frame handle back at the end.
  if (!cad::g_motor) CadApp().InitInstance();
  CDatosGraficos& motor = *cad::g_motor;
  kv::ModuleScope modulo(cad::CadModule());
  CWnd marco;
  ASSERT_TRUE(marco.CreateEx(0, "Frame", "Kelvora", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 600, 400, nullptr,
                             nullptr));
  const HWND marcoAnterior = motor.m_hWndFrame;
  motor.m_hWndFrame = marco.m_hWnd;
  // The 1.25 spacing makes a round trip: the dialog opens with it, and after OK the engine must
  // still hold exactly that value, neither rounded nor reset by the fields.
  motor.AsignaEntramado(0.5, 0, 1.25, 1.25);
  sgModificaGFlag(cad::kGFlagGrid, 1);
  ModalHookScope hook([&](CWnd& ventana) {
    kv::WaitForIdle();
    auto& d = static_cast<CDlgEntramado&>(ventana);
    EXPECT_TRUE(d.IsDlgButtonChecked(cad::IDC_VISUALIZAR_ENTRAMADO));
    // Both switches are push-like buttons showing the grid pictures of the property bar.
    for (int id : {cad::IDC_VISUALIZAR_ENTRAMADO, cad::IDC_IMANTAR_ENTRAMADO}) {
      auto* boton = static_cast<CButton*>(d.GetDlgItem(id));
      EXPECT_TRUE(boton->GetStyle() & BS_PUSHLIKE) << id;
      ASSERT_NE(boton->GetIcon(), nullptr) << id;
      EXPECT_EQ(boton->GetIcon()->width, 16) << id;
    }
    // STM_GETIMAGE answers with the handle of the picture, and 0 would mean that the control has
    // none.
    EXPECT_NE(d.SendDlgItemMessage(cad::IDC_DIBUJO_ENTRAMADO, STM_GETIMAGE, IMAGE_ICON), 0);
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-entramado.png")));
    // One click takes the switch from off to on, so snapping has to be off when the dialog opens.
    // The engine's flag is checked after OK.
    static_cast<CButton*>(d.GetDlgItem(cad::IDC_IMANTAR_ENTRAMADO))->Click();
    EXPECT_TRUE(d.IsDlgButtonChecked(cad::IDC_IMANTAR_ENTRAMADO));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("cad-entramado-imantar.png")));
    d.OnOK();
  });
  EXPECT_EQ(motor.DialogoEntramado(), 1);
  EXPECT_TRUE(motor.EstadoGFlag(cad::kGFlagGridSnap));
  EXPECT_DOUBLE_EQ(motor.m_espaciadoRejilla[0], 1.25);
  // Restored before the window is destroyed, so that the engine, which outlives this test, is not
  // left with the handle of a dead window.
  motor.m_hWndFrame = marcoAnterior;
  marco.DestroyWindow();
}

}  // namespace
