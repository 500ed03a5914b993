#pragma once
// The user's own folder for temporary files: "ostrela-<uid>" in the system's temporary folder,
// made 0700 and checked to be a folder of this user (not a link). Fixed temporary names live there,
// where no other user can plant a file or a link under them.
#include "Platform/Core/String.h"

namespace kv {

// The folder with a trailing "/"; empty when it cannot be had safely.
CString UserTempFolder();

}  // namespace kv
