#pragma once
// CPointsCloud: the entity "Nube de puntos", a set of valued points with their triangulation in
// plan along an elevation direction, its edges, and contour levels at a regular value interval,
// drawn as a surface coloured by value with contour lines and a colour legend. The cloud owns its
// points, edges, triangles, levels and outline vertices.
#include <memory>
#include <vector>

#include "OstrelaBIM/Exchange/PointsCloudLevel.h"
#include "OstrelaBIM/Model/Entity.h"

class CEntsGroup;
class CPrism;

namespace kv {
class CProgressDlg;
}

// Bits of the cloud flags word.
namespace cloud_flags {
inline constexpr int kLevelsVisible = 0x10;
inline constexpr int kHideTriangulation = 0x20;
inline constexpr int kColourByValue = 0x40;
inline constexpr int kAlwaysSolid = 0x80;
inline constexpr int kFixedRange = 0x100;
inline constexpr int kGreyScale = 0x200;
inline constexpr int kLevelsByValue = 0x400;
inline constexpr int kSmoothLevels = 0x800;
}  // namespace cloud_flags

// What the automation methods hand the constructor from arrays; absent arrays are null.
struct PointsCloudArrays {
  const double* points = nullptr;  // x, y, z triples
  const double* values = nullptr;
  const int* flags = nullptr;
  int count = 0;
  const int* triangles = nullptr;  // index triples
  int triangleCount = 0;
  const double* direction = nullptr;  // three doubles
  int levelCount = 10;
  DWORD entityFlags = 0;
  int cloudFlags = 0;
  double minimum = 0;
  double maximum = 0;
  CString caption;
};

class CPointsCloud : public CEntity {
  DECLARE_SERIAL(CPointsCloud)

 public:
  static constexpr DWORD kEntityType = 123;
  // The kind the selection's tests and the commands' enable states know it by.
  static constexpr std::uint64_t kKindMask = 0x8000;
  static constexpr int kDefaultLevelCount = 10;
  // Candidate level values one computation goes through at most.
  static constexpr int kMaxLevels = 10000;

  CPointsCloud();
  explicit CPointsCloud(const PointsCloudArrays& arrays);
  // One point per vector (the vectors are deleted), triangulated along world Z.
  CPointsCloud(std::vector<CVector*>& vectors, int unused);
  // The points become the cloud's; triangulated along world Z.
  CPointsCloud(std::vector<std::unique_ptr<CPointsCloudPoint>> points, DWORD entityFlags);
  CPointsCloud(const CPointsCloud& source, const CMat4x4& m);
  ~CPointsCloud() override;

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  CEntity* Duplicate() const override;
  CEntity* Clone() const override;
  int CloneTransformed(CObArray& out, const CMat4x4& m) const override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return kEntityType; }
  std::uint64_t GetEntityType64() const override { return kKindMask; }
  bool IsPointsCloud() const override { return true; }
  int GetPointCount() const override { return int(m_points.size()); }
  bool GetPoint(int index, CVector& out) const override;
  int GetNormal(int index, CVector& out) const override;
  CString GetTypeName() const override { return "Nube de puntos"; }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  bool IsAlwaysSolid() const override;
  bool IsDrawnSolid(DWORD viewOptions) const override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void DrawFaces(DWORD viewOptions) const override;
  void DrawEdges(DWORD viewOptions) const override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  // Points (with their normals) and levels through the matrix; the direction and edges stay.
  int Transform(const CMat4x4& m) override;
  bool CanDeleteVertex() const { return m_points.size() > 3; }
  // The first point at the position goes; the cloud is triangulated again. 0 when none is there.
  int DeleteVertex(const CVector& position);
  int MovePoint(const CVector& point, const CVector& target) override;
  // The first point within 0.001 in plan, or null.
  CPointsCloudPoint* FindPointXY(double x, double y) const;
  // Its triangles as faces (unless hidden) and, with levels shown, their strips as polylines.
  int Explode(CObArray& out) const override;
  int CollectReferencePoints(void* context) const override;
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override;
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;
  // "label;x;y;z" lines of the points; a label's ";" and line breaks become blanks.
  static int ExportPointsText(const std::vector<CPointsCloudPoint*>& points, const CString& path);
  // Heron's area summed over the triangles; the cloud's area as an entity's.
  double GetAreaValue() const;
  double GetBaseArea() const override { return GetAreaValue(); }

  // ---- The cloud's own operations
  void DeleteAll();
  void DeletePoints() { m_points.clear(); }
  void DeleteTriangles() { m_triangles.clear(); }
  void DeleteDistances() { m_distances.clear(); }
  void DeleteLevels() { m_levels.clear(); }
  void DeleteOutline() { m_outline.clear(); }
  int SetPoints(const std::vector<CVector>& vectors, const CVector& reference);
  void SetTag(int tag) { m_tag = tag; }
  int GetTag() const { return m_tag; }
  void Assign(const CPointsCloud& source);
  // The entity sheet with the triangulation and contour pages, over a working copy that this cloud
  // takes whole on OK (PointsCloudSheet.cpp).
  bool EditProperties(int colourArgument) override;
  void CopySettings(const CPointsCloud& source);
  void CopyGeometry(const CPointsCloud& source);
  static int IndexOf(const std::vector<int>& values, int value);
  void AppendPointsTo(std::vector<CPointsCloudPoint*>& out) const;
  // Lets go of the points without deleting them (someone else took them).
  void RemoveAllPoints();
  void AppendPoints(std::vector<std::unique_ptr<CPointsCloudPoint>> points);
  void AddPoint(std::unique_ptr<CPointsCloudPoint> point) { m_points.push_back(std::move(point)); }
  void SetDirection(const CVector& direction) { m_direction = direction; }
  const CVector& GetDirection() const { return m_direction; }
  int GetPointValuesRange(double& minimum, double& maximum) const;
  bool AreLevelsVisible() const { return (m_cloudFlags & cloud_flags::kLevelsVisible) != 0; }
  void SetReferenceAxis(const CVector& axis) { m_referenceAxis = axis; }
  CVector GetReferenceAxis() const { return m_referenceAxis; }
  int GetFirstInteger() const { return m_integers[0]; }
  int GetSecondInteger() const { return m_integers[1]; }
  int GetThirdInteger() const { return m_integers[2]; }
  void SetIntegers(int a, int b, int c) { m_integers[0] = a, m_integers[1] = b, m_integers[2] = c; }
  CVector GetCentroid() const;
  bool TestCloudFlags(int mask) const { return (m_cloudFlags & mask) == mask; }
  void SetCloudFlags(int mask, bool on) { on ? AddCloudFlags(mask) : RemoveCloudFlags(mask); }
  void SetCloudFlagsWord(int word) { m_cloudFlags = word; }
  int GetCloudFlags() const { return m_cloudFlags; }
  void AddCloudFlags(int mask) { m_cloudFlags |= mask; }
  void RemoveCloudFlags(int mask) { m_cloudFlags &= ~mask; }
  CPointsCloudPoint* GetPointAt(int index) const;
  int GetTriangleCount() const { return int(m_triangles.size()); }
  const CPointsCloudTriangle& GetTriangle(int i) const { return *m_triangles[std::size_t(i)]; }
  int GetDistanceCount() const { return int(m_distances.size()); }
  const CPointsCloudDistance& GetDistance(int i) const { return *m_distances[std::size_t(i)]; }
  int GetLevelCount() const { return int(m_levels.size()); }
  const CPointsCloudLevel& GetLevel(int i) const { return *m_levels[std::size_t(i)]; }
  double GetLevelInterval() const { return m_levelInterval; }
  void SetLevelInterval(double interval) { m_levelInterval = interval; }
  double GetValuesMinimum() const { return m_valuesMinimum; }
  double GetValuesMaximum() const { return m_valuesMaximum; }
  double GetValueScale() const { return m_valueScale; }
  const CString& GetCaption() const { return m_caption; }

  // ---- Triangulation, normals and contour levels
  // The triangulation in plan along the elevation direction, its edges, normals and levels. The
  // progress, when given, moves from low to high. Returns 1.
  virtual int Triangulate(kv::CProgressDlg* progress, int low, int high);
  int ComputePointNormals();
  // Every point lies on the line through the first two distinct ones.
  virtual int IsStraight() const;
  int ComputeLevels();
  virtual int SetValuesRange(double minimum, double maximum);
  int UpdateValuesRange();
  double GetDefaultLevelInterval(int levelCount) const;

  // ---- Point chains (ordered samples along an edge)
  // The chain of the prism's edge a-b (level-coded vertices) at the spacing, from its first end or
  // centred (CPrism::DiscretizeEdge), unlabelled, in place of the cloud's content, with the edge's
  // unit direction as reference axis and the prism's handle, a and b as its integers: the point
  // count. 0, the cloud untouched, for refused vertices, a spacing <= 0 or an edge of 0.001 or less.
  int SampleEdge(const CPrism& prism, int a, int b, double spacing, bool centred);
  // The points that some position at `offset` around them (about the reference axis) leaves
  // outside every entity of the set, split into chains; 0 under two points.
  virtual int KeepFreePoints(const CEntsGroup& entities, const double* tolerance, const double* offset,
                             std::vector<std::unique_ptr<CPointsCloud>>& chains) const;
  // Runs of points no farther apart than the tolerance, each a new chain unless one of the list
  // already has its ends; 0 under two points.
  virtual int SplitIntoChains(double tolerance, std::vector<std::unique_ptr<CPointsCloud>>& chains) const;
  virtual int HasSameEnds(const CPointsCloud& other, double tolerance) const;
  virtual int IsSameSegment(const CPointsCloud& other, double tolerance) const;

  // ---- Outline: a closed plan polygon in the frame of the outline origin and the direction
  using Polygon = std::vector<std::unique_ptr<CVector>>;
  // The frame the outline is built in: the first point's, along the direction.
  CMat4x4 GetWorkingFrame() const;
  CMat4x4 GetOutlineFrame() const;
  // Side face i of a wall, the outline of a surface or the contour of an opening, in the working frame.
  virtual int GetEntityFootprint(const CEntity* entity, int face, Polygon& polygon) const;
  // A prism's side face against the cloud's plane, or its base moved onto it.
  virtual int ProjectEntityOutline(CEntity& prism, double tolerance, Polygon& polygon) const;
  int SetOutlineFromEntity(const CEntity* entity, int face);
  virtual int InsertPolygonIntersections(Polygon& a, const Polygon& b) const;
  int SetOutlineOriginToCentroid();
  // x, y, z of at most count outline vertices in model coordinates; count, or 0 under 3 vertices.
  int GetOutline3D(double* xyz, int count) const;
  // The outline in its own plan, from its longest edge and counter-clockwise, with the plan
  // rotation and tilt of its plane; at most count vertices. count, or 0 under 3 vertices.
  int GetOutline2D(CVector& origin, double& rotation, double& tilt, double* xy, int count);
  void DrawOutline() const;
  // The two grid steps of regularly spaced samples, in the working frame; 0 under 3 points.
  virtual int GetGridSteps(CVector& first, CVector& second) const;
  // The boundary of the region the samples cover, by empty circles of 1.1 t, snapped onto the
  // element's face and its neighbouring prisms; the outline's vertex count.
  virtual int ComputeContactOutline(double tolerance, const CEntity* entity, int face,
                                    const std::vector<CEntity*>& neighbours);
  // Crowded samples thinned out (deleted for good), the rest triangulated and walked along short
  // edges from the leftmost sample; the outline's vertex count, 0 under 3 points.
  virtual int ComputeOutlineByEdgeWalk(double tolerance, const CEntity* entity, int face);
  // The plan turn from P→Q to Q→R, in [−π, π].
  static double GetTurnAngle(const CVector& p, const CVector& q, const CVector& r);
  // Points with more than 7 others nearer than √squaredRadius (blocks of 10,000) go.
  static int RemoveCrowdedPoints(std::vector<std::unique_ptr<CPointsCloudPoint>>& points, double squaredRadius);
  template <typename T>
  static int KeepEveryNthItem(std::vector<T>& items, int n);
  static int RemoveLongEdges(std::vector<std::unique_ptr<CPointsCloudDistance>>& edges, double limit);
  static int RemoveBusyEdges(std::vector<std::unique_ptr<CPointsCloudDistance>>& edges, int n, bool either);
  int GetOutlineCount() const { return int(m_outline.size()); }
  const CVector& GetOutlineVertex(int i) const { return *m_outline[std::size_t(i)]; }
  const CVector& GetOutlineOrigin() const { return m_outlineOrigin; }
  Polygon& Outline() { return m_outline; }

  // ---- Drawing
  int ComputeLabelPlanes(double plane1[4], double plane2[4]) const;
  // The colour scale's RGB at t (0 → dark violet, 1 → red, 1.2 → brown); out untouched outside [0, 1.2).
  static void ValueToColour(double t, double colour[3]);
  int ValueToColourIndex(double t) const;
  void SetColourForValue(double t) const;
  void DrawTriangles() const;
  void DrawTexturedTriangles() const;
  void DrawColouredTriangle(const CVector* p, const double* t) const;
  void DrawTrianglesByValue() const;
  void DrawSubdividedTriangle(const CVector* p, const double* t) const;
  void DrawLevels(int smooth) const;
  void DrawPointMarkers() const;
  void DrawNormals() const;
  void SetPolygonOffset() const;
  // The legend at the right of a view of the given size in pixels.
  void DrawColourLegend(int width, int height) const;
  // The values at the legend's 26 ticks, from the minimum up.
  std::vector<CString> LegendTexts() const;
  bool IsTriangulationHidden() const {
    return AreLevelsVisible() && (m_cloudFlags & cloud_flags::kHideTriangulation);
  }

 private:
  void InitFromArrays(const PointsCloudArrays& arrays);
  // The outline in the working frame as the cloud's, from its first vertex, in the outline frame.
  void PlaceOutline(Polygon& working);
  // Value range, level interval for levelCount levels, triangulation and box.
  void FinishPoints(int levelCount);
  void LoadRecords(CArchive& ar, int version);
  // The levels over the triangles across each side of each triangle (3 a triangle, -1 for none),
  // when the triangulation is known to lie in the world plan without overlaps; else null.
  int ComputeLevels(const std::vector<int>* neighbours);

  std::vector<std::unique_ptr<CPointsCloudPoint>> m_points;
  std::vector<std::unique_ptr<CPointsCloudDistance>> m_distances;
  std::vector<std::unique_ptr<CPointsCloudTriangle>> m_triangles;
  std::vector<std::unique_ptr<CPointsCloudLevel>> m_levels;
  double m_levelInterval = 0.5;
  int m_cloudFlags = cloud_flags::kSmoothLevels;
  CVector m_direction{0, 0, 1};
  Polygon m_outline;
  CVector m_outlineOrigin;
  int m_tag = 0;
  double m_valuesMinimum = 0;
  double m_valuesMaximum = 1;
  double m_valueScale = 1;
  CString m_caption;
  CVector m_referenceAxis{1, 0, 0};
  int m_integers[3] = {0, 0, 0};
};

template <typename T>
int CPointsCloud::KeepEveryNthItem(std::vector<T>& items, int n) {
  std::vector<T> kept;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (n > 0 && i % std::size_t(n) == 0) kept.push_back(std::move(items[i]));
  items = std::move(kept);
  return 1;
}
