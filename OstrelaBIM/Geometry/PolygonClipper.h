#pragma once
// C2DPolygonClipper: cuts a closed polygon (the clip polygon) along a path (the subject, open or
// closed) into two pieces. The crossings are inserted into the clip polygon's outline and into the
// subject's path; each piece runs along the outline from one crossing to the other and comes back
// along the subject's inside path. One clipper serves one split.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/PolygonUnion.h"

class C2DPolygonClipper {
 public:
  // Flags of C2DPolygonPt::flags.
  static constexpr int kClipVertex = 1;
  static constexpr int kCrossing = 2;
  static constexpr int kInsideVertex = 8;
  // Piece indices from this on name subject-list points.
  static constexpr unsigned kSubjectIndexBase = 1000000;

  // The subject's points are projected along direction onto the plane normal . X = offset and taken
  // into its local system, where clip lies already. The number of pieces, 0 when nothing is split or
  // the direction runs parallel to the plane.
  int Compute(const CVector& direction, const CVectorPtrArray& subject, const bool* subjectClosed, const double* clip,
              int clipCount, const CVector& normal, const double* offset, const bool* clipClosed);
  int Compute2D(const double* subject, int subjectCount, bool subjectClosed, const double* clip, int clipCount,
                bool clipClosed);
  // The first count points of piece i as (x, y) pairs; 0 when there is no piece i. A count beyond the
  // piece's length throws std::out_of_range, as the framework's arrays do.
  int GetContour(int i, double* points, int count) const;
  int GetPieceCount() const { return int(m_pieces.size()); }
  // The number of points of piece i (0 when there is none), to size GetContour's array.
  int GetContourSize(int i) const;

 private:
  using PointList = std::vector<std::unique_ptr<C2DPolygonPt>>;
  using Piece = std::vector<unsigned>;

  void PrepareSubject(const double* subject, int n, bool subjectClosed, const double* clip, int m, bool clipClosed);
  void AddClipEdge(const double* clip, int i, int m, bool last);
  void InsertClipCrossing(double x, double y);
  C2DPolygonPt* InsertSubjectCrossing(double x, double y, double dx, double dy, PointList& pending);
  static C2DPolygonPt* FindNear(const PointList& list, double x, double y);
  static int IndexOf(const PointList& list, const C2DPolygonPt* p);
  bool IsStrictlyInside(double x, double y) const;
  void StartAtGap();
  void StartAtCrossing();
  bool IsClipEdge(const C2DPolygonPt& p, const C2DPolygonPt& q) const;
  bool TrimClipEdgeRuns();
  bool KeepTwoCrossings();
  int BuildPieces();
  void AppendInnerPath(const C2DPolygonPt& c, const C2DPolygonPt& d, Piece& piece);

  PointList m_clipList;
  PointList m_subjectList;
  std::vector<Piece> m_pieces;
  C2DPolygonPt* m_edgeStart = nullptr;
  C2DPolygonPt* m_edgeEnd = nullptr;

  // The working subject: the caller's array, or m_ownCopy when reordered.
  const double* m_work = nullptr;
  int m_workCount = 0;
  bool m_workClosed = false;
  std::vector<double> m_ownCopy;
  std::vector<double> m_projected;  // the 3D entry's subject in the plane

  const double* m_clip = nullptr;
  int m_clipCount = 0;
  bool m_clipClosedEdges = false;
  bool m_innerPathGiven = false;
};
