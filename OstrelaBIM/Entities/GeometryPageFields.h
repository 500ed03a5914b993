#pragma once
// What the geometry pages of the primitive and parametric kinds share: a value is a number in
// plain mode and an expression text in parametric mode, and only the parametric mode offers the
// repetitions and the check that drops the transformation of earlier edits.
#include "Platform/Core/String.h"

class CDataExchange;
class CWnd;

namespace geometry_page {

inline constexpr int kRepetitionsLabelId = 1251, kRepetitionsId = 706, kRemoveTransformationId = 720;

// The number as locale text (8 decimals) in plain mode, the text as it stands in parametric mode.
void ExchangeValue(CDataExchange* dx, int id, double& number, CString& text, bool parametric);
// A whole number in plain mode (a 16-bit count), the text in parametric mode.
void ExchangeValue(CDataExchange* dx, int id, short& number, CString& text, bool parametric);
// The repetitions label and edit and the remove-transformation check, shown only when parametric.
void ShowParametricControls(CWnd& page, bool parametric);

}  // namespace geometry_page
