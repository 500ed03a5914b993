/*
 * Queues expression texts beside the addresses of the doubles they feed, then evaluates them in
 * the order added; each target must stay in place until then.
 */
#include "OstrelaBIM/Model/ParamCalculator.h"

#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaBIM/Model/ParamText.h"

void CParamCalculator::Add(const CString& text, double& target) {
  target = 0;
  // The target already holds 0; "0.0" would still be queued.
  if (text == "0") return;
  m_texts.push_back(text);
  m_targets.push_back(&target);
}

void CParamCalculator::AddPointExpressions(CVector& point, const CString& x, const CString& y, const CString& z) {
  Add(x, point.x);
  Add(y, point.y);
  Add(z, point.z);
}

int CParamCalculator::Evaluate(const CParamTable* table, int entityHandle) {
  for (std::size_t i = 0; i < m_texts.size(); ++i) {
    // Substitution changes this copy, so the queued text stays as added.
    CString text = m_texts[i];
    if (table) table->SubstituteValues(text);
    else params::ToCalculatorDecimals(text);
    params::SharedCalculator().Evaluate(text, *m_targets[i], entityHandle, 1);
  }
  return 1;
}
