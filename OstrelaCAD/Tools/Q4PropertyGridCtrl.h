#pragma once
// CQ4PropertyGridCtrl: the library's property grid, its name column three quarters of its width.
#include "Platform/Ui/PropertyGridCtrl.h"

class CQ4PropertyGridCtrl : public CMFCPropertyGridCtrl {
 public:
  void AdjustLayout() override;
};
