#include "OstrelaBIM/Exchange/DrawingShapes.h"

#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Face3D.h"

namespace {

CVector Placed(const kv::drawing::Point& p, const CMat4x4* placement) {
  const CVector v(p.x, p.y, p.z);
  return placement ? v * *placement : v;
}

}  // namespace

std::unique_ptr<CEntity> EntityOfShape(const kv::drawing::Entity& shape, const CMat4x4* placement,
                                       const CColorTable& colours) {
  using kv::drawing::Shape;
  std::vector<CVector> points;
  points.reserve(shape.points.size());
  for (const kv::drawing::Point& p : shape.points) points.push_back(Placed(p, placement));
  std::unique_ptr<CEntity> entity;
  switch (shape.shape) {
    case Shape::Polyline: {
      if (points.size() < 2) return nullptr;
      std::vector<double> xyz;
      for (const CVector& p : points) xyz.insert(xyz.end(), {p.x, p.y, p.z});
      entity = std::make_unique<CLine>(xyz.data(), int(points.size()), shape.closed && points.size() > 2 ? 1 : 0);
      break;
    }
    case Shape::Face:
      if (points.size() < 3) return nullptr;
      entity = std::make_unique<CFace3D>(points[0], points[1], points[2], points[points.size() > 3 ? 3 : 2], 0);
      break;
    case Shape::Text: {
      if (points.empty() || shape.text.empty()) return nullptr;
      // The height and direction as the placement scales and turns them.
      const double a = shape.angle * M_PI / 180;
      const kv::drawing::Point& at = shape.points[0];
      const CVector along = Placed({at.x + std::cos(a), at.y + std::sin(a), at.z}, placement) - points[0];
      const double scale = std::sqrt(along.x * along.x + along.y * along.y + along.z * along.z);
      CString text(shape.text.c_str());
      text.Replace("\n", "\r\n");
      entity = std::make_unique<CText>(text, points[0], CVector(0, 0, 1), shape.height * scale, 1.0,
                                       std::atan2(along.y, along.x), 0.0);
      break;
    }
    case Shape::Point: entity = std::make_unique<CPoint3D>(points[0], 0); break;
    case Shape::Insert: return nullptr;
  }
  entity->SetColor(IndexOfFileColour(colours, shape.colour, shape.trueColour));
  return entity;
}
