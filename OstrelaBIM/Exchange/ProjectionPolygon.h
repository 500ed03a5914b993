#pragma once
// CPolygon: one planar face of an entity in view space, or one of its segments taken as a polygon
// of two vertices, with its box, its plane, the cutting lines found with other faces, the split
// lists of its sides and the polygons whose x-y boxes overlap its own.
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Exchange/ProjectionPoints.h"

using CPolygonColorSets = std::map<short, std::shared_ptr<C2DPolylinesSet>>;

class CPolygon : public CObject {
  DECLARE_DYNAMIC(CPolygon)

 public:
  // A face; side i is drawn when its flag is not 0, or always without flags.
  CPolygon(long key, const CVector* vertices, const int* sideFlags, int count, const CVector& normal, short color,
           int transparent);
  // A segment: its first side drawn, the side back not.
  CPolygon(long key, const CVector& start, const CVector& end, short color);
  ~CPolygon() override;
  CPolygon(const CPolygon&) = delete;
  CPolygon& operator=(const CPolygon&) = delete;

  long GetKey() const { return m_key; }
  int GetVertexCount() const { return m_count; }
  int GetPointCount() const { return m_count; }
  const CVector& GetVertex(int i) const { return m_vertices[std::size_t(i)]; }
  void GetPlane(double& a, double& b, double& c, double& d) const;
  double GetPlaneD() const { return m_d; }
  const CVector& GetNormal() const { return m_normal; }
  const short& GetColor() const { return m_color; }
  const int& GetTransparent() const { return m_transparent; }
  bool HasColor(short color) const { return m_color == color; }
  const double& GetXMin() const { return m_xMin; }
  const double& GetYMin() const { return m_yMin; }
  double GetXMax() const { return m_xMax; }
  double GetYMax() const { return m_yMax; }
  void ComputeBox();
  void ComputePlane();

  // ---- Geometry
  bool BoxesOverlap(const CPolygon& other) const;
  bool BoxesOverlapXY(const CPolygon& other) const;
  bool SameBox(const CPolygon& other) const;
  bool IsCoplanar(const CPolygon& other) const;
  // A long segment on the line where the two planes meet; false for parallel planes.
  bool IntersectPlanes(const CPolygon& other, CVector& p1, CVector& p2) const;
  bool IsOnSideLine(const CVector& p1, const CVector& p2) const;
  bool ContainsPoint(const CVector& q) const;
  bool ContainsPointOrBorder(double x, double y) const;
  bool ContainsPointXY(const CVector& q) const;
  bool TouchesPoint(const CVector& q) const;
  bool IsEdgeOn() const;
  bool IsSideDegenerate(int i) const;
  double GetDepthAt(const CVector& q) const;
  bool GetSide(int i, CVector& p1, CVector& p2) const;
  CVector GetSidePieceCross(int i, int j) const;

  // ---- The steps of the projection
  // The cutting lines with another face, appended to this polygon's; count grows by each.
  void IntersectFace(const CPolygon& other, int& count);
  void LinkIfOverlapping(CPolygon& other);
  void AddNeighbour(CPolygon* other) { m_neighbours.push_back(other); }
  int GetNeighbourCount() const { return int(m_neighbours.size()); }
  CPolygon* GetNeighbour(int k) const { return m_neighbours[std::size_t(k)]; }
  std::vector<CPolygon*>& Neighbours() { return m_neighbours; }
  const std::vector<CPolygon*>& Neighbours() const { return m_neighbours; }

  // Whether the side or cutting line i coincides in x-y with a partner of another polygon that
  // is nearer, or that was kept before it.
  bool SideOverlapsSide(int i, const CPolygon& other, int k) const;
  bool SideOverlapsEdge(int i, const CPolygon& other, int k) const;
  bool EdgeOverlapsSide(int i, const CPolygon& other, int k) const;
  bool EdgeOverlapsEdge(int i, const CPolygon& other, int k) const;
  void KeepSide(int i);
  void KeepEdge(int i);

  static int SplitPieces(const CPtSeg& a, const CPtSeg& b, const CPtSeg& c, const CPtSeg& d, CLstPtSeg& listAB,
                         CLstPtSeg& listCD);
  // The cutting lines against the sides; done once, as it does not depend on the neighbour.
  void SplitOwnEdges();
  void SplitByNeighbour(CPolygon& other);
  void SplitByNeighbours();

  bool HideSidePiece(int i, int j, const CPolygon& other);
  bool HideEdgePiece(int i, int j, const CPolygon& other);
  void ClassifyPieces();

  bool IsSidePieceVisible(int i, int j) const { return m_sides[std::size_t(i)].points[std::size_t(j)].hidden == 0; }
  bool IsSidePieceNotDrawn(int i, int j) const { return m_sides[std::size_t(i)].points[std::size_t(j)].drawn == 0; }
  bool LiesOnFace(int i, int j, const CPolygon& other) const;
  bool DiscardCoplanarPiece(int i, int j, const std::vector<const CPolygon*>& faces);
  // The coplanar rule over every drawn visible side piece; count grows by each piece discarded.
  void DiscardCoplanarPieces(int& count);
  static bool SegmentsCoincide(const CVector& a, const CVector& b, const CVector& c, const CVector& d);
  static bool IsAbove(const CVector& a, const CVector& b, const CVector& c, const CVector& d);
  void CompactLists();

  // ---- Results
  int GetEdgeCount() const { return int(m_edges.size()); }
  const CEdge& GetEdge(int i) const { return *m_edges[std::size_t(i)]; }
  int GetSidePieceCount() const;
  int GetSidePointCount(int i) const { return m_sides[std::size_t(i)].GetPointCount(); }
  int IsSideNotDrawn(int i) const { return m_sides[std::size_t(i)].notDrawn; }
  const CLstPtSeg& GetSideList(int i) const { return m_sides[std::size_t(i)]; }
  CLstPtSeg& GetSideList(int i) { return m_sides[std::size_t(i)]; }
  int GetEdgePieceCount() const;
  int GetEdgePointCount(int i) const { return m_edges[std::size_t(i)]->points.GetPointCount(); }
  void AddLines(C2DLineList& visibleLines, C2DLineList& hiddenLines) const;
  void AddVisibleLines(C2DLineList& lines) const;
  void AddHiddenLines(C2DLineList& lines) const;
  void AddToColorSets(CPolygonColorSets& sets, int selector) const;

 private:
  const CVector& SideEnd(int i) const { return m_vertices[std::size_t((i + 1) % m_count)]; }
  // A piece is hidden by another polygon that is opaque, covers its midpoint in x-y and lies in
  // front of it there.
  static bool HidesPiece(CLstPtSeg& list, int j, const CPolygon& other);
  // A kept list against every kept side and then every kept cutting line of another polygon.
  static void SplitAgainstLists(CLstPtSeg& list, CPolygon& other);

  long m_key;
  int m_count;
  std::vector<CVector> m_vertices;
  CVector m_normal;
  double m_a = 0, m_b = 0, m_c = 0, m_d = 0;
  short m_color;
  int m_transparent;
  double m_xMin = 0, m_yMax = 0, m_xMax = 0, m_yMin = 0, m_zMax = 0, m_zMin = 0;
  std::vector<std::unique_ptr<CEdge>> m_edges;
  std::vector<CLstPtSeg> m_sides;
  std::vector<CPolygon*> m_neighbours;
};
