// The flat interface of OstrelaRec: each export switches to OstrelaRec's module and hands over to
// the class that does the work.
#include "OstrelaRec/OstrelaRec.h"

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

}  // namespace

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
