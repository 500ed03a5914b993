#pragma once
// The toolkit's own pictures of the message-box kinds, as the platform's IDI_ERROR, IDI_QUESTION,
// IDI_WARNING and IDI_INFORMATION icons are the system's.
#include "Platform/Ui/Icon.h"

namespace kv {

enum class SystemIcon { Error, Question, Warning, Information };
// The picture at size x size; null while the toolkit is not running. The caller destroys it.
HICON LoadSystemIcon(SystemIcon kind, int size = 32);

}  // namespace kv
