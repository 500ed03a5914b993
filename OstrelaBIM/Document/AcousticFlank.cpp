/*
 * Turns a sampled edge chain into a flank, attaches the element stretches that border it, cuts it
 * where they begin or end, and flattens it into doubles. The constructor takes the numbers, ends
 * and length from the chain. AddElementsFromPoints then breaks sampled points into runs,
 * classifies each and passes it to AddElement, which keeps the list ordered. SplitIntoParts works
 * on those elements, so it comes after them, and it leaves this flank unchanged. The chain is only
 * pointed to, by the flank and its parts alike, and must outlive them.
 */
#include "OstrelaBIM/Document/AcousticFlank.h"

#include "OstrelaBIM/Document/SpaceProbes.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Model/Entity.h"

namespace {

constexpr double kGapFactor = 1.1;

bool Holds(const CEntity* space, const std::vector<CVector>& probes) {
  return space && bim::SplitPointsInside(*space, probes, nullptr, nullptr, 0) > 0;
}

}  // namespace

int FlankSpaces::ClassifyClosure(const CVector& at, const CVector& across) const {
  const std::vector<CVector> probes{at + across, at - across};
  const bool byEmitter = Holds(emitter, probes);
  // With a receiver the other spaces are not consulted; they matter only when there is none.
  if (receiver) {
    const bool byReceiver = Holds(receiver, probes);
    if (byEmitter) return byReceiver ? 2 : 0;
    return byReceiver ? 1 : -1;
  }
  if (!byEmitter) return -1;
  // The emitter is skipped because it already holds a probe and would turn every 0 into 3.
  for (const CEntity* other : others)
    if (other != emitter && Holds(other, probes)) return 3;
  return 0;
}

CAcousticFlank::CAcousticFlank(int number, const CPointsCloud& chain, double spacing)
    : m_number(number), m_space(chain.GetFirstInteger()), m_first(chain.GetSecondInteger()),
      m_second(chain.GetThirdInteger()), m_chain(&chain) {
  std::vector<CPointsCloudPoint*> points;
  chain.AppendPointsTo(points);
  if (points.empty()) return;
  // Samples enclose one interval fewer than their count: 5 points at 0.5 give 2.0. An empty chain
  // has returned above with length 0, since size() - 1 would wrap round.
  m_length = double(points.size() - 1) * spacing;
  m_start = points.front()->CopyAsPoint();
  m_end = points.back()->CopyAsPoint();
}

void CAcousticFlank::AddElementsFromPoints(const CEntity& element, int panel, const std::vector<CVector>& points,
                                           double spacing, const CVector& side, const CVector& normal,
                                           double distance, const FlankSpaces& spaces) {
  const std::size_t m = points.size();
  if (m <= 1) return;
  std::size_t start = 0;
  for (std::size_t i = 1; i < m; ++i) {
    // A run closes at a gap or at the last point. With spacing 1 and points at 0, 1, 2, 5, 6, 7,
    // 8, the gap at index 3 closes indices 0 to 2, and the end closes 3 to 6.
    const bool gap = points[i].Distance(points[i - 1]) > kGapFactor * spacing;
    if (!gap && i < m - 1) continue;
    const std::size_t last = i == m - 1 ? i : i - 1;
    if (last - start > 1) {
      auto made = std::make_unique<CAcousticFlankEC>();
      made->m_handle = element.GetHandle();
      made->m_panel = panel;
      made->m_length = double(m - 1) * spacing;
      made->m_side = side;
      made->m_normal = normal;
      made->m_start = points[start];
      made->m_end = points[last];
      // Comes after the side, normal and ends are set, because the probes are computed from them.
      made->Classify(distance, spaces);
      AddElement(std::move(made));
    }
    start = i;
  }
}

void CAcousticFlank::AddElement(std::unique_ptr<CAcousticFlankEC> element) {
  auto at = m_elements.begin();
  // Stops at an equal length too, so the newest of several equal elements stands first.
  while (at != m_elements.end() && (*at)->m_length < element->m_length && !IsWithin((*at)->m_length, element->m_length, kEpsilon))
    ++at;
  m_elements.insert(at, std::move(element));
}

std::vector<std::unique_ptr<CAcousticFlank>> CAcousticFlank::SplitIntoParts() const {
  std::vector<std::unique_ptr<CAcousticFlank>> parts;
  if (m_elements.size() < 2) return parts;
  const CVector direction = bim::UnitOrSelf(m_end - m_start);
  // The ends are copied so that the array's pointers stay valid while it is built.
  std::vector<CVector> ends;
  ends.reserve(2 * m_elements.size());
  for (const auto& element : m_elements) ends.push_back(element->m_start), ends.push_back(element->m_end);
  CVectorPtrArray breaks;
  for (CVector& end : ends) InsertPointAlongDirection(&end, breaks, direction);
  // Two breaks bound a single stretch, so there is nothing to cut. Elements over 0-10 and 0-4 give
  // breaks 0, 4, 10: part 1 holds both elements, part 2 only the first.
  if (breaks.GetSize() <= 2) return parts;
  for (int j = 1; j < int(breaks.GetSize()); ++j) {
    const CVector a = *breaks[j - 1], b = *breaks[j];
    auto part = std::make_unique<CAcousticFlank>();
    part->m_number = m_number;
    part->m_space = m_space;
    part->m_first = m_first, part->m_second = m_second;
    part->m_chain = m_chain;
    part->m_start = a, part->m_end = b;
    part->m_length = a.Distance(b);
    part->m_part = j;
    // The middle is tested because an end is shared with the neighbouring part and would also
    // match an element that merely touches there.
    const CVector middle = (a + b) * 0.5;
    for (const auto& element : m_elements) {
      if (!IsPointOnSegment(middle, element->m_start, element->m_end, false)) continue;
      auto copy = std::make_unique<CAcousticFlankEC>(*element);
      copy->m_start = a, copy->m_end = b;
      copy->m_length = part->m_length;
      copy->m_arrowHandle = 0;
      // Appended directly to keep the source order: the copies in a part have equal lengths, and
      // AddElement would reverse them.
      part->m_elements.push_back(std::move(copy));
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

// The write index advances only by what is stored, so several flanks can follow one another in one
// buffer. An element record goes in whole or not at all.
void CAcousticFlank::WriteToBuffer(double* buffer, int capacity, int& write) const {
  if (write + kRecordSize < capacity) {
    const double record[kRecordSize] = {double(m_number), m_length, double(m_space), double(m_first),
                                        double(m_second)};
    for (double value : record) buffer[write++] = value;
  }
  if (write < capacity) buffer[write++] = double(m_elements.size());
  for (const auto& element : m_elements) {
    if (write + kElementRecordSize >= capacity) continue;
    const double record[kElementRecordSize] = {double(element->m_handle), double(element->m_panel),
                                               double(element->m_state), element->m_length,
                                               element->m_side.x, element->m_side.y, element->m_side.z};
    for (double value : record) buffer[write++] = value;
  }
}
