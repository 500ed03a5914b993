// Thermal bridges of a space: along the edges that face the outside, the stretches where the same
// walls and surfaces meet, classified, written to the host's buffer, drawn on their own layer and
// listed in the information tree.
#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/AnalysisDrawing.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/SpaceProbes.h"
#include "OstrelaBIM/Document/ThermalBridge.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {

// Finds where walls and surfaces meet along the free edges of a space and turns each stretch into
// a bridge. The edges are sampled into chains of points that no neighbouring space covers, and
// each point is tested against the panels of nearby elements. Consecutive points that meet the
// same elements grow one bridge, and a change of elements starts the next. The surviving bridges
// are classified and ordered by kind, and that one list feeds the drawing, the tree and the
// buffer, so their numbering agrees.
constexpr DWORD kListInTree = 0x10000, kDraw = 0x20000, kWithoutUnknown = 0x100000, kWithoutShort = 0x200000,
                kFineProbe = 0x400000, kSkipMarked = 0x1000000;
constexpr DWORD kMarkedByHost = 0x200000;
constexpr DWORD kSpaceKinds = entity_kinds::kPrism | entity_kinds::kParamPrism;
// A length in model units, compared with the bridge's own length.
constexpr double kShortBridge = 0.5;
constexpr char kBridgesLayer[] = "App - Puentes Térmicos";
constexpr DWORD kBridgesLayerState = 0x20000001;
// Ranges about 90 for the angle between the edge and a panel's normal, where the edge runs
// parallel to the panel. Walls are allowed one degree either way, surfaces a tenth.
constexpr double kWallAngleLow = 89, kWallAngleHigh = 91, kSurfaceAngleLow = 89.9, kSurfaceAngleHigh = 90.1;

using Bridges = std::vector<std::unique_ptr<CThermalBridge>>;

// The edges in their order: the top ones, the verticals, then the base ones.
std::vector<std::pair<int, int>> BridgeEdges(int n) {
  // Vertex i lies on the base and n + i above it. With n = 4 the top edges are 4-5, 5-6, 6-7 and
  // 7-4, the verticals 0-4 to 3-7 and the base 0-1 to 3-0, twelve in all; the remainder closes
  // each ring.
  std::vector<std::pair<int, int>> edges;
  for (int i = 0; i < n; ++i) edges.emplace_back(n + i, n + (i + 1) % n);
  for (int i = 0; i < n; ++i) edges.emplace_back(i, n + i);
  for (int i = 0; i < n; ++i) edges.emplace_back(i, (i + 1) % n);
  return edges;
}

// The elements met at the edge point, each with the directions along which it leaves it.
CThermalBridge::Elements ElementsAt(const std::vector<bim::ElementPanel>& panels, const CVector& p, const CVector& d,
                                    double distance, double step) {
  CThermalBridge::Elements found;
  for (const bim::ElementPanel& panel : panels) {
    // The cross product lies in the panel's plane and at right angles to the edge, so it and its
    // opposite are the two ways the panel can leave the edge.
    const CVector side = bim::UnitOrSelf(d.CrossProduct(panel.normal));
    if (panel.isWall) {
      if (!bim::RunsAlong(d, panel.normal, kWallAngleLow, kWallAngleHigh)) continue;
      // A wall counts only at heights it reaches, give or take the tolerance.
      if (p.z < panel.low - kEpsilon || p.z > panel.high + kEpsilon) continue;
    } else if (!bim::RunsAlong(d, panel.normal, kSurfaceAngleLow, kSurfaceAngleHigh)) {
      continue;
    }
    // The point must be near the panel's plane and also project onto its face, since the plane
    // goes on beyond the panel.
    if (std::fabs(panel.plane.GetDistance(p)) > distance + kEpsilon || !panel.IsOnFace(panel.plane.ProjectPoint(p)))
      continue;
    // One step each way shows where the panel continues. A panel that passes the edge gives two
    // elements, one that ends there gives one.
    for (const CVector& way : {side, side.Negated()})
      if (panel.IsOnFace(p + way * step))
        found.push_back(std::make_unique<CThermalBridgeEC>(panel.entity->GetHandle(), panel.panel, way));
  }
  return found;
}

}  // namespace

// Answers the number of bridges, or -1 when the handle is not a prism, -2 when there is nothing to
// sample or no free chain, and -3 when the write position reaches the buffer's capacity.
int CIGDoc::ComputeSpaceThermalBridges(int space, double spacing, double distance, DWORD flags, double* buffer,
                                       int capacity) {
  auto* prism = dynamic_cast<CPrism*>(m_layers.FindEntity(space));
  if (!prism) return -1;
  const int n = prism->GetVertexCount();
  const CBoundingCube around = bim::Enlarged(prism->GetBox(), 1);
  // Spacings that sample nothing or too much find no chain.
  if (!bim::IsUsableLength(spacing) || !bim::IsUsableLength(distance) ||
      around.m_max.Distance(around.m_min) / spacing > bim::kMaxSamplePoints)
    return -2;
  CEntsGroup nearby, all;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(all, kSpaceKinds, layer_flags::kCalculation);
  for (CEntity* candidate : all.Entities())
    if (candidate->GetBox().Intersects(around)) nearby.Add(candidate);

  std::vector<std::unique_ptr<CPointsCloud>> chains;
  CPointsCloud edge;
  // The chains come out in the order of BridgeEdges, which decides the order of bridges within a
  // kind.
  for (const auto& [a, b] : BridgeEdges(n))
    if (edge.SampleEdge(*prism, a, b, spacing, false) > 0) edge.KeepFreePoints(nearby, &spacing, &distance, chains);
  if (chains.empty()) return -2;

  std::vector<bim::ElementPanel> panels;
  for (DWORD kind : {entity_kinds::kWall, entity_kinds::kSurface}) {
    CEntsGroup elements;
    m_layers.CollectEntitiesOfKindInFlaggedLayers(elements, kind, layer_flags::kCalculation);
    for (CEntity* element : elements.Entities()) {
      // Elements away from the enlarged box cannot meet an edge. Marked ones are left out only
      // when the flag asks for it.
      if (!element->GetBox().Intersects(around) || ((flags & kSkipMarked) && element->TestFlags(kMarkedByHost)))
        continue;
      for (const bim::ElementPanel& panel : bim::GetElementPanels(*element)) panels.push_back(panel);
    }
  }
  // The fine probe steps a tenth as far from the edge, so it also meets panels too short for the
  // full step.
  const double step = (flags & kFineProbe) ? distance / 10 : distance;

  Bridges found;
  for (const auto& chain : chains) {
    const CVector d = chain->GetReferenceAxis();
    std::vector<CPointsCloudPoint*> points;
    chain->AppendPointsTo(points);
    // Points into an object owned by found, which stays where it is when the vector grows. It
    // starts null for each chain, so no bridge runs from one chain into the next.
    CThermalBridge* current = nullptr;
    for (const CPointsCloudPoint* point : points) {
      const CVector p = point->CopyAsPoint();
      CThermalBridge::Elements elements = ElementsAt(panels, p, d, distance, step);
      if (elements.empty()) {
        // A point without elements breaks the run. Points meeting A, A, B, nothing, B give three
        // bridges: A, B and B again.
        current = nullptr;
      } else if (current && current->HasSameElements(elements)) {
        current->Extend(p);
      } else {
        found.push_back(std::make_unique<CThermalBridge>(chain->GetSecondInteger(), chain->GetThirdInteger(), d, p,
                                                         std::move(elements)));
        current = found.back().get();
      }
    }
  }

  // Kept by kind, in the order found within a kind.
  Bridges bridges;
  for (auto& bridge : found) {
    // A bridge needs a stretch, so at least two points, and at least two elements that meet.
    if (bridge->m_pointCount < 2 || bridge->m_elements.size() < 2) continue;
    bridge->Classify(m_layers);
    auto at = bridges.begin();
    while (at != bridges.end() && (*at)->m_kind <= bridge->m_kind) ++at;
    // Goes after the last one of the same or a lower kind: kinds 2, 1, 2, 1 end as 1, 1, 2, 2,
    // with equals in the order found.
    bridges.insert(at, std::move(bridge));
  }

  if (flags & kDraw) {
    {
      // The block ends the layer scope before the views are updated.
      const bim::CAnalysisLayerScope layer(*this, kBridgesLayer, kBridgesLayerState);
      if (layer.IsReady())
        for (auto& bridge : bridges) bridge->Draw(*this);
    }
    UpdateAllViews(nullptr);
  }
  if (flags & kListInTree) {
    // Without windows or a tree the listing is skipped and the rest goes on.
    if (IInfoTreeSink* tree = m_windows ? m_windows->ClearInformationTree(true) : nullptr) {
      CString title;
      title.Format("Puentes térmicos del espacio \"%s\"", GetHostName(space).GetString());
      const InfoTreeItem root = tree->InsertItem(title, 104, kInfoTreeRoot);
      for (std::size_t i = 0; i < bridges.size(); ++i) bridges[i]->AddToTree(*this, *tree, root, int(i) + 1);
      tree->ToggleExpanded(root);
    }
  }
  int write = 0;
  if (buffer && capacity > 1) {
    // The count is taken before the filters below, and the index given to each bridge is its place
    // in the full list, as in the tree, where numbering starts at 1.
    buffer[0] = double(bridges.size());
    write = 1;
    for (std::size_t i = 0; i < bridges.size(); ++i) {
      const CThermalBridge& bridge = *bridges[i];
      if ((flags & kWithoutUnknown) && bridge.m_kind == 0) continue;
      // A length within the tolerance of 0.5 is kept, so rounding does not drop a bridge of just
      // that length.
      if ((flags & kWithoutShort) && bridge.GetLength() < kShortBridge && !IsWithin(bridge.GetLength(), kShortBridge, kEpsilon))
        continue;
      bridge.WriteToBuffer(int(i), buffer, capacity, write);
    }
  }
  // The write position must stay below the capacity, so a buffer needs one number more than is
  // written.
  return write < capacity ? int(bridges.size()) : -3;
}
