// The about box, run headless through its export with the dialog driven by the test.
#include <gtest/gtest.h>

#include <cstring>

#include "OstrelaRec/OstrelaRec.h"
#include "OstrelaRec/res/Resource.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Com/DispatchDriver.h"
#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/ControlColors.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/HtmlHelp.h"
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

TEST_F(AboutBox, AnAvailableVersionLikeTheInstalledOneDisablesTheDownload) {
  services.InvokeHelper(1001, {CComVariant(" 1.0.0 #ABC"), CComVariant("")});
  CString available;
  bool downloadEnabled = true, requestEnabled = false;
  Run(false, &control3D, &services, "", [&](CDialog& dialog) {
    kv::ElapseTimers(20);
    available = Text(dialog, rec::IDC_VERSION_DISPONIBLE);
    downloadEnabled = dialog.GetDlgItem(rec::IDC_DESCARGAR)->IsWindowEnabled();
    requestEnabled = dialog.GetDlgItem(rec::IDC_SOLICITAR)->IsWindowEnabled();
    static_cast<CButton*>(dialog.GetDlgItem(rec::IDC_SOLICITAR))->Click();
    dialog.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(available, "1 . 0 . 0");
  EXPECT_FALSE(downloadEnabled);
  EXPECT_TRUE(requestEnabled);
  // The available version goes to the request without blanks.
  const CString calls = services.InvokeHelper(1000).Text();
  EXPECT_EQ(calls.Find("15(Kelvora*ext);19("), 0) << calls.GetString();
  EXPECT_NE(calls.Find("|1.0.0.0|1.0.0);"), -1) << calls.GetString();
}

TEST_F(AboutBox, ADownloadAnswersThroughItsReferencesAndEndsTheBox) {
  services.InvokeHelper(1001, {CComVariant("9.1#XYZ"), CComVariant("descargado")});
  const UINT result = Run(true, nullptr, &services, "", [&](CDialog& dialog) {
    kv::ElapseTimers(20);
    EXPECT_EQ(Text(dialog, rec::IDC_VERSION_DISPONIBLE), "9 . 1");
    EXPECT_TRUE(dialog.GetDlgItem(rec::IDC_DESCARGAR)->IsWindowEnabled());
    static_cast<CButton*>(dialog.GetDlgItem(rec::IDC_DESCARGAR))->Click();
  });
  EXPECT_EQ(result, UINT(IDOK));
  EXPECT_STREQ(result1, "descargado");
  EXPECT_STREQ(result2, "descargado-2");
  EXPECT_EQ(autoCheck, 1);  // the control turned the unchecked box on
  const CString calls = services.InvokeHelper(1000).Text();
  EXPECT_EQ(calls.Find("15(Kelvora: Aire comprimido*ext);28("), 0) << calls.GetString();
  EXPECT_NE(calls.Find("OstrelaRecTests*Free|XYZ|0);"), -1) << calls.GetString();
}

TEST_F(AboutBox, AFailedDownloadOrVersionQueryChangesNothing) {
  services.InvokeHelper(1001, {CComVariant(""), CComVariant("")});
  bool checked = true;
  CString available;
  const UINT result = Run(false, &control3D, &services, "", [&](CDialog& dialog) {
    kv::ElapseTimers(20);
    available = Text(dialog, rec::IDC_VERSION_DISPONIBLE);
    EXPECT_TRUE(dialog.GetDlgItem(rec::IDC_DESCARGAR)->IsWindowEnabled());
    static_cast<CButton*>(dialog.GetDlgItem(rec::IDC_DESCARGAR))->Click();
    checked = dialog.IsDlgButtonChecked(rec::IDC_AUTO_COMPROBAR) != 0;
    dialog.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(result, UINT(IDCANCEL));
  EXPECT_EQ(available, "-");
  EXPECT_FALSE(checked);
  EXPECT_STREQ(result1, "untouched");
  EXPECT_NE(services.InvokeHelper(1000).Text().Find("28("), -1);
}

TEST_F(AboutBox, ShowsItsPicturesBoldColouredTextsAndHelp) {
  std::vector<kv::HelpRequest> help;
  kv::SetHtmlHelpHook([&](const kv::HelpRequest& request) { help.push_back(request); });
  Run(false, &control3D, &services, "", [&](CDialog& dialog) {
    // The program's icon, the update buttons' icons and the animation playing in a loop.
    const HICON icon = static_cast<CStatic*>(dialog.GetDlgItem(rec::IDC_ICONO))->GetIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 32);
    EXPECT_NE(static_cast<CButton*>(dialog.GetDlgItem(rec::IDC_DESCARGAR))->GetIcon(), nullptr);
    EXPECT_NE(static_cast<CButton*>(dialog.GetDlgItem(rec::IDC_SOLICITAR))->GetIcon(), nullptr);
    auto* animation = static_cast<CAnimateCtrl*>(dialog.GetDlgItem(rec::IDC_ANIMACION));
    ASSERT_TRUE(animation->IsPlaying());
    const kv::AnimateData& clip = kv::AnimateStateOf(animation->m_hWnd);
    ASSERT_GT(clip.frames.size(), 1u);
    for (std::size_t tick = 0; tick < clip.frames.size(); ++tick) kv::ElapseTimers(80);
    EXPECT_EQ(clip.current, 0);  // round the loop and back to the first frame
    EXPECT_TRUE(animation->IsPlaying());

    // The five texts share one bold font, the copy of the installed version's.
    CFont* bold = dialog.GetDlgItem(rec::IDC_VERSION_INSTALADA)->GetFont();
    LOGFONT logFont{};
    bold->GetLogFont(&logFont);
    EXPECT_EQ(logFont.lfWeight, FW_BOLD);
    for (int id : {rec::IDC_VERSION_DISPONIBLE, rec::IDC_EDICION, rec::IDC_PRODUCTO, rec::IDC_INFO_EXTRA})
      EXPECT_EQ(dialog.GetDlgItem(id)->GetFont(), bold) << id;
    EXPECT_NE(dialog.GetDlgItem(rec::IDC_COPYRIGHT)->GetFont(), bold);

    const struct {
      int id;
      bool set;
      COLORREF colour;
    } colours[] = {{rec::IDC_VERSION_INSTALADA, true, RGB(0, 0, 125)},
                   {rec::IDC_VERSION_DISPONIBLE, true, RGB(125, 0, 0)},
                   {rec::IDC_EDICION, true, RGB(0, 125, 0)},
                   {rec::IDC_INFO_EXTRA, true, RGB(0, 125, 0)},
                   {rec::IDC_PRODUCTO, false, 0}};
    for (const auto& c : colours) {
      const kv::ControlColors answer = kv::QueryControlColors(dialog.GetDlgItem(c.id)->m_hWnd);
      EXPECT_EQ(answer.textSet, c.set) << c.id;
      if (c.set) {
        EXPECT_EQ(answer.text, c.colour) << c.id;
      }
    }

    // F1 on any control opens the module's help at the box's topic.
    EXPECT_TRUE(kv::RequestHelp(dialog.GetDlgItem(rec::IDC_AUTO_COMPROBAR)->m_hWnd));
    dialog.EndDialog(IDCANCEL);
  });
  kv::SetHtmlHelpHook(nullptr);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].command, HH_HELP_CONTEXT);
  EXPECT_EQ(help[0].data, DWORD_PTR(0x201F4));
  EXPECT_NE(help[0].file.Find("Ayuda/OstrelaRec.chm"), -1) << help[0].file.GetString();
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
