// The radiant floor's pipe layout: parameters, the search tree, and the generation from the
// contour (cleaning, orientation, entry, the longest route and its simplification).
#include "OstrelaBIM/Surfaces/Spiral.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "Platform/Ui/App.h"

// Turns a surface contour into an out-and-back pipe path. Generate cleans and orients the outline
// and makes the entry wall edge 0; BuildLayout then grows the tree from there, thins its longest
// branch into m_centrePath and has BuildPipes offset that into m_pipePath. The centre path only
// borrows items of m_tree while the pipe path owns its own, so ClearPath has to empty both before
// a new build. Setting parameters recomputes nothing; the results change with the next Generate.
IMPLEMENT_DYNAMIC(CSpiralTreeItem, CObject)
IMPLEMENT_DYNAMIC(CSpiralTree, CObject)
IMPLEMENT_DYNAMIC(CSpiral, CObject)

namespace {

// A deviation above this share of the optimal length rebuilds a layout searched with two
// branches per point with three.
constexpr double kRebuildDeviation = 8;
constexpr int kNarrowBranchLimit = 2, kWiderBranchLimit = 3;
// Outline vertices turning by no more than this are dropped before the search.
constexpr double kMergedPointTolerance = 0.001;

double SquaredLength(const CVector& v) { return v.x * v.x + v.y * v.y; }

// The turn from r - p to q - r stays below 1 degree (0 for a null leg).
bool IsStraightContinuation(const CVector& p, const CVector& r, const CVector& q) {
  const double degrees = (r - p).GetAngle(q - r) * 180 / kPi;
  return degrees < 1 && !IsWithin(degrees, 1, kEpsilon);
}

}  // namespace

// ---- Tree

int CSpiralTree::AddItem(int parentIndex, double x, double y, int edgeCode) {
  if (int(m_items.size()) > maxIndex) return -1;
  auto item = std::make_unique<CSpiralTreeItem>(x, y, 0);
  item->index = int(m_items.size());
  item->edgeCode = edgeCode;
  // A parent index outside the tree, such as the -1 BuildLayout passes first, makes a root of
  // length 0. Otherwise lengths accumulate: below a root at (0, 0), an item at (3, 4) gets 5 and
  // its child at (3, 10) gets 11. The raw links survive growth of m_items because the vector holds
  // pointers, not the items themselves.
  if (parentIndex >= 0 && parentIndex < int(m_items.size())) {
    CSpiralTreeItem* parent = m_items[size_t(parentIndex)].get();
    parent->children.push_back(item.get());
    item->parent = parent;
    item->value = parent->value + std::hypot(x - parent->x, y - parent->y);
  }
  m_items.push_back(std::move(item));
  return int(m_items.size()) - 1;
}

SpiralItems CSpiralTree::GetBranch(int index) const {
  SpiralItems branch;
  for (CSpiralTreeItem* item = GetItem(index); item; item = item->parent) branch.push_back(item);
  std::reverse(branch.begin(), branch.end());
  return branch;
}

SpiralItems CSpiralTree::GetLongestBranch() const {
  const CSpiralTreeItem* best = nullptr;
  double longest = 0;
  for (const auto& item : m_items) {
    // Only leaves compete, and a later one must win by more than kEpsilon, so ties go to the lower
    // index. A lone root has length 0 and is passed over.
    if (!item->children.empty() || item->value <= longest + kEpsilon) continue;
    best = item.get();
    longest = item->value;
  }
  return best ? GetBranch(best->index) : SpiralItems{};
}

// ---- Parameters

CSpiral::CSpiral(const Parameters& parameters) { SetParameters(parameters); }

CSpiral::~CSpiral() { ClearPath(); }

void CSpiral::Reset() {
  SetParameters(Parameters{});
  m_startPoint = CVector();
  m_planeNormal = CVector(0, 0, 1);
  m_optimalLength = m_realLength = m_deviation = 0;
  m_turningPoint = nullptr;
}

int CSpiral::SetParameters(const Parameters& p) {
  m_startPoint = p.startPoint;
  m_spacing = p.spacing;
  m_edgeDistance = p.edgeDistance;
  m_pipeDiameter = p.pipeDiameter;
  m_enlargement = p.enlargement;
  m_supplyColour = p.supplyColour;
  m_returnColour = p.returnColour;
  m_bendRadiusFactor = p.bendRadiusFactor;
  m_flags = p.flags;
  m_branchLimit = p.branchLimit;
  return 1;
}

CSpiral::Parameters CSpiral::GetParameters() const {
  return Parameters{m_startPoint,   m_spacing,      m_edgeDistance,     m_pipeDiameter, m_enlargement,
                    m_supplyColour, m_returnColour, m_bendRadiusFactor, m_flags,        m_branchLimit};
}

int CSpiral::HasSameParameters(const Parameters& p) const {
  const auto same = [](double a, double b) { return IsWithin(a, b, kEpsilon); };
  return p.startPoint.IsEqual(m_startPoint, kEpsilon) && same(p.spacing, m_spacing) &&
                 same(p.edgeDistance, m_edgeDistance) && same(p.pipeDiameter, m_pipeDiameter) &&
                 same(p.enlargement, m_enlargement) && same(p.supplyColour, m_supplyColour) &&
                 same(p.returnColour, m_returnColour) && p.bendRadiusFactor == m_bendRadiusFactor &&
                 p.flags == m_flags && p.branchLimit == m_branchLimit
             ? 1
             : 0;
}

void CSpiral::ClearPath() {
  // Only the pipe items are deleted: those of the centre path belong to m_tree. The turning point
  // is one of the deleted items and must be dropped with them.
  for (CSpiralTreeItem* item : m_pipePath) delete item;
  m_pipePath.clear();
  m_centrePath.clear();
  m_turningPoint = nullptr;
}

int CSpiral::GetPathPoints(double* out, int count) const {
  if (count != int(m_pipePath.size()) || (!out && count > 0)) return 0;
  for (const CSpiralTreeItem* item : m_pipePath) {
    *out++ = item->x;
    *out++ = item->y;
    *out++ = item->value;
  }
  return 1;
}

int CSpiral::GetTurningIndex() const {
  const auto at = std::find(m_pipePath.begin(), m_pipePath.end(), m_turningPoint);
  return m_turningPoint && at != m_pipePath.end() ? int(at - m_pipePath.begin()) : 0;
}

// ---- Generation

CVector CSpiral::InwardOf(const CVector& direction) const {
  // With the normal at +z this is the left of direction, with -z the right: +x gives +y or -y.
  // Generate pairs the normal with the contour's orientation so that both cases point into the
  // floor.
  CVector inward = m_planeNormal.CrossProduct(direction);
  inward.Normalize();
  return inward;
}

bool CSpiral::Generate(const double* contour, int count) {
  const CWaitCursor wait;
  ClearPath();
  if (!contour || count < 3 || IsNearZero(m_spacing)) return false;
  // The cleaning routines edit in place, so they get a copy; afterwards only its first n pairs
  // count.
  std::vector<double> copy(contour, contour + 2 * size_t(count));
  int n = RemoveRepeatedPoints2D(copy.data(), count, kMergedPointTolerance);
  n = SimplifyPolygon2D(copy.data(), n);
  if (n <= 2) return false;
  std::vector<CVector> points;
  for (int i = 0; i < n; ++i) points.emplace_back(copy[2 * size_t(i)], copy[2 * size_t(i) + 1], 0);
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const CVector& p = points[size_t(i)];
    const CVector& q = points[size_t((i + 1) % n)];
    area += (q.x - p.x) * (p.y + q.y) / 2;
  }
  if (IsNearZero(area)) return false;
  const bool inverted = (m_flags & kInvertDirection) != 0;
  // The sum is positive for a clockwise outline; the square (0,0), (1,0), (1,1), (0,1) gives -1.
  // After this step the outline runs counter-clockwise, or clockwise when inverted, with its first
  // vertex unmoved.
  if ((area > 0) != inverted) std::reverse(points.begin() + 1, points.end());
  // One run of pipe per spacing: an area of 12 at 0.15 needs a length of 80.
  m_optimalLength = std::abs(area) / m_spacing;
  m_planeNormal = CVector(0, 0, inverted ? -1 : 1);
  CVector first, second;
  int entry = 0;
  // The depth is 0.225 with the default parameters. A centre line that far from a wall has its
  // nearer pipe, half a spacing closer, exactly at the edge distance of 0.15.
  if (!FindEntry(points.data(), n, m_spacing / 2 + m_edgeDistance, first, second, entry)) return false;
  // AddEntryDetour relies on the entry wall being edge 0.
  std::rotate(points.begin(), points.begin() + entry, points.end());
  BuildLayout(points.data(), n, first, second);
  if (m_deviation > kRebuildDeviation + kEpsilon && m_branchLimit == kNarrowBranchLimit) {
    m_branchLimit = kWiderBranchLimit;
    // OffsetPolyline appends to what m_pipePath holds, so the first layout must go before the
    // second is built. The raised limit stays in force for later calls until SetParameters
    // replaces it.
    ClearPath();
    BuildLayout(points.data(), n, first, second);
  }
  // A search that grew nothing leaves no pipes: no layout was made.
  return !m_pipePath.empty();
}

bool CSpiral::FindEntry(const CVector* points, int n, double inset, CVector& first, CVector& second,
                        int& edge) const {
  double best = std::numeric_limits<double>::max();
  CVector foot;
  edge = -1;
  for (int i = 0; i < n; ++i) {
    const CVector& a = points[i];
    const CVector& b = points[(i + 1) % n];
    const CVector along = b - a;
    const double squared = SquaredLength(along);
    if (squared <= 0 || IsNearZero(squared)) continue;
    // Finds the foot of the perpendicular, measured back from b. With a (0, 0), b (4, 0) and the
    // start at (1, 2), t is 12 / 16 = 0.75 and f is (1, 0), at squared distance 4.
    const double t = ((b.x - m_startPoint.x) * along.x + (b.y - m_startPoint.y) * along.y) / squared;
    const CVector f(b.x - t * along.x, b.y - t * along.y, 0);
    const double distance = SquaredLength(f - CVector(m_startPoint.x, m_startPoint.y, 0));
    // A foot beyond the ends of its edge is refused, so a start point that projects onto no edge
    // makes the whole generation fail.
    if (!IsPointOnSegment2D(f.x, f.y, a.x, a.y, b.x, b.y, 0.001) || distance >= best - kEpsilon) continue;
    best = distance;
    foot = f;
    edge = i;
  }
  if (edge < 0) return false;
  CVector direction;
  GetEdgeDirection(points, n, edge, direction);
  const CVector inward = InwardOf(direction);
  first = foot - inward * m_entryOverhang;
  second = foot + inward * inset;
  return true;
}

void CSpiral::BuildLayout(const CVector* points, int n, const CVector& first, const CVector& second) {
  m_tree.DeleteItems();
  m_tree.AddItem(-1, first.x, first.y, 0);
  m_tree.AddItem(0, second.x, second.y, 0);
  // The spiral wins if both flags are set. With neither, the tree keeps two points, too few for
  // SimplifyBranch, and no pipes result.
  if (m_flags & kSpiral) GrowRoutes(points, n, 1, true);
  else if (m_flags & kDoubleSerpentine) GrowRoutes(points, n, 1, false);
  SimplifyBranch(m_tree.GetLongestBranch());
  BuildPipes(points, n);
  m_realLength = GetPathLength(m_pipePath);
  // The missing share in per cent: 72 of 80 gives 10, and a path longer than the optimum gives a
  // negative value.
  if (m_optimalLength > 0 && !IsNearZero(m_optimalLength)) m_deviation = (1 - m_realLength / m_optimalLength) * 100;
}

void CSpiral::SimplifyBranch(const SpiralItems& branch) {
  m_centrePath.clear();
  if (branch.size() < 3) return;
  m_centrePath.push_back(branch.front());
  // Each point is judged from the last one kept, not from its neighbour in the branch; both ends
  // stay.
  for (size_t i = 1; i + 1 < branch.size(); ++i)
    if (!IsStraightContinuation(m_centrePath.back()->Point(), branch[i]->Point(), branch[i + 1]->Point()))
      m_centrePath.push_back(branch[i]);
  m_centrePath.push_back(branch.back());
}
