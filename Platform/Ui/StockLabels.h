#pragma once
// The captions of the buttons the layer makes itself (message boxes, property sheets): in the
// language the program speaks, which it sets when it chooses its language library, and in its
// own Spanish until then.
#include "Platform/Core/LocaleInfo.h"
#include "Platform/Core/String.h"

namespace kv {

enum class StockButton { Ok, Cancel, Yes, No, Retry, Abort, Ignore, Apply, Close };

// The language in force (its primary language chooses the captions; an unknown one gives Spanish).
void SetStockLanguage(LANGID language);
CString StockLabel(StockButton button);

}  // namespace kv
