/*
 * Looks up a language library for the module at load and installs it only when the lookup succeeds
 * with a language other than Spanish; the help file's path is recorded in either case.
 */
#include "OstrelaRec/LocApp.h"

#include "OstrelaRec/Lookup/LanguageLookup.h"
#include "OstrelaRec/OstrelaRec.h"
#include "OstrelaRec/RecModule.h"
#include "Platform/Core/Path.h"

bool COstrelaLocApp::InitInstance() {
  char path[rec::kPathBufferSize] = "";
  WORD language = rec::kSpanish;
  WORD sublanguage = rec::kDefaultSublanguage;
  char abbreviation[rec::kAbbreviationBufferSize] = "";
  HINSTANCE self = reinterpret_cast<HINSTANCE>(&rec::ProgramFilePath);
  if (locGetLocDllResource(self, "", path, &language, &sublanguage, abbreviation) && language != rec::kSpanish)
    rec::RecModule().SetLanguageLibrary(kv::NativePath(path));
  m_strHelpFilePath = rec::GetFolderFromRegistry("Componentes Comunes") + "Ayuda/OstrelaRec.chm";
  return true;
}
