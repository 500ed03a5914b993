#pragma once
// The host's description of a prism (automation SetPrismParams): three point arrays, two values and
// the arrays of 16-bit, 32-bit and double values, each as the host passed it with its count.
#include "OstrelaBIM/Geometry/Vector.h"

struct PrismParameters {
  const CVector* base = nullptr;
  int baseCount = 0;
  const CVector* top = nullptr;
  double height = 0, angle = 0;
  const CVector* axis = nullptr;
  const short* shortValues = nullptr;
  const int* intValues = nullptr;
  const double* doubleValues = nullptr;
  int valueCount = 0;
};
