#pragma once
// The control's property page, the one page its property frame shows: the empty page 143
// captioned "General" (the control has no persistent property of its own to edit).
#include "Platform/Ui/PropertySheet.h"

class CIGctlPropPage : public CPropertyPage {
 public:
  CIGctlPropPage();
};
