#pragma once
// One entry of a pane's zoom history: the centre, height and depth of the visible volume.
#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Geometry/Vector.h"

class CZoom : public CObject {
  DECLARE_SERIAL(CZoom)

 public:
  CZoom() = default;
  CZoom(const CZoom& other) : CObject(), m_centre(other.m_centre), m_height(other.m_height), m_depth(other.m_depth) {}
  CZoom& operator=(const CZoom& other);

  // Depth, height, then the centre's three doubles.
  void Serialize(CArchive& ar) override;
  // From `from` towards `to` by t, depth kept; 0 (nothing changed) when the two are the same zoom.
  int Interpolate(const CZoom& from, const CZoom& to, double t);
  // Into the current projection matrix: a box of the height around the centre, or a perspective
  // whose far plane never comes closer than 1050.
  void SetProjection(double aspect, double fieldOfView, bool orthographic) const;
  // "Zoom" with its centre, height and depth under it.
  virtual InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;

  CVector m_centre;
  double m_height = 30.0;
  double m_depth = 100.0;
};
