/*
 * Holds a visible volume that can be stored, blended with another and turned into an OpenGL
 * projection.
 */
#include "OstrelaBIM/Render/Zoom.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/NumberText.h"

IMPLEMENT_SERIAL(CZoom, CObject, 0)

CZoom& CZoom::operator=(const CZoom& other) {
  m_centre = other.m_centre;
  m_height = other.m_height;
  m_depth = other.m_depth;
  return *this;
}

// Reading must follow the writing order exactly, as the archive carries no field names.
void CZoom::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_depth << m_height;
    m_centre.Serialize(ar);
    return;
  }
  ar >> m_depth >> m_height;
  m_centre.Serialize(ar);
  // A file's zoom that cannot show anything would leave the view blank: take the defaults.
  const CZoom defaults;
  // The finite test is needed as well, because NaN compares false with 0.
  if (!std::isfinite(m_height) || m_height <= 0) m_height = defaults.m_height;
  if (!std::isfinite(m_depth) || m_depth <= 0) m_depth = defaults.m_depth;
}

// Heights 30 and 10 at t = 0.5 give 20; t is not clamped. This object's own depth stays.
int CZoom::Interpolate(const CZoom& from, const CZoom& to, double t) {
  if (from.m_centre.IsEqual(to.m_centre, kEpsilon) && IsWithin(from.m_height, to.m_height, kEpsilon) &&
      IsWithin(from.m_depth, to.m_depth, kEpsilon))
    return 0;
  m_centre = from.m_centre + (to.m_centre - from.m_centre) * t;
  m_height = from.m_height + (to.m_height - from.m_height) * t;
  return 1;
}

// Both calls multiply the current matrix, so it must be the projection matrix, normally reset
// first.
void CZoom::SetProjection(double aspect, double fieldOfView, bool orthographic) const {
  if (orthographic) {
    const double halfWidth = aspect * m_height / 2, halfHeight = m_height / 2;
    glOrtho(m_centre.x - halfWidth, m_centre.x + halfWidth, m_centre.y - halfHeight, m_centre.y + halfHeight, -m_depth,
            m_depth);
  } else {
    // Centre and height play no part here; the camera must be placed elsewhere.
    gluPerspective(fieldOfView, aspect, 0.1, 2.1 * std::max(m_depth, 500.0));
  }
}

// Returns the new node so that callers can add to it.
InfoTreeItem CZoom::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = tree.InsertItem("Zoom", 47, parent);
  m_centre.FormatLabeled("Centro", 39, tree, item);
  CString text;
  text.Format("Altura = %s", geo::FormatNumber(m_height, 15, 2).GetString());
  tree.InsertItem(text, 27, item);
  text.Format("Profundidad = %s", geo::FormatNumber(m_depth, 15, 2).GetString());
  tree.InsertItem(text, 30, item);
  return item;
}
