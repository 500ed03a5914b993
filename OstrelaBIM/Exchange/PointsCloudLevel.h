#pragma once
// A contour level of a point cloud: the segments where the surface crosses one value (one per
// crossed triangle) and the strips that join them end to end, drawn plain or smoothed as splines
// with their labels. The level owns its segments and strips; a strip points into the segments.
// Computed segments come in one block a level (a million-point cloud has millions of them), those
// added one at a time or read from a file each on its own.
#include <memory>
#include <vector>

#include "OstrelaBIM/Exchange/PointsCloudPoint.h"
#include "OstrelaBIM/Geometry/InfoTree.h"

class CDC;
class PointCells;

class CPointsCloudLevelSegment : public CObject {
  DECLARE_SERIAL(CPointsCloudLevelSegment)

 public:
  CPointsCloudLevelSegment() = default;
  CPointsCloudLevelSegment(const CPointsCloudPoint& start, const CPointsCloudPoint& end, CPointsCloudTriangle* triangle);

  void Serialize(CArchive& ar) override;
  virtual int GetMemorySize() const { return 32 + 32 + 4; }
  // The label centred at `at`, lifted off the crossed triangle along its normal.
  virtual void DrawLabel(const CVector& at, double height, const CString& text) const;
  virtual double GetLength() const { return m_start.Distance(m_end); }
  virtual int Export(void*, int) const { return 1; }

  CPointsCloudPoint& Start() { return m_start; }
  CPointsCloudPoint& End() { return m_end; }
  const CPointsCloudPoint& Start() const { return m_start; }
  const CPointsCloudPoint& End() const { return m_end; }
  CPointsCloudTriangle* GetTriangle() const { return m_triangle; }
  void SetTriangle(CPointsCloudTriangle* triangle) { m_triangle = triangle; }

 private:
  CPointsCloudPoint m_start;
  CPointsCloudPoint m_end;
  CPointsCloudTriangle* m_triangle = nullptr;
};

// Files the segment's two ends by their plan positions under its index.
void FileSegmentEnds(PointCells& ends, const CPointsCloudLevelSegment& segment, int index);

class CPointsCloudLevelStrip : public CObject {
  DECLARE_SERIAL(CPointsCloudLevelStrip)

 public:
  // Strips are never stored (levels rebuild them); the layout is kept for completeness.
  void Serialize(CArchive& ar) override;
  // More than 2 vertices and the first and last within the tolerance in x, y and z.
  bool IsClosed(double tolerance) const;
  virtual void Draw(const int& smooth) const;
  // The label on the segment that passes half the strip's length.
  virtual void DrawLabel(const CString& text, double height, const CVector& direction) const;
  virtual int GetMemorySize() const { return 4 * int(m_vertices.size()) + 8; }
  // A polyline of copies of the vertices (only strips of more than 2 vertices).
  virtual void Explode(CObArray& out) const;
  virtual int Export(void*, int, const CMat4x4*) const {
    IsClosed(kClosedTolerance);
    return 1;
  }

  static constexpr double kClosedTolerance = 0.001;
  // Smoothed strips are drawn in line strips of at most this many points.
  static constexpr int kBatchPoints = 500;

  std::vector<CPointsCloudPoint*>& Vertices() { return m_vertices; }
  const std::vector<CPointsCloudPoint*>& Vertices() const { return m_vertices; }
  double GetLength() const { return m_length; }
  void AddLength(double length) { m_length += length; }
  // The points a smoothed strip draws: 8 per segment of the control polygon; empty for 2 vertices
  // or when the work buffer cannot be had.
  std::vector<CVector> SmoothedPoints() const;
  // The [first, last] ranges of the line strips that draw n smoothed points.
  static std::vector<std::pair<int, int>> BatchRanges(int n);

 private:
  std::vector<CPointsCloudPoint*> m_vertices;
  double m_length = 0;
};

class CPointsCloudLevel : public CObject {
  DECLARE_SERIAL(CPointsCloudLevel)

 public:
  CPointsCloudLevel() = default;
  explicit CPointsCloudLevel(double value) : m_value(value) {}
  // Copies of the segments (same triangle pointers) and the strips over the copies.
  CPointsCloudLevel(const CPointsCloudLevel& source);
  CPointsCloudLevel& operator=(const CPointsCloudLevel&) = delete;
  ~CPointsCloudLevel() override;

  void Serialize(CArchive& ar) override;
  virtual void DeleteAll();
  virtual void DeleteStrips();
  virtual double GetNormalizedValue(const double& minimum, const double& scale) const {
    return (m_value - minimum) * scale;
  }
  virtual double GetValue() const { return m_value; }
  virtual int GetMemorySize() const;
  virtual CPointsCloudLevelSegment* GetSegment(const int& index) const;
  virtual int IsEmpty() const { return m_segments.empty(); }
  virtual int AddSegmentInsidePolygon(const double* polygon, const int& count, const CVector& p, const CVector& q,
                                      CPointsCloudTriangle* triangle);
  virtual void AddSegment(CPointsCloudLevelSegment* segment) {
    m_segments.push_back(m_ownSegments.emplace_back(segment).get());
  }
  // The computed segments, after those already held; a level takes one block.
  void AdoptSegments(std::vector<CPointsCloudLevelSegment> block);
  // The segments not yet joined, found by their ends through a hash of positions.
  class SegmentEnds;
  // The first unused segment (in list order) with an end at the strip's last (first) vertex
  // gives its other end to the strip; 0 when none does.
  virtual int ExtendStripAtEnd(CPointsCloudLevelStrip& strip, SegmentEnds& unused) const;
  virtual int ExtendStripAtStart(CPointsCloudLevelStrip& strip, SegmentEnds& unused) const;
  virtual int BuildStrips();
  // The same over the ends of the level's segments already filed by their plan positions, each
  // under its segment's index, as the contour computation files them. An end near which no other
  // segment's end can lie but one partner's may be left out of the filing: partners then holds,
  // for end 2 i (start) and 2 i + 1 (end) of segment i, that partner segment, -1 for none, or
  // kFiled for an end that is filed. Empty partners: every end is filed.
  static constexpr int kFiled = -2;
  int BuildStrips(PointCells&& ends, std::vector<int>&& partners);
  virtual int Transform(const CMat4x4& m);
  virtual int Explode(CObArray& out) const;
  virtual void Draw(const int& smooth) const;
  virtual void DrawLabels(double height, const CVector& direction, const double plane1[4], const double plane2[4]) const;
  virtual void DrawOnDC(CDC& dc, const CMat4x4* m) const;
  virtual InfoTreeItem InsertTreeItem(IInfoTreeSink& tree, InfoTreeItem parent) const;
  virtual int Export(void* exporter, int smooth, const CMat4x4* m) const;

  // The label text: 4 decimals below 10, 2 below 100, else none.
  static CString LabelText(double value);
  static int LabelDecimals(double value);

  int GetSegmentCount() const { return int(m_segments.size()); }
  int GetStripCount() const { return int(m_strips.size()); }
  const CPointsCloudLevelStrip& GetStrip(int i) const { return *m_strips[i]; }

 private:
  std::vector<std::unique_ptr<CPointsCloudLevelStrip>> m_strips;
  std::vector<CPointsCloudLevelSegment*> m_segments;  // in the order added
  std::vector<std::unique_ptr<CPointsCloudLevelSegment>> m_ownSegments;
  std::vector<CPointsCloudLevelSegment> m_segmentBlock;
  double m_value = 0;
};
