/*
 * Runs each modal dialog on a copy of the caller's values: they fill the dialog before it opens,
 * and only OK writes them back and returns true. On cancel the caller's values stay unchanged.
 */
#include "OstrelaBIM/Tools/ToolDialogs.h"

#include "OstrelaBIM/UiKit/MeasureDialogs.h"
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"

bool CToolDialogs::EditAutoRefPoints(CWnd* parent, CAutoRefPointsFields& fields) {
  CConfigAutRefPointsDialog dialog(parent);
  // Checks 0 to 8 are the kinds, and 9 to 11 the three single options. The copy back after OK uses
  // the same positions, so both halves have to change together.
  for (int i = 0; i < 9; ++i) dialog.m_checks[i] = fields.kinds[i] ? 1 : 0;
  dialog.m_checks[9] = fields.calculationLayersOnly ? 1 : 0;
  dialog.m_checks[10] = fields.insideBlocks ? 1 : 0;
  dialog.m_checks[11] = fields.wireModel ? 1 : 0;
  dialog.m_nSnapDistance = fields.snapDistance;
  if (dialog.DoModal() != IDOK) return false;
  for (int i = 0; i < 9; ++i) fields.kinds[i] = dialog.m_checks[i] != 0;
  fields.calculationLayersOnly = dialog.m_checks[9] != 0;
  fields.insideBlocks = dialog.m_checks[10] != 0;
  fields.wireModel = dialog.m_checks[11] != 0;
  fields.snapDistance = dialog.m_nSnapDistance;
  return true;
}

bool CToolDialogs::EditAngle(CWnd* parent, double& degrees) {
  CAngleDialog dialog(parent);
  dialog.m_dAngle = degrees;
  if (dialog.DoModal() != IDOK) return false;
  degrees = dialog.m_dAngle;
  return true;
}

bool CToolDialogs::EditScale(CWnd* parent, double& factor) {
  CScaleDialog dialog(parent);
  dialog.m_dScale = factor;
  if (dialog.DoModal() != IDOK) return false;
  factor = dialog.m_dScale;
  return true;
}
