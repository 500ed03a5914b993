#include "OstrelaCAD/Engine/LanguageLibrary.h"

namespace cad {

// Only the built-in Spanish is offered until the localised-resources library answers for the
// user's language.
int BuscaLibreriaIdioma(CString& path, int& language, int& sublanguage) {
  path.Empty();
  language = kLanguageSpanish;
  sublanguage = 1;
  return 0;
}

}  // namespace cad
