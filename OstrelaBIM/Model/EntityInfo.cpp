/*
 * Fills the information tree with an entity's properties and with the lines of planar contours.
 * CEntity::GetInfoText inserts an item for the entity and hangs the rest beneath it: identity,
 * state, measures, attributes, group, texture and colour. The polygon functions nest the same way:
 * AddPolygonInfo makes the geometry item and hands it as parent to the 2D and 3D contours. No
 * state is kept here between calls; the returned item is what lets a caller add further lines
 * beneath.
 */
#include "OstrelaBIM/Model/EntityInfo.h"

#include <cmath>

#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaBIM/Model/AttributesTable.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/Group.h"
#include "OstrelaBIM/Model/GroupTable.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Model/ModelStrings.h"

using geo::FormatNumber;

namespace {

// Tolerance shared by the area, volume, slope, normal and turning-sense tests, so that rounding
// residue counts as zero.
constexpr double kZero = 1e-8;

CString YesNo(bool yes) { return ModelString(yes ? model_ids::kYes : model_ids::kNo); }

// The format must hold exactly one %s, because the value goes through a variadic call as a plain C
// string; a literal percent sign has to be doubled.
InfoTreeItem Line(IInfoTreeSink& tree, InfoTreeItem parent, int image, const char* format, const CString& value) {
  CString text;
  text.Format(format, value.GetString());
  return tree.InsertItem(text, image, parent);
}

}  // namespace

InfoTreeItem CEntity::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  text.Format("%s %d", GetTypeName().GetString(), m_handle);
  const InfoTreeItem item = tree.InsertItem(text, GetImageIndex(), parent);
  tree.SetItemData(item, m_handle);
  // With no document the identifier is an empty string, so the line is dropped just as for an
  // entity that has none.
  if (const CString ifc = m_document ? m_document->GetIfcIdentifier(m_handle) : CString(); !ifc.IsEmpty()) {
    text.Format("%s: \"%s\"", ModelString(model_ids::kIfcGuid), ifc.GetString());
    tree.InsertItem(text, 87, item);
  }
  if (m_owner && !m_owner->GetName().IsEmpty()) Line(tree, item, m_owner->GetTreeImage(), ModelString(model_ids::kContainer), m_owner->GetName());
  Line(tree, item, 69, ModelString(model_ids::kMemoryBytes), FormatNumber(GetMemorySize(), 0, 3));
  if (!m_label.IsEmpty()) Line(tree, item, 55, "Etiqueta = %s", m_label);

  const InfoTreeItem state = tree.InsertItem(ModelString(model_ids::kState), 10, item);
  Line(tree, state, 13, "Visible = %s", YesNo(!IsHidden()));
  // An entity that is not transparent shows 0 %, whatever m_transparency still holds.
  text.Format("Transparente = %d%%", IsTransparent() ? int(m_transparency) : 0);
  tree.InsertItem(text, 41, state);
  const struct {
    const char* format;
    bool on;
    int image;
  } flags[] = {{"Seleccionada = %s", IsSelected(), 42},   {"Resaltada = %s", IsHighlighted(), 43},
               {"Cerrada = %s", IsClosed(), 44},         {"Bloqueada = %s", TestFlags(entity_flags::kLocked), 14},
               {"Puede modificarse = %s", CanBeModified(), 68}, {"Siempre sólida = %s", IsAlwaysSolid(), 39}};
  for (const auto& flag : flags) Line(tree, state, flag.image, flag.format, YesNo(flag.on));
  CString synchronised = YesNo(IsSynchronised());
  // The id is the handle less 0x8000000 (134217728), so handle 134217740 shows id=12; without a
  // document it shows 0.
  if (IsSynchronised()) synchronised.AppendFormat(" (id=%d)", m_document ? m_handle - 0x8000000 : 0);
  Line(tree, state, 57, "Sincronizada = %s", synchronised);

  m_box.GetInfoText(tree, item);
  // A zero or negative area or volume gets no line, whereas the slope further down is tested by
  // its absolute value, so a negative one still shows.
  if (const double area = GetBaseArea(); area > kZero)
    Line(tree, item, 66, "Superficie base = %s m²", FormatNumber(area, 4, 3));
  if (const double volume = GetVolume(); volume > kZero)
    Line(tree, item, 67, "Volumen = %s m³", FormatNumber(volume, 4, 3));
  if (const double slope = GetSlope(); std::fabs(slope) > kZero) {
    // The slope is held in radians and shown both ways: pi/4 gives 45° and, through the tangent,
    // 100 %.
    text.Format("Pendiente: %s° (%s%%)", FormatNumber(slope * 180 / 3.141592653589793, 2, 2).GetString(),
                FormatNumber(100 * std::tan(slope), 2, 2).GetString());
    tree.InsertItem(text, 40, item);
  }
  if (m_attributes) m_attributes->AddToTree(tree, item);
  if (const CGroupTable* groups = m_document ? m_document->GetGroupTable() : nullptr) {
    const CGroup* group = groups->FindGroupOf(m_handle);
    if (group && group->GetHandle() > 0) group->FillGroupInfoTree(tree, item);
  }
  if (m_texture > 0) {
    text.Format("Textura %d, Fct=%s", m_texture, FormatNumber(m_textureFactor, 4, 2).GetString());
    tree.InsertItem(text, 61, item);
  }
  // The channels are unpacked from the lowest byte up: 0x800000FF reads as R=255, G=0, B=0, A=128.
  const DWORD rgba = GetRGBA(GetEffectiveColor(-1));
  text.Format("Color: R=%d, G=%d, B=%d, A=%d", int(rgba & 0xFF), int((rgba >> 8) & 0xFF), int((rgba >> 16) & 0xFF),
              int(rgba >> 24));
  tree.InsertItem(text, 64, item);
  return item;
}

// Adds nothing and returns 0 when there is no document or the document yields no percentage for
// this entity.
InfoTreeItem CEntity::AddShadowInfo(IInfoTreeSink& tree, InfoTreeItem parent) const {
  double percent = 0;
  if (!m_document || !m_document->GetShadowPercentage(m_handle, 0.1, percent)) return 0;
  return Line(tree, parent, 54, ModelString(model_ids::kShadowPercent), FormatNumber(percent, 2, 2));
}

InfoTreeItem AddPolygonInfo(const CVector& normal, IInfoTreeSink& tree, InfoTreeItem parent, double distance,
                            const double* points, int count) {
  const InfoTreeItem geometry = tree.InsertItem(ModelString(model_ids::kGeometry), 45, parent);
  normal.FormatLabeled(ModelString(model_ids::kNormalVector), 40, tree, geometry);
  Line(tree, geometry, 30, ModelString(model_ids::kOriginDistance), FormatNumber(distance, 15, 3));
  // Passed as closed, so the length includes the edge from the last vertex back to the first.
  AddPolygonVerticesInfo(count, points, true, tree, geometry);
  Add3DContourInfo(count, points, normal, tree, geometry, distance);
  return geometry;
}

InfoTreeItem AddPolygonVerticesInfo(int count, const double* points, bool closed, IInfoTreeSink& tree,
                                    InfoTreeItem parent) {
  CString text;
  text.Format(ModelString(model_ids::kContour2D), count);
  const InfoTreeItem contour = tree.InsertItem(text, 19, parent);
  for (int i = 0; i < count; ++i) {
    text.Format("%d: ( %s, %s )", i + 1, FormatNumber(points[2 * i], 15, 3).GetString(),
                FormatNumber(points[2 * i + 1], 15, 3).GetString());
    tree.InsertItem(text, 38, contour);
  }
  if (count >= 3) {
    double area = 0;
    // Sums twice the trapezoid between an edge and the x axis, with its sign. The unit square
    // (0,0), (1,0), (1,1), (0,1) runs counter-clockwise and sums to -2, hence an area of -1. The
    // modulo joins the last vertex to the first, so the area is that of the closed ring even when
    // closed is false.
    for (int i = 0; i < count; ++i) {
      const int next = (i + 1) % count;
      area += (points[2 * next] - points[2 * i]) * (points[2 * i + 1] + points[2 * next + 1]);
    }
    area /= 2;
    Line(tree, contour, 21, ModelString(model_ids::kArea), FormatNumber(area, 4, 2));
    tree.InsertItem(IsConcavePolygon(points, count) ? "Cóncavo" : "Convexo", 20, contour);
    // A degenerate contour with an area of about zero is reported as clockwise.
    const bool clockwise = area >= -kZero;
    tree.InsertItem(ModelString(clockwise ? model_ids::kClockwise : model_ids::kCounterClockwise), clockwise ? 32 : 31,
                    contour);
  }
  if (count >= 2) {
    double length = 0;
    // An open contour leaves out the closing edge: the unit square measures 4 when closed and 3
    // when open.
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
      const int next = (i + 1) % count;
      length += std::hypot(points[2 * next] - points[2 * i], points[2 * next + 1] - points[2 * i + 1]);
    }
    Line(tree, contour, 26, ModelString(model_ids::kLength), FormatNumber(length, 4, 2));
  }
  return contour;
}

InfoTreeItem Add3DContourInfo(int count, const double* points, const CVector& normal, IInfoTreeSink& tree,
                              InfoTreeItem parent, double distance) {
  CMat4x4 toModel;
  // With a normal along +Z, or a null one, plane and model coordinates are taken as the same and
  // no matrix is applied. A normal along -Z is not flat and goes through the rotation.
  const bool flat = std::fabs(normal.x) <= kZero && std::fabs(normal.y) <= kZero &&
                    (std::fabs(normal.z) <= kZero || std::fabs(normal.z - 1) <= kZero);
  if (!flat) {
    toModel.SetRotationToOCS(normal);
    // The rotation leads from model space into the plane's system, and the vertices need the way
    // back.
    toModel = toModel.GetInverse();
  }
  CString text;
  text.Format(ModelString(model_ids::kContour3D), count);
  const InfoTreeItem contour = tree.InsertItem(text, 19, parent);
  for (int i = 0; i < count; ++i) {
    // The distance must be the z before the transform: it is measured along the normal, and the
    // rotation turns it into a model space offset.
    CVector point(points[2 * i], points[2 * i + 1], distance);
    if (!flat) point.TransformPoint(toModel);
    text.Format("%d: ( %s )", i + 1, point.Format().GetString());
    tree.InsertItem(text, 39, contour);
  }
  return contour;
}
