/*
 * Holds the library's shared state and resource module, picks the language once per process, and
 * builds message texts from string resources.
 */
#include "OstrelaXML/Library.h"

#include "OstrelaRec/OstrelaRec.h"
#include "OstrelaXML/res/Strings.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/MessageBox.h"

namespace xml {

LibraryState& State() {
  static LibraryState state;
  return state;
}

kv::Module& TheModule() {
  static kv::Module module("OstrelaXML", BuiltinResources());
  return module;
}

void Start() {
  static const bool started = [] {
    constexpr WORD kSpanish = 10;
    char path[260] = "";
    char abbreviation[4] = "";
    WORD language = kSpanish;
    WORD sublanguage = 1;
    int found = locGetLocDllResource(reinterpret_cast<HINSTANCE>(&Start), "", path, &language, &sublanguage, abbreviation);
    // Spanish keeps the built-in texts; another language records its code, and its resource
    // library is set only when one was found.
    if (language != kSpanish) {
      State().languageCode = abbreviation;
      if (found) TheModule().SetLanguageLibrary(kv::NativePath(path));
    }
    return true;
  }();
  (void)started;
}

CString LoadText(UINT id, std::initializer_list<CString> arguments) {
  const char* found = TheModule().FindString(id);
  CString text = found ? found : "";
  CString result;
  for (int i = 0; i < text.GetLength(); ++i) {
    int index = i + 1 < text.GetLength() ? text[i + 1] - '1' : -1;
    // %1 takes the first argument, since '1' - '1' is index 0. With two arguments %3 gives index 2
    // and is copied as it stands. Inserted arguments are not scanned for markers again.
    if (text[i] == '%' && index >= 0 && index < int(arguments.size())) {
      result += arguments.begin()[index];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

void ShowMessage(const CString& text) { AfxMessageBox(text, MB_OK); }

}  // namespace xml
