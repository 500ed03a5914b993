// The about box, run headless through its export with the dialog driven by the test.
#include <gtest/gtest.h>

#include <cstring>

#include "OstrelaRec/OstrelaRec.h"
#include "OstrelaRec/res/Resource.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Com/DispatchDriver.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr const char* k3DClassId = "{0E5B7A1C-0000-4000-8000-000000000043}";
constexpr const char* kServicesClassId = "{0E5B7A1C-0000-4000-8000-000000000015}";

class AboutBox : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* id : {k3DClassId, kServicesClassId})
      ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, {id, "", "Test control"}, KV_TEST_CONTROLS_PATH));
    ASSERT_TRUE(control3D.CreateDispatch(k3DClassId));
    ASSERT_TRUE(services.CreateDispatch(kServicesClassId));
  }
  void TearDown() override { kv::SetModalDialogHook(nullptr); }

  // Runs the box; drive sees it open and ends it.
  UINT Run(bool freeEdition, CDispatchDriver* threeD, CDispatchDriver* online, const char* extra,
           const std::function<void(CDialog&)>& drive) {
    // The hook gets the modal window; here it is always the about box.
    kv::SetModalDialogHook([&](CWnd& window) { drive(dynamic_cast<CDialog&>(window)); });
    auto run = freeEdition ? uiAboutDlgFree : uiAboutDlg;
    return run("Kelvora: Aire comprimido", threeD, online, 0, extra, "", &autoCheck, result1, result2);
  }
  static CString Text(CDialog& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
  }

  CDispatchDriver control3D, services;
  int autoCheck = 0;
  char result1[261] = "untouched";
  char result2[261] = "untouched";
};

TEST_F(AboutBox, ShowsTheProgramAndWritesTheFlagBackOnOk) {
  CString title, product, installed, edition, extra;
  bool separatorVisible = true, extraVisible = false, openGlVisible = false;
  const UINT result = Run(false, &control3D, &services, "a|b;*InfoV*Nueva versi\xF3n;c", [&](CDialog& dialog) {
    dialog.GetWindowText(title);
    product = Text(dialog, rec::IDC_PRODUCTO);
    installed = Text(dialog, rec::IDC_VERSION_INSTALADA);
    edition = Text(dialog, rec::IDC_EDICION);
    extra = Text(dialog, rec::IDC_INFO_EXTRA);
    extraVisible = dialog.GetDlgItem(rec::IDC_INFO_EXTRA)->IsWindowVisible();
    separatorVisible = dialog.GetDlgItem(rec::IDC_SEPARADOR)->IsWindowVisible();
    openGlVisible = dialog.GetDlgItem(rec::IDC_OPENGL)->IsWindowVisible();
    static_cast<CButton*>(dialog.GetDlgItem(rec::IDC_OPENGL))->Click();
    static_cast<CButton*>(dialog.GetDlgItem(rec::IDC_SOLICITAR))->Click();
    static_cast<CButton*>(dialog.GetDlgItem(rec::IDC_AUTO_COMPROBAR))->Click();
    static_cast<CButton*>(dialog.GetDlgItem(IDOK))->Click();
  });
  EXPECT_EQ(result, UINT(IDOK));
  EXPECT_EQ(title, "Acerca de Kelvora");
  EXPECT_EQ(product, "OstrelaRecTests");
  EXPECT_EQ(installed.Find(" . "), 1) << installed.GetString();
  EXPECT_EQ(edition.Find("Edici\xF3n - "), 0) << edition.GetString();
  EXPECT_EQ(extra, "Nueva versi\xF3n");
  EXPECT_TRUE(extraVisible);
  EXPECT_FALSE(separatorVisible);
  EXPECT_TRUE(openGlVisible);
  EXPECT_EQ(autoCheck, 1);
  EXPECT_STREQ(result1, "");
  EXPECT_STREQ(result2, "");
  EXPECT_EQ(control3D.InvokeHelper(1000).Text(), "43(1);");
  const CString request = services.InvokeHelper(1000).Text();
  EXPECT_EQ(request.Find("19("), 0);
  EXPECT_NE(request.Find("OstrelaRecTests|Kelvora|Kelvora: Aire comprimido|"), -1) << request.GetString();
}

TEST_F(AboutBox, CancelLeavesTheCallersValuesAndFreeEditionDisablesTheRequest) {
  bool requestEnabled = true;
  const UINT result = Run(true, nullptr, &services, "", [&](CDialog& dialog) {
    EXPECT_FALSE(dialog.GetDlgItem(rec::IDC_OPENGL)->IsWindowVisible());
    kv::ElapseTimers(20);
    requestEnabled = dialog.GetDlgItem(rec::IDC_SOLICITAR)->IsWindowEnabled();
    EXPECT_EQ(Text(dialog, rec::IDC_VERSION_DISPONIBLE), "-");
    static_cast<CButton*>(dialog.GetDlgItem(rec::IDC_AUTO_COMPROBAR))->Click();
    dialog.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(result, UINT(IDCANCEL));
  EXPECT_FALSE(requestEnabled);
  EXPECT_EQ(autoCheck, 0);
  EXPECT_STREQ(result1, "untouched");
}

TEST_F(AboutBox, WithoutTheServicesControlItSaysSoAndCancels) {
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  const UINT result = Run(false, &control3D, nullptr, "", [](CDialog&) {});
  EXPECT_EQ(result, UINT(IDCANCEL));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "AppName o Controles OCX no inicializados");
  EXPECT_EQ(boxes.Boxes()[0].type, MB_ICONSTOP);
}

}  // namespace
