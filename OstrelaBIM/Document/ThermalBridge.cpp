/*
 * Sorts the walls and surfaces that meet along one stretch of edge into a kind number, and reports
 * the stretch as a pipe with arrows, a tree branch and a run of doubles. A stretch begins as a
 * single point and grows through Extend, while HasSameElements tells whether another set of
 * elements matches its own. Classify stores the kind that the three outputs read, so it has to run
 * before them. Draw stores the pipe's handle, which AddToTree attaches to its item, so drawing
 * comes before the tree.
 */
#include "OstrelaBIM/Document/ThermalBridge.h"

#include <cmath>

#include "OstrelaBIM/Document/AnalysisDrawing.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/SpaceProbes.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

constexpr double kSameDirection = 0.001;
constexpr double kOpenCorner = 135.0;
constexpr short kArrowColour = 7;

struct KindRow {
  int kind;
  const char* text;
  short colour;
};
// Kind 4 has no row, so it gets the unknown row just as 0 does.
constexpr KindRow kKinds[] = {
    {1, "Fach-Forj", 1},      {2, "Fach-Sup Arriba", 74}, {3, "Fach-Sup Abajo", 154},
    {5, "Esq entrante", 191}, {6, "Esq saliente", 131},   {7, "Part Int-Fach", 40},
};
constexpr KindRow kUnknownKind = {0, "Desconocido", 253};

// Returns a reference into the constant tables, so the texts handed out stay valid for the whole
// run.
const KindRow& RowOf(int kind) {
  for (const KindRow& row : kKinds)
    if (row.kind == kind) return row;
  return kUnknownKind;
}

// A zero vector fails this test but passes the horizontal one below.
bool IsVerticalDirection(const CVector& v) { return IsNearZero(v.x) && IsNearZero(v.y) && !IsNearZero(v.z); }
bool IsHorizontalDirection(const CVector& v) { return IsNearZero(v.z); }
double Degrees(const CVector& a, const CVector& b) { return a.GetAngle(b) * 180.0 / kPi; }

// Every wall stands upright; a surface when its normal lies 60 to 120 degrees off the vertical.
bool IsVerticalEntity(const CEntity& entity) {
  if (entity.IsWall()) return true;
  const auto* surface = dynamic_cast<const CSurface*>(&entity);
  // Entities that are neither wall nor surface give a null cast and so count as not vertical.
  return surface && surface->IsVertical();
}

}  // namespace

int CThermalBridgeEC::Draw(CIGDoc& doc, const CVector& at) const {
  return bim::AddAnalysisArrow(doc, at, m_direction.Negated(), kArrowColour);
}

CThermalBridge::CThermalBridge(int first, int second, const CVector& direction, const CVector& point,
                               Elements elements)
    : m_first(first), m_second(second), m_direction(direction), m_start(point), m_end(point),
      m_elements(std::move(elements)) {}

bool CThermalBridge::HasSameElements(const Elements& elements) const {
  // The loop indexes both lists with one counter, so the sizes must agree first.
  if (elements.size() != m_elements.size()) return false;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const CThermalBridgeEC &a = *m_elements[i], &b = *elements[i];
    if (a.m_handle != b.m_handle || a.m_panel != b.m_panel || !a.m_direction.IsEqual(b.m_direction, kSameDirection))
      return false;
  }
  return true;
}

// Only the last point is kept, so the length is the straight distance from the start: points at 0,
// 1 and 3 m give 3 m and a count of 3.
void CThermalBridge::Extend(const CVector& point) {
  m_end = point;
  ++m_pointCount;
}

// Splits the elements by whether their entity is upright, then picks the kind from the two counts
// and the directions. The element order matters where only the first entries are looked at.
void CThermalBridge::Classify(const IEntityFinder& finder) {
  std::vector<const CThermalBridgeEC*> vertical, other;
  for (const auto& element : m_elements) {
    const CEntity* entity = finder.FindEntity(element->m_handle);
    (entity && IsVerticalEntity(*entity) ? vertical : other).push_back(element.get());
  }
  const std::size_t v = vertical.size(), h = other.size();
  const auto dir = [](const CThermalBridgeEC* e) -> const CVector& { return e->m_direction; };
  // Clears an earlier result, because several branches below can end without setting a kind.
  m_kind = 0;
  if (v > 2 && h == 0) {
    // One perpendicular pair among the first three is enough; further vertical elements are not
    // examined.
    const CVector &a = dir(vertical[0]), &b = dir(vertical[1]), &c = dir(vertical[2]);
    if (IsNearZero(b.Dot(a)) || IsNearZero(c.Dot(a)) || IsNearZero(c.Dot(b))) m_kind = 7;
  } else if (v == 1 && h == 1 && IsVerticalDirection(dir(vertical[0]))) {
    // A wall leaving the edge downwards, z = -1, gives 2; one leaving upwards gives 3.
    m_kind = dir(vertical[0]).z < 0 ? 2 : 3;
  } else if (v == 2 && h == 1 && IsVerticalDirection(dir(vertical[0])) && IsVerticalDirection(dir(vertical[1]))) {
    m_kind = 1;
  } else if (v == 2 && h == 0 && IsHorizontalDirection(dir(vertical[0])) &&
             IsHorizontalDirection(dir(vertical[1])) && Degrees(dir(vertical[0]), dir(vertical[1])) <= kOpenCorner + kEpsilon) {
    // Two walls up to 135 degrees apart form a corner; a flatter meeting, say 170 degrees, keeps
    // kind 0. Kind 6 stands unless both normals can be had and say otherwise.
    m_kind = 6;
    const CEntity* first = finder.FindEntity(vertical[0]->m_handle);
    const CEntity* second = finder.FindEntity(vertical[1]->m_handle);
    CVector n0, n1;
    if (first && second && first->GetNormal(vertical[0]->m_panel, n0) && second->GetNormal(vertical[1]->m_panel, n1)) {
      const CVector normals = bim::UnitOrSelf(bim::UnitOrSelf(n0) + bim::UnitOrSelf(n1));
      const CVector directions = bim::UnitOrSelf(dir(vertical[0]) + dir(vertical[1]));
      // The corner becomes 5 when the summed normals point the way the walls run. For walls along
      // +x and +y, normals (0,1,0) and (1,0,0) sum to the same diagonal and give 5; the opposite
      // normals are 180 degrees off it and leave 6.
      if (IsNearZero(normals.GetAngle(directions))) m_kind = 5;
    }
  } else if (v == 1 && h == 2 && IsVerticalDirection(dir(vertical[0])) &&
             IsHorizontalDirection(dir(other[0])) != IsHorizontalDirection(dir(other[1]))) {
    // One of the two is level and the other is not. Directions (1,0,0) and (0.8,0,0.6) are about
    // 37 degrees apart and give 2; with (-0.8,0,0.6) the angle is about 143 and the kind stays 0.
    if (Degrees(dir(other[0]), dir(other[1])) < 90.0 - kEpsilon) m_kind = 2;
  }
}

const char* CThermalBridge::KindText(int kind) { return RowOf(kind).text; }
short CThermalBridge::KindColour(int kind) { return RowOf(kind).colour; }

void CThermalBridge::Draw(CIGDoc& doc) {
  m_lineHandle = bim::AddAnalysisPipe(doc, m_start, m_end, {0.05, 0.01, KindColour(m_kind), 5});
  const CVector middle = (m_start + m_end) * 0.5;
  for (const auto& element : m_elements) element->Draw(doc, middle);
}

void CThermalBridge::AddToTree(CIGDoc& doc, IInfoTreeSink& tree, InfoTreeItem parent, int number) const {
  CString text;
  text.Format("%02d: %s %sm (%d->%d, %d pts)", number, KindText(m_kind), (const char*)nuConvertFltToIntlStr(GetLength(), 2, 2),
              m_first, m_second, m_pointCount);
  const InfoTreeItem item = tree.InsertItem(text, 94, parent);
  tree.SetItemData(item, m_lineHandle);
  for (const auto& element : m_elements) {
    const CEntity* entity = doc.m_layers.FindEntity(element->m_handle);
    // An element whose entity is gone gets no branch, though it still counts in the buffer record.
    if (!entity) continue;
    const InfoTreeItem branch = entity->GetInfoText(tree, item);
    CString label;
    label.Format("%s (%d) (%s;%s;%s)", (const char*)doc.GetHostName(element->m_handle), element->m_handle,
                 (const char*)nuConvertFltToIntlStr(element->m_direction.x, 1, 2),
                 (const char*)nuConvertFltToIntlStr(element->m_direction.y, 1, 2),
                 (const char*)nuConvertFltToIntlStr(element->m_direction.z, 1, 2));
    // Replaces the branch's own text with the host name, handle and direction.
    tree.SetItemText(branch, label);
  }
}

void CThermalBridge::WriteToBuffer(int index, double* buffer, int capacity, int& write) const {
  if (write + kRecordSize >= capacity) return;
  // The last value is the full element count, even when the buffer ends before all their records
  // are written.
  const double values[kRecordSize] = {double(index), double(m_kind), GetLength(), double(m_first), double(m_second),
                                      m_direction.x, m_direction.y, m_direction.z, m_start.x, m_start.y, m_start.z,
                                      m_end.x, m_end.y, m_end.z, double(m_elements.size())};
  for (double value : values) buffer[write++] = value;
  for (std::size_t i = 0; i < m_elements.size(); ++i) {
    if (write + kElementRecordSize >= capacity) break;
    const CThermalBridgeEC& e = *m_elements[i];
    const double record[kElementRecordSize] = {double(i), double(e.m_handle), double(e.m_panel),
                                               e.m_direction.x, e.m_direction.y, e.m_direction.z};
    for (double value : record) buffer[write++] = value;
  }
}
