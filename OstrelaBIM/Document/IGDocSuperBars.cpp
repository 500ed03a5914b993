// Super-bars: runs of consecutive bars of the calculation layers that continue each other in one
// plane, through nodes of shape 410. The host asks for a span, for the ends of a run along a
// local axis and for the support a vertical run reaches; the bars found go to the
// collected-entities group.
#include <algorithm>
#include <limits>
#include <unordered_set>

#include "OstrelaBIM/Document/BarAtNode.h"
#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostQuestion.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {

using namespace bar_node;

// The question NextSpanBar puts to the host: may the span go on from one bar, whose handle comes
// first, to the next.
constexpr DISPID kContinueSpan = 17;
constexpr short kRunShape = 410;
const CVector kDown(0, 0, -1);

// Plane coefficients a, b, c, d. An element is held when a*x + b*y + c*z + d is not below
// -kTolerance at each of its vertices, so touching the plane counts as being on its side. With (0,
// 0, 1, -3) a vertex at z = 5 gives 2 and passes.
struct Plane {
  double v[4] = {0, 0, 0, 0};
  bool Holds(const CLine& element) const {
    for (int i = 0; i < element.CountVertices(); ++i) {
      CVector p;
      element.GetVertex(i, p);
      if (v[0] * p.x + v[1] * p.y + v[2] * p.z + v[3] < -kTolerance) return false;
    }
    return true;
  }
};

// The better of two candidates: less of the measure by more than the tolerance, or the same
// within it and a lower far end.
struct Best {
  // Both values start at infinity so that the first finite offer wins without a special case; bar
  // stays null when nothing is offered.
  CLine* bar = nullptr;
  double measure = std::numeric_limits<double>::infinity();
  double height = std::numeric_limits<double>::infinity();
  void Offer(CLine* candidate, double value, double farHeight) {
    const bool less = value < measure - kAngleTolerance;
    const bool lowerTie = std::abs(value - measure) <= kAngleTolerance && farHeight < height;
    if (less || lowerTie) bar = candidate, measure = value, height = farHeight;
  }
};

// Compares pointers, not handles. The walks use it to notice a bar they have already collected.
bool Holds(const CEntsGroup& group, const CEntity* entity) {
  return std::find(group.Entities().begin(), group.Entities().end(), entity) != group.Entities().end();
}

}  // namespace

// A handle without a node also ends the run, so the loops that step from node to node stop there.
bool CIGDoc::EndsRun(int nodeHandle) const {
  const CEntity* node = m_layers.FindNode(nodeHandle);
  return !node || node->GetPointShape() != kRunShape;
}

CLine* CIGDoc::FindCalculationBar(int handle) const {
  CLine* bar = FindStraightBar(handle);
  const CLayer* layer = bar ? LayerOf(*bar) : nullptr;
  return layer && layer->IsCalculationLayer() ? bar : nullptr;
}

// The element leaving the node downwards closest to straight down within the angle.
CLine* CIGDoc::NextDownward(int node, const CLine* except, double angle) const {
  // Angles are taken from the node towards the far end: 0 is straight down and a horizontal bar
  // gives a quarter turn. Equal angles are settled by the lower far end.
  Best best;
  for (CLine* linked : LinkedStraightBars(node, except)) {
    const Oriented o = Orient(*linked, node);
    const double toDown = Angle(o.farPoint - o.nodePoint, kDown);
    if (AtMost(toDown, angle)) best.Offer(linked, toDown, o.farPoint.z);
  }
  return best.bar;
}

// Follows vertical elements from the far end of the given one until a node ends the run. It is
// true at once when that far node already does so, and false when the vertical line breaks off at
// a node of the run shape.
bool CIGDoc::ReachesRunEnd(const CLine& vertical, int node, double angle) const {
  std::unordered_set<const CLine*> seen{&vertical};
  const CLine* current = &vertical;
  int at = Orient(vertical, node).farNode;
  while (!EndsRun(at)) {
    const CLine* next = nullptr;
    // When several unseen vertical elements meet here, the first one linked is followed and the
    // others are not tried.
    for (const CLine* linked : LinkedStraightBars(at, current))
      if (!seen.count(linked) && IsVerticalFor(*linked, angle)) next = next ? next : linked;
    if (!next) return false;
    // Remembering the elements passed keeps a closed chain from being walked for ever.
    seen.insert(next);
    at = Orient(*next, at).farNode;
    current = next;
  }
  return true;
}

// Picks the bar that continues the current one beyond the node. Candidates must pass the plane
// first, then the host, then a turn of at most a quarter; the least deviation wins.
CLine* CIGDoc::NextSpanBar(const CLine& current, int node, const double plane[4], bool supportCheck, double angle) {
  if (!m_layers.FindNode(node)) return nullptr;
  const Plane side{{plane[0], plane[1], plane[2], plane[3]}};
  const Oriented incoming = Orient(current, node);
  Best best;
  for (CLine* element : LinkedStraightBars(node, &current)) {
    if (!side.Holds(*element)) continue;
    // A vertical element that leads to the end of its run is a support, so the span stops at this
    // node even if another candidate has already been offered.
    if (supportCheck && IsVerticalFor(*element, angle) && ReachesRunEnd(*element, node, angle)) return nullptr;
    // A host that does not answer lets no span go on.
    const SHORT start = SHORT(host_event::Preset(kContinueSpan));
    if (!AskHostShort(*this, kContinueSpan, {LONG(current.GetHandle()), LONG(element->GetHandle())}, start)) continue;
    const CVector far = Orient(*element, node).farPoint;
    const double deviation = Deviation(incoming, far);
    if (AtMost(deviation, kHalfPi)) best.Offer(element, deviation, far.z);
  }
  return best.bar;
}

// Adds the bars it passes to m_collected and returns the node where it stopped. The stop test
// comes before the search, so a bar whose own end stops the run adds nothing.
int CIGDoc::WalkSuperBar(const CLine& bar, int end, const double plane[4], bool supportCheck, double angle,
                         const std::function<bool(const CLine&, int)>& stopsAt) {
  const CLine* current = &bar;
  int node = bar.LineQuery15(end);
  while (!stopsAt(*current, node)) {
    CLine* next = NextSpanBar(*current, node, plane, supportCheck, angle);
    // The group doubles as the record of visited bars. The second walk of a caller also sees the
    // bars of the first, so a closed ring ends instead of being collected twice.
    if (!next || Holds(m_collected, next)) break;
    m_collected.Add(next);
    node = Orient(*next, node).farNode;
    current = next;
  }
  return node;
}

int CIGDoc::FindSuperBarSpan(int barHandle, double angle, int& first, int& second) {
  const CLine* bar = FindCalculationBar(barHandle);
  double plane[4];
  // This test comes before the group is cleared: on failure the earlier answer, first and second
  // stay as they were.
  if (!bar || !bar->GetPlaneWithDirection(kDown, plane)) return 0;
  m_collected.RemoveAll();
  // The bar itself goes in before the walks, so that they stop on coming round to it.
  m_collected.Add(const_cast<CLine*>(bar));
  const auto stops = [&](const CLine&, int node) { return EndsRun(node); };
  first = WalkSuperBar(*bar, 0, plane, true, angle, stops);
  second = WalkSuperBar(*bar, 1, plane, true, angle, stops);
  return m_collected.GetSize();
}

// Axis 0 takes the section's X axis for the plane and 1 its Y axis; other values give 0 and leave
// the group alone.
int CIGDoc::FindSuperBarExtremes(int barHandle, int axis, double angle, int& first, int& second) {
  const CLine* bar = FindCalculationBar(barHandle);
  if (!bar || (axis != 0 && axis != 1)) return 0;
  double plane[4];
  if (!bar->GetPlaneWithDirection(Unit(axis == 0 ? bar->GetSectionXAxis() : bar->GetSectionYAxis()), plane)) return 0;
  const Plane side{{plane[0], plane[1], plane[2], plane[3]}};
  m_collected.RemoveAll();
  m_collected.Add(const_cast<CLine*>(bar));
  // A run ends at a node where an element on the plane's side turns off by more than the angle.
  const auto stops = [&](const CLine& current, int node) {
    const Oriented incoming = Orient(current, node);
    for (const CLine* element : LinkedStraightBars(node, &current))
      if (side.Holds(*element) && !AtMost(Deviation(incoming, Orient(*element, node).farPoint), angle)) return true;
    return false;
  };
  // Without the support check, and with a stop test that does not ask for the node shape, only
  // turns, the plane and the host's answers limit this run.
  first = WalkSuperBar(*bar, 0, plane, false, angle, stops);
  second = WalkSuperBar(*bar, 1, plane, false, angle, stops);
  return m_collected.GetSize();
}

// Goes down from the node bar by bar to the first node that ends a run. From A through B, of the
// run shape, to C of another shape it collects two bars, sets support to C and returns 2.
int CIGDoc::FindSupport(int nodeHandle, double angle, int& support) {
  if (!dynamic_cast<const CNode*>(m_layers.FindNode(nodeHandle))) return 0;
  m_collected.RemoveAll();
  CLine* current = NextDownward(nodeHandle, nullptr, angle);
  if (!current) return 0;
  m_collected.Add(current);
  int node = Orient(*current, nodeHandle).farNode;
  while (!EndsRun(node)) {
    CLine* next = NextDownward(node, current, angle);
    if (!next || Holds(m_collected, next)) break;
    m_collected.Add(next);
    node = Orient(*next, node).farNode;
    current = next;
  }
  // The descent broke off or came back on itself before an end: the partial run is dropped and
  // support is left unset.
  if (!EndsRun(node)) {
    m_collected.RemoveAll();
    return 0;
  }
  support = node;
  return m_collected.GetSize();
}
