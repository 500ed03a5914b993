#pragma once
// CChapa: a plate of a structural member's cage, a 2D section swept along a straight segment. A
// section of one point (x, y) with x above 1e-8 is a round plate of radius x, drawn with 25 sides.
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"

class CSKP;
class IRingReceiver;

class CChapa {
 public:
  static constexpr int kRoundSides = 25;

  // The section is count (x, y) pairs in the plate's own system: x and y shifted by the offsets
  // and turned by the angle about the segment.
  void Set(const CVector& start, const CVector& end, double angle, double offsetX, double offsetY, int count,
           const double* section);
  void Clear() { m_section.clear(); }
  int GetSectionCount() const { return int(m_section.size() / 2); }
  bool IsRound() const { return GetSectionCount() == 1 && m_section[0] > kEpsilon; }

  // The solid in the current colour, its side edges in black over it.
  void Draw() const;
  int OutputRings(int index, IRingReceiver& receiver, const CMat4x4* m) const;
  int WriteSKP(CSKP& skp, int drawMode, const CMat4x4* m) const;

 private:
  // The rings through the matrix and their number of points; 0 for a polygonal section of fewer
  // than minimum points.
  int Rings(std::vector<CVector>& base, std::vector<CVector>& top, const CMat4x4* m, int minimum) const;

  CVector m_start;
  CVector m_end;
  double m_angle = 0;
  double m_offsetX = 0;
  double m_offsetY = 0;
  std::vector<double> m_section;
};
