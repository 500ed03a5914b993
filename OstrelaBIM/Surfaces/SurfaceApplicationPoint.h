#pragma once
// The two lines through a point of a slab along its axis and across it, cut by the slab's outline
// and crossed by the rib lines of the other family: where a load applied at the point reaches
// the ribs.
#include "OstrelaBIM/Linear/LineSurface.h"

class CSurface;

class CSurfaceApplicationPoint : public CObject {
 public:
  virtual int GetMemorySize() const { return firstLine.GetMemorySize() + secondLine.GetMemorySize(); }
  void Draw() const;
  void BuildWorldPoints(const CVector& normal, double elevation);
  // Flags bit 0 keeps the whole first line, bit 1 the whole second one; otherwise each keeps the
  // stretch around the point. The crossing with rib line i of the other family has the id ~i.
  int Compute(const CSurface& surface, const CVector& point, int& count1, int& count2, int flags);
  // World points (x, y, z) and ids of each line, at most max1 and max2.
  int CopyPoints(double* buffer1, int* ids1, int max1, double* buffer2, int* ids2, int max2) const;

  CLineSurface firstLine;
  CLineSurface secondLine;
};
