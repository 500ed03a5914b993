// What the information tree shows of a rendered element: the solid's colour, its section with
// each contour's points, area, sense and perimeter, the section's rotation, the trims and marks.
#include <cmath>

#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Linear/LineSection.h"

namespace {

// The counter-clockwise sense and the rotation angle share image 31, so changing one of the two
// does not carry over to the other.
constexpr int kSectionImage = 5, kPointsImage = 19, kPointImage = 38, kAreaImage = 21, kCounterClockwiseImage = 31,
              kClockwiseImage = 32, kLengthImage = 26, kColorImage = 18, kAngleImage = 31, kTrimsImage = 101,
              kMarksImage = 83;

const char* YesNo(bool on) { return on ? "Si" : "No"; }

}  // namespace

// Reads 2 * count doubles. A circle, stored as one (radius, 0) pair, gets its point line but
// neither area nor length, because those need at least three and two points.
InfoTreeItem CLineSectionContour::AddPointsInfo(const CString& name, const double* points, int count,
                                                IInfoTreeSink& tree, InfoTreeItem parent) {
  CString text;
  text.Format("%s: %d puntos", name.GetString(), count);
  const InfoTreeItem item = tree.InsertItem(text, kPointsImage, parent);
  for (int i = 0; i < count; ++i) {
    text.Format("%d: ( %s, %s )", i + 1, geo::FormatNumber(points[2 * i], 15, 3).GetString(),
                geo::FormatNumber(points[2 * i + 1], 15, 3).GetString());
    tree.InsertItem(text, kPointImage, item);
  }
  if (count > 2) {
    // The sign carries the sense and the magnitude the area: the square (0,0), (1,0), (1,1), (0,1)
    // sums to -2, so the area is -1, shown as an area of 1 running counter-clockwise.
    const double area = SignedArea(points, count);
    text.Format("Área = %s", geo::FormatNumber(std::abs(area), 4, 2).GetString());
    tree.InsertItem(text, kAreaImage, item);
    // An area within kEpsilon of zero, as collinear points give, falls into the clockwise branch.
    if (area < -kEpsilon)
      tree.InsertItem("Sentido contrario a las agujas del reloj", kCounterClockwiseImage, item);
    else
      tree.InsertItem("Sentido a favor de las agujas del reloj", kClockwiseImage, item);
  }
  if (count > 1) {
    double perimeter = 0;
    for (int i = 0; i < count; ++i) {
      // The modulo adds the closing edge from the last point to the first. Two points therefore
      // count their segment twice: (0,0) and (3,0) give 6.
      const int next = (i + 1) % count;
      perimeter += std::hypot(points[2 * next] - points[2 * i], points[2 * next + 1] - points[2 * i + 1]);
    }
    text.Format("Longitud = %s", geo::FormatNumber(perimeter, 4, 2).GetString());
    tree.InsertItem(text, kLengthImage, item);
  }
  return item;
}

// A contour without points adds no item at all. One m_pointCount serves both lists, since setting
// points of another count drops the other end's.
void CLineSectionContour::AddInfo(const CString& name, IInfoTreeSink& tree, InfoTreeItem parent) const {
  if (m_startPoints.empty()) return;
  if (!IsTapered()) {
    AddPointsInfo(name, m_startPoints.data(), m_pointCount, tree, parent);
    return;
  }
  const InfoTreeItem item = tree.InsertItem(name, kPointsImage, parent);
  AddPointsInfo("Inicial", m_startPoints.data(), m_pointCount, tree, item);
  AddPointsInfo("Final", m_endPoints.data(), m_pointCount, tree, item);
}

// The item is returned so that the caller can hang more under it, as CLineRenderInfo::AddInfo does
// with the rotation angle. It is inserted even when the section has no points.
InfoTreeItem CLineSection::AddInfo(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = tree.InsertItem("Sección", kSectionImage, parent);
  m_outer.AddInfo("Contorno exterior", tree, item);
  CString name;
  for (std::size_t i = 0; i < m_holes.size(); ++i) {
    name.Format("Hueco %d", int(i) + 1);
    m_holes[i]->AddInfo(name, tree, item);
  }
  return item;
}

// An element without a section adds nothing and answers 0; otherwise the answer is the top item,
// not the section's.
InfoTreeItem CLineRenderInfo::AddInfo(IInfoTreeSink& tree, InfoTreeItem parent) const {
  if (m_section.IsEmpty()) return 0;
  const InfoTreeItem item = tree.InsertItem("Representación sólida", kSectionImage, parent);
  CString text;
  text.Format("Color: %d", m_color);
  tree.InsertItem(text, kColorImage, item);
  const InfoTreeItem section = m_section.AddInfo(tree, item);
  // The angle is kept in radians and shown in degrees: kPi / 2 becomes 90.
  text.Format("Ángulo de rotación de la sección: %s°", geo::FormatNumber(m_angle * 180 / kPi, 1, 2).GetString());
  tree.InsertItem(text, kAngleImage, section);
  text.Format("Recortes: (%s) |-> <-| (%s)", geo::FormatNumber(m_startTrim, 6, 2).GetString(),
              geo::FormatNumber(m_endTrim, 6, 2).GetString());
  tree.InsertItem(text, kTrimsImage, item);
  // The distance is multiplied by 1000 to show millimetres, so a stored 0.25 appears as 250.
  text.Format("Marcas Inicial: %s; Final: %s; Flexible: %s; Distancia: %smm", YesNo(HasStartMark()),
              YesNo(HasEndMark()), YesNo(IsFlexible()), geo::FormatNumber(m_marksDistance * 1000, 0, 2).GetString());
  tree.InsertItem(text, kMarksImage, item);
  return item;
}
