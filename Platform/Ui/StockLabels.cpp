#include "Platform/Ui/StockLabels.h"

#include "Platform/Core/SharedState.h"

namespace kv {
namespace {

constexpr WORD kEnglish = 0x09, kFrench = 0x0C, kItalian = 0x10;

// In the order of StockButton.
constexpr const char* kSpanish[] = {"Aceptar", "Cancelar", "&Sí", "&No", "&Reintentar", "&Anular", "&Omitir", "&Aplicar", "Cerrar"};
constexpr const char* kEnglishLabels[] = {"OK", "Cancel", "&Yes", "&No", "&Retry", "&Abort", "&Ignore", "&Apply", "Close"};
constexpr const char* kFrenchLabels[] = {"OK", "Annuler", "&Oui", "&Non", "&Réessayer", "&Abandonner", "&Ignorer", "&Appliquer", "Fermer"};
constexpr const char* kItalianLabels[] = {"OK", "Annulla", "&Sì", "&No", "&Riprova", "&Interrompi", "&Ignora", "&Applica", "Chiudi"};

// One for the process, whichever library makes the buttons; 0 until the program sets it.
struct StockLanguageState {
  LANGID language = 0;
};
LANGID& StockLanguage() { return SharedState<StockLanguageState>("stockLanguage").language; }

}  // namespace

void SetStockLanguage(LANGID language) { StockLanguage() = language; }

CString StockLabel(StockButton button) {
  const auto index = std::size_t(button);
  switch (PRIMARYLANGID(StockLanguage())) {
    case kEnglish: return kEnglishLabels[index];
    case kFrench: return kFrenchLabels[index];
    case kItalian: return kItalianLabels[index];
    default: return kSpanish[index];
  }
}

}  // namespace kv
