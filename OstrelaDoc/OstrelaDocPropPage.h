#pragma once
// The control's property page: dialog 200, captioned "General", with no controls (the control
// has no properties of its own to show).
#include "Platform/Ui/PropertySheet.h"

class COstrelaDocPropPage : public CPropertyPage {
  DECLARE_DYNAMIC(COstrelaDocPropPage)
 public:
  COstrelaDocPropPage();
};
