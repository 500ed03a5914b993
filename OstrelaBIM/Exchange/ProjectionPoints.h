#pragma once
// The split lists of the hidden-line projection: every polygon side and every cutting line keeps
// the ordered points at which other outlines cross it, each point carrying the state (hidden,
// drawn) of the piece that starts at it. Coordinates are in view space: z grows towards the viewer.
#include <vector>

#include "OstrelaBIM/Geometry/Polylines2D.h"
#include "OstrelaBIM/Geometry/Vector.h"

inline constexpr double kProjectionTolerance = 1e-8;

class CPtSeg : public CObject {
  DECLARE_DYNCREATE(CPtSeg)

 public:
  CPtSeg() = default;
  CPtSeg(double ax, double ay, double az, int isHidden, int isDrawn)
      : x(ax), y(ay), z(az), hidden(isHidden), drawn(isDrawn) {}

  double x = 0, y = 0, z = 0;
  int hidden = 0;  // the piece from here to the next point is hidden
  int drawn = 0;   // that piece belongs to a real edge of the model
};

class CLstPtSeg : public CObject {
  DECLARE_DYNCREATE(CLstPtSeg)

 public:
  CLstPtSeg() = default;
  // A scratch list of the two points, both visible and not drawn.
  CLstPtSeg(const CVector& first, const CVector& last);

  void AppendPoint(double x, double y, double z, int hidden);
  // Between the ends, ordered by x-y distance from the first; its depth interpolated along the
  // list. Ignored outside the ends' box, at an x-y position already held, or past the last point.
  void InsertPoint(double x, double y);
  // Merges consecutive pieces of one state.
  void Compact();
  CVector GetMidpoint(int i) const;
  CVector GetDirection(int i) const;

  // The drawn pieces as 2D lines of the colour; 0 for an empty list.
  int AddLines(short color, C2DLineList& visibleLines, C2DLineList& hiddenLines) const;
  int AddVisibleLines(short color, C2DLineList& lines) const;
  int AddHiddenLines(short color, C2DLineList& lines) const;
  // The drawn pieces whose hidden state differs from the selector (1: visible, 0: hidden).
  void AddToPolylines(C2DPolylinesSet& set, int selector) const;

  bool IsEmpty() const { return points.empty(); }
  int GetPointCount() const { return int(points.size()); }
  int GetPieceCount() const { return points.empty() ? 0 : int(points.size()) - 1; }

  std::vector<CPtSeg> points;
  int notDrawn = 0;

 private:
  // Pieces whose hidden state is one of those asked for, into lines.
  int AddPieces(short color, C2DLineList* visibleLines, C2DLineList* hiddenLines) const;
};

// The line along which two faces cut each other, kept by the first of the two.
class CEdge : public CObject {
  DECLARE_DYNCREATE(CEdge)

 public:
  CEdge() = default;
  CEdge(const CVector& a, const CVector& b) : start(a), end(b) {}
  double GetDepth() const { return start.z < end.z ? start.z : end.z; }

  CVector start, end;
  CLstPtSeg points;
};
