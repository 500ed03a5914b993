/*
 * Exchanges the value fields of a geometry page with its dialog and shows or hides the controls of
 * parametric mode. In either mode only one of number and text is touched; the other keeps its
 * value.
 */
#include "OstrelaBIM/Entities/GeometryPageFields.h"

#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

namespace geometry_page {

namespace {
constexpr int kDecimals = 8;
constexpr LONG kNumberFormat = 2;
}  // namespace

void ExchangeValue(CDataExchange* dx, int id, double& number, CString& text, bool parametric) {
  if (parametric) DDX_Text(dx, id, text);
  else DDX_INTL_Text(dx, id, number, kDecimals, kNumberFormat);
}

void ExchangeValue(CDataExchange* dx, int id, short& number, CString& text, bool parametric) {
  if (parametric) DDX_Text(dx, id, text);
  else DDX_Text(dx, id, number);
}

void ShowParametricControls(CWnd& page, bool parametric) {
  for (const int id : {kRepetitionsLabelId, kRepetitionsId, kRemoveTransformationId})
    if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(parametric ? SW_SHOW : SW_HIDE);
}

}  // namespace geometry_page
