#pragma once
// CParamCalculator: a batch of expression texts, each evaluated into a number the caller owns, for
// one evaluation of a parametric entity's geometry with the values of a parameter table.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/String.h"

class CParamTable;

class CParamCalculator {
 public:
  // The number is set to 0; a text that is exactly "0" is not evaluated.
  void Add(const CString& text, double& target);
  // Add for x, y and z of the point.
  void AddPointExpressions(CVector& point, const CString& x, const CString& y, const CString& z);
  // The table's values substituted into every text (when given), then each text evaluated into its
  // number, errors shown with the entity's handle; a failure does not stop the others. Returns 1.
  int Evaluate(const CParamTable* table, int entityHandle);
  int GetCount() const { return int(m_texts.size()); }

 private:
  std::vector<CString> m_texts;
  std::vector<double*> m_targets;
};
