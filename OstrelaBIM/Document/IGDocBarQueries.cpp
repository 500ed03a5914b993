// What the host's structural analysis asks about one bar at one of its nodes: bracing, bearing on
// the supporting elements, pillar width, bars continuing it, restraint, facade nodes and the kind
// of bar end. Geometry comes from the model; the analysis' own knowledge from host events.
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "OstrelaBIM/Document/BarAtNode.h"
#include "OstrelaBIM/Document/CalculationEntities.h"
#include "OstrelaBIM/Document/HostQuestion.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

using namespace bar_node;

constexpr DISPID kBracingRole = 31, kSlabsBrace = 47, kConsultRestraints = 39, kNodeRestraints = 40,
                 kConfirmBracing = 32, kNodeSupport = 30, kElementRole = 35;
// Both answers are 3 but belong to different questions: the first is compared with the reply to
// kBracingRole, the second with the reply to kElementRole.
constexpr SHORT kBracedOutright = 3, kDecidesEndType = 3;
constexpr DWORD kBracingSurface = 0x8000000, kBracesBothWays = 0x2000000;
// GetTipoBarra compares with this value exactly, so a merely large stiffness does not count as
// rigid there.
constexpr double kRigid = 1e20;

// A restraint component as the bracing test reads it: free below 100, a stiffness kept, rigid past 1e10.
double RestraintWeight(double value) {
  // The result is a factor for the dot product in the bracing test: a rigid component drops out
  // and a free one counts in full. So 1e20 gives 0, 5000 stays 5000 and 50 gives 1.
  if (std::abs(value) > 1e10) return 0;
  if (std::abs(value) >= 100 - kTolerance) return value;
  return 1;
}

}  // namespace

// Null covers an unknown handle, an entity that is no linear element, and one whose IsLine test
// fails.
CLine* CIGDoc::FindStraightBar(int handle) const {
  auto* line = dynamic_cast<CLine*>(m_layers.FindEntity(handle));
  return line && line->IsLine() ? line : nullptr;
}

// Walks the node's connections by index until GetConnection refuses one. An unknown node gives an
// empty list, and connections that are not straight bars are passed over.
std::vector<CLine*> CIGDoc::LinkedStraightBars(int nodeHandle, const CLine* except) const {
  std::vector<CLine*> bars;
  const auto* node = dynamic_cast<const CNode*>(m_layers.FindNode(nodeHandle));
  int handle = 0;
  for (int i = 0; node && node->GetConnection(i, handle); ++i)
    if (CLine* bar = FindStraightBar(handle); bar && bar != except) bars.push_back(bar);
  return bars;
}

// The host writes into the caller's array through the pointer, so it must hold seven doubles: two
// vectors and, last, the angle that turns them about z. If the host declines the first question
// the array is left untouched, so callers may read it only after true.
bool CIGDoc::AskNodeRestraints(int bar, int node, std::array<double, 7>& values) {
  if (AskHostShort(*this, kConsultRestraints, {LONG(bar), LONG(node)}, 1) < 1) return false;
  values.fill(0);
  return AskHostShort(*this, kNodeRestraints, {LONG(node), CComVariant(values.data())}, 0) != 0;
}

// Tries the cheap answers first. A role of 3 on either bar settles it; otherwise bracing
// directions are gathered from slabs, roles and linked bars and compared with each other, then
// with the axis of the kind, and last the node's restraints are consulted.
bool CIGDoc::HayArriostramiento(const CLine& bar, int node, const CLine* other, int kind, bool confirm, double p1,
                                double p2, double p3) {
  const SHORT role = AskHostShort(*this, kBracingRole, {LONG(bar.GetHandle())}, -1);
  if (role == kBracedOutright) return true;
  const SHORT otherRole = other ? AskHostShort(*this, kBracingRole, {LONG(other->GetHandle())}, -1) : SHORT(-1);
  if (otherRole == kBracedOutright) return true;

  const Oriented o = Orient(bar, node);
  const CMat4x4 frame = Frame(o);
  std::vector<CVector> directions;
  if (AskHostShort(*this, kSlabsBrace, {}, 0) >= 1) {
    VisitCalculationEntities(m_layers, [&](CEntity* entity) {
      const auto* surface = dynamic_cast<const CSurface*>(entity);
      if (!surface || !surface->TestFlags(kBracingSurface) || !surface->ContainsPoint(o.nodePoint)) return;
      double origin[3], x[3], y[3];
      surface->GetModelInfo(origin, x, y, nullptr, nullptr);
      // The surface gives its origin and the ends of its axes as points, so subtracting the origin
      // yields directions.
      directions.push_back(CVector(x[0] - origin[0], x[1] - origin[1], x[2] - origin[2]));
      if (surface->TestFlags(kBracesBothWays))
        directions.push_back(CVector(y[0] - origin[0], y[1] - origin[1], y[2] - origin[2]));
    });
  }
  // Roles 1 and 2 double as axis kinds, so the role itself selects the axis that is braced.
  if (role == 1 || role == 2) directions.push_back(InFrame(frame, AxisOfKind(bar, role)));
  if (other && (otherRole == 1 || otherRole == 2)) directions.push_back(InFrame(frame, AxisOfKind(*other, otherRole)));
  for (const CLine* linked : LinkedStraightBars(node, &bar)) {
    const CVector e = Orient(*linked, node).farPoint - o.nodePoint;
    if (WithinPerpendicular(Angle(e, o.Direction()), p2)) directions.push_back(InFrame(frame, e));
  }

  // Any two directions far enough from parallel brace the bar, and one alone cannot. With p1 = 0.5
  // an angle of 1.57 passes, as it lies between 0.5 and 2.64, while 0.1 and 3.0 fail.
  bool braced = false;
  for (std::size_t i = 0; i < directions.size() && !braced; ++i)
    for (std::size_t k = i + 1; k < directions.size() && !braced; ++k)
      braced = Between(Angle(directions[i], directions[k]), p1, kPi - p1);
  if (!braced && (kind == 1 || kind == 2)) {
    const CVector axis = InFrame(frame, AxisOfKind(bar, kind));
    // For a single axis one direction is enough if it runs along it. The z component is dropped,
    // so only the part across the frame's z axis is compared.
    for (const CVector& direction : directions)
      braced = braced || WithinParallel(Angle(axis, CVector(direction.x, direction.y, 0)), p3);
    std::array<double, 7> restraints;
    if (!braced && AskNodeRestraints(bar.GetHandle(), node, restraints)) {
      CVector first = RotatedAboutZ(CVector(restraints[0], restraints[1], restraints[2]), restraints[6]);
      first.Rotate(frame);
      // Braced when nothing unrestrained is left along the axis. For axis (1, 0), an x component
      // of 1e20 weighs 0 and the sum is 0, which passes; an x component of 0 weighs 1, and the sum
      // of 1 fails.
      const double dot = RestraintWeight(first.x) * axis.x + RestraintWeight(first.y) * axis.y;
      braced = std::abs(dot) <= kTolerance;
    }
  }
  // The host can turn a yes into a no but never the reverse. The question carries the second bar's
  // handle, so it is asked only when there is one.
  if (braced && confirm && other)
    braced = AskHostShort(*this, kConfirmBracing,
                          {SHORT(kind), LONG(bar.GetHandle()), LONG(node), LONG(other->GetHandle())}, 1) != 0;
  return braced;
}

bool CIGDoc::HayArriostramiento(int barHandle, int node, int kind, double p1, double p2, double p3) {
  const auto* line = dynamic_cast<const CLine*>(m_layers.FindEntity(barHandle));
  return line && line->CountVertices() >= 2 && HayArriostramiento(*line, node, nullptr, kind, true, p1, p2, p3);
}

// The supports of the bar at the node: elements about perpendicular to it (within s1) and about
// parallel to the axis (within s2) that report their section's extreme points; each gives its
// half width h along m and, when asked, the offset of its section along m.
template <class Visit>
void CIGDoc::VisitSupports(const CLine& bar, int node, const CVector& axis, double s1, double s2, Visit&& visit) const {
  // Both angle tests use the vector from the node to the support's far end, so it does not matter
  // which end of the support is tied to the node.
  const Oriented o = Orient(bar, node);
  const CVector d = Unit(o.Direction());
  const CMat4x4 frame = Frame(o);
  const CVector inFrameAxis = InFrame(frame, axis);
  for (const CLine* support : LinkedStraightBars(node, &bar)) {
    const CVector e = Orient(*support, node).farPoint - o.nodePoint;
    if (!WithinPerpendicular(Angle(e, d), s1)) continue;
    if (!WithinParallel(Angle(InFrame(frame, e), inFrameAxis), s2)) continue;
    CVector a, b;
    if (!support->GetSectionExtentVectors(node, a, b)) continue;
    visit(*support, a, b);
  }
}

// Measures along the bar when mode is 0, otherwise along the section axis other than the kind's.
// False means only that the bar was not found; a bar without supports gives true with both results
// 0.
bool CIGDoc::ComputeSupportGeometry(int barHandle, int node, int kind, int mode, double s1, double s2, double& length,
                                    double& eccentricity) const {
  length = eccentricity = 0;
  const CLine* bar = FindStraightBar(barHandle);
  if (!bar) return false;
  const CVector d = Unit(Orient(*bar, node).Direction());
  const CVector m = mode == 0 ? d : OtherAxisOfKind(*bar, kind);
  double farFace = std::numeric_limits<double>::lowest(), bearing = 0;
  bool found = false;
  VisitSupports(*bar, node, AxisOfKind(*bar, kind), s1, s2, [&](const CLine& support, const CVector& a, const CVector& b) {
    CVector ox, oy;
    if (!support.GetSectionOffsetVectors(ox, oy)) return;
    const double h = std::max(std::abs(a.Dot(m)), std::abs(b.Dot(m)));
    // Half width and far face are maximised separately, so they may come from different supports.
    // With h 0.15 at offset 0 and h 0.10 at offset 0.10, the far face is 0.20, the length 0.15 and
    // the eccentricity 0.05.
    farFace = std::max(farFace, (ox + oy).Dot(m) + h);
    bearing = std::max(bearing, h);
    found = true;
  });
  if (found) length = bearing, eccentricity = farFace - bearing;
  return true;
}

// Twice the largest half width among the supports along the section's y axis, so 0.15 gives 0.30.
// An unknown bar or a node without supports gives 0.
double CIGDoc::GetAnPilar(int barHandle, int node, int mode, double s1, double s2) const {
  const CLine* bar = FindStraightBar(barHandle);
  if (!bar) return 0;
  const CVector m = mode == 0 ? Unit(Orient(*bar, node).Direction()) : bar->GetSectionXAxis();
  double width = 0;
  VisitSupports(*bar, node, bar->GetSectionYAxis(), s1, s2, [&](const CLine&, const CVector& a, const CVector& b) {
    width = std::max(width, 2 * std::max(std::abs(a.Dot(m)), std::abs(b.Dot(m))));
  });
  return width;
}

int CIGDoc::ComputeConnectedBars(int barHandle, int node, int kind, double angle) {
  // Emptied before any check, so a failed call does not leave the previous call's bars behind.
  m_collected.RemoveAll();
  const auto* bar = dynamic_cast<const CLine*>(m_layers.FindEntity(barHandle));
  if (!bar || bar->CountVertices() < 2) return 0;
  const CVector axis = Unit(AxisOfKind(*bar, kind));
  const Oriented o = Orient(*bar, node);
  for (CLine* linked : LinkedStraightBars(node, bar))
    if (WithinParallel(Angle(Orient(*linked, node).farPoint - o.nodePoint, axis), angle)) m_collected.Add(linked);
  return m_collected.GetSize();
}

// A second connection at the node is restraint enough. Otherwise the host's two vectors, turned by
// their angle, must be perpendicular to the kind's axis and to the other axis respectively.
bool CIGDoc::IsNudoCoaccionado(int barHandle, int nodeHandle, int kind) {
  const auto* bar = dynamic_cast<const CLine*>(m_layers.FindEntity(barHandle));
  if (!bar || bar->CountVertices() < 2) return false;
  const auto* node = dynamic_cast<const CNode*>(m_layers.FindNode(nodeHandle));
  if (node && node->GetConnectionsCount() > 1) return true;
  std::array<double, 7> restraints;
  if (!AskNodeRestraints(barHandle, nodeHandle, restraints)) return false;
  const CVector first = Unit(RotatedAboutZ(CVector(restraints[0], restraints[1], restraints[2]), restraints[6]));
  const CVector second = Unit(RotatedAboutZ(CVector(restraints[3], restraints[4], restraints[5]), restraints[6]));
  return std::abs(first.Dot(Unit(AxisOfKind(*bar, kind)))) <= kTolerance &&
         std::abs(second.Dot(Unit(OtherAxisOfKind(*bar, kind)))) <= kTolerance;
}

// True when a near-vertical bar arrives from below and none leaves upwards. A bar of (0, 0, -3) is
// flipped and makes the node a facade node; a further one of (0, 0, 3) makes the answer false,
// whatever the order.
bool CIGDoc::IsNudoFachada(int barHandle, int node, double angle) const {
  const auto* bar = dynamic_cast<const CLine*>(m_layers.FindEntity(barHandle));
  if (!bar || bar->CountVertices() < 2) return false;
  const Oriented o = Orient(*bar, node);
  bool facade = false;
  for (const CLine* linked : LinkedStraightBars(node, bar)) {
    CVector e = Orient(*linked, node).farPoint - o.nodePoint;
    // Noted before the flip below, which would make a descending bar look like a rising one.
    const bool rises = e.z > kTolerance;
    if (e.z < -kTolerance) e = e.Negated();
    const double toUp = Angle(e, CVector(0, 0, 1));
    if (toUp < angle || std::abs(toUp - angle) <= kTolerance) {
      if (rises) return false;
      facade = true;
    }
  }
  return facade;
}

int CIGDoc::GetTipoBarra(int barHandle, int node, int flag, double angle) {
  const auto* bar = dynamic_cast<const CLine*>(m_layers.FindEntity(barHandle));
  if (!bar || bar->CountVertices() < 2) return -1;
  const Oriented o = Orient(*bar, node);
  // Starts at zero, so if the host fills nothing in, the restraints do not pass as rigid.
  std::array<double, 6> restraints{};
  const bool support = AskHostShort(*this, kNodeSupport, {LONG(node), CComVariant(restraints.data())}, 0) != 0;
  const bool allRigid = std::all_of(restraints.begin(), restraints.end(), [](double v) { return v == kRigid; });
  // Measures from whichever vertical the line heads towards, so a bar going down and one going up
  // at the same slope give the same angle.
  const auto toVertical = [](const CVector& from, const CVector& to) {
    return Angle(to - from, CVector(0, 0, to.z < from.z - kTolerance ? -1 : 1));
  };
  if (flag == 0 && AtMost(toVertical(o.farPoint, o.nodePoint), angle)) {
    for (const CLine* linked : LinkedStraightBars(node, bar)) {
      const CVector farEnd = Orient(*linked, node).farPoint;
      if (!AtMost(toVertical(o.nodePoint, farEnd), angle)) continue;
      if (AskHostShort(*this, kElementRole, {LONG(linked->GetHandle())}, 0) != kDecidesEndType) continue;
      if (std::abs(farEnd.z - o.nodePoint.z) <= kTolerance) continue;
      // The first bar that passes all the tests decides: 4 when it continues below the node, 5
      // when above.
      return farEnd.z < o.nodePoint.z ? 4 : 5;
    }
    return allRigid ? 3 : 2;
  }
  // Reached by bars that are not near vertical, or whenever flag is not 0. Without a support there
  // is no type, and with one it is 0 if all six restraints are rigid, else 1.
  if (!support) return -1;
  return allRigid ? 0 : 1;
}
