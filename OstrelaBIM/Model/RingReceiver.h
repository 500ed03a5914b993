#pragma once
// IRingReceiver: what takes the reinforcement cages' solids as pairs of section rings (the bars as
// tubes, the plates as swept sections) instead of drawing them.
#include "OstrelaBIM/Geometry/Vector.h"

// The style values every cage solid is handed with.
struct CRingStyle {
  int a = 7, b = 0, c = 1, d = 0;
};

class IRingReceiver {
 public:
  virtual ~IRingReceiver() = default;
  // A bar's tube between two rings of count points.
  virtual void AddRingPair(int index, const CVector* first, const CVector* second, int count,
                           const CRingStyle& style) = 0;
  // A polygonal plate swept between two rings of its section's points.
  virtual void AddSectionRingPair(int index, const CVector* first, const CVector* second, int count,
                                  const CRingStyle& style) = 0;
  // A round plate between two rings of count points.
  virtual void AddRoundRingPair(int index, const CVector* first, const CVector* second, int count,
                                const CRingStyle& style) = 0;
};
