/*
 * Keeps a placed block's derived state in step with its sources. The block, the insertion matrix
 * and the parameter table are the sources; the instances, the connector list and the bounding box
 * follow from them. A loaded reference knows its block only by name until ResolveReferences finds
 * it. A changed parameter is merely marked until Regenerate recalculates and clones anew, whereas
 * most placement changes move the existing instances by the difference. In each case the box is
 * updated last, because it is measured from the instances when there are any.
 */
#include "OstrelaBIM/Entities/BlockRef.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CBlockRef, CEntity, 0)

CEntity* MakePointSymbol(const CBlock& block, const CMat4x4& placement) {
  // The reference only reads the block; the table that owns it keeps it for the document.
  return new CBlockRef(const_cast<CBlock&>(block), placement);
}

namespace {

// Serves for matrices, and also for comparing parameter values, the distance to a plane and the
// shortest normal that is still normalised.
constexpr double kMatrixTolerance = 1e-8;
constexpr double kPointTolerance = 0.001;

// Points get their block symbols from this kind as soon as it is linked.
const bool kPointSymbolsRegistered = (SetPointSymbolMaker(MakePointSymbol), true);

CMat4x4 Translation(const CVector& by) {
  CMat4x4 m;
  m.m[3][0] = by.x;
  m.m[3][1] = by.y;
  m.m[3][2] = by.z;
  return m;
}

}  // namespace

CBlockRef::CBlockRef() = default;

CBlockRef::CBlockRef(CBlock& block, const CMat4x4& insertion)
    : m_block(&block), m_blockName(block.GetName()), m_insertion(insertion), m_params(block.GetParamTable()) {
  BuildInstances();
  UpdateBoundingCube();
}

CBlockRef::~CBlockRef() { DeleteInstances(); }

// ---- Instances

void CBlockRef::DeleteInstances() {
  // m_connectors and m_collector point at entities that m_instances owns, so all three are dropped
  // together; otherwise they would dangle.
  m_instances.clear();
  m_connectors.clear();
  m_collector = nullptr;
}

// Starts from an empty list, so it can be called again after any change of block, matrix or
// parameters. A block without parametric entities leaves the list empty, which other methods take
// as the sign to ask the block itself.
void CBlockRef::BuildInstances() {
  DeleteInstances();
  if (!IsInstanced()) return;
  CObArray copies;
  // The array receives plain pointers; ownership of each clone passes to m_instances in the loop
  // below.
  m_block->CloneTransformedInto(&m_insertion, &m_params, copies, 0);
  for (INT_PTR i = 0; i < copies.GetSize(); ++i) {
    auto* instance = static_cast<CEntity*>(copies[i]);
    instance->SetFlags(entity_flags::kHighlighted, IsHighlighted());
    // The clones belong to the definition, not to the layer or block that holds this reference;
    // SetOwner keeps it so when the reference changes hands.
    instance->SetOwner(m_block);
    m_instances.emplace_back(instance);
  }
  if (m_block->HasConnectorEntities())
    for (const auto& instance : m_instances)
      if (instance->TestFlags(kConnectorFlag)) m_connectors.push_back(instance.get());
  // Sorting moves the owning pointers and not the entities, so the connector pointers collected
  // above stay valid and keep the order from before the sort.
  if (m_block->HasTransparentEntities()) SortInstancesByTransparency();
}

void CBlockRef::SortInstancesByTransparency() {
  std::stable_partition(m_instances.begin(), m_instances.end(),
                        [](const std::unique_ptr<CEntity>& instance) { return !instance->IsTransparent(); });
}

bool CBlockRef::HasParameters() const { return m_block && m_block->HasParameters(); }
bool CBlockRef::IsInstanced() const { return m_block && m_block->HasParametricEntities(); }

bool CBlockRef::IsReferenceMarker() const {
  return m_block && m_blockName == kMarkerBlockName && m_block->GetDescription() == kMarkerDescription;
}

// m_insertion must already hold the new placement when this is called: without instances the box
// is computed from the block under that matrix.
void CBlockRef::TransformInstances(const CMat4x4& m) {
  for (const auto& instance : m_instances) instance->Transform(m);
  UpdateBoundingCube();
}

// ---- Record and copies

void CBlockRef::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    // The block is stored by name only. The reading branch must take the same items in the same
    // order.
    ar << int(1) << m_blockName;
    m_insertion.Serialize(ar);
    m_params.Serialize(ar);
    return;
  }
  int version = 0;
  ar >> version >> m_blockName;
  m_insertion.Serialize(ar);
  m_params.Serialize(ar);
  // Whatever was bound or cloned before the load no longer matches the record. The reference stays
  // degenerate until ResolveReferences finds the block.
  m_block = nullptr;
  DeleteInstances();
}

int CBlockRef::ResolveReferences(const CBlockTable* blocks, int options) {
  m_block = blocks ? blocks->FindBlockByName(m_blockName) : nullptr;
  if (!m_block) return 0;
  // A reference lying directly in its own block would otherwise resolve that block again without
  // end.
  if (m_block != m_owner) m_block->ResolveReferences(blocks, options);
  // Only references owned by a layer get instances here; one nested in a block definition is left
  // without them.
  if (options && m_owner && m_owner->IsLayer()) BuildInstances();
  return 1;
}

// Existing instances are deleted before the other's are read, so passing the reference itself
// would empty it; both callers test for that first. Connectors are gathered from the new twins,
// never taken over from the other's list, whose pointers belong to the other reference.
void CBlockRef::AssignReference(const CBlockRef& other, bool copy) {
  m_block = other.m_block;
  m_blockName = other.m_blockName;
  m_params = other.m_params;
  m_insertion = other.m_insertion;
  m_boxState = other.m_boxState;
  m_flag20State = other.m_flag20State;
  DeleteInstances();
  for (const auto& instance : other.m_instances) {
    CEntity* twin = copy ? instance->Clone() : instance->Duplicate();
    twin->SetOwner(instance->GetOwner());
    m_instances.emplace_back(twin);
    if (twin->TestFlags(kConnectorFlag)) m_connectors.push_back(twin);
  }
}

CEntity& CBlockRef::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  // A source of another kind hands over only what the base entity copies.
  if (const auto* other = dynamic_cast<const CBlockRef*>(&source)) AssignReference(*other, false);
  return *this;
}

void CBlockRef::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  if (const auto* other = dynamic_cast<const CBlockRef*>(&source)) AssignReference(*other, true);
}

int CBlockRef::IsSameAs(const CEntity& other) const {
  const auto* reference = dynamic_cast<const CBlockRef*>(&other);
  if (!reference || reference->m_color != m_color || reference->m_blockName != m_blockName) return 0;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if (std::memcmp(&m_insertion.m[row][column], &reference->m_insertion.m[row][column], sizeof(double)) != 0)
        return 0;
  return m_params.HasSameValues(reference->m_params) ? 1 : 0;
}

int CBlockRef::GetMemorySize() const {
  int size = CEntity::GetMemorySize() + m_blockName.GetLength() + m_insertion.GetDataSize() + m_params.GetDataSize();
  for (const auto& instance : m_instances) size += instance->GetMemorySize();
  size += int((m_connectedNodes.size() + m_connectedKeys.size()) * sizeof(int));
  return size + int(sizeof m_nodeCursor + sizeof m_boxState + sizeof m_flag20State + sizeof m_paramsChanged);
}

// ---- Block binding and parameters

int CBlockRef::PlacedQuery9(CMapStringToPtr& blocks) const {
  if (!m_block) return 0;
  blocks.SetAt(m_blockName, m_block);
  return m_block->CollectUsedBlocks(blocks);
}

CEntitySet* CBlockRef::GetBlockDefinition() const { return m_block; }

int CBlockRef::ChangeBlock(CBlock* block) {
  if (!block || block == m_block) return 0;
  m_blockName = block->GetName();
  m_block = block;
  // When the formulas match, the table is kept and with it the values set on this reference.
  if (!m_params.HasSameFormulas(block->GetParamTable())) m_params = block->GetParamTable();
  BuildInstances();
  UpdateBoundingCube();
  return 1;
}

bool CBlockRef::HasParamValue(const char* name, double value) const {
  const CItemParam* param = m_params.FindParam(name);
  return param && std::fabs(param->value - value) <= kMatrixTolerance;
}

bool CBlockRef::SetParamValue(const char* name, double value) {
  if (!m_params.SetParamValue(name, value)) return false;
  // Only marks the change: instances and box keep the old values until Regenerate runs, so several
  // parameters can be set for one rebuild. SetParameterValues works the same way.
  m_paramsChanged = 1;
  return true;
}

int CBlockRef::GetParamValue(const char* name, double& value) const {
  const CItemParam* param = m_params.FindParam(name);
  if (!param) return 0;
  value = param->value;
  return 1;
}

int CBlockRef::SetParameterValues(const CParamTable& table) {
  if (!m_params.CopyValuesFrom(table)) return 0;
  m_paramsChanged = 1;
  return 1;
}

CString CBlockRef::GetParamsText(int decimals) const {
  return m_block ? m_params.FormatValues(decimals) : CString();
}

CString CBlockRef::GetUniqueBlockName(const CString& name) const {
  CString unique;
  AppendOrientationCode(unique, name.IsEmpty() ? m_blockName : name);
  return unique + m_params.GetValuesSuffix();
}

int CBlockRef::Regenerate() {
  if (!m_paramsChanged) return 1;
  // A failed evaluation keeps the values the table holds; the instances follow them all the same.
  m_params.Recalculate();
  m_paramsChanged = 0;
  // Cloning reads m_params, so it comes after the recalculation; the box and then the display list
  // follow from the new instances.
  BuildInstances();
  UpdateBoundingCube();
  UpdateDisplayList();
  return 1;
}

// ---- Placement and geometry

CMat4x4 CBlockRef::Combined(const CMat4x4* m) const { return m ? m_insertion * *m : m_insertion; }

short CBlockRef::ResolvedColour() const { return m_owner ? m_owner->ResolveColor(m_color) : m_color; }

int CBlockRef::GetReferencePoint(CVector& out) const {
  // The block's origin under the matrix, which is its translation: a last row of (5, 2, 0) gives
  // (5, 2, 0).
  out = CVector(0, 0, 0) * m_insertion;
  return 1;
}

// Tests the insertion point alone; the extent of the block plays no part.
int CBlockRef::IsInPlane(const CPlane& plane) const {
  CVector p;
  GetReferencePoint(p);
  double k[4];
  plane.GetCoefficients(k);
  return std::fabs(k[0] * p.x + k[1] * p.y + k[2] * p.z + k[3]) <= kMatrixTolerance ? 1 : 0;
}

int CBlockRef::GetNormal(int, CVector& out) const {
  out = CVector(0, 0, 1);
  out.Rotate(m_insertion);
  return 1;
}

int CBlockRef::GetPlane(CPlane& out, int) const {
  CVector origin;
  GetReferencePoint(origin);
  // Subtracting the placed origin removes the translation and leaves the turned, scaled Z axis.
  // Under a scale of 2 its length is 2 and the next line halves it; an axis of nearly zero length
  // is left alone to avoid the division.
  CVector normal = CVector(0, 0, 1) * m_insertion - origin;
  if (normal.Length() > kMatrixTolerance) normal = normal * (1.0 / normal.Length());
  out.SetFromPointNormal(origin, normal);
  return 1;
}

int CBlockRef::GetLocalAxes(CMat4x4& out) const {
  out = m_insertion;
  return 1;
}

double CBlockRef::GetBaseArea() const {
  double area = 0;
  for (const auto& instance : m_instances) area += instance->GetBaseArea();
  return area;
}

bool CBlockRef::IsInsideRect(int argument, const RECT& rect) const {
  if (m_instances.empty()) return CEntity::IsInsideRect(argument, rect);
  return std::all_of(m_instances.begin(), m_instances.end(),
                     [&](const auto& instance) { return instance->IsInsideRect(argument, rect); });
}

void CBlockRef::UpdateBoundingCube() {
  if (!m_block) return;
  if (m_instances.empty()) {
    m_block->ComputeBounds(&m_insertion, &m_params, &m_box);
    return;
  }
  // Starting from the first instance's box discards the old extent, which Add could only widen.
  m_box = m_instances.front()->GetBox();
  for (const auto& instance : m_instances) m_box.Add(instance->GetBox());
}

void CBlockRef::SetOwner(CEntitySet* owner) {
  CEntity::SetOwner(owner);
  for (const auto& instance : m_instances) instance->SetOwner(m_block);
}

bool CBlockRef::IsTransparent() const {
  return CEntity::IsTransparent() || (m_block && m_block->HasTransparentEntities());
}

int CBlockRef::Transform(const CMat4x4& m) {
  // With row vectors the matrix on the right acts last, so m moves the already placed block in
  // model coordinates.
  m_insertion = m_insertion * m;
  TransformInstances(m);
  return 1;
}

void CBlockRef::SetMatrix(const CMat4x4& insertion) {
  if (m_insertion.IsEqualTol(insertion, kMatrixTolerance)) return;
  // The instances already stand under the old matrix, so the change first undoes it and then
  // applies the new one: from a translation of (2, 0, 0) to (5, 0, 0) they move by (3, 0, 0). This
  // needs an insertion matrix that can be inverted.
  const CMat4x4 change = m_insertion.GetInverse() * insertion;
  m_insertion = insertion;
  // The box follows the new placement also when the block draws for the reference.
  TransformInstances(change);
}

int CBlockRef::CopyPlacementFrom(const CBlockRef& other) {
  if (!m_insertion.IsEqualTol(other.m_insertion, kMatrixTolerance)) {
    m_insertion = other.m_insertion;
    BuildInstances();
    UpdateBoundingCube();
  }
  return 1;
}

bool CBlockRef::TakeOrientationOf(const CEntity& other) {
  CMat4x4 local;
  if (!other.GetLocalAxes(local)) return false;
  // Only the upper 3x3 part is replaced. The last row stays, so the reference turns about its
  // insertion point.
  CMat4x4 turned = m_insertion;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) turned.m[row][column] = local.m[row][column];
  const CMat4x4 change = m_insertion.GetInverse() * turned;
  m_insertion = turned;
  TransformInstances(change);
  return true;
}

bool CBlockRef::SetRotationAngle(double angle, int axis) {
  m_insertion.SetEulerAngle(angle, axis);
  // The matrix was edited in place and no difference to the old one is at hand, so the instances
  // are cloned afresh instead of moved.
  BuildInstances();
  UpdateBoundingCube();
  UpdateDisplayList();
  return true;
}

int CBlockRef::MovePoint(const CVector& point, const CVector& target) {
  const int count = GetPointCount();
  for (int i = 0; i < count; ++i) {
    CVector at;
    if (!GetPoint(i, at) || !at.IsEqual(point, kPointTolerance)) continue;
    // The move starts from the stored point, not from the one passed in, so the match lands
    // exactly on the target: a point at x = 1.0004 matched by 1 and sent to 4 moves by 2.9996.
    const CMat4x4 move = Translation(target - at);
    m_insertion = m_insertion * move;
    TransformInstances(move);
    return 1;
  }
  return 0;
}

int CBlockRef::Explode(CObArray& out) const {
  if (!m_block) return 0;
  // The caller's array may already hold entities; only those appended from here on are recoloured
  // and given a new owner.
  const INT_PTR first = out.GetSize();
  if (!m_block->CloneEntities(out, &m_insertion)) return 0;
  for (INT_PTR i = first; i < out.GetSize(); ++i) {
    auto* piece = static_cast<CEntity*>(out[i]);
    // Outside the block a by-block colour would have no reference to take its value from, so the
    // reference's colour is written in.
    if (piece->GetColor() == kColorByBlock) piece->SetColor(m_color);
    piece->SetOwner(m_owner);
  }
  return 1;
}

// ---- Flags the instances follow

void CBlockRef::ApplyToInstances(DWORD mask, void (CEntity::*apply)(DWORD)) {
  // Bits are handed on one at a time and only those in kFollowedFlags; any other bit in the mask
  // changes the reference alone.
  for (const DWORD bit : kFollowedFlags)
    if (mask & bit)
      for (const auto& instance : m_instances) (instance.get()->*apply)(bit);
}

void CBlockRef::AddFlags(DWORD mask) {
  CEntity::AddFlags(mask);
  ApplyToInstances(mask, &CEntity::AddFlags);
}

void CBlockRef::RemoveFlags(DWORD mask) {
  CEntity::RemoveFlags(mask);
  ApplyToInstances(mask, &CEntity::RemoveFlags);
}

void CBlockRef::SetAllFlags(DWORD flags) {
  CEntity::SetAllFlags(flags);
  // Bits the new word lacks stay on the instances as they are.
  ApplyToInstances(flags, &CEntity::AddFlags);
}
