#include "Platform/Ui/StockLabels.h"

#include "Platform/Core/SharedState.h"

namespace kv {
namespace {

constexpr WORD kEnglish = 0x09, kFrench = 0x0C, kItalian = 0x10;

// One for the process, whichever library makes the buttons; 0 until the program sets it.
struct StockLanguageState {
  LANGID language = 0;
};
LANGID& LanguageId() { return SharedState<StockLanguageState>("stockLanguage").language; }

}  // namespace

void SetStockLanguage(LANGID language) { LanguageId() = language; }

StockLanguage StockLanguageInForce() {
  switch (PRIMARYLANGID(LanguageId())) {
    case kEnglish: return StockLanguage::English;
    case kFrench: return StockLanguage::French;
    case kItalian: return StockLanguage::Italian;
    default: return StockLanguage::Spanish;
  }
}

CString StockLabel(StockButton button) { return StockLabelIn(StockLanguageInForce(), button); }

}  // namespace kv
