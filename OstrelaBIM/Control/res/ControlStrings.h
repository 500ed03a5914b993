#pragma once
// The control module's own resources: its strings and dialogs, and the module that holds them.
#include "Platform/Core/Module.h"

namespace bim {

enum : UINT {
  IDS_CONTROL_TYPE_NAME = 10000,
  IDS_PROPPAGE_TYPE_NAME = 10001,
  IDS_PROPPAGE_CAPTION = 10002,
  IDS_WRONG_POINTER_PARAMETER = 13008,
  IDD_ABOUTBOX = 101,
  IDD_PROPPAGE = 143,
};

kv::Module& ControlModule();

}  // namespace bim
