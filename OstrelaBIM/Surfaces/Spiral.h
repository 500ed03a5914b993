#pragma once
// CSpiral: the pipe layout of a radiant floor, one heating circuit over the outer contour of its
// surface, in the surface's plane coordinates. A depth-first search grows a tree of candidate
// routes from the entry (spiral or double serpentine), the longest branch becomes the centre line
// of the pipe pair, and the centre line is offset into the supply and return pipes with bends at
// the corners. Nothing of it is stored: the surface generates it again after every change.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/InfoTree.h"

class CEntity;

class CSpiralTreeItem : public CObject {
  DECLARE_DYNAMIC(CSpiralTreeItem)

 public:
  CSpiralTreeItem(double px, double py, double itemValue) : x(px), y(py), value(itemValue) {}
  CVector Point() const { return CVector(x, y, 0); }

  int index = 0;
  double x, y;
  int edgeCode = 0;    // the wall the run from this item follows
  int retryCount = 0;  // how often the spiral search moved the edge code on
  CSpiralTreeItem* parent = nullptr;
  // In the tree the route's length from the root; in the pipe path the bulge to the next point.
  double value;
  std::vector<CSpiralTreeItem*> children;
};

using SpiralItems = std::vector<CSpiralTreeItem*>;

class CSpiralTree : public CObject {
  DECLARE_DYNAMIC(CSpiralTree)

 public:
  // The new item's index, or -1 when the tree is full (at most maxIndex + 1 items).
  int AddItem(int parentIndex, double x, double y, int edgeCode);
  CSpiralTreeItem* GetItem(int index) const { return m_items[size_t(index)].get(); }
  int GetCount() const { return int(m_items.size()); }
  // Root first.
  SpiralItems GetBranch(int index) const;
  // The branch of the first leaf with the longest positive route; empty when none.
  SpiralItems GetLongestBranch() const;
  void DeleteItems() { m_items.clear(); }

  int maxIndex = 1000;

 private:
  std::vector<std::unique_ptr<CSpiralTreeItem>> m_items;
};

class CSpiral : public CObject {
  DECLARE_DYNAMIC(CSpiral)

 public:
  static constexpr int kSpiral = 0x0001, kDoubleSerpentine = 0x0002, kInvertDirection = 0x0100,
                       kEntryStep = 0x0200, kBranchLimit = 0x0400, kDrawPipes = 0x0800, kDrawAxis = 0x1000,
                       kDrawLabels = 0x2000, kNoCurves = 0x4000;
  static constexpr int kDefaultFlags = kSpiral | kBranchLimit | kDrawPipes;

  struct Parameters {
    CVector startPoint;
    double spacing = 0.15, edgeDistance = 0.15, pipeDiameter = 0.02, enlargement = 1.0;
    unsigned supplyColour = 255, returnColour = 0xFF0000;
    int bendRadiusFactor = 10, flags = kDefaultFlags, branchLimit = 3;
  };

  CSpiral() : CSpiral(Parameters{}) {}
  explicit CSpiral(const Parameters& parameters);
  ~CSpiral() override;

  void Reset();
  int SetParameters(const Parameters& parameters);
  int HasSameParameters(const Parameters& parameters) const;
  Parameters GetParameters() const;
  void ClearPath();
  // From count (x, y) pairs of the surface's contour; false (and empty paths) when no layout can
  // be made.
  bool Generate(const double* contour, int count);
  // Three doubles (x, y, bulge) per pipe path point; 0 unless count is the number of points.
  int GetPathPoints(double* out, int count) const;
  int GetTurningIndex() const;

  // ---- Results and paths
  double GetOptimalLength() const { return m_optimalLength; }
  double GetRealLength() const { return m_realLength; }
  double GetDeviation() const { return m_deviation; }
  int GetFlags() const { return m_flags; }
  int GetBranchLimit() const { return m_branchLimit; }
  const CVector& GetStartPoint() const { return m_startPoint; }
  void SetStartPoint(const CVector& point) { m_startPoint = point; }
  unsigned GetSupplyColour() const { return m_supplyColour; }
  unsigned GetReturnColour() const { return m_returnColour; }
  void SetColours(unsigned supply, unsigned back) { m_supplyColour = supply, m_returnColour = back; }
  const SpiralItems& GetCentrePath() const { return m_centrePath; }
  const SpiralItems& GetPipePath() const { return m_pipePath; }
  const CSpiralTree& GetTree() const { return m_tree; }

  // ---- Report, drawing and export (in the plane normal . p = d)
  InfoTreeItem AddInfoItems(IInfoTreeSink& tree, InfoTreeItem parent) const;
  void Draw(const CVector& normal, double d, const int* solid, const CMat4x4* m, unsigned fontListBase) const;
  // One quadrilateral of the tube's faces with its colour index.
  using FaceCallback = void (*)(void* context, CEntity* owner, const CVector corners[4], short colour);
  int ExportFaces(FaceCallback callback, void* context, CEntity* owner, short supplyIndex, short returnIndex,
                  const CVector& normal, double d, const CMat4x4* m) const;
  int ExportEntities(std::vector<std::unique_ptr<CEntity>>& out, short supplyIndex, short returnIndex,
                     const CVector& normal, double d, const CMat4x4* m) const;

  // ---- Route search and path finishing, open to their tests
  static int GetCyclicDistance(int n, int from, int to);
  // The direction of the run along contour edge code, or along segment code - n of the branch.
  bool GetRunDirection(const CVector* points, int n, const SpiralItems& branch, int code, CVector& dir) const;
  static bool GetEdgeDirection(const CVector* points, int n, int i, CVector& dir);
  // Whether the run from p along dir meets the wall a-b offset inwards by offset, and where.
  bool TestSpiralCandidate(const CVector* points, int n, const SpiralItems& branch, const CVector& p,
                           const CVector& dir, const CVector& a, const CVector& b, double offset, CVector& x) const;
  bool TestSerpentineCandidate(const CVector* points, int n, const CVector& p, const CVector& dir, int code,
                               const CVector& a, const CVector& b, double offset, CVector& x) const;
  static int OffsetPolyline(const SpiralItems& path, double offset, SpiralItems& out);
  int FilletCorners(SpiralItems& pipe) const;
  static double GetPathLength(const SpiralItems& path);
  // Chord points of the arc from p to q with the bulge: 25 a full turn, the ends left out.
  static std::vector<CVector> GetArcPoints(const CVector& p, const CVector& q, double bulge);

 private:
  struct Candidate {
    int code;
    CVector point;
  };
  using Candidates = std::vector<Candidate>;

  bool FindEntry(const CVector* points, int n, double inset, CVector& first, CVector& second, int& edge) const;
  void BuildLayout(const CVector* points, int n, const CVector& first, const CVector& second);
  void SimplifyBranch(const SpiralItems& branch);
  CVector InwardOf(const CVector& direction) const;

  // Route search: candidates of one item, grown depth first through an explicit stack.
  void GrowRoutes(const CVector* points, int n, int root, bool spiral);
  Candidates FindSpiralCandidates(const CVector* points, int n, int item);
  Candidates FindSerpentineCandidates(const CVector* points, int n, int item) const;
  void InsertCandidateByEdgeOrder(int n, int code, const CVector& p, const Candidate& c, Candidates& list) const;
  static void InsertCandidateByDistance(const CVector& p, const Candidate& c, Candidates& list);
  bool MeetsOffsetLine(const CVector& p, const CVector& dir, const CVector& a, const CVector& b, double offset,
                       CVector& x) const;
  static bool CrossesContour(const CVector* points, int n, const CVector& a, const CVector& b);
  static bool CrossesBranch(const SpiralItems& list, const CVector& a, const CVector& b, int first);
  static bool IsNearContour(const CVector* points, int n, const CVector& x, double distance);
  static bool IsNearBranch(const SpiralItems& list, const CVector& x, double distance);
  static bool PassesNearBranchVertex(const SpiralItems& list, const CVector& a, const CVector& b, double distance);
  bool IsOpenArea(const CVector* points, int n, const SpiralItems& list, const CVector& a, const CVector& b,
                  double reach) const;

  // Path finishing.
  void BuildPipes(const CVector* points, int n);
  int AddEntryDetour(const CVector* points, int n, SpiralItems& pipe);
  bool CastRay(const CVector* points, int n, const SpiralItems& pipe, const CVector& start, const CVector& dir,
               CVector& hit) const;
  bool IntersectRayWithSegment(const CVector& start, const CVector& far, const CVector& dir, const CVector& p,
                               const CVector& q, double& best, CVector& hit) const;
  int SmoothTightTurns(const CVector* points, int n, SpiralItems& pipe, int& resume);
  double BendRadius() const { return m_bendRadiusFactor * m_pipeDiameter; }

  // Drawing and export.
  CMat4x4 PlaneToWorld(const CVector& normal, const CMat4x4* m) const;
  double TubeRadius() const { return m_pipeDiameter * 0.5 * m_enlargement; }
  void DrawPolyline(const SpiralItems& path, double d, const CMat4x4& m, int style) const;
  void DrawLabels(const SpiralItems& path, double d, const CMat4x4& m, unsigned fontListBase) const;
  void DrawPipesSolid(const SpiralItems& path, double d, const CMat4x4& m) const;
  void DrawPipesAsLines(const SpiralItems& path, double d, const CMat4x4& m) const;

  int m_flags;
  double m_spacing, m_edgeDistance, m_entryOverhang = 0.01, m_pipeDiameter, m_enlargement;
  int m_bendRadiusFactor, m_branchLimit;
  unsigned m_supplyColour, m_returnColour;
  CSpiralTree m_tree;
  CVector m_startPoint;
  CVector m_planeNormal{0, 0, 1};
  double m_optimalLength = 0, m_realLength = 0, m_deviation = 0;
  SpiralItems m_centrePath;  // items of the tree
  SpiralItems m_pipePath;    // owned
  CSpiralTreeItem* m_turningPoint = nullptr;
};
