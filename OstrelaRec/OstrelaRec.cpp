// The flat interface of OstrelaRec: each export switches to OstrelaRec's module and hands over to
// the class that does the work.
#include "OstrelaRec/OstrelaRec.h"

#include <algorithm>
#include <cstring>

#include "OstrelaRec/About/AboutDlg.h"
#include "OstrelaRec/LocApp.h"
#include "OstrelaRec/Lookup/LanguageLookup.h"
#include "OstrelaRec/RecModule.h"
#include "OstrelaRec/Splash/SplashDownload.h"
#include "OstrelaRec/res/Resource.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"

namespace {

COstrelaLocApp theApp = [] {
  COstrelaLocApp app;
  app.InitInstance();
  return app;
}();

int Lookup(HINSTANCE module, LPTSTR path, WORD* language, WORD* sublanguage, LPTSTR abbreviation,
           rec::LanguageSource source) {
  kv::ModuleScope scope(rec::RecModule());
  const rec::LookupOutput out{path, language, sublanguage, abbreviation};
  return rec::LookupLanguageLibrary(rec::ProgramFilePath(), kv::ModuleFileName(module), source, out);
}

constexpr int kResultTextSize = 260;  // characters, without the terminating zero

void CopyResult(LPTSTR buffer, const CString& text) {
  if (!buffer) return;
  const int length = std::min(text.GetLength(), kResultTextSize);
  std::memcpy(buffer, text.GetString(), std::size_t(length));
  buffer[length] = '\0';
}

UINT RunAboutBox(LPCTSTR appName, bool freeEdition, CDispatchDriver* control3D, CDispatchDriver* servicesControl,
                 int reserved, LPCTSTR extraInfo, LPCTSTR edition, int* autoCheck, LPTSTR result1, LPTSTR result2) {
  kv::ModuleScope scope(rec::RecModule());
  CAboutDlg dialog(control3D, servicesControl);
  (freeEdition ? dialog.m_strFreeName : dialog.m_strAppName) = appName;
  dialog.m_nReserved = reserved;
  dialog.m_strExtraInfo = extraInfo;
  dialog.m_strEdition = edition;
  dialog.m_strHelpFile = theApp.HelpFilePath();
  if (autoCheck) dialog.m_nAutoCheck = *autoCheck;
  const UINT result = UINT(dialog.DoModal());
  if (result == IDOK) {
    if (autoCheck) *autoCheck = dialog.m_nAutoCheck;
    CopyResult(result1, dialog.m_strResult1);
    CopyResult(result2, dialog.m_strResult2);
  }
  return result;
}

}  // namespace

UINT uiAboutDlg(LPCTSTR appName, CDispatchDriver* control3D, CDispatchDriver* servicesControl, int reserved,
                LPCTSTR extraInfo, LPCTSTR edition, int* autoCheck, LPTSTR result1, LPTSTR result2) {
  return RunAboutBox(appName, false, control3D, servicesControl, reserved, extraInfo, edition, autoCheck, result1,
                     result2);
}

UINT uiAboutDlgFree(LPCTSTR appName, CDispatchDriver* control3D, CDispatchDriver* servicesControl, int reserved,
                    LPCTSTR extraInfo, LPCTSTR edition, int* autoCheck, LPTSTR result1, LPTSTR result2) {
  return RunAboutBox(appName, true, control3D, servicesControl, reserved, extraInfo, edition, autoCheck, result1,
                     result2);
}

int locGetLocDllResource(HINSTANCE module, LPCTSTR, LPTSTR path, WORD* language, WORD* sublanguage,
                         LPTSTR abbreviation) {
  return Lookup(module, path, language, sublanguage, abbreviation, rec::LanguageSource::ProgramThenVersionRecord);
}

int locGetLocDllResource(HINSTANCE module, LPCTSTR text, LPTSTR path, WORD* language, WORD* sublanguage) {
  char abbreviation[rec::kAbbreviationBufferSize] = "";
  return locGetLocDllResource(module, text, path, language, sublanguage, abbreviation);
}

int locGetLocUserResource(HINSTANCE module, LPCTSTR, LPTSTR path, WORD* language, WORD* sublanguage,
                          LPTSTR abbreviation) {
  return Lookup(module, path, language, sublanguage, abbreviation, rec::LanguageSource::ProgramThenUserDefault);
}

void locAboutBox() {
  kv::ModuleScope scope(rec::RecModule());
  CString text;
  text.LoadString(rec::IDS_IDENTIFICACION);
  AfxMessageBox(text, MB_OK);
}

void uiDownLoadSplash(LPCTSTR fileName) {
  kv::ModuleScope scope(rec::RecModule());
  // Nothing reports the outcome: the thread ends on its own after one attempt.
  rec::StartSplashDownload(CString(fileName)).detach();
}
