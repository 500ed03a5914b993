/*
 * Keeps a point's position, marker shape and optional symbol in step, and decides for each request
 * which of marker and symbol answers it. The symbol is an entity the point owns; it holds its own
 * copy of the handle, flags, colour, document and owner, so the setters write to both and
 * ShareWithSymbol copies the lot after a symbol is adopted or copied. Drawing and picking go
 * through IsHiddenFrom and IsSymbolShown or close variants of them. Edits move position and symbol
 * together and then call UpdateBoundingCube, which takes the box from the symbol when there is
 * one.
 */
#include "OstrelaBIM/Linear/Point3D.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/FeedbackOnDC.h"
#include "OstrelaBIM/Linear/PointSymbol.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Gdi/DC.h"

// The schema number stays out of the version handling: Serialize decides by ModelVersionInForce
// which fields to read.
IMPLEMENT_SERIAL(CPoint3D, CEntity, 1)

namespace {

// The document versions from which the rotation and the symbol are read.
constexpr int kRotationVersion = 6;
constexpr int kSymbolVersion = 7;
constexpr double kGripTolerance = 0.001;
constexpr int kCoordinatesImage = 39;
// The pick square's half-size when the caller gives none.
constexpr int kPickAperture = 3;

// Shapes drawn on a device context as a small circle.
bool IsRoundShape(short shape) { return shape == 401 || shape == 403 || shape == 404; }

// Null for no document, an empty name, no block table or an unknown name alike; PlaceSymbol takes
// null as the order to remove the symbol.
const CBlock* FindBlock(const IModelDocument* document, const CString& name) {
  const CBlockTable* blocks = document && !name.IsEmpty() ? document->GetBlockTable() : nullptr;
  return blocks ? blocks->FindBlockByName(name) : nullptr;
}

}  // namespace

CPoint3D::CPoint3D() = default;

// The box starts with no size, at the point itself; a symbol placed later replaces it through
// UpdateBoundingCube.
CPoint3D::CPoint3D(const CVector& point, short shape) : m_position(point.x, point.y, point.z), m_shape(shape) {
  m_box.SetFromPoints(&m_position, nullptr, 1);
}

CPoint3D::~CPoint3D() = default;

// ---- Symbol

void CPoint3D::ShareWithSymbol() {
  // The fields are read directly: GetColor would answer the symbol's own colour here, not the
  // point's.
  if (!m_symbol) return;
  m_symbol->SetHandle(m_handle);
  m_symbol->SetAllFlags(m_flags);
  m_symbol->SetColor(m_color);
  m_symbol->SetDocument(m_document);
  m_symbol->SetOwner(m_owner);
}

// Takes ownership and deletes the symbol held before. The block name comes from the new symbol,
// and is empty if that does not implement IPointSymbol.
void CPoint3D::AdoptSymbol(CEntity* symbol) {
  m_symbol.reset(symbol);
  const auto* placed = dynamic_cast<const IPointSymbol*>(symbol);
  m_blockName = placed ? placed->GetRefBlockName() : CString();
  ShareWithSymbol();
}

void CPoint3D::RemoveSymbol() {
  m_symbol.reset();
  m_blockName.Empty();
}

// Asks the symbol itself rather than m_blockName, so a point without a symbol uses no block,
// whatever name it stores.
bool CPoint3D::UsesBlock(const CString& name) const {
  const auto* placed = dynamic_cast<const IPointSymbol*>(m_symbol.get());
  return placed && placed->GetRefBlockName() == name;
}

bool CPoint3D::IsSymbolShown(DWORD viewOptions) const {
  return m_symbol && ((viewOptions & kViewSolid) || !TestFlags(kMarkerOverSymbol));
}

bool CPoint3D::IsHiddenFrom(DWORD requestFlags) const {
  return TestFlags(kExtraPoint) && !(requestFlags & kShowExtraPoints);
}

int CPoint3D::PlaceSymbol(IModelDocument* document, const CBlock* block, const CString& name,
                          const CMat4x4& placement) {
  // Must run before any RemoveSymbol below, because the call is passed on to the symbol and
  // reaches nothing once that is gone.
  DeleteDisplayList();
  if (!block) {
    RemoveSymbol();
  } else if (auto* placed = dynamic_cast<IPointSymbol*>(m_symbol.get()); placed && UsesBlock(name)) {
    // The same block again: the symbol object stays and only its placement changes.
    placed->SetMatrix(placement);
  } else {
    RemoveSymbol();
    if (const PointSymbolMaker make = GetPointSymbolMaker()) {
      // Set before AdoptSymbol, which hands m_document on to the new symbol. Without a registered
      // maker the old symbol is already gone and the point shows its marker.
      m_document = document;
      AdoptSymbol(make(*block, placement));
    }
  }
  UpdateBoundingCube();
  return 1;
}

int CPoint3D::SetSymbolByNormal(IModelDocument* document, const CString& name, const CVector& normal, double angle) {
  const CBlock* block = FindBlock(document, name);
  CMat4x4 placement;
  if (block) {
    CMat4x4 localToWorld;
    localToWorld.SetWorldToOCS(m_position, normal);
    localToWorld.Invert();
    placement.SetRotationZ(angle);
    // Vectors are rows, multiplied from the left, so the turn about the block's own Z comes first
    // and the move into the world second. Swapped, the block would turn about the world's Z axis.
    placement = placement * localToWorld;
  }
  return PlaceSymbol(document, block, name, placement);
}

int CPoint3D::SetSymbolByAxes(IModelDocument* document, const CString& name, const CVector& axisZ,
                              const CVector& axisY) {
  const CBlock* block = FindBlock(document, name);
  CMat4x4 placement;
  if (block) {
    // SetFromAxes yields the world-to-local matrix, as SetWorldToOCS does above, hence the
    // inversion to get a placement.
    placement.SetFromAxes(m_position, axisZ, axisY);
    placement.Invert();
  }
  return PlaceSymbol(document, block, name, placement);
}

// Here point is a direction, not a place: the normal, or the Z axis when second supplies the Y
// axis. With second given, the angle is ignored.
bool CPoint3D::SetPointBlock(IModelDocument* document, const CString& name, const CVector& point, double angle,
                             const CVector* second) {
  return second ? SetSymbolByAxes(document, name, point, *second) != 0
                : SetSymbolByNormal(document, name, point, angle) != 0;
}

int CPoint3D::PlacedQuery9(CMapStringToPtr& blocks) const { return m_symbol ? m_symbol->PlacedQuery9(blocks) : 0; }
CEntitySet* CPoint3D::GetBlockDefinition() const { return m_symbol ? m_symbol->GetBlockDefinition() : nullptr; }
void CPoint3D::SetBlockName(const CString& name) {
  if (m_symbol) m_symbol->SetBlockName(name);
}
int CPoint3D::GetParamValue(const char* name, double& value) const {
  return m_symbol ? m_symbol->GetParamValue(name, value) : 0;
}
bool CPoint3D::HasParamValue(const char* name, double value) const {
  return m_symbol && m_symbol->HasParamValue(name, value);
}
bool CPoint3D::SetParamValue(const char* name, double value) {
  return m_symbol && m_symbol->SetParamValue(name, value);
}
bool CPoint3D::ComputeFromParams(IModelDocument* document) {
  if (!m_symbol || !m_symbol->ComputeFromParams(document)) return false;
  m_box = m_symbol->GetBox();
  // A symbol whose box corners coincide within kEpsilon has nothing to show, so the marker takes
  // over; the answer is still true, since the computation itself succeeded.
  if (m_box.m_min.IsEqual(m_box.m_max, kEpsilon)) {
    DeleteDisplayList();
    RemoveSymbol();
  }
  return true;
}

// The symbol stands for the point in the exports of a pane that draws solids; a wireframe pane's
// exports write nothing of it.
int CPoint3D::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  return m_symbol && (skp.ViewOptions() & kViewSolid) ? m_symbol->WriteSKP(skp, m) : 1;
}
int CPoint3D::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  return m_symbol && (file.ViewOptions() & kViewSolid) ? m_symbol->WriteKML(file, m) : 1;
}
void CPoint3D::CollectKMLStyles(CKmlStyles& styles) const {
  if (m_symbol) m_symbol->CollectKMLStyles(styles);
}

// ---- Shape, rotation, position

int CPoint3D::SetShape(short shape) {
  m_shape = shape;
  return 1;
}

int CPoint3D::SetRotation(double angle) {
  // Turns the marker only; the symbol's turn lies in its placement matrix.
  m_rotation = angle;
  return 1;
}

bool CPoint3D::IsAtPoint(const CVector& point, double tolerance) const {
  // Compared axis by axis, so the reach is a cube, not a sphere: with tolerance 0.001 an offset of
  // 0.0009 on all three axes passes, although the distance is about 0.00156.
  return IsWithin(point.x, m_position.x, tolerance) && IsWithin(point.y, m_position.y, tolerance) &&
         IsWithin(point.z, m_position.z, tolerance);
}

bool CPoint3D::GetVertex(int index, CVector& out) const {
  if (index != 0) return false;
  out = CVector(m_position.x, m_position.y, m_position.z);
  return true;
}

int CPoint3D::IsInPlane(const CPlane& plane) const {
  // The sum is a true distance only for a plane with a unit normal; otherwise the tolerance scales
  // with the normal's length.
  return IsNearZero(plane.a * m_position.x + plane.b * m_position.y + plane.c * m_position.z + plane.d);
}

// ---- Archive and copies

void CPoint3D::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    // Storing has no version test and writes every field. The order here must match the reading
    // below: shape, rotation, block name, symbol count, symbol, position.
    ar << m_shape << m_rotation << m_blockName;
    ar.WriteCount(m_symbol ? 1 : 0);
    if (m_symbol) ar.WriteObject(m_symbol.get());
    m_position.Serialize(ar);
    return;
  }
  const int version = ModelVersionInForce();
  ar >> m_shape;
  m_rotation = 0;
  if (version >= kRotationVersion) ar >> m_rotation;
  // Loading may go into a point that already has a symbol; an archive older than version 7 brings
  // none to replace it.
  RemoveSymbol();
  if (version >= kSymbolVersion) {
    ar >> m_blockName;
    const ULONGLONG count = ar.ReadCount();
    ar.CheckCount(count, sizeof(WORD));
    std::vector<std::unique_ptr<CObject>> objects;
    // Every object counted is read, even if there are too many to use, so that the stream stands
    // at the position afterwards. The unique_ptrs free those not adopted, also when a read throws.
    for (ULONGLONG i = 0; i < count; ++i) objects.emplace_back(ar.ReadObject(RUNTIME_CLASS(CEntity)));
    // Adopting replaces the name just read with the symbol's own. The base class has been read by
    // now, so the symbol receives the loaded entity fields.
    if (count == 1 && objects[0]) AdoptSymbol(static_cast<CEntity*>(objects[0].release()));
  }
  m_position.Serialize(ar);
  m_position.w = 1;
}

int CPoint3D::ResolveReferences(const CBlockTable* blocks, int options) {
  // A symbol that answers 0 is dropped and the marker takes its place; the point itself still
  // reports success.
  if (m_symbol && !m_symbol->ResolveReferences(blocks, options)) RemoveSymbol();
  return 1;
}

// Takes over shape, position and rotation but leaves this point's symbol and block name alone;
// Copy is the operation that carries those too.
CEntity& CPoint3D::operator=(const CEntity& source) {
  CEntity::operator=(source);
  if (const auto* point = dynamic_cast<const CPoint3D*>(&source); point && point != this) {
    m_shape = point->m_shape;
    m_position = point->m_position;
    m_rotation = point->m_rotation;
  }
  return *this;
}

void CPoint3D::Copy(const CEntity& source) {
  CEntity::Copy(source);
  const auto* point = dynamic_cast<const CPoint3D*>(&source);
  if (!point || point == this) return;
  m_shape = point->m_shape;
  m_position = point->m_position;
  m_rotation = point->m_rotation;
  // With symbols on both sides the existing object is kept and filled; with one only here it is
  // removed, and with one only in the source it is cloned, so two points never share a symbol.
  if (m_symbol && point->m_symbol) {
    m_symbol->Copy(*point->m_symbol);
  } else if (m_symbol) {
    m_symbol->DeleteDisplayList();
    RemoveSymbol();
  } else if (point->m_symbol) {
    m_symbol.reset(point->m_symbol->Clone());
  }
  m_blockName = point->m_blockName;
  // Comes last, so that the copied or cloned symbol ends up with this point's handle, flags,
  // colour, document and owner.
  ShareWithSymbol();
}

int CPoint3D::GetMemorySize() const {
  return CEntity::GetMemorySize() + 32 + 14 + (m_symbol ? m_symbol->GetMemorySize() : 0) + m_blockName.GetLength();
}

CString CPoint3D::GetTypeName() const { return "Punto 3D"; }

// ---- What the symbol shares

void CPoint3D::SetColor(short color) {
  CEntity::SetColor(color);
  if (m_symbol) m_symbol->SetColor(color);
}

// The symbol's colour wins over the point's own field while there is a symbol.
short CPoint3D::GetColor() const { return m_symbol ? m_symbol->GetColor() : CEntity::GetColor(); }

void CPoint3D::SetDocument(IModelDocument* document) {
  CEntity::SetDocument(document);
  if (m_symbol) m_symbol->SetDocument(document);
}

void CPoint3D::SetOwner(CEntitySet* owner) {
  CEntity::SetOwner(owner);
  if (m_symbol) m_symbol->SetOwner(owner);
}

void CPoint3D::SetHandle(int handle) {
  CEntity::SetHandle(handle);
  if (m_symbol) m_symbol->SetHandle(handle);
}

void CPoint3D::SetAllFlags(DWORD flags) {
  CEntity::SetAllFlags(flags);
  // Passes on m_flags, the result the base class left, rather than the argument. AddFlags and
  // RemoveFlags do the same with the whole set, which also evens out any earlier difference.
  if (m_symbol) m_symbol->SetAllFlags(m_flags);
}

void CPoint3D::AddFlags(DWORD mask) {
  CEntity::AddFlags(mask);
  if (m_symbol) m_symbol->SetAllFlags(m_flags);
}

void CPoint3D::RemoveFlags(DWORD mask) {
  CEntity::RemoveFlags(mask);
  if (m_symbol) m_symbol->SetAllFlags(m_flags);
}

// ---- Box, extents and picking

void CPoint3D::UpdateBoundingCube() {
  if (m_symbol) {
    // The symbol must refresh its box before it is copied, or the point would keep the old one.
    m_symbol->UpdateBoundingCube();
    m_box = m_symbol->GetBox();
    return;
  }
  m_box.SetFromPoints(&m_position, nullptr, 1);
}

bool CPoint3D::GetExtents(int argument, const CMat4x4& m, double extents[6]) const {
  if (m_symbol) return m_symbol->GetExtents(argument, m, extents);
  if (IsHiddenFrom(DWORD(argument))) return false;
  const CVector p = CVector(m_position.x, m_position.y, m_position.z) * m;
  // Minimum and maximum in pairs per axis, equal for a single point: (2, 5, 0) under an identity
  // matrix gives {2, 2, 5, 5, 0, 0}.
  const double values[6] = {p.x, p.x, p.y, p.y, p.z, p.z};
  std::copy(values, values + 6, extents);
  return true;
}

bool CPoint3D::HitTest(DWORD requestFlags, POINT point, int tolerance) const {
  if (IsHiddenFrom(requestFlags)) return false;
  // The symbol tests its own geometry; the tolerance applies to the marker only.
  if (IsSymbolShown(requestFlags)) return m_symbol->HitTestScreen(int(requestFlags), point);
  // ProjectToWindow works with the state read here, so this call has to come first.
  ReadProjectionState();
  POINT at{0, 0};
  ProjectToWindow(m_position.x, m_position.y, m_position.z, at);
  // PtInRect leaves out the right and bottom edges: with tolerance 3 and the point at x = 100, the
  // pixels 97 to 102 hit.
  const CRect square(at.x - tolerance, at.y - tolerance, at.x + tolerance, at.y + tolerance);
  return square.PtInRect(point);
}

bool CPoint3D::HitTestScreen(int argument, POINT point) const {
  return HitTest(DWORD(argument), point, kPickAperture);
}

bool CPoint3D::IsInsideRect(int argument, const RECT& rect) const {
  if (IsHiddenFrom(DWORD(argument))) return false;
  if (IsSymbolShown(DWORD(argument))) return m_symbol->IsInsideRect(argument, rect);
  ReadProjectionState();
  POINT at{0, 0};
  return ProjectToWindow(m_position.x, m_position.y, m_position.z, at) && CRect(rect).PtInRect(at);
}

int CPoint3D::FindPointInRect(CVector& point, const RECT& rect) const {
  CVector position(m_position.x, m_position.y, m_position.z);
  return position.IsInScreenRect(point, rect);
}

// ---- Drawing

void CPoint3D::DrawMarkerAt(const CVector& point) const { DrawSymbolListAt(WORD(m_shape), point, m_rotation); }

void CPoint3D::Draw(DWORD viewOptions, const CMat4x4* m) {
  if (IsHiddenFrom(viewOptions)) return;
  if (IsSymbolShown(viewOptions)) {
    m_symbol->Draw(viewOptions, m);
    return;
  }
  CVector at(m_position.x, m_position.y, m_position.z);
  if (m) at = at * *m;
  if (const double factor = EntitiesDisplacementScale(); factor > kEpsilon)
    at = at + (CVector(m_position.x, m_position.y, m_position.z) - EntitiesDisplacementCentre()) * factor;
  DrawMarkerAt(at);
}

void CPoint3D::DrawShaded(DWORD viewOptions) {
  // IsDrawnSolid takes the place of the plain kViewSolid test that IsSymbolShown makes.
  if (m_symbol && (IsDrawnSolid(viewOptions) || !TestFlags(kMarkerOverSymbol))) {
    m_symbol->DrawShaded(viewOptions);
    return;
  }
  DrawMarkerAt(m_position);
}

void CPoint3D::DrawWireframe(DWORD viewOptions) {
  // A marker adds nothing to the wireframe pass.
  if (IsSymbolShown(viewOptions)) m_symbol->DrawWireframe(viewOptions);
}

void CPoint3D::DrawEdges(DWORD viewOptions) const {
  if (m_symbol) m_symbol->DrawEdges(viewOptions);
}

void CPoint3D::DeleteDisplayList() {
  // Markers are drawn from shared symbol lists, so the point has no list of its own to delete.
  if (m_symbol) m_symbol->DeleteDisplayList();
}

void CPoint3D::CallDisplayList(DWORD viewOptions, const int* context) {
  if (IsHiddenFrom(viewOptions)) return;
  if (m_symbol && (viewOptions & kViewSolid)) {
    m_symbol->CallDisplayList(viewOptions, context);
    return;
  }
  // Draw decides again, so a view that is not solid can still show the symbol unless the marker is
  // preferred.
  Draw(viewOptions, nullptr);
}

void CPoint3D::DrawNamed(DWORD viewOptions) {
  if (IsHiddenFrom(viewOptions)) return;
  if (m_symbol && (viewOptions & kViewSolid)) {
    m_symbol->DrawNamed(viewOptions);
    return;
  }
  // Replaces the top of GL's name stack, so in selection mode the caller must have pushed a name
  // already. In the branch above the naming is left to the symbol, which carries the same handle.
  glLoadName(GLuint(m_handle));
  Draw(viewOptions, nullptr);
}

int CPoint3D::DrawGrips(int width, int height, float originX, float originY, const BYTE* bitmap, int state) const {
  if (state != 0 && state != 1) return 0;
  // GL fixes the bitmap's colour at this call, so the caller sets it beforehand. A point outside
  // the view volume makes the raster position invalid and glBitmap then draws nothing, yet the
  // answer is 1.
  glRasterPos3d(m_position.x, m_position.y, m_position.z);
  glBitmap(width, height, originX, originY, 0, 0, bitmap);
  return 1;
}

int CPoint3D::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  return DrawGrips(width, height, originX, originY, bitmap, kind);
}

void CPoint3D::DrawToDC(CDC* dc, int mode, const CMat4x4* m) const {
  if (m_symbol && (DWORD(mode) & kViewSolid)) {
    m_symbol->DrawToDC(dc, mode, m);
    return;
  }
  ReadProjectionState();
  if (IsRoundShape(m_shape)) {
    POINT at{0, 0};
    ProjectToWindow(m_position.x, m_position.y, m_position.z, at);
    constexpr int kRadius = 2;
    dc->Ellipse(at.x - kRadius, at.y - kRadius, at.x + kRadius, at.y + kRadius);
    return;
  }
  // The marker's polygons as GL renders them in window coordinates.
  PaintFeedbackOnDC(
      [&] { const_cast<CPoint3D*>(this)->CallDisplayList(DWORD(mode), nullptr); },
      [&](const FeedbackRecord& record) {
        // Only polygons reach the device context; other feedback records are passed over.
        if (record.kind == FeedbackRecord::Kind::kPolygon)
          dc->Polygon(record.points.data(), int(record.points.size()));
      });
}

int CPoint3D::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const {
  // A solid view shows the symbol even under the marker.
  const bool symbolShown = (viewOptions & kViewSolid) || !TestFlags(kMarkerOverSymbol);
  return m_symbol && symbolShown ? m_symbol->AddToProjection(projector, m, viewOptions) : 0;
}

// ---- Editing

int CPoint3D::Transform(const CMat4x4& m) {
  // Position and symbol take the same matrix before the box is rebuilt, because with a symbol the
  // box comes from it.
  m_position = m_position * m;
  if (m_symbol) m_symbol->Transform(m);
  UpdateBoundingCube();
  return 1;
}

void CPoint3D::DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const {
  const DWORD flags = DWORD(options);
  if (m_symbol && !(TestFlags(kMarkerOverSymbol) && !(flags & kViewSolid))) {
    m_symbol->DrawWithPointMoved(point, target, argument, options);
    return;
  }
  CMat4x4 move;
  // The translation sits in the fourth row, to suit row vectors: from (1, 0, 0) to (4, 0, 0) it
  // adds 3 to x.
  move.m[3][0] = target.x - point.x;
  move.m[3][1] = target.y - point.y;
  move.m[3][2] = target.z - point.z;
  const_cast<CPoint3D*>(this)->Draw(flags, &move);
}

bool CPoint3D::EditProperties(int colourArgument) {
  if (!m_symbol) return CEntity::EditProperties(colourArgument);
  // The sheet edits the symbol. On false the point keeps its values; otherwise the base class
  // setters bring flags and colour back without writing them to the symbol a second time.
  if (!m_symbol->EditProperties(colourArgument)) return false;
  CEntity::SetAllFlags(m_symbol->GetFlags());
  CEntity::SetColor(m_symbol->GetColor());
  return true;
}

int CPoint3D::MoveGrip(const CVector& oldPoint, const CVector& newPoint) {
  if (!IsAtPoint(oldPoint, kGripTolerance)) return 0;
  if (IsAtPoint(newPoint, kEpsilon)) return 0;
  if (m_symbol) {
    CMat4x4 move;
    // Measured from the stored position, not from oldPoint, which may be up to 0.001 off: with x
    // at 10, grabbed at 10.0005 and dropped at 12, the symbol moves by 2 and stays on the point.
    move.m[3][0] = newPoint.x - m_position.x;
    move.m[3][1] = newPoint.y - m_position.y;
    move.m[3][2] = newPoint.z - m_position.z;
    m_symbol->Transform(move);
  }
  m_position = CVector(newPoint.x, newPoint.y, newPoint.z);
  UpdateBoundingCube();
  return 1;
}

// ---- Relations

bool CPoint3D::GetDistanceTo(const CEntity& other, double& distance) const {
  if (const auto* point = dynamic_cast<const CPoint3D*>(&other)) {
    distance = m_position.Distance(point->m_position);
    return true;
  }
  // A line that answers this point's handle for either index of LineQuery15 gets no distance.
  if (!other.IsLine() || other.LineQuery15(0) == m_handle || other.LineQuery15(1) == m_handle) return false;
  CVector a, b;
  if (!other.GetVertex(0, a) || !other.GetVertex(1, b)) return false;
  const CVector p(m_position.x, m_position.y, m_position.z);
  if (IsPointOnSegment(p, a, b, true)) {
    distance = 0;
    return true;
  }
  CVector foot;
  // For (5, 3, 0) and a line from (0, 0, 0) to (10, 0, 0) the foot is (5, 0, 0) and the distance
  // 3. A false answer leaves distance untouched.
  if (!GetPerpendicularFoot(p, a, b, foot, true)) return false;
  const double d = p.Distance(foot);
  if (d <= kEpsilon) return false;
  distance = d;
  return true;
}

int CPoint3D::ClassifyInside(const CEntity& other) const {
  // A block reference answers the automation's question itself.
  if (m_symbol) return m_symbol->IsInsideEntity(other, 0);
  if (!other.IsSurface() && !other.IsPrism()) return 0;
  return other.ContainsPoint(m_position) ? 1 : 0;
}

bool CPoint3D::IsInsideEntity(const CEntity& other) const { return other.CountPointsInside({m_position}) == 1; }

int CPoint3D::CollectReferencePoints(void* context) const {
  // The cast is unchecked: callers must pass a CFindRefPoint.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD mode = finder.m_snapFlags;
  if (!(mode & (0x1 | 0x10))) return 0;
  // Mode 0x10 sends the kinds 1 and 4 as one mask of 5, also when 0x1 is set as well.
  finder.TestPoint(CVector(m_position.x, m_position.y, m_position.z), WORD((mode & 0x10) ? 1 | 4 : 1),
                   const_cast<CPoint3D*>(this));
  return 1;
}

InfoTreeItem CPoint3D::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  CVector(m_position.x, m_position.y, m_position.z)
      .FormatLabeled(ModelString(model_ids::kCoordinates), kCoordinatesImage, tree, item);
  // The symbol's details hang under the point's own item, beside the coordinates.
  if (m_symbol) m_symbol->GetInfoText(tree, item);
  return item;
}
