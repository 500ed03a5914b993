/*
 * Implements the state that model entities inherit: copying at several depths, the archive record,
 * selection flags, colour and texture lookups, and neutral answers for operations a kind leaves
 * alone. Duplicate and Clone create an object of the runtime class and fill it through a virtual
 * assignment, so a kind's override decides what comes across. Owner and document are borrowed
 * pointers that may be null, and the lookups through them test for that first. Render arrays, the
 * label object and attributes are owned, and no copying method here transfers them.
 */
#include "OstrelaBIM/Model/Entity.h"

#include "OstrelaBIM/Geometry/Random15.h"
#include "OstrelaBIM/Model/AttributesTable.h"
#include "OstrelaBIM/Model/DeletedEntities.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/ArchiveValues.h"

IMPLEMENT_SERIAL(CEntity, CObject, 0)

using namespace entity_flags;

CEntity::CEntity() = default;

// Takes the flag word whole, so a copy of a selected entity starts selected, unlike one made by
// operator=. A new member must be added here as well as to CopyShared, or copies made this way
// keep its default.
CEntity::CEntity(const CEntity& source)
    : CObject(),
      m_sortDepth(source.m_sortDepth),
      m_box(source.m_box),
      m_handle(source.m_handle),
      m_flags(source.m_flags),
      m_color(source.m_color),
      m_transparency(source.m_transparency),
      m_label(source.m_label),
      m_toolData(source.m_toolData),
      m_texture(source.m_texture),
      m_textureFactor(source.m_textureFactor),
      m_linkHandle(source.m_linkHandle),
      m_owner(source.m_owner),
      m_document(source.m_document),
      m_solidState(source.m_solidState),
      m_textureState(source.m_textureState),
      m_highlightState(source.m_highlightState),
      m_axesState(source.m_axesState),
      m_highlightColor1(source.m_highlightColor1),
      m_highlightColor2(source.m_highlightColor2) {}

namespace {
std::uint64_t g_deletedEntities = 0;
}  // namespace

std::uint64_t DeletedEntityCount() { return g_deletedEntities; }

// Runs once per entity of whatever kind, temporaries included. An entity that still holds a label
// object adds 2 to the count, because the label object is an entity too.
CEntity::~CEntity() { ++g_deletedEntities; }

// Leaves out the sort depth, the four state bytes, the highlight colours and the display list. The
// handle does come across, so source and target answer to the same handle until one is given
// another.
void CEntity::CopyShared(const CEntity& source) {
  m_box = source.m_box;
  m_flags = source.m_flags;
  m_color = source.m_color;
  m_transparency = source.m_transparency;
  m_label = source.m_label;
  m_handle = source.m_handle;
  m_linkHandle = source.m_linkHandle;
  m_owner = source.m_owner;
  m_document = source.m_document;
  m_toolData = source.m_toolData;
  m_texture = source.m_texture;
  m_textureFactor = source.m_textureFactor;
}

CEntity& CEntity::operator=(const CEntity& source) {
  // Without this test, assigning an entity to itself would drop its own selection and isolation.
  if (&source == this) return *this;
  CopyShared(source);
  Unselect();
  Unisolate();
  return *this;
}

// Unlike operator=, keeps the source's selected and isolated bits and takes its state bytes; the
// highlight colours stay the target's.
void CEntity::Copy(const CEntity& source) {
  if (&source == this) return;
  CopyShared(source);
  m_sortDepth = source.m_sortDepth;
  m_solidState = source.m_solidState;
  m_textureState = source.m_textureState;
  m_highlightState = source.m_highlightState;
  m_axesState = source.m_axesState;
}

// The assignment dispatches on the new object's kind, so a kind with fields of its own must
// override operator= with the CEntity parameter for them to arrive. The caller owns the result.
CEntity* CEntity::Duplicate() const {
  auto* copy = static_cast<CEntity*>(GetRuntimeClass()->CreateObject());
  *copy = *this;
  return copy;
}

CEntity* CEntity::Clone() const {
  auto* copy = static_cast<CEntity*>(GetRuntimeClass()->CreateObject());
  // Goes through Copy unless a kind overrides AssignState, so the clone of a selected entity is
  // selected.
  copy->AssignState(*this);
  return copy;
}

// Label, box and own handle stay the target's; the flag word is replaced, not merged.
int CEntity::CopyAttributes(const CEntity& source) {
  m_flags = source.m_flags;
  m_color = source.m_color;
  m_transparency = source.m_transparency;
  m_owner = source.m_owner;
  m_toolData = source.m_toolData;
  m_texture = source.m_texture;
  m_textureFactor = source.m_textureFactor;
  m_solidState = source.m_solidState;
  m_textureState = source.m_textureState;
  m_highlightState = source.m_highlightState;
  m_axesState = source.m_axesState;
  // Links to the source itself, not to what the source links to: from a source with handle 40 and
  // link handle 7, the target gets 40.
  m_linkHandle = source.m_handle;
  return 1;
}

int CEntity::CopyAttributesDetached(const CEntity& source) {
  // Must run before the flags are cleared, since it overwrites the whole word. Locked and Isolated
  // pass through to the target.
  CopyAttributes(source);
  // Selected only through the selection: a template's selection is not the new entity's.
  RemoveFlags(kSynchronised | kReadOnly | kHidden | kSelected);
  return 1;
}

int CEntity::IsSameDefinition(const CEntity&) const { return 0; }

// The result of Transform is not consulted: a kind that keeps the base's Transform adds an unmoved
// clone, and the answer is still 1. The array holds a plain pointer, so whoever empties it must
// delete the clone.
int CEntity::CloneTransformed(CObArray& out, const CMat4x4& m) const {
  CEntity* copy = Clone();
  copy->Transform(m);
  out.Add(copy);
  return 1;
}

// With 4 render points, both rings filled and no contour, the rings add 2 * 32 * 4 = 256 to the
// fixed 71. The label object reports its own size through the same virtual call.
int CEntity::GetMemorySize() const {
  int size = 71;
  for (const auto* points : {&m_baseOutline, &m_topOutline, &m_contour})
    if (*points) size += 32 * m_renderPointCount;
  if (m_labelObject) size += m_labelObject->GetMemorySize();
  return size + m_box.GetDataSize() + m_label.GetLength();
}

// Every bit of the type must be in the mask, not just one: type 6 passes mask 7 but fails mask 2.
// The pointer must not be null.
bool CEntity::IsKindInMask(const DWORD* mask) const { return (GetEntityType() & *mask) == GetEntityType(); }

// The order of the fields is the file format, so storing and loading must change together. Storing
// writes the flags as they are, selection included; loading is what clears those bits.
void CEntity::Serialize(CArchive& ar) {
  // The record of the current version: two runs of fixed-width fields around the label, each
  // moved through the archive's buffer at once.
  using kv::archive::kSizeOfValues;
  // 4 + 4 + 4 + 2 bytes here, and 4 + 4 + 8 + 1 + 6 * 8 = 65 below. A changed member type stops
  // the build instead of silently shifting the fields that follow it in the file.
  static_assert(kSizeOfValues<int, int, DWORD, short> == 14, "record version, handle, flags, colour");
  static_assert(kSizeOfValues<int, int, double, BYTE, double, double, double, double, double, double> == 65,
                "tool data, texture, texture factor, transparency, box");
  CVector& low = m_box.m_min;
  CVector& high = m_box.m_max;
  if (ar.IsStoring()) {
    kv::archive::StoreValues(ar, int(1), m_handle, m_flags, m_color);
    ar << m_label;
    kv::archive::StoreValues(ar, m_toolData, m_texture, m_textureFactor, m_transparency, low.x, low.y, low.z,
                             high.x, high.y, high.z);
    return;
  }
  // The layout is chosen by the model's version, not by the record version stored with each
  // entity, which is read only to step past it.
  const int version = ModelVersionInForce();
  if (version >= 12) {
    int recordVersion = 0;
    kv::archive::LoadValues(ar, recordVersion, m_handle, m_flags, m_color);
    ar >> m_label;
    kv::archive::LoadValues(ar, m_toolData, m_texture, m_textureFactor, m_transparency, low.x, low.y, low.z, high.x,
                            high.y, high.z);
  } else {
    // Older records have no leading record version, and the box reads itself. The defaults are set
    // first for fields a version lacks: version 5 supplies tool data but leaves texture 0 and
    // factor 1.0. Transparency is not read here, so it keeps the object's value, 21 in a new
    // entity.
    ar >> m_handle >> m_flags >> m_color >> m_label;
    m_toolData = 0;
    m_texture = 0;
    m_textureFactor = 1.0;
    if (version >= 3) ar >> m_toolData;
    if (version >= 8) ar >> m_texture >> m_textureFactor;
    m_box.Serialize(ar);
  }
  // What Unselect and Unisolate do, which no kind overrides: two bits, where the virtual calls
  // cost a load of many entities more than the rest of the record's fields.
  m_flags &= ~(kSelected | kIsolated);
  // Needs the flag word already loaded; an entity without the flag keeps the solid state it had.
  if (IsAlwaysSolid()) m_solidState = 1;
}

int CEntity::ResolveReferences(const CBlockTable*, int) { return 1; }

// These defaults leave the output argument untouched, so a caller must check the result before
// reading it.
bool CEntity::GetPoint(int, CVector&) const { return false; }
int CEntity::GetReferencePoint(CVector&) const { return 0; }
int CEntity::GetCenterPoint(CVector&) const { return 0; }
int CEntity::IsInPlane(const CPlane&) const { return 0; }
int CEntity::GetNormal(int, CVector&) const { return 0; }
int CEntity::GetPlane(CPlane&, int) const { return 0; }

bool CEntity::IsInLayer() const { return m_owner && m_owner->IsLayer(); }
bool CEntity::IsInBlock() const { return m_owner && m_owner->IsBlock(); }
int CEntity::GetOwnerHandle() const { return m_owner ? m_owner->GetHandle() : 0; }
CString CEntity::GetTypeName() const { return "Entidad"; }
bool CEntity::IsBlockRefOf(const char*) const { return false; }

// A height of exactly 0 means the kind has none, so HasHeight(0) is false instead of matching
// every flat entity. HasThickness follows the same rule.
bool CEntity::HasHeight(double value) const {
  const double height = GetHeight();
  return height != 0 && IsWithin(height, value, kEpsilon);
}

bool CEntity::HasThickness(double value) const {
  const double thickness = GetThickness();
  return thickness != 0 && IsWithin(thickness, value, kEpsilon);
}

// Entity 12 in a layer called Muros gives "Id 12 en capa Muros"; without an owner the text stops
// at the number.
CString CEntity::GetDescription() const {
  CString text;
  text.Format("Id %d", m_handle);
  if (!m_owner) return text;
  if (m_owner->IsBlock()) text += " en bloque ";
  else if (m_owner->IsLayer()) text += " en capa ";
  return text + m_owner->GetName();
}

void CEntity::CollectColor(CColorMap& colors) const { CollectColorOf(colors, m_color); }

// The map serves as a set of resolved colours, each stored under itself. Only 0 to 256 are looked
// up; -1 and colours with bit 0x8000, negative as a short, are skipped. Without an owner nothing
// can be resolved, so nothing is added.
void CEntity::CollectColorOf(CColorMap& colors, short color) const {
  if (!m_owner || color < 0 || color > kColorByLayer) return;
  const short resolved = m_owner->ResolveColor(color);
  if (!colors.PLookup(resolved)) colors[resolved] = resolved;
}

bool CEntity::IsInMainDocument() const { return m_document && m_document->IsMainDocument(); }
int CEntity::IsSameAs(const CEntity&) const { return 0; }

// The lookup in the main document comes last, so it runs only for visible, unsynchronised entities
// of another document.
bool CEntity::IsDrawable() const {
  return IsVisible() && (IsInMainDocument() || (!IsSynchronised() && !IsShadowedByMainDocument()));
}

// A factor of 2 with an aspect of 0.5 gives 1 along T, while S keeps 2. Without a document the
// aspect counts as 1.
double CEntity::GetTextureScaleT() const {
  return m_document ? m_textureFactor * m_document->GetTextureAspect(m_texture) : m_textureFactor;
}

COLORREF CEntity::GetColorRGB() const { return GetColorRGBOf(m_color); }
COLORREF CEntity::GetColorRGBOf(short color) const { return m_owner ? m_owner->GetRGB(color) : 0; }

int CEntity::SetHeight(double) { return 0; }
int CEntity::SetDepth(double) { return 0; }
int CEntity::SetFrom2DPoints(const double*, int) { return 0; }

bool CEntity::IntersectsBox(const CBoundingCube& box) const { return m_box.Intersects(box); }

// These are the extents of the transformed box, not of the geometry, so after a rotation they can
// be wider than the entity. A box from (0, 0, 0) to (4, 2, 3) under the identity gives 0, 4, 0, 2,
// 0, 3.
bool CEntity::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  const CBoundingCube box = m_box.Transformed(m);
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
  return true;
}

bool CEntity::HitTestScreen(int, POINT point) const { return m_box.HitTestScreen(point, 0); }

// Measures the box's three centre lines on screen and accepts when one is longer than the limit:
// ends 3 and 4 pixels apart give a length of 5, which passes a limit of 4 but not of 5. A limit of
// 0 accepts everything.
bool CEntity::IsLargerOnScreen(const int* pixels) const {
  if (*pixels == 0) return true;
  const CVector centre = m_box.GetCenter();
  const double lows[3] = {m_box.m_min.x, m_box.m_min.y, m_box.m_min.z};
  const double highs[3] = {m_box.m_max.x, m_box.m_max.y, m_box.m_max.z};
  for (int axis = 0; axis < 3; ++axis) {
    // Both ends start at the centre and move along one axis only. Indexing from x relies on x, y
    // and z being consecutive doubles in CVector.
    CVector low = centre, high = centre;
    (&low.x)[axis] = lows[axis];
    (&high.x)[axis] = highs[axis];
    POINT a{}, b{};
    low.ProjectToScreen(a);
    high.ProjectToScreen(b);
    if (std::hypot(double(b.x - a.x), double(b.y - a.y)) > *pixels) return true;
  }
  return false;
}

// The count goes to 0 with the rings, so no loop can run over freed points. The contour has its
// own count and is freed separately.
void CEntity::FreeRenderArrays() {
  m_baseOutline.reset();
  m_topOutline.reset();
  m_renderPointCount = 0;
}

void CEntity::FreeContour() {
  m_contour.reset();
  m_contourPointCount = 0;
}

// A draw of 0.5 gives int(11.5) = 11, so colour 120, or 121 for odd n. Comparing with 0 makes
// negative odd numbers count as odd, since -3 % 2 is -1.
void CEntity::SetRandomColor(int n) {
  const short color = short((1 + int(23 * RandomUnit15())) * 10);
  SetColor(n % 2 != 0 ? color + 1 : color);
}

// Turns the Transparent flag on even for 0 percent; SetTransparencyValue changes the number alone.
void CEntity::SetTransparency(BYTE percent) {
  m_transparency = percent;
  AddFlags(kTransparent);
}

bool CEntity::HasHighlightColors(short first, short second) const {
  return m_highlightColor1 == first && m_highlightColor2 == second;
}

void CEntity::SetHighlightColors(short first, short second) {
  m_highlightColor1 = first;
  m_highlightColor2 = second;
}

void CEntity::OffsetTexture(int delta) {
  if (m_texture > 0) m_texture += delta;
}

CString CEntity::GetHostName() const { return m_document ? m_document->GetHostName(m_handle) : CString(); }

bool CEntity::IsOwnerHidden(short pane) const { return m_owner && !m_owner->IsVisible(pane); }

bool CEntity::IsOwnerLocked(short pane) const {
  // The layer test must precede the cast, because an owner can also be a block, which is not a
  // CLayer.
  return m_owner && m_owner->IsLayer() && static_cast<const CLayer*>(m_owner)->IsLocked(pane);
}

bool CEntity::IsInCalculationLayer(short pane) const {
  return m_owner && m_owner->TestFlags(layer_flags::kCalculation, pane);
}

// An entity without an owner answers false here, as it does to the hidden and locked questions
// above.
bool CEntity::CanLeaveOwner(short pane) const {
  return m_owner && !m_owner->TestFlags(layer_flags::kEntitiesFixed, pane);
}

// Keeps the two drawing modes exclusive; adding the wireframe flag through AddFlags would leave
// Always solid standing.
void CEntity::SetAlwaysWireframe() {
  AddFlags(kAlwaysWireframe);
  RemoveFlags(kAlwaysSolid);
}

bool CEntity::PlacedQuery8(const char*) const { return false; }
int CEntity::PlacedQuery9(CMapStringToPtr&) const { return 0; }
const CString& CEntity::GetBlockName() const {
  // Static because the method returns a reference, which must outlive the call.
  static const CString none;
  return none;
}

void CEntity::Draw(DWORD, const CMat4x4*) {}
int CEntity::DrawMarker(int, int, float, float, const BYTE*, int) const { return 0; }
void CEntity::DrawToDC(CDC*, int, const CMat4x4*) const {}
void CEntity::DrawWithPointMoved(const CVector&, const CVector&, int, int) const {}
int CEntity::PlacedHook2(void*) { return 0; }
int CEntity::ExportGeometry(bim::COpenDWG*, int, int) const { return 0; }

bool CEntity::LineQuery33(int) const { return false; }
bool CEntity::LineQuery35(int) const { return false; }
bool CEntity::LineQuery26(CVector&) const { return false; }
bool CEntity::SurfaceWallQuery8(int) const { return false; }
bool CEntity::SurfaceWallQuery11(int, int) const { return false; }
int CEntity::SurfaceWallQuery25(int) { return 0; }
int CEntity::KindQuery45(const IEntityFinder&) { return 0; }
bool CEntity::KindQuery49(const CVector&, double) const { return false; }

int CEntity::Transform(const CMat4x4&) { return 0; }
int CEntity::FindPointInRect(CVector&, const RECT&) const { return 0; }
int CEntity::MovePoint(const CVector&, const CVector&) { return 0; }

namespace {

// The dialog's check boxes and the flags they stand for.
struct FlagField {
  bool EntityGeneralData::*field;
  DWORD flag;
};
// Loading and storing both walk this table, so a check box added to EntityGeneralData needs just
// one more row here.
constexpr FlagField kGeneralFlags[] = {
    {&EntityGeneralData::highlightEdges, kHighlightEdges},
    {&EntityGeneralData::alwaysSolid, kAlwaysSolid},
    {&EntityGeneralData::alwaysWireframe, kAlwaysWireframe},
    {&EntityGeneralData::transparentFaces, kTransparent},
    {&EntityGeneralData::castsNoShadow, kCastsNoShadow},
    {&EntityGeneralData::notInProjectionDetails, kNotInProjectionDetails},
    {&EntityGeneralData::drawLocalAxes, kDrawLocalAxes},
};

}  // namespace

// Storing means from the dialog into the entity. Flags outside the table, such as Locked or
// Selected, are not touched.
void CEntity::ExchangeGeneralData(EntityGeneralData& data, bool storing) {
  if (storing) {
    SetLabel(data.label);
    SetColor(data.color);
    // Sets the number only, since the Transparent flag has its own check box, applied by the loop
    // below.
    SetTransparencyValue(data.transparency);
    for (const FlagField& f : kGeneralFlags) SetFlags(f.flag, data.*f.field);
    return;
  }
  data.label = m_label;
  data.color = GetColor();
  data.transparency = m_transparency;
  for (const FlagField& f : kGeneralFlags) data.*f.field = TestFlags(f.flag);
  data.entity = this;
}

void CEntity::ExchangeTextureData(EntityTextureData& data, bool storing) {
  if (storing) {
    SetTexture(data.texture);
    SetTextureFactor(data.factor);
    SetFlags(kMixTexture, data.mixWithColor);
    return;
  }
  data.texture = m_texture;
  data.factor = m_textureFactor;
  data.mixWithColor = TestFlags(kMixTexture);
}

int CEntity::Isolate() {
  if (IsLocked()) return 0;
  AddFlags(kIsolated);
  return 1;
}

// Not refused for a locked entity, so one locked after being isolated can still be released.
// Unselect works the same way, and operator= relies on both.
int CEntity::Unisolate() {
  RemoveFlags(kIsolated);
  return 1;
}

int CEntity::Select() {
  if (IsLocked()) return 0;
  AddFlags(kSelected);
  return 1;
}

int CEntity::Unselect() {
  RemoveFlags(kSelected);
  return 1;
}

bool CEntity::GetVertex(int, CVector&) const { return false; }
int CEntity::GetLocalAxes(CMat4x4&) const { return 0; }
int CEntity::GetLocalToGlobalMatrix(int, int, CMat4x4&) const { return 0; }
int CEntity::IsCoplanarWith(const CEntity&) const { return 0; }
int CEntity::CollectReferencePoints(void*) const { return 0; }


// Key 0x03022711 splits into chapter 3, kind 2 and item 10001, and passes; 0x03022710 has item
// 10000 and fails. The key is made unsigned so that a set top bit does not smear into the chapter
// when shifted.
bool CEntity::IsChapterConnector() const {
  if (!TestBit16()) return false;
  const unsigned key = unsigned(GetConnectionKey());
  const unsigned chapter = key >> 24, kind = (key >> 16) & 0xFF, item = key & 0xFFFF;
  return chapter >= 1 && chapter <= 32 && kind != 0 && item > 10000;
}

// Creates an empty table when there is none, so code that only wants to look should use
// FindAttributes, which may return null. The entity owns the table, and the reference ends with
// it.
CAttributesTable& CEntity::GetAttributes() {
  if (!m_attributes) m_attributes = std::make_unique<CAttributesTable>();
  return *m_attributes;
}
