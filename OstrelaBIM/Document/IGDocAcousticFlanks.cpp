// Acoustic flanking paths: the stretches of edges where the emitter meets the receiver (or any
// edge of the emitter without one), the walls and surfaces that border each stretch and the spaces
// they close, written to the host's buffer, drawn on their own layer and listed in the tree.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/AcousticFlank.h"
#include "OstrelaBIM/Document/AnalysisDrawing.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/SpaceProbes.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

// Samples prism edges into chains of points, turns each distinct chain into a flank and attaches
// the panels of walls and surfaces that lie along it. With a receiver, the edges of both prisms
// are tested against the other prism; without one, the emitter's edges are simply sampled.
// ComputePrismsEdgesRelations drives the whole path: chains, removal of duplicates, matching of
// panels, splitting and filtering, then the output. Drawing and tree depend on the flags, while
// the buffer is filled on every successful call.
constexpr DWORD kListInTree = 0x10000, kDraw = 0x20000;
constexpr char kFlanksLayer[] = "App - Flancos Acústicos";
constexpr DWORD kFlanksLayerState = 1;
// Degrees between a stretch and a panel's normal. A stretch that runs in the panel's plane is
// square to the normal, so 89.95 counts as along the panel and 89.8 does not.
constexpr double kAlongLow = 89.9, kAlongHigh = 90.1;
constexpr double kLevelBand = 0.001;
constexpr int kMinimumElements = 3;

using Chains = std::vector<std::unique_ptr<CPointsCloud>>;
using Flanks = std::vector<std::unique_ptr<CAcousticFlank>>;

// The edges in their order: the verticals, then each base edge followed by the top one over it.
std::vector<std::pair<int, int>> FlankEdges(int n) {
  // Base vertices are 0 to n - 1 and the top vertex over i is n + i. For n = 4 this gives 12
  // pairs: 0-4, 1-5, 2-6, 3-7, then 0-1, 4-5, 1-2, 5-6 and so on, the modulo closing the ring with
  // 3-0 and 7-4.
  std::vector<std::pair<int, int>> edges;
  for (int i = 0; i < n; ++i) edges.emplace_back(i, n + i);
  for (int i = 0; i < n; ++i) {
    const int next = (i + 1) % n;
    edges.emplace_back(i, next);
    edges.emplace_back(n + i, n + next);
  }
  return edges;
}

// The chain points whose step across (side × distance), taken onto the panel's plane, lands on the
// panel; a wall's within its levels.
std::vector<CVector> EdgePointsOf(const bim::ElementPanel& panel, const std::vector<CVector>& points,
                                  const CVector& side, double distance) {
  std::vector<CVector> kept;
  for (const CVector& p : points) {
    // The band keeps points that rounding puts just outside the wall: with a top at 3.0, z =
    // 3.0005 passes and 3.002 does not.
    if (panel.isWall && (p.z < panel.low - kLevelBand || p.z > panel.high + kLevelBand)) continue;
    // Projection would bring even a remote point onto the panel, so points farther from its plane
    // than the distance are refused first.
    if (std::fabs(panel.plane.GetDistance(p)) > distance + kEpsilon) continue;
    // The shifted point only tests whether the panel reaches out on that side. The unshifted p is
    // what is kept, so the result still lies on the chain.
    if (panel.IsOnFace(panel.plane.ProjectPoint(p + side * distance))) kept.push_back(p);
  }
  return kept;
}

const char* ClosureText(int state) {
  switch (state) {
    case 0: return "Cierra con Emisor";
    case 1: return "Cierra con Receptor";
    case 2: return "Cierra con Emisor y con Receptor";
    case 3: return "Cierra con Emisor y con otro espacio";
    default: return "No cierra con ninguno de los espacios";
  }
}

CString Number(double value, int a, int b) { return nuConvertFltToIntlStr(value, a, b); }

// The smallest box that holds both, taken axis by axis: x from 0 to 2 and x from 5 to 6 give 0 to
// 6, the gap included.
CBoundingCube Joined(const CBoundingCube& a, const CBoundingCube& b) {
  CBoundingCube out(a);
  out.m_min = CVector(std::min(a.m_min.x, b.m_min.x), std::min(a.m_min.y, b.m_min.y), std::min(a.m_min.z, b.m_min.z));
  out.m_max = CVector(std::max(a.m_max.x, b.m_max.x), std::max(a.m_max.y, b.m_max.y), std::max(a.m_max.z, b.m_max.z));
  return out;
}

// Stores the handles of the drawn pipes and arrows in the flanks and their elements, where
// FillFlanksTree picks them up. If the layer scope is not ready, nothing is drawn or stored.
void DrawFlanks(CIGDoc& doc, Flanks& flanks) {
  const bim::CAnalysisLayerScope layer(doc, kFlanksLayer, kFlanksLayerState);
  if (!layer.IsReady()) return;
  for (std::size_t k = 0; k < flanks.size(); ++k) {
    CAcousticFlank& flank = *flanks[k];
    if (!flank.m_chain) continue;
    // Follows the place in the list, starting at 1, so a flank skipped for want of a chain still
    // uses up its number.
    const short colour = short(k + 1);
    flank.m_lineHandle = bim::AddAnalysisPipe(doc, flank.m_start, flank.m_end, {0.02, 0.01, colour, 6});
    for (auto& element : flank.m_elements)
      element->m_arrowHandle = bim::AddAnalysisArrow(doc, element->GetMiddle(), element->m_side, colour);
  }
}

void FillFlanksTree(CIGDoc& doc, IInfoTreeSink& tree, const Flanks& flanks, int emitter, int receiver) {
  CString text;
  text.Format("%d Flancos", int(flanks.size()));
  const InfoTreeItem root = tree.InsertItem(text, 1, kInfoTreeRoot);
  // A data value of 0 means a row without item data, as the plain text rows pass it.
  const auto item = [&](const CString& label, int image, InfoTreeItem parent, int data) {
    const InfoTreeItem made = tree.InsertItem(label, image, parent);
    if (data) tree.SetItemData(made, data);
    return made;
  };
  item("Emisor: " + doc.GetHostName(emitter), 104, root, emitter);
  item("Receptor: " + doc.GetHostName(receiver), 104, root, receiver);
  for (const auto& flank : flanks) {
    if (flank->m_part > 0) text.Format("%02d: Flanco (parte %d)", flank->m_number, flank->m_part);
    else text.Format("%02d: Flanco", flank->m_number);
    const InfoTreeItem branch = item(text, 94, root, flank->m_lineHandle);
    if (flank->m_part == 0) tree.SetBold(branch);
    item("Longitud " + Number(flank->m_length, 3, 3), 62, branch, 0);
    const InfoTreeItem space = item("Espacio " + doc.GetHostName(flank->m_space), 104, branch, flank->m_space);
    text.Format("Vértice i: %d", flank->m_first);
    item(text, 38, space, 0);
    text.Format("Vértice j: %d", flank->m_second);
    item(text, 38, space, 0);
    const auto* prism = dynamic_cast<const CPrism*>(doc.m_layers.FindEntity(flank->m_space));
    const int n = prism ? prism->GetVertexCount() : 0;
    // Read from the vertex numbering of FlankEdges. With n = 4, vertices 1 and 2 are a base edge,
    // 1 and 5 a vertical, 5 and 6 a top edge.
    const char* orientation = flank->m_first < n && flank->m_second < n    ? "Horizontal inferior"
                              : flank->m_first < n && n <= flank->m_second ? "Vertical"
                                                                           : "Horizontal superior";
    item(orientation, 55, space, 0);
    text.Format("Elementos constructivos (%d)", int(flank->m_elements.size()));
    const InfoTreeItem list = item(text, 4, branch, 0);
    for (const auto& element : flank->m_elements) {
      const CEntity* entity = doc.m_layers.FindEntity(element->m_handle);
      text.Format("%s (%s m)", doc.GetHostName(element->m_handle).GetString(), Number(element->m_length, 2, 3).GetString());
      const InfoTreeItem row = item(text, entity ? entity->GetImageIndex() : 0, list, element->m_arrowHandle);
      text.Format("Paño %d", element->m_panel);
      item(text, 20, row, 0);
      item(ClosureText(element->m_state), 104, row, 0);
      item("L=" + Number(element->m_length, 2, 3) + " m", 62, row, 0);
      item("vx = " + Number(element->m_side.x, 2, 3), 38, row, 0);
      item("vy = " + Number(element->m_side.y, 2, 3), 38, row, 0);
      item("vz = " + Number(element->m_side.z, 2, 3), 38, row, 0);
    }
    tree.ToggleExpanded(branch);
  }
  tree.ToggleExpanded(root);
}

}  // namespace

// Returns the number of distinct stretches or a negative code: -1 for an unusable emitter,
// receiver, spacing or distance, -2 for a missing buffer or one under two values, -3 when no
// stretch is found. These exits come before anything is drawn, listed or written.
int CIGDoc::ComputePrismsEdgesRelations(int emitter, int receiver, double spacing, double distance, DWORD flags,
                                        double* buffer, int capacity) {
  auto* e = dynamic_cast<CPrism*>(m_layers.FindEntity(emitter));
  CEntity* found = receiver ? m_layers.FindEntity(receiver) : nullptr;
  auto* r = dynamic_cast<CPrism*>(found);
  if (!e || (found && (!r || r == e))) return -1;
  if (!buffer || capacity < 2) return -2;
  if (!bim::IsUsableLength(spacing) || !bim::IsUsableLength(distance)) return -1;

  Chains chains;
  CPointsCloud working;
  // The one working cloud is reused edge after edge, so a hit is split off into chains before the
  // next edge is tested.
  const auto probe = [&](CPrism& space, CEntity& other) {
    CEntsGroup group;
    group.Add(&other);
    for (const auto& [a, b] : FlankEdges(space.GetVertexCount()))
      if (FindContiguousPrismsOfEdge(space.GetHandle(), a, b, group, false, nullptr, 0, &working, spacing, distance) ==
          1)
        working.SplitIntoChains(spacing, chains);
  };
  if (r) {
    // A shared stretch can turn up from both sides. The emitter goes first, so its chain is the
    // one that survives the comparison below.
    probe(*e, *r);
    probe(*r, *e);
  } else {
    for (const auto& [a, b] : FlankEdges(e->GetVertexCount()))
      if (working.SampleEdge(*e, a, b, spacing, false) > 0) working.SplitIntoChains(spacing, chains);
  }
  Chains kept;
  for (auto& chain : chains) {
    bool same = false;
    for (const auto& earlier : kept) same = same || earlier->IsSameSegment(*chain, distance);
    // Moving leaves a null pointer behind in chains, so from here on only kept may be read.
    if (!same) kept.push_back(std::move(chain));
  }
  if (kept.empty()) return -3;

  CEntsGroup elements;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(elements, entity_kinds::kWall | entity_kinds::kSurface,
                                                layer_flags::kCalculation);
  const CBoundingCube search = bim::Enlarged(r ? Joined(e->GetBox(), r->GetBox()) : e->GetBox(), 1);
  // The list of other spaces is filled only when there is no receiver; with one, the flanks are
  // judged against the two prisms alone.
  FlankSpaces spaces{e, r, {}};
  if (!r) {
    CEntsGroup plain;
    m_layers.CollectEntitiesOfKindInFlaggedLayers(plain, entity_kinds::kPrism, layer_flags::kCalculation);
    for (CEntity* space : plain.Entities())
      if (space->GetBox().Intersects(search)) spaces.others.push_back(space);
  }
  // Gathered once, because the same panels are tested against each stretch.
  std::vector<bim::ElementPanel> panels;
  for (CEntity* element : elements.Entities())
    if (element->IntersectsBox(search))
      for (const bim::ElementPanel& panel : bim::GetElementPanels(*element)) panels.push_back(panel);

  Flanks flanks;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const CPointsCloud& chain = *kept[k];
    auto flank = std::make_unique<CAcousticFlank>(int(k), chain, spacing);
    std::vector<CPointsCloudPoint*> owned;
    chain.AppendPointsTo(owned);
    std::vector<CVector> points;
    for (const CPointsCloudPoint* p : owned) points.push_back(p->CopyAsPoint());
    const CVector d = chain.GetReferenceAxis();
    for (const bim::ElementPanel& panel : panels) {
      if (!bim::RunsAlong(d, panel.normal, kAlongLow, kAlongHigh)) continue;
      // Lies in the panel's plane, square to the stretch: d = (1, 0, 0) and normal (0, 0, 1) give
      // (0, -1, 0). It is brought to unit length because EdgePointsOf multiplies it by the
      // distance.
      const CVector side = bim::UnitOrSelf(d.CrossProduct(panel.normal));
      // A panel may reach out from the stretch on either side or pass through it, so both
      // directions are tried and can each add elements.
      for (const CVector& way : {side, side.Negated()})
        flank->AddElementsFromPoints(*panel.entity, panel.panel, EdgePointsOf(panel, points, way, distance), spacing,
                                     way, panel.normal, distance, spaces);
    }
    flanks.push_back(std::move(flank));
  }

  // Split where the elements do not span the whole stretch, then the short ones dropped.
  Flanks split;
  for (auto& flank : flanks) {
    Flanks parts = flank->SplitIntoParts();
    // No parts means that the flank stays whole. Otherwise the parts take its place and the
    // undivided flank is destroyed by flanks.clear().
    if (parts.empty()) split.push_back(std::move(flank));
    for (auto& part : parts) split.push_back(std::move(part));
  }
  flanks.clear();
  // The measure is the number of elements, not the length: two are too few, three are enough.
  // Parts are judged by their own elements, which is why this follows the split.
  for (auto& flank : split)
    if (int(flank->m_elements.size()) >= kMinimumElements) flanks.push_back(std::move(flank));
  // Only the elements of parts are classified here, after the filter, so no work goes into parts
  // that were dropped.
  for (auto& flank : flanks)
    if (flank->m_part > 0)
      for (auto& element : flank->m_elements) element->Classify(distance, spaces);

  // Drawing comes before listing because the tree rows carry the handles that DrawFlanks stores.
  if (flags & kDraw) DrawFlanks(*this, flanks);
  if (flags & kListInTree)
    if (IInfoTreeSink* tree = m_windows ? m_windows->ClearInformationTree(false) : nullptr)
      FillFlanksTree(*this, *tree, flanks, emitter, receiver);

  // The first value is the count of flanks; their data starts at index 1, with write carried from
  // one flank to the next.
  buffer[0] = double(flanks.size());
  int write = 1;
  for (const auto& flank : flanks) flank->WriteToBuffer(buffer, capacity, write);
  // This can differ from buffer[0]. With 5 stretches, one split in two and two of the resulting
  // six dropped, the buffer says 4 and the call returns 5.
  return int(kept.size());
}

