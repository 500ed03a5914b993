#include "Platform/Core/Locale.h"

#include <clocale>

namespace kv {

void InitProcessLocale() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace kv
