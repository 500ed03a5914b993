/*
 * Gives the nodes of the node layer new numbers by one of two algorithms, chosen by a document
 * flag. RenumberNodes gathers the layer's nodes, has the bars link them and hands the same list to
 * either routine. Both work from the node links, so the linking must come first. Each then finds
 * the nodes again by handle to store their numbers, and asks the host through AskHostToGoOn
 * whether to go on.
 */
#include "OstrelaBIM/Linear/NodeRenumbering.h"

#include <unordered_map>
#include <vector>

#include "OstrelaBIM/Geometry/CuthillMcKee.h"
#include "OstrelaBIM/Linear/BarNodeLinks.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/RenumNudos.h"
#include "OstrelaBIM/Model/LayerTable.h"

namespace {

// The run goes on while the document's host answers event 18 with a positive value.
bool AskHostToGoOn(IModelDocument* document, int percent) {
  // Without a document there is no host to ask, so nothing cancels the run.
  return !document || document->FireRenumberingProgress(short(percent)) > 0;
}

std::vector<CNode*> NodesOf(const CNodeLayer& layer) {
  std::vector<CEntity*> entities;
  layer.GetNodes(entities);
  std::vector<CNode*> nodes;
  nodes.reserve(entities.size());
  for (CEntity* entity : entities)
    if (auto* node = dynamic_cast<CNode*>(entity)) nodes.push_back(node);
  return nodes;
}

short RenumberByCuthillMcKee(const std::vector<CNode*>& nodes, IModelDocument* document) {
  CCuthillMcKee order;
  for (const CNode* node : nodes) order.AddNode(node->GetHandle());
  for (const CNode* node : nodes)
    for (const int link : node->GetNodeLinks()) order.AddConnection(node->GetHandle(), link);
  order.SetProgressCallback(
      [](int percent, void* user) { return AskHostToGoOn(static_cast<IModelDocument*>(user), percent) ? 1 : 0; },
      document);
  if (nodes.empty() || !order.Compute()) return 0;
  std::unordered_map<LONG, CNode*> byHandle;
  for (CNode* node : nodes) byHandle.emplace(node->GetHandle(), node);
  const std::vector<UINT>& positions = order.GetOrder();
  // GetOrder holds indices into GetNodes, and the place in that list, from 1, becomes the number:
  // positions {2, 0, 1} give the third node 1, the first 2 and the second 3.
  for (std::size_t k = 0; k < positions.size(); ++k)
    if (const auto it = byHandle.find(order.GetNodes()[positions[k]]); it != byHandle.end())
      it->second->SetNumber(int(k) + 1);
  return short(order.GetComponentCount());
}

short RenumberByBandwidth(const std::vector<CNode*>& nodes, IModelDocument* document) {
  std::vector<std::vector<int>> links(nodes.size());
  std::vector<RenumNode> records(nodes.size());
  std::unordered_map<int, CNode*> byHandle;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const CNode& node = *nodes[i];
    const CVector& at = node.GetPositionRef();
    links[i] = node.GetNodeLinks();
    // The record borrows the array inside links[i], so links must stay alive and unchanged until
    // Run has finished.
    records[i] = {node.GetHandle(), at.x, at.y, at.z, int(links[i].size()), links[i].data()};
    byHandle.emplace(node.GetHandle(), nodes[i]);
  }
  CRenumNudos renumbering;
  if (!renumbering.SetNodes(unsigned(records.size()), records.data())) return 0;
  renumbering.SetProgress([document](int percent) { return AskHostToGoOn(document, percent); });
  if (renumbering.Run() != 0)
    for (const CRenumNudos::Number& entry : renumbering.GetNumbers())
      if (const auto it = byHandle.find(entry.handle); it != byHandle.end()) it->second->SetNumber(entry.number);
  return short(renumbering.GetComponentCount());
}

}  // namespace

short RenumberNodes(CLayerTable& layers, int /*options*/) {
  CNodeLayer* layer = layers.GetNodeLayer();
  if (!layer) return 0;
  IModelDocument* document = layers.GetDocument();
  const std::vector<CNode*> nodes = NodesOf(*layer);
  LinkNodesOnBars(layers, nodes);
  const short groups = document && document->HasDocFlags(kDocCuthillMcKeeNumbering)
                           ? RenumberByCuthillMcKee(nodes, document)
                           : RenumberByBandwidth(nodes, document);
  // The pending mark is cleared after either algorithm, also when the host cancelled the run.
  layer->m_renumberingPending = 0;
  return groups;
}
