/*
 * Forwards edges to one process-wide adder callback, null until assigned through the returned
 * reference.
 */
#include "OstrelaBIM/Model/EdgeLines.h"

EdgeLineAdder& TwoPointLineAdder() {
  static EdgeLineAdder adder = nullptr;
  return adder;
}

int AddEdgeLine(const CVector& first, const CVector& second, CObArray& lines) {
  const EdgeLineAdder adder = TwoPointLineAdder();
  return adder ? adder(first, second, lines) : 0;
}
