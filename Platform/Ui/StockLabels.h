#pragma once
// The captions of the buttons the layer makes itself (message boxes, property sheets, its own
// dialogs): in the language the program speaks, which it sets when it chooses its language library,
// and in its own Spanish until then.
#include <array>
#include <cstddef>
#include <span>

#include "Platform/Core/LocaleInfo.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/DialogTemplate.h"

namespace kv {

enum class StockButton { Ok, Cancel, Yes, No, Retry, Abort, Ignore, Apply, Close };
enum class StockLanguage { Spanish, English, French, Italian };

namespace detail {
// By StockLanguage, then in the order of StockButton.
inline constexpr const char* kStockLabels[][9] = {
    {"Aceptar", "Cancelar", "&Sí", "&No", "&Reintentar", "&Anular", "&Omitir", "&Aplicar", "Cerrar"},
    {"OK", "Cancel", "&Yes", "&No", "&Retry", "&Abort", "&Ignore", "&Apply", "Close"},
    {"OK", "Annuler", "&Oui", "&Non", "&Réessayer", "&Abandonner", "&Ignorer", "&Appliquer", "Fermer"},
    {"OK", "Annulla", "&Sì", "&No", "&Riprova", "&Interrompi", "&Ignora", "&Applica", "Chiudi"},
};
}  // namespace detail

// A button's caption in a language, for templates made at compile time.
constexpr const char* StockLabelIn(StockLanguage language, StockButton button) {
  return detail::kStockLabels[int(language)][int(button)];
}

// The language in force (its primary language chooses the captions; an unknown one gives Spanish).
void SetStockLanguage(LANGID language);
StockLanguage StockLanguageInForce();
CString StockLabel(StockButton button);

// Of the texts of one of the layer's dialogs in its own Spanish and in English, those of the
// language in force. The layer's dialogs have no others: another language the buttons speak gets
// the English, as the program falls back on its English library, so a window keeps one language.
template <class Texts>
const Texts& InStockLanguage(const Texts& spanish, const Texts& english) {
  return StockLanguageInForce() == StockLanguage::Spanish ? spanish : english;
}

// The templates of one of the layer's dialogs in its own Spanish and in English, made at compile
// time from each language's texts: `items` gives the controls, `frame` the template holding them.
// Each template points into the object's own controls, so it stays where it was made.
template <class Texts, std::size_t N>
class StockDialogTemplates {
 public:
  constexpr StockDialogTemplates(const Texts& spanish, const Texts& english,
                                 std::array<DialogItem, N> (*items)(const Texts&),
                                 DialogTemplate (*frame)(const Texts&, std::span<const DialogItem>))
      : m_spanishItems(items(spanish)),
        m_englishItems(items(english)),
        m_spanish(frame(spanish, m_spanishItems)),
        m_english(frame(english, m_englishItems)) {}
  StockDialogTemplates(const StockDialogTemplates&) = delete;
  StockDialogTemplates& operator=(const StockDialogTemplates&) = delete;

  // The one of the language in force.
  const DialogTemplate& InForce() const { return InStockLanguage(m_spanish, m_english); }

 private:
  std::array<DialogItem, N> m_spanishItems, m_englishItems;
  DialogTemplate m_spanish, m_english;
};

}  // namespace kv
