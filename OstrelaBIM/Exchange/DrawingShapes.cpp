/*
 * Converts one shape read from a drawing file into model entities owned by the caller.
 * EntitiesOfShape places the points first and then chooses a builder by the kind of shape; the
 * builders work on placed points, and only the text builder needs the matrix again, for its size
 * and direction. A shape that cannot be built adds nothing, and the colour is set at the end on
 * whatever was made.
 */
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

std::unique_ptr<CEntity> LineThrough(const CVector* points, std::size_t count, bool closed) {
  if (count < 2) return nullptr;
  std::vector<double> xyz;
  for (std::size_t i = 0; i < count; ++i) xyz.insert(xyz.end(), {points[i].x, points[i].y, points[i].z});
  // Two points stay an open line even when the shape is marked closed.
  return std::make_unique<CLine>(xyz.data(), int(count), closed && count > 2 ? 1 : 0);
}

// The distance between two corners of a text's box.
double Side(const CText& text, int from, int to) {
  CVector a, b;
  text.GetPoint(from, a);
  text.GetPoint(to, b);
  return (b - a).Length();
}

// The model's text starts at the left end of its base line: one the file aligns centre or right
// moves back by (half) its width, an MTEXT's box down from its attachment row; one between two
// points is stretched (fitted) or scaled (aligned) to their distance.
std::unique_ptr<CEntity> TextOfShape(const kv::drawing::Entity& shape, const std::vector<CVector>& points,
                                     const CMat4x4* placement) {
  using kv::drawing::TextAlign;
  using kv::drawing::TextVertical;
  // The height and direction as the placement scales and turns them.
  const double a = shape.angle * M_PI / 180;
  const kv::drawing::Point& at = shape.points[0];
  // A point one unit along the text is placed as well, and the difference from the placed start
  // gives scale and angle at once, with the translation cancelled out. Angle 0 under a placement
  // that doubles and turns by 90 degrees gives (0, 2, 0): scale 2, angle pi/2.
  const CVector along = Placed({at.x + std::cos(a), at.y + std::sin(a), at.z}, placement) - points[0];
  const double scale = along.Length();
  const double angle = std::atan2(along.y, along.x);
  CString content(shape.text.c_str());
  content.Replace("\n", "\r\n");
  double height = shape.height * scale, widthFactor = 1;
  // Height and width factor are captured by reference, so a later call builds the text with their
  // current values.
  const auto text = [&](const CVector& insertion) {
    return std::make_unique<CText>(content, insertion, CVector(0, 0, 1), height, widthFactor, angle, 0.0);
  };
  // This text is built only to be measured: the width is the distance from corner 0 to corner 1,
  // the height below that from 0 to 3.
  double width = Side(*text(points[0]), 0, 1);
  // For a width of 4 and points 6 apart, a fitted text gets width factor 1.5, while an aligned one
  // has its height multiplied by 1.5. The test for a positive width avoids a division by zero.
  if (points.size() == 2 && width > 0) {
    const double between = (points[1] - points[0]).Length();
    if (shape.fitted) widthFactor = between / width;
    else height *= between / width;
    width = between;
  }
  const double back = shape.align == TextAlign::Right ? width : shape.align == TextAlign::Centre ? width / 2 : 0;
  double down = 0;
  if (shape.kind == "MTEXT") {
    // Measured only now, because the height may just have changed.
    const double tall = Side(*text(points[0]), 0, 3);
    down = shape.vertical == TextVertical::Top ? tall : shape.vertical == TextVertical::Middle ? tall / 2 : 0;
  }
  const CVector unit(std::cos(angle), std::sin(angle), 0), up(-std::sin(angle), std::cos(angle), 0);
  // The shifts run along the text's own axes, not the drawing's: a centred text 6 wide starts 3
  // back along its base line.
  return text(points[0] - unit * back - up * down);
}

}  // namespace

std::vector<std::unique_ptr<CEntity>> EntitiesOfShape(const kv::drawing::Entity& shape, const CMat4x4* placement,
                                                      const CColorTable& colours) {
  using kv::drawing::Shape;
  std::vector<CVector> points;
  points.reserve(shape.points.size());
  for (const kv::drawing::Point& p : shape.points) points.push_back(Placed(p, placement));
  std::vector<std::unique_ptr<CEntity>> entities;
  const auto keep = [&](std::unique_ptr<CEntity> entity) {
    if (entity) entities.push_back(std::move(entity));
  };
  switch (shape.shape) {
    case Shape::Polyline: keep(LineThrough(points.data(), points.size(), shape.closed)); break;
    case Shape::Hatch:
      // The loops hold corner counts, and their points follow one another: counts 4 and 3 take
      // points 0 to 3 and 4 to 6. A loop reaching past the last point is skipped.
      for (std::size_t start = 0; const std::size_t count : shape.loops) {
        if (start + count <= points.size()) keep(LineThrough(points.data() + start, count, true));
        start += count;
      }
      break;
    case Shape::Face:
      // A triangle repeats its third corner as the fourth.
      if (points.size() >= 3)
        keep(std::make_unique<CFace3D>(points[0], points[1], points[2], points[points.size() > 3 ? 3 : 2], 0));
      break;
    case Shape::Text:
      if (!points.empty() && !shape.text.empty()) keep(TextOfShape(shape, points, placement));
      break;
    case Shape::Point:
      if (!points.empty()) keep(std::make_unique<CPoint3D>(points[0], 0));
      break;
    case Shape::Insert: break;
  }
  for (const std::unique_ptr<CEntity>& entity : entities)
    entity->SetColor(IndexOfFileColour(colours, shape.colour, shape.trueColour));
  return entities;
}
