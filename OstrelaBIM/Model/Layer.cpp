/*
 * Implements the layer as an entity set and the node layer built on it. Most operations are one
 * walk through VisitEntities with a small callback, whose true result carries the walk on.
 * Entities enter and leave through the add and remove overrides, which keep display lists in step
 * with membership. The list, combo and info tree fillers tag their items with the layer's handle,
 * by which the list and combo lookups find it again. The node layer adds a running label number
 * and a flag that renumbering is due.
 */
#include "OstrelaBIM/Model/Layer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/ListCtrl.h"

IMPLEMENT_SERIAL(CLayer, CEntitySet, 0)
IMPLEMENT_SERIAL(CNodeLayer, CLayer, 0)

CLayer::~CLayer() { DeleteDisplayLists(); }

// Images 6 and 7 tell an empty layer from a filled one, and 2 more marks an undeletable layer, so
// an undeletable layer with entities shows 9.
int CLayer::GetTreeImage() const {
  const int image = IsEmpty() ? 6 : 7;
  return TestFlags(layer_flags::kUndeletable, 0) ? image + 2 : image;
}

int CLayer::GetListImage() const {
  const int image = IsEmpty() ? 0 : 1;
  return TestFlags(layer_flags::kUndeletable, 0) ? image + 2 : image;
}

// A refused insertion answers 0 before any display list is touched. On a locked layer only a
// transparent entity gets a list here.
int CLayer::AddEntity(CEntity* entity) {
  if (!InsertEntity(entity)) return 0;
  if (NeedsOwnDisplayList(*entity)) entity->BuildDisplayList();
  return 1;
}

// Builds the list whatever the lock state, unlike AddEntity.
bool CLayer::AddEntityCompiled(CEntity* entity) {
  if (!InsertEntity(entity)) return false;
  entity->BuildDisplayList();
  return true;
}

int CLayer::RemoveEntity(CEntity* entity) {
  // The handle must lead to this very object; another entity under the same handle is left alone
  // and the answer is 0.
  if (Find(entity->GetHandle()) != entity) return 0;
  entity->DeleteDisplayList();
  return CEntitySet::RemoveEntity(entity);
}

void CLayer::DeleteDisplayLists() {
  VisitEntities([](CEntity* entity) {
    entity->DeleteDisplayList();
    return true;
  });
}

// Opaque entities of a layer locked in pane 0 are passed over, by the same test as in AddEntity.
void CLayer::BuildDisplayLists() {
  VisitEntities([this](CEntity* entity) {
    if (NeedsOwnDisplayList(*entity)) entity->BuildDisplayList();
    return true;
  });
}

void CLayer::UpdateDisplayLists() {
  VisitEntities([](CEntity* entity) {
    entity->UpdateDisplayList();
    return true;
  });
}

void CLayer::DrawVisibleToDC(CDC* dc, int mode, bool selected) const {
  VisitEntities([&](const CEntity* entity) {
    // Hidden entities are drawn in neither pass; the selected argument splits the rest, so each
    // visible one falls to exactly one of the two public calls.
    if (entity->IsVisible() && entity->IsSelected() == selected) entity->DrawToDC(dc, mode, nullptr);
    return true;
  });
}

void CLayer::DrawUnselectedToDC(CDC* dc, int mode) const { DrawVisibleToDC(dc, mode, false); }
void CLayer::DrawSelectedToDC(CDC* dc, int mode) const { DrawVisibleToDC(dc, mode, true); }

int CLayer::CollectEntities(CEntitySet& target) const {
  VisitEntities([&](CEntity* entity) {
    if (entity->IsVisible()) target.AddEntity(entity);
    return true;
  });
  return 1;
}

int CLayer::InsertIntoListCtrl(CListCtrl& list, int position) const {
  const int item = list.InsertItem(position, GetName());
  // The handle goes in before the update, and the name is already set by InsertItem, so only the
  // other columns are filled.
  list.SetItemData(item, DWORD_PTR(GetHandle()));
  return UpdateListCtrlItem(list, item, layer_columns::kAllButName, 0);
}

int CLayer::UpdateListCtrlItem(CListCtrl& list, int item, DWORD columns, short pane) const {
  // With -1 the row is looked up by handle, and its index is the return value, which lets a caller
  // use this as a search.
  if (item == -1) {
    for (int i = 0; i < list.GetItemCount() && item == -1; ++i)
      if (int(list.GetItemData(i)) == GetHandle()) item = i;
  }
  const auto any = [&](DWORD bits) { return (GetFlags(pane) & bits) != 0; };
  const auto mark = [](bool on, UINT id) { return ModelString(on ? id : model_ids::kNoMark); };
  if (columns & layer_columns::kName) list.SetItemText(item, 0, GetName());
  if (columns & layer_columns::kCurrent)
    list.SetItemText(item, 1, mark(any(layer_flags::kCurrent), model_ids::kCurrentMark));
  if (columns & layer_columns::kVisible)
    list.SetItemText(item, 2, mark(any(layer_flags::kVisible), model_ids::kFlagMark));
  if (columns & layer_columns::kLocked) list.SetItemText(item, 3, mark(any(layer_flags::kLocked), model_ids::kFlagMark));
  if (columns & layer_columns::kCalculation)
    list.SetItemText(item, 4, mark(any(layer_flags::kCalculation), model_ids::kFlagMark));
  if (columns & layer_columns::kColor) {
    CString color;
    // Three digits with leading zeros: colour 7 shows as 007.
    color.Format("%03d", GetColor());
    list.SetItemText(item, 5, color);
  }
  return item;
}

int CLayer::SelectInComboBox(CComboBoxEx& combo) const {
  for (int i = 0; i < combo.GetCount(); ++i) {
    if (int(combo.GetItemData(i)) != GetHandle()) continue;
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
    item.iItem = i;
    // The picture is set afresh on selection because it depends on whether the layer is empty now.
    item.iImage = item.iSelectedImage = GetListImage();
    combo.SetItem(&item);
    combo.SetCurSel(i);
    return 1;
  }
  return 0;
}

InfoTreeItem CLayer::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  text.Format(ModelString(model_ids::kLayerItem), GetName().GetString(), GetCount());
  const InfoTreeItem item = tree.InsertItem(text, GetTreeImage(), parent);
  tree.SetItemData(item, GetHandle());
  text.Format("%d", GetHandle());
  tree.InsertItem(text, 20, item);
  CEntitySet::FillInfoTree(tree, item, false);
  const InfoTreeItem properties = tree.InsertItem(ModelString(model_ids::kProperties), 10, item);
  struct Line {
    UINT id;
    bool on;
    int image;
  } const lines[] = {{model_ids::kCurrent, IsCurrent(), 12},
                     {model_ids::kVisible, IsVisible(0), 13},
                     {model_ids::kLocked, IsLocked(0), 14},
                     {model_ids::kCalculation, IsCalculationLayer(), 15}};
  // Each line's text is a format string that takes the yes or no word.
  for (const Line& line : lines) {
    text.Format(ModelString(line.id), ModelString(line.on ? model_ids::kYes : model_ids::kNo));
    tree.InsertItem(text, line.image, properties);
  }
  text.Format(ModelString(model_ids::kColor), int(GetColor()));
  tree.InsertItem(text, 16, properties);
  CBoundingCube box;
  // The box lines are added only if the layer yields a bounding cube.
  if (GetBoundingCube(box)) box.GetInfoText(tree, item);
  return item;
}

int CLayer::PrepareExport(bim::COpenDWG*, int) const { return 1; }

int CLayer::ExportEntities(bim::COpenDWG* target, int options) const {
  VisitEntities([&](const CEntity* entity) {
    // Hidden entities stay out of the export.
    if (entity->IsVisible()) entity->ExportGeometry(target, options, 0);
    return true;
  });
  return 1;
}

// ---- Node layer

namespace {

CEntity* FirstNodeAt(const CEntitySet& set, const CVector& point, double tolerance, const CEntity* skip) {
  CEntity* found = nullptr;
  set.VisitEntities([&](CEntity* entity) {
    // The point test comes last, so only nodes other than skip reach it. Once found is set, the
    // callback answers false and ends the walk.
    if (entity != skip && entity->IsNode() && entity->KindQuery49(point, tolerance)) found = entity;
    return !found;
  });
  return found;
}

}  // namespace

CEntity* FindNodeAtPoint(const CEntitySet& set, double tolerance, const CVector& point) {
  return FirstNodeAt(set, point, tolerance, nullptr);
}

CEntity* CNodeLayer::FindOtherNodeAt(const CVector& point, const CEntity* skip) const {
  return FirstNodeAt(*this, point, kNodeTolerance, skip);
}

void CNodeLayer::Serialize(CArchive& ar) {
  // Reading must follow the same order as writing: base record first, then the number. The pending
  // flag is not stored.
  CLayer::Serialize(ar);
  if (ar.IsStoring()) ar << m_nextNodeNumber;
  else ar >> m_nextNodeNumber;
}

int CNodeLayer::AddEntity(CEntity* entity) {
  CString label;
  // The label takes the current number and the counter moves on: at 5 the entity is labelled 5 and
  // the next gets 6. Label and shape are set before the base call, which may build the display
  // list.
  label.Format("%d", m_nextNodeNumber++);
  entity->SetLabel(label);
  entity->SetPointShape(kLayerNodeShape);
  m_renumberingPending = 1;
  return CLayer::AddEntity(entity);
}

int CNodeLayer::RemoveEntity(CEntity* entity) {
  m_renumberingPending = 1;
  return CLayer::RemoveEntity(entity);
}

int CNodeLayer::GetNodes(std::vector<CEntity*>& nodes) const {
  const std::size_t before = nodes.size();
  // The entity count is an upper bound for the nodes. The result counts only what was appended: 4
  // nodes added to a vector of 3 answer 4.
  nodes.reserve(before + std::size_t(GetCount()));
  VisitNodes([&](CEntity* entity, const INodeEntity&) { nodes.push_back(entity); });
  return int(nodes.size() - before);
}

void CNodeLayer::UpdateNextNodeNumber() {
  m_nextNodeNumber = 0;
  VisitNodes([this](CEntity* entity, const INodeEntity&) {
    // atoi gives 0 for a label that does not start with a number, so labels 3, A and 7 lead to 8
    // as the next number.
    m_nextNodeNumber = std::max(m_nextNodeNumber, std::atoi(entity->GetLabel()->GetString()));
  });
  ++m_nextNodeNumber;
}

void CNodeLayer::RegenerateNodeLabels() {
  m_nextNodeNumber = 0;
  VisitNodes([this](CEntity* entity, const INodeEntity& node) {
    CString label;
    label.Format("%d", node.GetNumber());
    entity->SetLabel(label);
    // Node numbers 2 and 5 make the next number 6.
    m_nextNodeNumber = std::max(m_nextNodeNumber, node.GetNumber() + 1);
  });
}

void CNodeLayer::NumberNodesInOrder() {
  int number = 0;
  // Only the node numbers change; labels follow when RegenerateNodeLabels is called.
  VisitNodes([&](CEntity*, INodeEntity& node) { node.SetNumber(++number); });
}

void CNodeLayer::ArrangeEntities(const std::vector<int>& order) {
  // The new order must be in place first, since the numbering walks it.
  CLayer::ArrangeEntities(order);
  NumberNodesInOrder();
}

namespace {
NodeRenumbering g_nodeRenumbering = nullptr;
}  // namespace

NodeRenumbering SetNodeRenumbering(NodeRenumbering renumbering) {
  // The previous function is handed back, so a caller can restore it.
  return std::exchange(g_nodeRenumbering, renumbering);
}

NodeRenumbering GetNodeRenumbering() { return g_nodeRenumbering; }
