/*
 * Holds a block's entities, connection points and parameters, and answers questions about them for
 * placing and copying. New entities pass through AdoptEntity, which readies them and sets content
 * flags, then AddEntity, which numbers and files them. The connector list and the flags are a
 * cache over the filed entities, refilled by RebuildConnectors after a load or a copy. Work that
 * depends on parameters first applies a table to the block's own entities, not to copies. Snap
 * points are numbered with the connection points first and the connectors after them.
 */
#include "OstrelaBIM/Model/Block.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/OwnedArchive.h"
#include "OstrelaBIM/Model/ReferencePointSearch.h"
#include "Platform/Imaging/ImageData.h"

// VERSIONABLE_SCHEMA lets Serialize see an older stored schema instead of the archive rejecting
// it. Raising the 2 needs a matching case in ArchiveVersionOfSchema.
IMPLEMENT_SERIAL(CBlock, CEntitySet, VERSIONABLE_SCHEMA | 2)

namespace {

constexpr double kFreeTolerance = 0.001;

bool Counts(const CEntity& entity) { return entity.GetInstanceCount() > 0; }

bool IsConnector(const CEntity& entity) { return entity.TestFlags(kConnectorFlag); }

CSharedVector SharedPoint(const CVector& p, const CMat4x4* matrix) {
  auto point = std::make_shared<CVector>(p.x, p.y, p.z);
  if (matrix) point->TransformPoint(*matrix);
  return point;
}

}  // namespace

// Equal handles keep their order of arrival, as the search stops only at a greater one: 5 put into
// 3, 5, 9 lands just before the 9.
void InsertEntitySortedByHandle(CEntity* entity, std::vector<CEntity*>& sorted) {
  const auto at = std::find_if(sorted.begin(), sorted.end(),
                               [&](const CEntity* e) { return e->GetHandle() > entity->GetHandle(); });
  sorted.insert(at, entity);
}

// Answers yes or no, not a three-way result. Equal names give 0 in both directions, as a sort
// predicate must. Only bit 0 of order counts, so 3 sorts like 1.
int CompareBlocksByName(const CBlock& first, const CBlock& second, int order) {
  return (order & 1) ? first.GetName().Compare(second.GetName()) < 0 : second.GetName().Compare(first.GetName()) < 0;
}

// The answer 0 tells Serialize to keep the version already in force.
int CBlock::ArchiveVersionOfSchema(UINT schema) {
  switch (schema) {
    case 0:
    case UINT(-1): return 7;
    case 1: return 9;
    case 2: return kModelArchiveVersion;
    default: return 0;
  }
}

// ---- Construction

CBlock::CBlock() = default;

CBlock::CBlock(const CString& name, const CString& description, int category, CObArray& entities,
               const CParamTableSet* paramSets)
    : CEntitySet(name), m_description(description), m_category(category) {
  AddEntities(entities, paramSets);
  ComputeBounds(nullptr, nullptr, nullptr);
}

CBlock::CBlock(const CString& name, const CString& description, int category, const CVector& basePoint,
               const CEntitySet* source, std::vector<std::unique_ptr<CVector>>& furtherPoints,
               const CParamTableSet* paramSets)
    : CEntitySet(name) {
  m_params.SetName(name);
  const bool moved = !basePoint.IsNull();
  CMat4x4 toOrigin;
  // The translation sits in row 3 of the matrix. With base point (2, 3, 0), a point at (5, 3, 0)
  // ends at (3, 0, 0).
  toOrigin.m[3][0] = -basePoint.x;
  toOrigin.m[3][1] = -basePoint.y;
  toOrigin.m[3][2] = -basePoint.z;
  if (source) {
    CopyAttributes(*source);
    CPtrArray entities;
    source->GetEntities(entities);
    // Sorting by the source handles makes the new numbers follow the old order, whatever order the
    // set hands its entities out in: 7, 42 and 15 become 1000, 1002 and 1001.
    std::vector<CEntity*> sorted;
    for (INT_PTR i = 0; i < entities.GetSize(); ++i)
      InsertEntitySortedByHandle(static_cast<CEntity*>(entities[i]), sorted);
    for (const CEntity* original : sorted) {
      CEntity* entity = original->Clone();
      AdoptEntity(*entity, paramSets);
      if (moved) entity->Transform(toOrigin);
      if (IsConnector(*entity) && Counts(*entity)) InsertEntitySortedByHandle(entity, m_connectors);
      CBlock::AddEntity(entity);
    }
    if (!m_connectors.empty()) m_contentFlags |= kHasConnectors;
  }
  SetName(name);
  m_description = description;
  m_category = category;
  m_connectionPoints.push_back(std::make_unique<CVector>(basePoint));
  for (auto& point : furtherPoints) m_connectionPoints.push_back(std::move(point));
  furtherPoints.clear();
  // The base point was stored in source coordinates and is shifted with the others, so point 0
  // ends at the origin.
  if (moved)
    for (auto& point : m_connectionPoints) point->TransformPoint(toOrigin);
  ComputeBounds(nullptr, nullptr, nullptr);
}

CBlock::~CBlock() = default;

void CBlock::AdoptEntity(CEntity& entity, const CParamTableSet* paramSets) {
  entity.Unselect();
  entity.SetTexture(0);
  if (entity.IsParametricKind() && paramSets) {
    if (const int key = entity.ParametricQuery1(); key != 0)
      if (const CParamTable* table = paramSets->FindTable(key)) m_params.AddMissingParams(*table);
    m_contentFlags |= kHasParametric;
  }
  if (entity.IsTransparent()) m_contentFlags |= kHasTransparent;
}

// The handle is given before filing because the entity is filed under it. The counter starts at
// 1000 and goes up by one a call. Connector list, content flags and box are not updated here.
int CBlock::AddEntity(CEntity* entity) {
  entity->SetHandle(m_nextHandle++);
  entity->SetOwner(this);
  File(entity->GetHandle(), entity);
  return 1;
}

// Nulls and objects that are no entities are skipped. The array keeps its pointers although the
// block has taken the entities over, so the caller must not delete them.
int CBlock::AddEntities(CObArray& entities, const CParamTableSet* paramSets) {
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
    CObject* object = entities[i];
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CEntity))) continue;
    auto* entity = static_cast<CEntity*>(object);
    AdoptEntity(*entity, paramSets);
    AddEntity(entity);
  }
  return 1;
}

void CBlock::SetDocument(IModelDocument* document) {
  CEntitySet::SetDocument(document);
  m_blockDocument = dynamic_cast<IBlockDocument*>(document);
}

int CBlock::Transform(const CMat4x4& m) {
  VisitEntities([&](CEntity* entity) {
    entity->Transform(m);
    return true;
  });
  return 1;
}

// Callers that number or clone entities use this list, so that their results do not depend on the
// order of the walk.
std::vector<CEntity*> CBlock::SortedEntities() const {
  std::vector<CEntity*> sorted;
  VisitEntities([&](CEntity* entity) {
    sorted.push_back(entity);
    return true;
  });
  std::sort(sorted.begin(), sorted.end(), [](const CEntity* a, const CEntity* b) { return a->GetHandle() < b->GetHandle(); });
  return sorted;
}

void CBlock::RebuildConnectors() {
  // The list holds plain pointers to filed entities, so it must be refilled whenever these are
  // replaced. The flags start again from zero, which drops bits left by earlier content.
  m_connectors.clear();
  m_contentFlags = 0;
  for (CEntity* entity : SortedEntities()) {
    if (IsConnector(*entity)) m_connectors.push_back(entity);
    if (entity->IsParametricKind()) m_contentFlags |= kHasParametric;
    if (entity->IsTransparent()) m_contentFlags |= kHasTransparent;
  }
  if (!m_connectors.empty()) m_contentFlags |= kHasConnectors;
}

void CBlock::ComputeBounds(const CMat4x4* matrix, const CParamTable* parameters, CBoundingCube* out) {
  CBoundingCube result;
  bool any = false;
  VisitEntities([&](CEntity* entity) {
    // The parameters go in before the instance count and the box are read, so that both belong to
    // the table in use.
    entity->ApplyParamTable(parameters ? parameters : &m_params);
    if (!Counts(*entity)) return true;
    CBoundingCube box = *entity->GetBoundingCube();
    if (matrix) box = box.Transformed(*matrix);
    // The first box is taken as it is, so that a default one cannot widen the result. With no
    // counted entity the default box is the result.
    if (any) {
      result.Add(box);
    } else {
      result = box;
      any = true;
    }
    return true;
  });
  (out ? *out : m_box) = result;
}

// A candidate that is no connector, or has no point 0, gets 1 at once. Ask before filing the
// candidate, as the walk would otherwise meet its own point and answer 0.
int CBlock::IsConnectionPositionFree(const CEntity& candidate) const {
  if (!IsConnector(candidate)) return 1;
  CVector p;
  if (!candidate.GetPoint(0, p)) return 1;
  const auto near = [&](const CVector& q) { return p.IsEqual(q, kFreeTolerance); };
  for (const auto& point : m_connectionPoints)
    if (near(*point)) return 0;
  bool taken = false;
  VisitEntities([&](CEntity* entity) {
    CVector q;
    if (IsConnector(*entity) && entity->GetPoint(0, q) && near(q)) taken = true;
    return !taken;
  });
  return taken ? 0 : 1;
}

// ---- Copies

void CBlock::CopyBlock(const CBlock& other) {
  // Without this check DeleteAll would remove the very entities that are about to be cloned.
  if (&other == this) return;
  CopyAttributes(other);
  DeleteAll();
  m_nextHandle = kFirstHandle;
  for (CEntity* entity : other.SortedEntities()) AddEntity(entity->Clone());
  // The clones are numbered from 1000 without gaps, then the counter takes the source's value:
  // handles 1000 and 1005 with next 1006 become 1000 and 1001, and the next entity added gets
  // 1006.
  m_nextHandle = other.m_nextHandle;
  m_category = other.m_category;
  m_description = other.m_description;
  m_params = other.m_params;
  m_box = other.m_box;
  m_connectionPoints.clear();
  for (const auto& point : other.m_connectionPoints) m_connectionPoints.push_back(std::make_unique<CVector>(*point));
  RebuildConnectors();
}

CEntitySet& CBlock::operator=(const CEntitySet& source) {
  if (source.IsBlock()) CopyBlock(static_cast<const CBlock&>(source));
  return *this;
}

void CBlock::CopyHeader(const CBlock& other) {
  if (&other == this) return;
  SetDocument(other.m_blockDocument ? dynamic_cast<IModelDocument*>(other.m_blockDocument) : nullptr);
  SetHandle(other.GetHandle());
  SetName(other.GetName());
  m_description = other.m_description;
  m_category = other.m_category;
  SetVersion(other.GetVersion());
}

CString CBlock::GetVersionText() const {
  CString text;
  text.Format("%d", GetVersion());
  return text;
}

bool CBlock::HasHeightParameters() const {
  return !m_params.IsEmpty() && m_params.FindParam("Ha") && m_params.FindParam("Hh");
}

int CBlock::GetMemorySize() const {
  return CEntitySet::GetMemorySize() + 32 * GetConnectionPointCount() + m_description.GetLength() +
         m_params.GetDataSize() + m_box.GetDataSize() +
         (m_thumbnail ? m_thumbnail->GetHeight() * m_thumbnail->GetBytesPerLine() : 0) + 24;
}

// ---- Archive

void CBlock::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CEntitySet::Serialize(ar);
    ar << m_nextHandle << m_category << m_description;
    m_box.Serialize(ar);
    m_params.Serialize(ar);
    kv::archive::StoreOwned(ar, m_connectionPoints);
    return;
  }
  // Asked for before anything is read, since MFC hands the schema out once per object and answers
  // -1 afterwards. The scope keeps the chosen version in force until the whole record, nested
  // objects included, has been read.
  const int stored = ArchiveVersionOfSchema(ar.GetObjectSchema());
  CArchiveVersionScope scope(stored ? stored : ModelVersionInForce());
  CEntitySet::Serialize(ar);
  ar >> m_nextHandle >> m_category;
  if (ModelVersionInForce() >= 7) ar >> m_description;
  else m_description = GetName();
  m_box.Serialize(ar);
  m_params.Serialize(ar);
  m_connectionPoints = kv::archive::LoadOwned<CVector>(ar);
  // Connectors and content flags are not in the record, so they are derived from the loaded
  // entities.
  RebuildConnectors();
  if (m_params.GetName().IsEmpty()) m_params.SetName(GetName());
}

// ---- Connection points

void CBlock::DeleteConnectionPoints() { m_connectionPoints.clear(); }

int CBlock::SetConnectionPoints(const double (*in)[3], int n) {
  if (n <= 0) return 0;
  m_connectionPoints.clear();
  for (int i = 0; i < n; ++i) m_connectionPoints.push_back(std::make_unique<CVector>(in[i][0], in[i][1], in[i][2]));
  return 1;
}

// Answers 1 even when fewer than max points, or none, were written, so callers need
// GetConnectionPointCount too. With max 2 and 5 points the first 2 are copied.
int CBlock::CopyConnectionPoints(double (*out)[3], int max) const {
  if (max < 1) return 0;
  const int n = std::min(max, GetConnectionPointCount());
  for (int i = 0; i < n; ++i) {
    out[i][0] = m_connectionPoints[i]->x;
    out[i][1] = m_connectionPoints[i]->y;
    out[i][2] = m_connectionPoints[i]->z;
  }
  return 1;
}

int CBlock::AddConnectionPoint(const CVector& p) {
  if (HasConnectionPoint(p)) return 0;
  m_connectionPoints.push_back(std::make_unique<CVector>(p));
  return 1;
}

bool CBlock::HasConnectionPoint(const CVector& p) const {
  return std::any_of(m_connectionPoints.begin(), m_connectionPoints.end(),
                     [&](const auto& point) { return point->IsEqual(p, kEpsilon); });
}

bool CBlock::GetConnectionPoints(CSharedVectors& out, const CMat4x4* matrix) const {
  for (const auto& point : m_connectionPoints) out.push_back(SharedPoint(*point, matrix));
  return !m_connectionPoints.empty();
}

// Given entities replace the block's own connectors and are appended unfiltered. The answer looks
// at the whole of out, so pass it empty to learn whether something was found.
int CBlock::CollectConnectors(std::vector<CEntity*>& out, const std::vector<CEntity*>& given) const {
  if (!HasConnectorEntities()) return 0;
  if (given.empty()) {
    for (CEntity* entity : m_connectors)
      if (Counts(*entity)) out.push_back(entity);
  } else {
    out.insert(out.end(), given.begin(), given.end());
  }
  return !out.empty();
}

void CBlock::VisitConnectorPoints(const CMat4x4* matrix, const std::vector<CEntity*>& given,
                                  const std::function<void(const CVector&, const CEntity&)>& visit) const {
  CVector p;
  if (!given.empty()) {
    // Given entities already stand at their final place, so the matrix is not applied to them.
    for (const CEntity* entity : given)
      if (entity->GetPoint(0, p)) visit(p, *entity);
    return;
  }
  const auto placed = [&](const CVector& point) { return *SharedPoint(point, matrix); };
  for (const CEntity* entity : m_connectors) {
    if (!Counts(*entity)) continue;
    if (entity->GetPoint(0, p)) visit(placed(p), *entity);
    if (!entity->IsParametricKind()) continue;
    // Points of sub-entities are reported under their parametric connector, so visitors read that
    // connector's key.
    for (int i = 0; i < entity->GetSubEntityCount(); ++i)
      if (const CEntity* sub = entity->GetSubEntity(i); sub && sub->GetPoint(0, p)) visit(placed(p), *entity);
  }
}

int CBlock::GetConnectorPoints(CSharedVectors& out, const CMat4x4* matrix, const std::vector<CEntity*>& given) const {
  if (!HasConnectorEntities()) return 0;
  VisitConnectorPoints(matrix, given, [&](const CVector& p, const CEntity&) { out.push_back(SharedPoint(p, nullptr)); });
  return 1;
}

int CBlock::GetAllSnapPoints(CSharedVectors& out, const CMat4x4* matrix, const std::vector<CEntity*>& given) const {
  GetConnectionPoints(out, matrix);
  GetConnectorPoints(out, matrix, given);
  return int(out.size());
}

int CBlock::GetSnapPointCount(const std::vector<CEntity*>& given) const {
  int count = GetConnectionPointCount();
  if (HasConnectorEntities()) count += given.empty() ? int(m_connectors.size()) : int(given.size());
  return std::max(count, 1);
}

int CBlock::GetSnapPoint(int index, CVector& out, int* key, const CMat4x4* matrix,
                         const std::vector<CEntity*>& given) const {
  if (index < 0) return 0;
  if (index < GetConnectionPointCount()) {
    out = *SharedPoint(*m_connectionPoints[index], matrix);
    if (key) *key = 0;
    return 1;
  }
  std::vector<CEntity*> connectors;
  if (!CollectConnectors(connectors, given)) return 0;
  // Indexes run on from the connection points: with 2 of them, index 3 is the second connector.
  // The block's connectors without instances were dropped by CollectConnectors and take up no
  // index.
  const std::size_t at = std::size_t(index - GetConnectionPointCount());
  // Past the last connector there is no point.
  if (at >= connectors.size()) return 0;
  const CEntity* entity = connectors[at];
  CVector p;
  if (!entity->GetPoint(0, p) || !Counts(*entity)) return 0;
  out = *SharedPoint(p, given.empty() ? matrix : nullptr);
  if (key) *key = entity->GetConnectionKey();
  return 1;
}

int CBlock::GetSnapPointsForDocument(IBlockDocument* document, CSharedVectors& out, int& chapterPointIndex) const {
  chapterPointIndex = 0;
  GetConnectionPoints(out, nullptr);
  if (HasConnectorEntities()) {
    bool found = false;
    VisitConnectorPoints(nullptr, {}, [&](const CVector& p, const CEntity& entity) {
      if (!found && document && document->IsValidChapterItem(entity.GetConnectionKey())) {
        // The size before the push is the index this point is about to get: with out empty at
        // first and 2 connection points, a match on the second connector point gives 3. Later
        // matches are ignored, and without a match the index stays 0.
        chapterPointIndex = int(out.size());
        found = true;
      }
      out.push_back(SharedPoint(p, nullptr));
    });
  }
  return int(out.size());
}

// ---- Chapters

int CBlock::IsSmartForChapter(const int& zeroBasedChapter) const {
  for (const CEntity* entity : m_connectors) {
    const int key = entity->GetConnectionKey();
    if (!connection_key::IsBoundToChapter(key)) continue;
    // The chapter byte of a key counts from 1, so key 0x02010005 belongs to zero-based chapter 1.
    // A negative chapter accepts a connector bound to whichever chapter.
    if (zeroBasedChapter < 0 || connection_key::Chapter(key) == zeroBasedChapter + 1) return 1;
    if (m_blockDocument && m_blockDocument->AskHostChapterItem(zeroBasedChapter, key) > 0) return 1;
  }
  return 0;
}

int CBlock::FindChapterItem(IBlockDocument* document, const int& zeroBasedChapter, const int& askHost) const {
  if (m_connectors.empty() || zeroBasedChapter == 0) return 0;
  // Keys of other chapters wait here, so that a direct match later in the list wins over a host
  // answer. For chapter 2 with keys 0x01000007 and 0x03000009 the result is 9 and the host is not
  // asked.
  std::vector<int> others;
  for (const CEntity* entity : m_connectors) {
    const int key = entity->GetConnectionKey();
    if (connection_key::Chapter(key) == 0 || connection_key::Item(key) == 0) continue;
    if (connection_key::Chapter(key) == zeroBasedChapter + 1) return connection_key::Item(key);
    others.push_back(key);
  }
  if (!askHost || !document) return 0;
  for (int key : others)
    if (const int item = document->AskHostChapterItem(zeroBasedChapter, key); item > 0) return item;
  return 0;
}

// ---- Parameters

namespace {
// Holds the getters' rule for a missing parameter: 0, with the caller's variable left untouched.
template <typename Field>
int CopyParamField(const CItemParam* param, Field field) {
  if (!param) return 0;
  field(*param);
  return 1;
}
}  // namespace

int CBlock::GetParamName(int i, CString& out) const {
  return CopyParamField(m_params.GetAt(i), [&](const CItemParam& p) { out = p.name; });
}
int CBlock::GetParamDescriptionByName(const CString& name, CString& out) const {
  return CopyParamField(m_params.FindParam(name), [&](const CItemParam& p) { out = p.description; });
}
int CBlock::GetParamDescription(int i, CString& out) const {
  return CopyParamField(m_params.GetAt(i), [&](const CItemParam& p) { out = p.description; });
}
int CBlock::GetParamType(int i, int& out) const {
  return CopyParamField(m_params.GetAt(i), [&](const CItemParam& p) { out = p.type; });
}
int CBlock::GetParamFlags(int i, int& out) const {
  return CopyParamField(m_params.GetAt(i), [&](const CItemParam& p) { out = p.flags; });
}
int CBlock::GetParamExpressionByName(const CString& name, CString& out) const {
  return CopyParamField(m_params.FindParam(name), [&](const CItemParam& p) { out = p.expression; });
}
int CBlock::GetParamExpression(int i, CString& out) const {
  return CopyParamField(m_params.GetAt(i), [&](const CItemParam& p) { out = p.expression; });
}
int CBlock::GetParamValueByName(const CString& name, double& out) const {
  return CopyParamField(m_params.FindParam(name), [&](const CItemParam& p) { out = p.value; });
}
int CBlock::GetParamValue(int i, double& out) const {
  return CopyParamField(m_params.GetAt(i), [&](const CItemParam& p) { out = p.value; });
}

int CBlock::SetParamValue(const CString& name, const double& value) {
  CItemParam* param = m_params.FindParam(name);
  if (!param) return 0;
  // The number replaces whatever expression the parameter had: 2.5 becomes the text 2.50000000.
  // RecalculateParameters then passes the change on to the entities.
  param->expression.Format("%.8f", value);
  param->value = value;
  m_params.MarkForRecalculation();
  return 1;
}

int CBlock::CopyParamValuesFrom(const CParamTable& table) { return m_params.CopyValuesFrom(table); }

void CBlock::RecalculateParameters() {
  m_params.Recalculate();
  VisitEntities([&](CEntity* entity) {
    entity->ApplyParamTable(&m_params);
    return true;
  });
}

// ---- Entities

int CBlock::CloneEntities(CObArray& out, const CMat4x4* matrix) const {
  const bool transform = matrix && !matrix->IsIdentity();
  for (const CEntity* entity : SortedEntities()) {
    CEntity* copy = entity->Clone();
    if (transform) copy->Transform(*matrix);
    out.Add(copy);
  }
  return 1;
}

int CBlock::CloneTransformedInto(const CMat4x4* matrix, const CParamTable* parameters, CObArray& out, int select) const {
  // Marks where the new clones start, so that select leaves objects already in out alone.
  const INT_PTR first = out.GetSize();
  for (CEntity* entity : SortedEntities()) {
    entity->ApplyParamTable(parameters ? parameters : &m_params);
    entity->CloneTransformed(out, matrix ? *matrix : CMat4x4::Identity);
  }
  for (INT_PTR i = first; i < out.GetSize(); ++i)
    static_cast<CEntity*>(out[i])->SetFlags(entity_flags::kSelected, select != 0);
  return 1;
}

// A null params is handed on as it is, without the fallback to the block's own table that
// ComputeBounds has.
void CBlock::FindReferencePoint(IReferencePointSearch& search, const CMat4x4* matrix, const CParamTable* params) {
  search.Begin(matrix);
  VisitEntities([&](CEntity* entity) {
    entity->ApplyParamTable(params);
    entity->CollectReferencePoints(&search);
    return true;
  });
  search.End();
}

bool CBlock::AreEntitiesRenderReady() const {
  bool ready = true;
  // The assignment inside the return keeps the answer and also tells the walk whether to go on, so
  // the first unready entity decides. An empty block is ready.
  VisitEntities([&](const CEntity* entity) { return ready = entity->IsRenderReady(); });
  return ready;
}

// ---- Thumbnail

void CBlock::SetThumbnailAngles(const double& spin, const double& tilt) {
  m_thumbnailSpin = spin;
  m_thumbnailTilt = tilt;
}

void CBlock::SetThumbnail(std::unique_ptr<BTCImageData> image) { m_thumbnail = std::move(image); }

int CBlock::DeleteThumbnail() {
  // Read before the reset, after which the answer would always be 0.
  const int had = m_thumbnail != nullptr;
  m_thumbnail.reset();
  return had;
}
