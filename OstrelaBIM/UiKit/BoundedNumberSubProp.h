#pragma once
// CBoundedNumberSubProp: a whole-number line of a property grid that refuses a typed value outside
// its bounds with a message (the old value stays); a value taken changes its parent line too.
#include "Platform/Ui/PropertyGridCtrl.h"

class CBoundedNumberSubProp : public CMFCPropertyGridProperty {
 public:
  CBoundedNumberSubProp(const CString& name, int value, int minValue, int maxValue, LPCTSTR description = nullptr);

  // The text unchanged is taken as it is; a number in [min, max] is stored; any other text shows
  // "Value must be between %d and %d." and is refused.
  // The bounds are the line's spin bounds (m_nMinValue, m_nMaxValue), which the owner may switch on.
  BOOL TextToVar(const CString& text) override;
};
