// Dialogs with real widgets: the template lays out as the original platform would (dialog units
// times the font's base units), data goes both ways through the widgets, and screenshots are
// written for a person to look at.
#include <gtest/gtest.h>

#include "Platform/Ui/tests/UiTestSupport.h"

#include <filesystem>

#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/tests/SampleDialogs.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

using sample::CDlgPoligono;

TEST(GuiDialogTest, TemplateLaysOutInTheFontsBaseUnits) {
  CDlgPoligono dialog;
  ASSERT_TRUE(dialog.CreateIndirect(sample::kPoligonoTemplate));
  dialog.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  const kv::DialogBaseUnits units = dialog.BaseUnits();
  // Liberation Sans 8 stands in for the dialog face: its base units are near the original's 6 x 13.
  EXPECT_NEAR(units.x, 6, 1);
  EXPECT_NEAR(units.y, 13, 2);
  CRect client;
  dialog.GetClientRect(&client);
  EXPECT_NEAR(client.Width(), kv::MapDialogUnits(units, CRect(0, 0, 169, 176)).Width(), 2);
  EXPECT_NEAR(client.Height(), kv::MapDialogUnits(units, CRect(0, 0, 169, 176)).Height(), 2);
  for (const int id : {int(sample::IDC_NOMBRE), int(sample::IDC_ALTURA), IDOK, IDCANCEL, int(sample::IDC_RELLENO)}) {
    const kv::DialogItem* item = nullptr;
    for (const kv::DialogItem& i : sample::kPoligonoItems)
      if (i.id == id) item = &i;
    ASSERT_NE(item, nullptr);
    const CRect expected = kv::MapDialogUnits(units, CRect(item->x, item->y, item->x + item->cx, item->y + item->cy));
    CRect actual;
    dialog.GetDlgItem(id)->GetWindowRect(&actual);
    dialog.ScreenToClient(&actual);
    EXPECT_NEAR(actual.left, expected.left, 2) << id;
    EXPECT_NEAR(actual.top, expected.top, 2) << id;
    EXPECT_NEAR(actual.Width(), expected.Width(), 2) << id;
    EXPECT_NEAR(actual.Height(), expected.Height(), 2) << id;
  }
  EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, ScreenshotPath("dialog.png")));
  dialog.DestroyWindow();
}

// A dialog that places itself while it initialises keeps that place; others are centred.
class CDlgColocado : public CDlgPoligono {
 protected:
  BOOL OnInitDialog() override {
    CDlgPoligono::OnInitDialog();
    SetWindowPos(nullptr, 37, 41, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
  }
};

TEST(GuiDialogTest, AModalDialogIsCentredUnlessItsInitialisationPlacedIt) {
  CPoint esquinas[2];
  int ejecucion = 0;
  ModalHookScope hook([&](CWnd& w) {
    kv::WaitForIdle();
    CRect rect;
    w.GetWindowRect(&rect);
    esquinas[ejecucion++] = rect.TopLeft();
    static_cast<CDialog&>(w).EndDialog(IDCANCEL);
  });
  CDlgColocado colocado;
  colocado.DoModal();
  CDlgPoligono centrado;
  centrado.DoModal();
  ASSERT_EQ(ejecucion, 2);
  EXPECT_EQ(esquinas[0], CPoint(37, 41));
  EXPECT_GT(esquinas[1].x, 100) << "centred on the screen";
  EXPECT_GT(esquinas[1].y, 100);
}

TEST(GuiDialogTest, DataGoesThroughTheWidgetsBothWays) {
  CDlgPoligono dialog;
  ModalHookScope hook([](CWnd& w) {
    CDialog& d = static_cast<CDialog&>(w);
    kv::WaitForIdle();
    auto* nombre = dynamic_cast<wxTextCtrl*>(d.GetDlgItem(sample::IDC_NOMBRE)->GetWidget());
    ASSERT_NE(nombre, nullptr);
    EXPECT_EQ(nombre->GetValue(), kv::ToWx("Hexágono"));
    auto* extremo = dynamic_cast<wxChoice*>(d.GetDlgItem(sample::IDC_EXTREMO)->GetWidget());
    ASSERT_NE(extremo, nullptr);
    EXPECT_EQ(extremo->GetSelection(), 1);
    // A person types and picks in the widgets.
    nombre->SetValue(kv::ToWx("Triángulo"));
    extremo->SetSelection(3);
    wxCommandEvent picked(wxEVT_CHOICE, extremo->GetId());
    picked.SetInt(3);
    picked.SetEventObject(extremo);
    extremo->ProcessWindowEvent(picked);
    auto* relleno = dynamic_cast<wxCheckBox*>(d.GetDlgItem(sample::IDC_RELLENO)->GetWidget());
    ASSERT_NE(relleno, nullptr);
    relleno->SetValue(false);
    wxCommandEvent toggled(wxEVT_CHECKBOX, relleno->GetId());
    toggled.SetEventObject(relleno);
    relleno->ProcessWindowEvent(toggled);
    d.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_nombre, "Triángulo");
  EXPECT_EQ(dialog.m_extremo, 3);
  EXPECT_EQ(dialog.m_relleno, 0);
}

TEST(GuiDialogTest, AnOutOfRangeValueIsRefusedWithThePromptAndTheFocusBack) {
  CDlgPoligono dialog;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  ModalHookScope hook([](CWnd& w) {
    CDialog& d = static_cast<CDialog&>(w);
    kv::WaitForIdle();
    auto* lados = dynamic_cast<wxTextCtrl*>(d.GetDlgItem(sample::IDC_LADOS)->GetWidget());
    ASSERT_NE(lados, nullptr);
    lados->SetValue("250");
    d.SendMessage(WM_COMMAND, IDOK);
    kv::WaitForIdle();
    EXPECT_TRUE(d.IsModal());
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(sample::IDC_LADOS));
    long from = 0, to = 0;
    lados->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3);  // the whole refused text is selected
    lados->SetValue("12");
    d.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Escriba un número entero entre 3 y 100."}));
  EXPECT_EQ(dialog.m_lados, 12);
}

}  // namespace

namespace {

// A dialog that closes itself at its third idle kick.
class CKickedDialog : public CDlgPoligono {
 public:
  int kicks = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KICKIDLE && ++kicks == 3) EndDialog(IDOK);
    return CDlgPoligono::WindowProc(message, wParam, lParam);
  }
};

TEST(GuiDialogTest, TheModalLoopKicksTheDialogsIdleWork) {
  CKickedDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.kicks, 3);
}

// A dialog given no parent belongs to the application's main window, as a start-up dialog over
// the program's sheet does: the sheet takes no input while the dialog runs.
TEST(GuiDialogTest, ADialogWithoutParentDisablesTheMainWindowWhileItRuns) {
  CWinApp app("Prueba");
  CWnd main;
  ASSERT_TRUE(main.CreateEx(0, "Frame", "Principal", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200),
                            nullptr, 0));
  app.m_pMainWnd = &main;
  CKickedDialog dialog;
  bool mainEnabledInside = true;
  ModalHookScope hook([&](CWnd&) { mainEnabledInside = main.IsWindowEnabled() != FALSE; });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(mainEnabledInside);
  EXPECT_TRUE(main.IsWindowEnabled());
  app.m_pMainWnd = nullptr;
  main.DestroyWindow();
}

}  // namespace
