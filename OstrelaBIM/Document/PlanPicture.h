#pragma once
// The model's plan on a picture: the picture's centre stands for the model's origin (or the point
// given), `span` metres across the picture's width, y upwards, the plan turned by `north` degrees.
#include <cmath>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/Geometry.h"

class CPlanPicture {
 public:
  CPlanPicture(const CRect& picture, double span, double north = 0, const CVector& origin = CVector())
      : m_origin(origin),
        m_centre(picture.CenterPoint()),
        m_scale(picture.Width() / span),
        m_cos(std::cos(north * M_PI / 180)),
        m_sin(std::sin(north * M_PI / 180)) {}

  POINT operator()(const CVector& point) const {
    const CVector p = point - m_origin;
    const double x = m_cos * p.x - m_sin * p.y, y = m_sin * p.x + m_cos * p.y;
    return POINT{LONG(std::lround(m_centre.x + x * m_scale)), LONG(std::lround(m_centre.y - y * m_scale))};
  }

 private:
  CVector m_origin;
  CPoint m_centre;
  double m_scale, m_cos, m_sin;
};
