/*
 * Holds the storeys of a building and draws their levels around a bounding box with OpenGL.
 * AddStorey hands the caller the same shared object that the building keeps, so a storey can
 * outlive Clear. Draw prepares the GL state, lets each storey draw its marks and labels at the
 * corners of the box, then adds a dashed outline and a faint plane per storey. The labels go
 * through one text drawer shared by all buildings, which SetStoreyTextDrawer installs; without it
 * only the marks appear.
 */
#include "OstrelaBIM/Model/Building.h"

#include <GL/gl.h>

#include <cmath>
#include <new>
#include <utility>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {

constexpr double kMarkLength = 0.75;
constexpr double kSymbolSize = 0.25;
constexpr double kNameLift = 0.07;
constexpr double kLevelTextDrop = 0.27;

// The drawer is created on first use and returned by reference so that SetStoreyTextDrawer can
// exchange it in place.
StoreyTextDrawer& TextDrawer() {
  static StoreyTextDrawer drawer;
  return drawer;
}

struct Corner {
  double x, y;    // the box corner
  double dx, dy;  // the outward direction of its mark
};

// The four corners of the box with their marks' directions, and the horizontal outline.
void BoxCorners(const CBoundingCube& box, Corner corners[4]) {
  const CVector& a = box.m_min;
  const CVector& b = box.m_max;
  // Each mark prolongs one side of the box beyond its corner, all turning the same way round, so
  // the four do not meet.
  corners[0] = {b.x, a.y, 1, 0};
  corners[1] = {b.x, b.y, 0, 1};
  corners[2] = {a.x, b.y, -1, 0};
  corners[3] = {a.x, a.y, 0, -1};
}

// Gives the four corners in order around the box, without repeating the first, which suits both
// the line loop and the quads in Draw. It must be called between glBegin and glEnd.
void OutlineVertices(const CBoundingCube& box, double z) {
  glVertex3d(box.m_min.x, box.m_min.y, z);
  glVertex3d(box.m_max.x, box.m_min.y, z);
  glVertex3d(box.m_max.x, box.m_max.y, z);
  glVertex3d(box.m_min.x, box.m_max.y, z);
}

void DrawText(const StoreyTextDrawer& draw, const CString& text, const Corner& c, double z) {
  glPushMatrix();
  // The transforms reach the text in reverse order: it is scaled, stood upright, turned to the
  // direction of the mark and moved to its end. A mark along -x turns it by 180 degrees.
  glTranslated(c.x + c.dx * kMarkLength, c.y + c.dy * kMarkLength, z);
  glRotated(std::atan2(c.dy, c.dx) * 180.0 / kPi, 0, 0, 1);
  glRotated(90, 1, 0, 0);
  glScaled(0.25, 0.4, 0.4);
  draw(text);
  glPopMatrix();
}

}  // namespace

// The previous drawer is returned, so the caller can put it back later.
StoreyTextDrawer SetStoreyTextDrawer(StoreyTextDrawer drawer) { return std::exchange(TextDrawer(), std::move(drawer)); }

CString CBuildingStorey::GetLevelText() const {
  // A level within the tolerance of zero gets no plus sign.
  const bool above = m_elevation > 0 && !IsNearZero(m_elevation);
  CString text;
  text.Format("%s%sm", above ? "+" : "", geo::FormatNumber(m_elevation, 2, 3).GetString());
  return text;
}

void CBuildingStorey::DrawLevel(const double& groundLevel, const double& elevation, const CBoundingCube& box) const {
  // With ground level 100, building elevation 10 and storey elevation 13, the mark is drawn at
  // 103.
  const double z = groundLevel + m_elevation - elevation;
  Corner corners[4];
  BoxCorners(box, corners);
  for (const Corner& c : corners) {
    const auto at = [&](double along, double height) {
      glVertex3d(c.x + c.dx * along, c.y + c.dy * along, height);
    };
    glBegin(GL_LINES);
    at(0.1 * kMarkLength, z);
    at(0.9 * kMarkLength, z);
    glEnd();
    // The level symbol: a triangle with its tip on the level.
    glBegin(GL_TRIANGLES);
    // The tip lies 0.2 from the corner, midway between the upper points at 0.075 and 0.325.
    at(0.1 * kMarkLength + 0.5 * kSymbolSize, z);
    at(0.1 * kMarkLength + kSymbolSize, z + kSymbolSize);
    at(0.1 * kMarkLength, z + kSymbolSize);
    glEnd();
  }
  const StoreyTextDrawer& draw = TextDrawer();
  if (!draw) return;
  const CString level = GetLevelText();
  for (const Corner& c : corners) {
    DrawText(draw, m_name, c, z + kNameLift);
    DrawText(draw, level, c, z - kLevelTextDrop);
  }
}

int CBuilding::HasStoreyOfLayerTemplate(const int& handle) const {
  for (const CBuildingStoreyPtr& storey : m_storeys) {
    if (storey->HasLayerTemplate(handle)) return 1;
  }
  return 0;
}

void CBuilding::AddStorey(CBuildingStoreyPtr& out, const int& id, const CString& name, const double& elevation,
                          const double& height, const int& layerTemplate, const int& flags) {
  out.reset();
  try {
    auto storey = std::make_shared<CBuildingStorey>(id, name, elevation, height, layerTemplate, flags);
    // The list takes the storey before the output does, so a non-null output means it was added.
    // If memory runs out, the output stays null.
    m_storeys.push_back(storey);
    out = std::move(storey);
  } catch (const std::bad_alloc&) {
  }
}

int CBuilding::GetStoreyLayerTemplates(std::vector<int>& out) const {
  int added = 0;
  for (const CBuildingStoreyPtr& storey : m_storeys) {
    // Values of zero or less are not collected. A template shared by two storeys is added and
    // counted twice.
    if (storey->GetLayerTemplate() <= 0) continue;
    out.push_back(storey->GetLayerTemplate());
    ++added;
  }
  return added;
}

void CBuilding::Clear() {
  m_groundLevel = m_elevation = 0.0;
  m_storeys.clear();
}

void CBuilding::SetLevels(double groundLevel, double elevation) {
  m_groundLevel = groundLevel;
  m_elevation = elevation;
}

void CBuilding::Draw(const CBoundingCube& box, const unsigned char rgb[3]) const {
  // Leaves before the attributes are pushed, so the push and the pop stay paired.
  if (m_storeys.empty()) return;
  // Current, point, line, polygon stipple, pixel mode, lighting, depth, accumulation, viewport,
  // transform (the clip planes) and colour buffer.
  glPushAttrib(0x5B77);
  // The marks lie outside the box, so clip planes left enabled could cut them off.
  const double zero[4] = {0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    glClipPlane(GL_CLIP_PLANE0 + i, zero);
    glDisable(GL_CLIP_PLANE0 + i);
  }
  glDisable(GL_LIGHTING);
  glColor3ubv(rgb);
  for (const CBuildingStoreyPtr& storey : m_storeys) storey->DrawLevel(m_groundLevel, m_elevation, box);

  // Stippling starts after the marks are drawn, so it dashes only the outlines.
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(3, 0xFFE4);
  for (const CBuildingStoreyPtr& storey : m_storeys) {
    glBegin(GL_LINE_LOOP);
    OutlineVertices(box, GetStoreyHeight(*storey));
    glEnd();
  }
  glEnable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // An alpha of 10 out of 255 keeps each plane faint, so what lies behind still shows.
  glColor4ub(rgb[0], rgb[1], rgb[2], 10);
  glBegin(GL_QUADS);
  for (const CBuildingStoreyPtr& storey : m_storeys) OutlineVertices(box, GetStoreyHeight(*storey));
  glEnd();
  // Brings back the clip planes, lighting, blending, stipple and colour that the caller had set.
  glPopAttrib();
}
