// The host's setters of single properties of single entities (texture, label, text, measures, the
// shape, block and turn of points), as rows of one table run by the setters' common road, and the
// parameter operations the host calls on every rebuild of its model.
#include "OstrelaBIM/Document/EntityChange.h"

#include <cmath>
#include <iterator>

#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Render/ViewLists.h"

using namespace entity_change;

namespace {

constexpr double kTolerance = 1e-8;
// A node sits at a connection point when it lies this close on each axis.
constexpr double kNodeTolerance = 0.001;

bool IsPointOrNode(const CEntity& entity) { return entity.IsPoint3D() || entity.IsNode(); }
bool IsSame(double a, double b) { return std::abs(a - b) <= kTolerance; }

enum Property {
  kToolData,
  kTexture,
  kTextureByType,
  kLabel,
  kText,
  kMeasure,
  kHeight,
  kPointsArray,
  kPointShape,
  kPointBlock,
  kPointAngle,
};

constexpr unsigned kListAndMark = kRebuildList | kMarkModified;
constexpr unsigned kNoteAndMark = kNoteChange | kMarkModified;
constexpr unsigned kNoteListAndMark = kNoteChange | kRebuildList | kMarkModified;

// One row per operation, in the order of the enumeration: the kinds that take part, the answer
// when the value is already there, the follow-ups. The setters of elevation, width, thickness and
// eccentricity share the measure row.
constexpr Row kProperties[] = {
    {AnyEntity, true, 0},                         // tool data
    {AnyEntity, true, kListAndMark},              // texture
    {AnyEntity, true, kListAndMark},              // texture of a type
    {AnyEntity, true, kMarkModified},             // label
    {AnyEntity, true, kNoteAndMark},              // text
    {AnyEntity, true, kNoteAndMark},              // elevation, width, thickness, eccentricity
    {AnyEntity, false, kNoteAndMark},             // height
    {AnyEntity, true, kMarkModified},             // points array
    {IsPointOrNode, true, kNoteListAndMark},      // point shape
    {IsPointOrNode, true, kNoteListAndMark},      // point block
    {IsPointOrNode, true, kNoteListAndMark},      // rotation about the vertical axis
};
static_assert(std::size(kProperties) == kPointAngle + 1);

// Redraw bit of the shadow casters' drawing.
constexpr DWORD kRedrawShadowCasters = 0x2;

// A node that sat on a connection point goes where the point went.
void MoveNode(CIGDoc& document, CEntity& node, const CVector& target) {
  CVector position;
  if (!node.GetVertex(0, position)) return;
  document.AddObjectToUndoAction(&node);
  node.MovePoint(position, target);
  node.UpdateDisplayList();
  document.NoteEntityChange(&node);
}

template <typename... Steps>
bool ChangeProperty(CIGDoc& document, int handle, Property property, Steps&&... steps) {
  return ChangeEntity(document, handle, kProperties[property], std::forward<Steps>(steps)...);
}

// Setters with no unchanged test whose refusal is the answer.
template <typename Set>
bool SetMeasure(CIGDoc& document, int handle, Set&& set) {
  return ChangeProperty(document, handle, kMeasure, std::forward<Set>(set));
}

}  // namespace

bool CIGDoc::SetEntityToolData(int handle, int data) {
  return ChangeProperty(
      *this, handle, kToolData, [&](const CEntity& entity) { return entity.GetToolData() == data; },
      [&](CEntity& entity) {
        entity.SetToolData(data);
        return true;
      });
}

bool CIGDoc::SetEntityTexture(int handle, int texture, double factor) {
  return ChangeProperty(
      *this, handle, kTexture,
      [&](const CEntity& entity) { return entity.GetTexture() == texture && IsSame(entity.GetTextureFactor(), factor); },
      [&](CEntity& entity) {
        entity.SetTexture(texture);
        entity.SetTextureFactor(factor);
        return true;
      });
}

bool CIGDoc::SetEntityTextureByType(int handle, int type, int texture, double factor) {
  if (type == 0) return SetEntityTexture(handle, texture, factor);
  const CEntity* entity = m_layers.FindEntity(handle);
  if (!entity || !entity->AcceptsTextureType(type)) return false;
  return ChangeProperty(*this, handle, kTextureByType, [&](CEntity& target) {
    target.SetTextureOfType(type, texture, factor);
    return true;
  });
}

bool CIGDoc::SetEntityLabel(int handle, const CString& label) {
  return ChangeProperty(*this, handle, kLabel, [&](CEntity& entity) {
    entity.SetLabel(label);
    return true;
  });
}

bool CIGDoc::SetEntityText(int handle, const CString& text) {
  return ChangeProperty(*this, handle, kText, [&](CEntity& entity) { return entity.SetText(text); });
}

bool CIGDoc::SetEntityElevation(int handle, double value) {
  return SetMeasure(*this, handle, [&](CEntity& entity) { return entity.SetElevation(value); });
}

bool CIGDoc::SetEntityWidth(int handle, double value) {
  return SetMeasure(*this, handle, [&](CEntity& entity) { return entity.SetWidth(value); });
}

bool CIGDoc::SetEntityThickness(int handle, double value) {
  return SetMeasure(*this, handle, [&](CEntity& entity) { return entity.SetThickness(value); });
}

bool CIGDoc::SetEntityEccentricity(int handle, double value) {
  return SetMeasure(*this, handle, [&](CEntity& entity) { return entity.SetEccentricity(value); });
}

bool CIGDoc::SetEntityHeight(int handle, double value) {
  return ChangeProperty(
      *this, handle, kHeight, [&](const CEntity& entity) { return IsSame(entity.GetHeight(), value); },
      [&](CEntity& entity) { return entity.SetHeight(value) != 0; });
}

bool CIGDoc::SetEntityPointsArray(int handle, const double* xyz, int count) {
  // The host's array must hold the points it counts.
  if (count < 0 || (count > 0 && !xyz)) return false;
  // A kind that takes no points refuses them, and the answer stays true.
  return ChangeProperty(*this, handle, kPointsArray, [&](CEntity& entity) {
    entity.SetPointsArray(xyz, count);
    return true;
  });
}

bool CIGDoc::SetPointShape(int handle, short shape) {
  return ChangeProperty(
      *this, handle, kPointShape, [&](const CEntity& entity) { return entity.GetPointShape() == shape; },
      [&](CEntity& entity) { return entity.SetPointShape(shape); });
}

bool CIGDoc::SetPointBlock(int handle, const CString& name, const CVector& point, double angle) {
  return ChangeProperty(*this, handle, kPointBlock, [&](CEntity& entity) {
    return entity.SetPointBlock(m_layers.GetDocument(), name, CVector(point.x, point.y, point.z), angle, nullptr);
  });
}

bool CIGDoc::SetPointBlock2(int handle, const CString& name, const CVector& point, const CVector& second) {
  return ChangeProperty(*this, handle, kPointBlock, [&](CEntity& entity) {
    return entity.SetPointBlock(m_layers.GetDocument(), name, CVector(point.x, point.y, point.z), 0.0, &second);
  });
}

bool CIGDoc::SetPointOZRotateAngle(int handle, double angle) {
  return ChangeProperty(
      *this, handle, kPointAngle, [&](const CEntity& entity) { return IsSame(entity.GetOZAngle(), angle); },
      [&](CEntity& entity) { return entity.SetOZAngle(angle); });
}

bool CIGDoc::ChangeEntityBlockDef(int handle, const CString& name) {
  if (!m_blocks.FindBlockByName(name)) return false;
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return false;
  if (entity->IsBlockRefOf(name) || !(entity->IsBlockRef() || entity->IsWallOpening())) return true;
  AddObjectToUndoAction(entity);
  entity->SetBlockName(name);
  entity->ResolveReferences(&m_blocks, 0);
  entity->ComputeFromParams(m_layers.GetDocument());
  NoteEntityChange(entity);
  entity->UpdateDisplayList();
  SetModifiedFlag(TRUE);
  return true;
}

bool CIGDoc::SetEntityParamValue(int handle, const CString& name, double value) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return false;
  if (entity->HasParamValue(name, value)) return true;
  AddObjectToUndoAction(entity);
  // The host follows with ComputeEntityParams, which redraws; only the shadows go stale now.
  if (entity->SetParamValue(name, value)) ViewListsDirty() |= kRedrawShadowCasters;
  return true;
}

bool CIGDoc::ComputeEntityParams(int handle) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return false;
  std::vector<CVector> before, after;
  entity->GetAttachmentPoints(before);
  if (!entity->ComputeFromParams(m_layers.GetDocument())) return false;
  entity->GetAttachmentPoints(after);
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i].IsEqual(after[i], kTolerance)) continue;
    if (CEntity* node = m_layers.FindNodeAtPoint(before[i], kNodeTolerance)) MoveNode(*this, *node, after[i]);
  }
  NoteEntityChange(entity);
  return true;
}

bool CIGDoc::GetEntityPointEx(int handle, int index, double point[3], int* connection) const {
  const CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return false;
  CVector found;
  const bool answered = entity->IsBlockRef() && connection ? entity->GetConnectionPoint(index, found, *connection)
                                                           : entity->GetVertex(index, found);
  if (!answered) return false;
  point[0] = found.x;
  point[1] = found.y;
  point[2] = found.z;
  return true;
}

bool CIGDoc::GetEntityPosition(int handle, double p1[3], double p2[3], double& angle) const {
  const CEntity* entity = m_layers.FindEntity(handle);
  return entity && entity->GetPosition(p1, p2, angle) != 0;
}
