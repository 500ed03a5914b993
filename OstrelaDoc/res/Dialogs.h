#pragma once
// Dialog and control ids of the document control's templates.
#include "Platform/Core/Types.h"

namespace doc {

enum : UINT {
  IDD_ABOUTBOX = 1,
  IDD_PROGRESS = 102,
  IDD_PROPPAGE = 200,
  IDD_HTMLTOPDF = 201,
};

enum : int {
  IDC_PROGRESS_BAR = 1003,
  IDC_PROGRESS_PERCENT = 1004,  // the phase text in the PDF dialog
  IDC_PROGRESS_LABEL = 1005,
};

}  // namespace doc
