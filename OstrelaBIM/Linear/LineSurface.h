#pragma once
// CLineSurface: the points of one straight line in the plane of a surface, kept in path order
// along the line (its chord, from the first point to the last): rib lines with their crossings of
// coffers and drop panels, the crossings of an element or a load with a slab. Points closer than
// 0.001 in plan are one point: a merge updates its reference and flags.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/SmallBlocks.h"

class CDC;
class IHiddenLineProjector;

class CLineSurfacePt : public CObject {
  DECLARE_DYNCREATE(CLineSurfacePt)

 public:
  KV_SMALL_BLOCKS(CLineSurfacePt)
  static constexpr DWORD kDropPanelCrossing = 0x10000;
  static constexpr DWORD kCofferCrossing = 0x20000;
  static constexpr DWORD kSupportLine = 0x40000;
  static constexpr DWORD kMarkedForRemoval = 0x80000000;

  CLineSurfacePt() : CLineSurfacePt(0, 0, 0, 0) {}
  CLineSurfacePt(double x, double y, int reference, DWORD flags);
  CLineSurfacePt& operator=(const CLineSurfacePt& other);

  // Sets the current reference; a new non-zero one is also recorded.
  void SetReference(int reference);
  // The reference rule: r replaces e when r != 0 and (r < 0, e == 0 or |r| < |e|); flags are ORed.
  void UpdateReferenceAndFlags(int reference, DWORD flags);
  virtual int GetMemorySize() const;
  virtual InfoTreeItem AddInfo(IInfoTreeSink& tree, InfoTreeItem parent, int number) const;

  std::vector<int> references;
  int nAux = 0;
  int nIndex = 1;
  DWORD dwFlags = 0;
  double dX = 0, dY = 0;
  int nReference = 0;
  CVector vPoint;
};

class CLineSurface : public CObject {
  DECLARE_DYNCREATE(CLineSurface)

 public:
  KV_SMALL_BLOCKS(CLineSurface)
  // The tolerance of every merge.
  static constexpr double kMergeTolerance = 0.001;

  CLineSurface() = default;
  CLineSurface(const CLineSurfacePt& first, const CLineSurfacePt& second);
  CLineSurface(double x1, double y1, double x2, double y2, DWORD flags);
  ~CLineSurface() override;
  CLineSurface(const CLineSurface& other) { CopyFrom(other); }
  CLineSurface& operator=(const CLineSurface& other);
  void CopyFrom(const CLineSurface& other);

  int GetCount() const { return int(m_points.size()); }
  CLineSurfacePt* GetPoint(int index) const { return m_points[std::size_t(index)]; }
  // The chord's direction in plan, unit (null for a list of one point or a chord of no length).
  CVector GetDirection() const;

  CLineSurfacePt* AppendPointCopy(const CLineSurfacePt& point);
  // A new point at the index, whatever the path order.
  CLineSurfacePt* InsertPointAt(int index, double x, double y, int reference, DWORD flags);
  // Removes without deleting; whether it was there.
  bool RemovePoint(const CLineSurfacePt* point);
  CLineSurfacePt* FindPointNear(double x, double y, double tolerance, int* index = nullptr) const;
  int FindPointIndex(double x, double y, double tolerance) const;
  CLineSurfacePt* FindPointById(int reference) const;
  // Inserted before the first point it precedes along the direction.
  CLineSurfacePt* AddPoint(double x, double y, const CVector& direction, int reference, DWORD flags);
  bool AddOrUpdatePoint(double x, double y, const CVector& direction, int reference, DWORD flags);
  // As AddOrUpdatePoint, but a new point goes at the end.
  bool UpdateOrAppendPoint(double x, double y, int reference, DWORD flags);
  bool IsOnChordLine(double tolerance, double x, double y) const;
  bool IsPointOnPath(double tolerance, double x, double y) const;
  bool CopyPointsBefore(const CLineSurface& other, const CLineSurfacePt& point);
  bool CopyPointsAfter(const CLineSurface& other, const CLineSurfacePt& point);
  void TrimAroundPoint(double x, double y, const CVector& direction);
  void AppendList(const CLineSurface& other);
  bool MergePointsFrom(const CLineSurface& other);
  bool RemoveMarkedPoints();
  bool CompactPoints();
  // Splits where a segment of this list is one of the other's; the parts are new lists (or none).
  bool SplitAtOverlap(const CLineSurface& other, std::unique_ptr<CLineSurface>& first,
                      std::unique_ptr<CLineSurface>& second);
  void AddChordIntersection(const CLineSurface& other, int reference);
  void AddCrossing(CLineSurface& other);
  void AddSegmentCrossing(const CVector& a, const CVector& b, const CVector& c, const CVector& d,
                          const CVector& direction, int reference, DWORD flags, double tolerance);
  // A drop panel's outline as (x, y) pairs.
  void AddDropPanelCrossings(const double* outline, int count);
  void AddCofferCrossings(const CVector corners[4], int reference, DWORD flags);
  bool IntersectChordWithSegment(const CVector& a, const CVector& b, CVector& out) const;
  bool ContainsOnChord(const CVector& p, const CVector& q) const;
  bool HasSegmentLongerThan(double length) const;
  bool IsLongEnough(double length) const;
  // World points from the plane of the normal at the level, through the matrix when given.
  void UpdateWorldPoints(const CVector& normal, const CMat4x4* matrix, double level);
  // The first min(maximum, count) points into the buffers given (3 coordinates each for xyz);
  // answers the count.
  int CopyPoints(double* xyz, int* references, int* indices, int* flags, int maximum) const;

  // Rings of a section swept from the first world point to the last: one section point is a circle
  // of 25 divisions of that radius; the ring vertex count (0 for none).
  int BuildRings(int sectionCount, const double* section, const CMat4x4* matrix, double dXo, double dYo,
                 double dTheta);
  void FreeRings();
  const CVector* GetStartRing() const { return m_startRing.get(); }
  const CVector* GetEndRing() const { return m_endRing.get(); }
  // How the swept section between the first and last world points looks.
  struct SectionLook {
    COLORREF colour = 0;  // red in the low byte
    bool gradient = false;
    COLORREF colourA = 0, colourB = 0;
    bool textured = false;
    unsigned texture = 0;
    double textureFactor = 1;
    bool outline = false;
  };
  // Where the section sits about the chord: its turn and its offsets.
  struct SectionFrame {
    double dTheta = 0, dXo = 0, dYo = 0;
  };
  // Smooth for a circle, flat with the edges between the rings for a polygon.
  void Draw(int sectionCount, const double* section, const SectionLook& look, const SectionFrame& frame);
  // The shadow volume of the swept section, into the GL_QUADS the caller has begun.
  void DrawShadowVolume(int sectionCount, const double* section, const CVector& light, const SectionFrame& frame);
  // With flags 8, both rings as caps into the collecting target the caller bound (a drawing writer).
  void TessellateSolid(int flags, int sectionCount, const double* section, const SectionFrame& frame);
  // The sides and both caps of the swept section through the matrix, in colour 7.
  void OutputToProjection(IHiddenLineProjector& projector, int handle, const CMat4x4* matrix, int sectionCount,
                          const double* section, const SectionFrame& frame);
  void DrawLines() const;
  void DrawDirectionArrow() const;
  void DrawPointMarkers() const;
  void DrawOnDC(CDC& dc) const;

  virtual int GetMemorySize() const;
  virtual InfoTreeItem AddInfo(IInfoTreeSink& tree, InfoTreeItem parent, int number) const;

 private:
  void DeletePoints();
  bool CopyPointsBeside(const CLineSurface& other, const CLineSurfacePt& point, bool before);

  std::vector<CLineSurfacePt*> m_points;
  std::unique_ptr<CVector[]> m_startRing, m_endRing;
};

// The crossing of AB and CD on AB; false when the determinant lies within the tolerance or a
// segment parameter lies outside [0, 1] by more than 1e-8.
bool IntersectSegments2D(const CVector& a, const CVector& b, const CVector& c, const CVector& d, double& x, double& y,
                         double tolerance);
