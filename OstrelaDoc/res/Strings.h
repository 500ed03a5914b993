#pragma once
#include "Platform/Core/Module.h"
#include "Platform/Core/String.h"

namespace doc {

// The module of the document control: its name and its string table.
kv::Module& DocModule();

}  // namespace doc

namespace doc {

// A string of the control's table (empty when it has none).
CString DocString(UINT id);

}  // namespace doc
