// Structural members rebuilt from the bars of the calculation layers: bars that continue each
// other through a node are chained, the chains matched to the members that exist (keeping their
// handles where they can) and every change told to the host. Around it, the node operations the
// host uses: a member's nodes, extra nodes, node links and the selection of a super-bar span.
#include <algorithm>
#include <deque>
#include <memory>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "OstrelaBIM/Document/BarAtNode.h"
#include "OstrelaBIM/Document/CalculationEntities.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/HostQuestion.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Render/ItemAction.h"
#include "Platform/Ui/App.h"

namespace {

using namespace bar_node;

constexpr DISPID kSameMember = 25, kMemberUnchanged = 37, kMemberRefilled = 28, kMemberSplit = 29;
constexpr DWORD kProcessed = entity_flags::kClaimedBar;
constexpr double kNodeTolerance = 0.001;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

// One regeneration: the candidate bars, their chains and the steps that walk them.
class CIGDoc::CMemberWalk {
 public:
  CMemberWalk(CIGDoc& document, double a, double b, double c, double d, double e, int flags)
      : m_doc(document), m_a(a), m_b(b), m_c(c), m_d(d), m_e(e), m_flags(flags) {}

  void CollectCandidates() {
    VisitCalculationEntities(m_doc.m_layers, [&](CEntity* entity) {
      auto* bar = dynamic_cast<CLine*>(entity);
      if (!bar || !bar->IsLine() || !m_doc.FireClaimBar(bar->GetHandle())) return;
      bar->RemoveFlags(kProcessed);
      m_candidates.push_back(bar);
      m_inSet.insert(bar->GetHandle());
    });
  }
  bool Empty() const { return m_candidates.empty(); }

  std::vector<std::deque<CLine*>> BuildChains() {
    std::vector<std::deque<CLine*>> chains;
    for (CLine* bar : m_candidates) {
      if (bar->TestFlags(kProcessed)) continue;
      bar->AddFlags(kProcessed);
      std::deque<CLine*> chain{bar};
      const bool column = IsVerticalFor(*bar, m_b);
      for (int end = 0; end < 2; ++end) {
        const CLine* current = bar;
        int node = bar->LineQuery15(end);
        while (CLine* next = Step(*current, node, column)) {
          next->AddFlags(kProcessed);
          end == 0 ? chain.push_back(next) : chain.push_front(next);
          node = Orient(*next, node).farNode;
          current = next;
        }
      }
      chains.push_back(std::move(chain));
    }
    return chains;
  }

 private:
  bool SameMember(const CLine& first, const CLine& second) {
    return AskHostShort(m_doc, kSameMember, {LONG(first.GetHandle()), LONG(second.GetHandle())}, 0) != 0;
  }

  // Fails when another candidate continues this one at no larger a deviation than its own.
  bool PassesPartnerTest(const CLine& candidate, double deviation, int node, const std::vector<CLine*>& others,
                         const CLine& current) {
    // Seen coming into the node along the candidate.
    const Oriented incoming = Orient(candidate, node);
    for (const CLine* other : others) {
      if (other == &candidate || other == &current || !SameMember(candidate, *other)) continue;
      if (AtMost(Deviation(incoming, Orient(*other, node).farPoint), deviation)) return false;
    }
    return true;
  }

  CLine* Step(const CLine& current, int node, bool column) {
    std::vector<CLine*> candidates;
    for (CLine* linked : m_doc.LinkedStraightBars(node, &current))
      if (linked->GetHandle() > 0 && m_inSet.count(linked->GetHandle()) && !linked->TestFlags(kProcessed) &&
          IsVerticalFor(*linked, m_b) == column)
        candidates.push_back(linked);
    if (candidates.empty()) return nullptr;
    const Oriented incoming = Orient(current, node);
    CLine* best = nullptr;
    double bestDeviation = kInfinity, bestHeight = kInfinity;
    for (CLine* candidate : candidates) {
      if (!SameMember(current, *candidate)) continue;
      const Oriented outgoing = Orient(*candidate, node);
      const double deviation = Deviation(incoming, outgoing.farPoint);
      if (!AtMost(deviation, m_a)) continue;
      const bool smaller = deviation < bestDeviation - kAngleTolerance;
      const bool lowerTie = std::abs(deviation - bestDeviation) <= kAngleTolerance && outgoing.farPoint.z < bestHeight;
      const bool better = column ? smaller || (lowerTie && PassesPartnerTest(*candidate, deviation, node, candidates, current))
                                 : (smaller || lowerTie) && PassesPartnerTest(*candidate, deviation, node, candidates, current);
      if (!better) continue;
      best = candidate, bestDeviation = deviation, bestHeight = outgoing.farPoint.z;
    }
    if (best && column && (m_flags & 0x1) && m_doc.HayArriostramiento(current, node, best, 3, false, m_c, m_d, m_e))
      return nullptr;
    return best;
  }

  CIGDoc& m_doc;
  const double m_a, m_b, m_c, m_d, m_e;
  const int m_flags;
  std::vector<CLine*> m_candidates;
  std::unordered_set<int> m_inSet;
};

int CIGDoc::RegeneraElmsConsLineales(double a, double b, double c, double d, double e, int flags) {
  CWaitCursor wait;
  CMemberWalk walk(*this, a, b, c, d, e, flags);
  walk.CollectCandidates();
  if (walk.Empty()) return 0;
  const std::vector<std::deque<CLine*>> chains = walk.BuildChains();

  // Which member files each bar, kept up to date as the chains are matched.
  std::unordered_map<int, CGroup*> owner;
  m_groups.VisitGroups([&](CGroup* group) {
    for (int handle : group->GetMembers()) owner.emplace(handle, group);
  });
  const auto asGroup = [](const std::deque<CLine*>& chain) {
    auto entities = std::make_unique<CEntsGroup>();
    for (CLine* bar : chain) entities->Add(bar);
    return entities;
  };
  const auto adopt = [&](CGroup* group) {
    for (int handle : group->GetMembers()) owner[handle] = group;
  };

  std::vector<CGroup*> queuedOrder;
  std::unordered_map<CGroup*, std::vector<const std::deque<CLine*>*>> queues;
  for (const std::deque<CLine*>& chain : chains) {
    std::vector<std::pair<CGroup*, int>> held;
    for (const CLine* bar : chain) {
      const auto found = owner.find(bar->GetHandle());
      if (found == owner.end()) continue;
      auto item = std::find_if(held.begin(), held.end(), [&](const auto& h) { return h.first == found->second; });
      if (item == held.end()) item = held.insert(held.end(), {found->second, 0});
      ++item->second;
    }
    if (held.size() == 1 && held[0].first->GetCount() == int(chain.size()) && held[0].second == int(chain.size())) {
      CGroup* member = held[0].first;
      member->SetEntities(*asGroup(chain));
      FireGroupEvent(kMemberUnchanged, *member);
      continue;
    }
    if (!held.empty()) {
      CGroup* most = std::max_element(held.begin(), held.end(), [](const auto& x, const auto& y) {
                       return x.second < y.second;
                     })->first;
      if (!queues.count(most)) queuedOrder.push_back(most);
      queues[most].push_back(&chain);
      continue;
    }
    CGroup* created = FileNewGroup(*asGroup(chain));
    adopt(created);
    FireGroupEvent(host_event::kGroupCreated, *created);
  }

  std::vector<CGroup*> emptied;
  for (CGroup* member : queuedOrder) {
    bool first = true;
    for (const std::deque<CLine*>* chain : queues[member]) {
      for (CLine* bar : *chain) {
        const auto found = owner.find(bar->GetHandle());
        if (found == owner.end()) continue;
        CGroup* holder = found->second;
        FileGroup(*holder, bim::CItemAction::kChangedGroups);
        holder->DetachEntity(bar);
        owner.erase(found);
        if (holder != member && holder->GetCount() == 0) emptied.push_back(holder);
      }
      if (first) {
        member->SetEntities(*asGroup(*chain));
        adopt(member);
        FireGroupEvent(kMemberRefilled, *member);
        first = false;
        continue;
      }
      CGroup* split = FileNewGroup(*asGroup(*chain));
      adopt(split);
      const CComVariant from[] = {LONG(member->GetHandle())};
      FireGroupEvent(kMemberSplit, *split, from);
    }
  }
  for (CGroup* member : emptied)
    if (m_groups.FindGroup(member->GetHandle()) == member && member->GetCount() == 0) RemoveEntitiesGroup(member);
  m_groups.RebuildAllNodeChains(m_layers);
  return int(chains.size());
}

int CIGDoc::ComputeNudosElmCons(int memberHandle) {
  const CGroup* member = m_groups.FindGroup(memberHandle);
  if (!member) return 0;
  m_collected.RemoveAll();
  for (int handle : member->GetNodes())
    if (CEntity* node = m_layers.FindNode(handle)) m_collected.Add(node);
  return m_collected.GetSize();
}

CNode* CIGDoc::AddExtraNode(const CVector& point) {
  CLayer* nodes = m_layers.GetNodeLayer();
  if (!nodes) return nullptr;
  auto node = std::make_unique<CNode>(point);
  node->AddFlags(CPoint3D::kExtraPoint);
  if (!RegisterNewEntity(node.get(), nodes, true)) return nullptr;
  SetModifiedFlag(TRUE);
  return node.release();
}

int CIGDoc::CreateExtraNode(const CVector& point, double tolerance) {
  if (const CEntity* found = m_layers.FindNodeAtPoint(point, tolerance)) return found->GetHandle();
  const CNode* node = AddExtraNode(point);
  if (!node) return 0;
  FlushCreatedEntities(false);
  return node->GetHandle();
}

int CIGDoc::ComputeBlockRefExtraNodes() {
  std::vector<std::vector<CVector>> connections;
  VisitCalculationEntities(m_layers, [&](CEntity* entity) {
    if (!entity->IsBlockRef()) return;
    std::vector<CVector>& points = connections.emplace_back();
    CVector point;
    int key = 0;
    for (int i = 0; entity->GetConnectionPoint(i, point, key); ++i) points.push_back(point);
  });
  int created = 0;
  for (std::size_t i = 0; i < connections.size(); ++i)
    for (std::size_t k = i + 1; k < connections.size(); ++k)
      for (const CVector& earlier : connections[i])
        for (const CVector& later : connections[k])
          if (earlier.IsEqual(later, kNodeTolerance) && !m_layers.FindNodeAtPoint(later, kNodeTolerance) &&
              AddExtraNode(later))
            ++created;
  if (created > 0) FlushCreatedEntities(false);
  return created;
}

// Nodes and bars (kinds 0x4 and 0x8) drop their node links.
void CIGDoc::CleanNodeLinks() {
  CNodeLayer* nodes = m_layers.GetNodeLayer();
  if (nodes) nodes->UpdateNextNodeNumber();
  const auto drop = [](CEntity* entity) {
    if (auto* node = dynamic_cast<CNode*>(entity)) node->ClearNodeLinks();
    else if (auto* line = dynamic_cast<CLine*>(entity); line && line->IsLine()) line->ClearNodeLinks();
    return true;
  };
  VisitCalculationEntities(m_layers, drop);
  if (nodes && !nodes->IsCalculationLayer()) nodes->VisitEntities(drop);
}

namespace {

// What a member's segment walk asks of the document: its bracing and support queries; the
// document's own selection calls keep their bookkeeping.
class CMemberDocument : public IGroupDocument {
 public:
  explicit CMemberDocument(CIGDoc& document) : m_doc(document) {}
  void PrepareSelectionChange() override {}
  int AddToSelection(CEntity* entity) override { return m_doc.SelectEntity(entity); }
  int RemoveFromSelection(CEntity* entity) override { return m_doc.RemoveFromSelection(entity); }
  bool HayArriostramiento(const CEntity& bar, int node, const CEntity* nextBar, int kind, int flag, double x, double y,
                          double z) override {
    const auto* line = dynamic_cast<const CLine*>(&bar);
    return line && m_doc.HayArriostramiento(*line, node, dynamic_cast<const CLine*>(nextBar), kind, flag != 0, x, y, z);
  }
  void ComputeSupportGeometry(const CEntity& bar, int node, int kind, int flag, double& value, double& extra, double y,
                              double z) override {
    m_doc.ComputeSupportGeometry(bar.GetHandle(), node, kind, flag, y, z, value, extra);
  }

 private:
  CIGDoc& m_doc;
};

}  // namespace

bool CIGDoc::GetStructuralSegment(int memberHandle, int kind, int start, CStructuralSegment& segment, double x,
                                  double y, double z) {
  const CGroup* member = m_groups.FindGroup(memberHandle);
  CMemberDocument queries(*this);
  return member && member->GetStructuralSegment(kind, start, segment, queries, x, y, z);
}

void CIGDoc::TraceSuperBars(int spanKind) {
  CPtrArray selection;
  m_selection.GetEntities(selection);
  const CEntity* selected = selection.GetSize() > 0 ? static_cast<const CEntity*>(selection[0]) : nullptr;
  const CGroup* member = selected ? m_groups.FindGroupOf(selected->GetHandle()) : nullptr;
  if (!member) return;
  CMemberDocument queries(*this);
  const int kind = spanKind == 2 ? 2 : 1;
  const std::vector<int>& bars = member->GetMembers();
  std::vector<CEntity*> traced;
  CStructuralSegment segment;
  for (int start = 0; start < int(bars.size()) &&
                      member->GetStructuralSegment(kind, start, segment, queries, kPi / 4, kPi / 6, kPi / 6);
       start = segment.lastIndex + 1) {
    std::vector<CEntity*> span;
    for (int i = start; i <= segment.lastIndex && i < int(bars.size()); ++i)
      if (CEntity* bar = member->Find(bars[std::size_t(i)])) span.push_back(bar);
    if (std::find(span.begin(), span.end(), selected) != span.end()) traced.insert(traced.end(), span.begin(), span.end());
  }
  ClearSelection(1);
  for (CEntity* bar : traced) SelectEntity(bar);
}
