// OstrelaRec's dialogs with real widgets, written as screenshots for a person to look at.
#include <gtest/gtest.h>

#include "Platform/Ui/tests/UiTestSupport.h"

#include <filesystem>

#include "OstrelaRec/Modules/DlgMdlCharged.h"
#include "OstrelaRec/OstrelaRec.h"
#include "OstrelaRec/RecModule.h"
#include "OstrelaRec/res/Resource.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Com/DispatchDriver.h"
#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/HtmlHelp.h"
#include "Platform/Ui/WxPch.h"

#include <wx/uiaction.h>
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"

namespace {

using kv::test::ScreenshotPath;

constexpr const char* k3DClassId = "{0E5B7A1C-0000-4000-8000-000000000043}";
constexpr const char* kServicesClassId = "{0E5B7A1C-0000-4000-8000-000000000015}";

TEST(GuiDialogs, AboutBox) {
  ASSERT_TRUE(kv::ToolkitRunning());
  // CreateDispatch finds a class by its registration, so both test controls are registered for the
  // current user before either is created.
  for (const char* id : {k3DClassId, kServicesClassId})
    ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, {id, "", "Test control"}, KV_TEST_CONTROLS_PATH));
  CDispatchDriver control3D, services;
  ASSERT_TRUE(control3D.CreateDispatch(k3DClassId));
  ASSERT_TRUE(services.CreateDispatch(kServicesClassId));
  // The services object gets its two texts before the dialog opens, because the dialog receives
  // this same object.
  services.InvokeHelper(1001, {CComVariant("9.1#ABC"), CComVariant("")});
  bool captured = false;
  kv::SetModalDialogHook([&](CWnd& window) {
    // Pending toolkit events have to run first, or the fonts, colours and screenshot could be
    // taken from a half-drawn window.
    kv::WaitForIdle();
    // Bold, coloured texts and the pictures, as the toolkit shows them.
    const wxWindow* installed = window.GetDlgItem(rec::IDC_VERSION_INSTALADA)->GetWidget();
    // Read from the wxWindow underneath, so the check covers what the toolkit draws and not just
    // what the wrapper class was told.
    EXPECT_EQ(installed->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(installed->GetForegroundColour(), wxColour(0, 0, 125));
    EXPECT_EQ(window.GetDlgItem(rec::IDC_VERSION_DISPONIBLE)->GetWidget()->GetForegroundColour(), wxColour(125, 0, 0));
    EXPECT_EQ(window.GetDlgItem(rec::IDC_EDICION)->GetWidget()->GetForegroundColour(), wxColour(0, 125, 0));
    EXPECT_NE(static_cast<CStatic*>(window.GetDlgItem(rec::IDC_ICONO))->GetIcon(), nullptr);
    EXPECT_TRUE(static_cast<CAnimateCtrl*>(window.GetDlgItem(rec::IDC_ANIMACION))->IsPlaying());
    // The outcome is stored and checked after the dialog has closed. An ASSERT here would leave
    // the lambda before EndDialog and the dialog would stay open.
    captured = kv::CaptureWindow(window.m_hWnd, ScreenshotPath("rec_about.png"));
    dynamic_cast<CDialog&>(window).EndDialog(IDOK);
  });
  // Passed by address, so it has to live until uiAboutDlg returns.
  int autoCheck = 1;
  EXPECT_EQ(uiAboutDlg("Kelvora: Aire comprimido", &control3D, &services, 0, "*InfoV*Nueva versi\xF3n disponible", "",
                       &autoCheck, nullptr, nullptr),
            UINT(IDOK));
  // These tests have no fixture to tidy up, and the hook refers to the local flag, so it is
  // removed by hand before the test ends.
  kv::SetModalDialogHook(nullptr);
  EXPECT_TRUE(captured);
}

TEST(GuiDialogs, F1InTheAboutBoxAsksForItsHelpTopic) {
  ASSERT_TRUE(kv::ToolkitRunning());
  ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, {kServicesClassId, "", "Test control"},
                                       KV_TEST_CONTROLS_PATH));
  CDispatchDriver services;
  ASSERT_TRUE(services.CreateDispatch(kServicesClassId));
  std::vector<kv::HelpRequest> help;
  // Help requests are collected in the vector instead of being left to a help viewer, which lets
  // the test count them.
  kv::SetHtmlHelpHook([&](const kv::HelpRequest& request) { help.push_back(request); });
  kv::SetModalDialogHook([&](CWnd& window) {
    // A simulated key goes to whichever window has the focus. The first wait lets the focus change
    // take effect before F1 is sent; the second lets the key reach the dialog before it closes.
    window.GetDlgItem(rec::IDC_AUTO_COMPROBAR)->SetFocus();
    kv::WaitForIdle();
    wxUIActionSimulator keys;
    keys.Char(WXK_F1);
    kv::WaitForIdle();
    dynamic_cast<CDialog&>(window).EndDialog(IDCANCEL);
  });
  int autoCheck = 0;
  // This time there is no 3D control: the dialog opens with a null pointer in its place.
  uiAboutDlg("Kelvora: Aire comprimido", nullptr, &services, 0, "", "", &autoCheck, nullptr, nullptr);
  kv::SetModalDialogHook(nullptr);
  kv::SetHtmlHelpHook(nullptr);
  // Exactly one request, so a key press handled twice on its way up from the check box would fail
  // here. ASSERT also protects the indexing that follows.
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].data, DWORD_PTR(0x201F4));
}

TEST(GuiDialogs, LoadedModulesSortedBySize) {
  ASSERT_TRUE(kv::ToolkitRunning());
  kv::ModuleScope scope(rec::RecModule());
  CDlgMdlCharged dialog;
  // Needed before DoModal: without these pointers the dialog has no modules to show and ends with
  // a message instead.
  rec::LookUpToolhelp(dialog.m_pfnCreateToolhelp32Snapshot, dialog.m_pfnModule32First, dialog.m_pfnModule32Next);
  // Becomes one extra row whose three parts fill the name, location and file version columns.
  dialog.m_strInfoExtra = "Servicio en l\xEDnea|remoto|2.0.1";
  bool captured = false;
  kv::SetModalDialogHook([&](CWnd& window) {
    auto* list = static_cast<CListCtrl*>(window.GetDlgItem(rec::IDC_LISTA_MODULOS));
    // Notifies the list's parent as a header click does, then waits so that the sorted rows are on
    // screen before a capture.
    auto clickColumn = [&](int column) {
      NMLISTVIEW click{};
      click.hdr.code = LVN_COLUMNCLICK;
      click.iSubItem = column;
      kv::NotifyParent(list->m_hWnd, click.hdr);
      kv::WaitForIdle();
    };
    // The first click on a column sorts ascending, so the smallest module is at the top.
    clickColumn(3);  // by size
    captured = kv::CaptureWindow(window.m_hWnd, ScreenshotPath("rec_modules.png"));
    clickColumn(2);  // by file version: ours (green) first
    // The flag ends up true only if both captures worked; after a failed first one the second is
    // not attempted.
    captured = captured && kv::CaptureWindow(window.m_hWnd, ScreenshotPath("rec_modules_versions.png"));
    dynamic_cast<CDialog&>(window).EndDialog(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  kv::SetModalDialogHook(nullptr);
  EXPECT_TRUE(captured);
}

}  // namespace
