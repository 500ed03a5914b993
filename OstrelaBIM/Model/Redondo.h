#pragma once
// CRedondo: a round reinforcing bar of a structural member's cage, a polyline with a diameter,
// drawn and output as a tube of six sides along each segment.
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"

class CSKP;
class IRingReceiver;

class CRedondo {
 public:
  // The sides of a bar's tube.
  static constexpr int kSides = 6;
  // What SketchUp receives reinforcement in: red 255, green 191, blue 0.
  static constexpr COLORREF kColor = 0x0000BFFF;

  CRedondo() = default;
  // From count points given as x, y, z triples.
  CRedondo(double diameter, const double* xyz, int count);

  // The diameter, then the points as an array of CVector objects.
  void Serialize(CArchive& ar);
  // Tubes along the segments in the current colour; the number of segments.
  int DrawTubes() const;
  // Each segment's rings through the matrix, with the bar's index.
  int OutputRings(int index, IRingReceiver& receiver, const CMat4x4* m) const;
  // Each segment as a solid; bit 3 of the draw mode asks for solids.
  int WriteSKP(CSKP& skp, int drawMode, const CMat4x4* m) const;

  double GetDiameter() const { return m_diameter; }
  const std::vector<CVector>& GetPoints() const { return m_points; }

 private:
  // The tube's rings around segment i.
  void SegmentRings(int i, CVector* base, CVector* top, const CMat4x4* m) const;

  std::vector<CVector> m_points;
  double m_diameter = 0;
};
