#include "OstrelaBIM/Linear/RenumNudos.h"

#include <algorithm>
#include <deque>
#include <cstdlib>
#include <new>

namespace {

constexpr double kLevelTolerance = 1e-8;

double Coordinate(const RenumNode& node, int axis) { return axis == 0 ? node.x : axis == 1 ? node.y : node.z; }

// Levels of Z are ordered by x then y, of X by y then z, of Y by z then x.
struct AxisKeys {
  int level, primary, secondary;
};
constexpr AxisKeys kAxes[] = {{2, 0, 1}, {0, 1, 2}, {1, 2, 0}};

// Whether a comes after b: its primary key beyond b's, or equal and its secondary key beyond.
bool ComesAfter(const RenumNode& a, const RenumNode& b, const AxisKeys& keys) {
  const double p = Coordinate(a, keys.primary) - Coordinate(b, keys.primary);
  if (p > kLevelTolerance) return true;
  if (p < -kLevelTolerance) return false;
  return Coordinate(a, keys.secondary) - Coordinate(b, keys.secondary) > kLevelTolerance;
}

}  // namespace

bool CRenumNudos::SetNodes(unsigned count, RenumNode* nodes) {
  m_numbers.clear();
  m_linkStart.clear();
  m_linkIndex.clear();
  m_nodeCount = 0;
  m_nodes = nullptr;
  m_componentCount = 0;
  if (count == 0) return true;
  try {
    m_numbers.resize(count);
  } catch (const std::bad_alloc&) {
    return false;
  }
  m_nodeCount = count;
  m_nodes = nodes;
  // Handles are unique, so this is the order of the exchange sort by handle.
  std::sort(nodes, nodes + count, [](const RenumNode& a, const RenumNode& b) { return a.handle < b.handle; });
  for (unsigned i = 0; i < count; ++i) m_numbers[i] = {nodes[i].handle, 0};
  return true;
}

int CRenumNudos::IndexOf(int handle) const {
  const RenumNode* begin = m_nodes;
  const RenumNode* end = begin + m_nodeCount;
  const RenumNode* found =
      std::lower_bound(begin, end, handle, [](const RenumNode& node, int h) { return node.handle < h; });
  return found != end && found->handle == handle ? int(found - m_nodes) : -1;
}

void CRenumNudos::SortAndIndexLinks() {
  m_linkStart.assign(m_nodeCount + 1, 0);
  m_linkIndex.clear();
  std::vector<std::pair<int, int>> links;  // handle, record (-1: not among the records)
  for (unsigned n = 0; n < m_nodeCount; ++n) {
    RenumNode& node = m_nodes[n];
    links.clear();
    for (int k = 0; k < node.linkCount; ++k) links.emplace_back(node.links[k], IndexOf(node.links[k]));
    // The exchange sort of every link against every other: fewer links of the linked node first,
    // on equal counts the one that lies beyond in x, else y, else z goes after.
    const std::size_t count = links.size();
    for (std::size_t i = 0; i < count; ++i)
      for (std::size_t j = 0; j < count; ++j) {
        if (links[i].second < 0 || links[j].second < 0) continue;
        const RenumNode &a = m_nodes[links[i].second], &b = m_nodes[links[j].second];
        const bool exchange =
            a.linkCount < b.linkCount || (a.linkCount == b.linkCount && (a.x > b.x || a.y > b.y || a.z > b.z));
        if (exchange) std::swap(links[i], links[j]);
      }
    for (std::size_t k = 0; k < count; ++k) {
      node.links[k] = links[k].first;
      if (links[k].second >= 0) m_linkIndex.push_back(links[k].second);
    }
    m_linkStart[n + 1] = int(m_linkIndex.size());
  }
}

unsigned CRenumNudos::Bandwidth(const std::vector<Number>& numbers) const {
  unsigned widest = 0;
  for (unsigned n = 0; n < m_nodeCount && n + 1 < m_linkStart.size(); ++n)
    for (int k = m_linkStart[n]; k < m_linkStart[n + 1]; ++k)
      widest = std::max(widest, unsigned(std::abs(numbers[n].number - numbers[m_linkIndex[k]].number)));
  return widest;
}

unsigned CRenumNudos::NumberBreadthFirst(int start, std::vector<Number>& numbers) {
  const int count = int(m_nodeCount);
  std::vector<int> byNumber(count + 1, -1);
  for (Number& entry : numbers) entry.number = 0;
  m_componentCount = 1;
  numbers[start].number = 1;
  byNumber[1] = start;
  int next = 2;
  int firstUnnumbered = 0;
  unsigned measure = 0;
  for (int c = 1; c <= count; ++c) {
    int node = byNumber[c];
    if (node < 0) {
      while (numbers[firstUnnumbered].number != 0) ++firstUnnumbered;
      node = firstUnnumbered;
      numbers[node].number = c;
      byNumber[c] = node;
      ++m_componentCount;
      next = c + 1;
    }
    for (int k = m_linkStart[node]; k < m_linkStart[node + 1]; ++k) {
      const int linked = m_linkIndex[k];
      if (numbers[linked].number != 0) continue;
      numbers[linked].number = next;
      byNumber[next] = linked;
      measure = std::max(measure, unsigned(std::abs(c - next)));
      ++next;
    }
  }
  return measure;
}

void CRenumNudos::NumberByAxis(int axis, std::vector<Number>& numbers) const {
  const AxisKeys& keys = kAxes[axis];
  const int count = int(m_nodeCount);
  std::vector<int> byValue(count);
  for (int i = 0; i < count; ++i) byValue[i] = i;
  auto value = [&](int i) { return Coordinate(m_nodes[i], keys.level); };
  std::stable_sort(byValue.begin(), byValue.end(), [&](int a, int b) { return value(a) < value(b); });
  // A record stands for a level when no later record lies within the tolerance of it: the
  // largest record index among the values within the tolerance, over a window that slides with
  // the values.
  std::vector<double> levels;
  std::deque<int> window;  // positions in byValue, their record indices decreasing
  int added = 0, removed = 0;
  for (int s = 0; s < count; ++s) {
    const double at = value(byValue[s]);
    for (; added < count && value(byValue[added]) <= at + kLevelTolerance; ++added) {
      while (!window.empty() && byValue[window.back()] <= byValue[added]) window.pop_back();
      window.push_back(added);
    }
    for (; value(byValue[removed]) < at - kLevelTolerance; ++removed)
      if (!window.empty() && window.front() == removed) window.pop_front();
    if (byValue[window.front()] == byValue[s]) levels.push_back(at);
  }
  for (Number& entry : numbers) entry.number = 0;
  int next = 1;
  std::vector<int> level;
  for (const double at : levels) {
    const auto from = std::lower_bound(byValue.begin(), byValue.end(), at - kLevelTolerance,
                                       [&](int i, double v) { return value(i) < v; });
    level.clear();
    for (auto it = from; it != byValue.end() && value(*it) <= at + kLevelTolerance; ++it)
      if (numbers[*it].number == 0) level.push_back(*it);  // a node of two chained levels: the first takes it
    std::sort(level.begin(), level.end());
    std::stable_sort(level.begin(), level.end(),
                     [&](int a, int b) { return ComesAfter(m_nodes[b], m_nodes[a], keys); });
    for (const int i : level) numbers[i].number = next++;
  }
}

unsigned CRenumNudos::NumberByCoordinates(std::vector<Number>& best) const {
  unsigned bestWidth = 0;
  std::vector<Number> numbers = m_numbers;
  for (int axis = 0; axis < 3; ++axis) {
    NumberByAxis(axis, numbers);
    const unsigned width = Bandwidth(numbers);
    if (axis == 0 || width < bestWidth) {
      bestWidth = width;
      best = numbers;
    }
  }
  return bestWidth;
}

unsigned CRenumNudos::Run() {
  if (m_nodeCount == 0) return 0;
  for (unsigned i = 0; i < m_nodeCount; ++i) m_numbers[i].number = int(i) + 1;
  SortAndIndexLinks();
  unsigned best = Bandwidth(m_numbers);
  std::vector<Number> work = m_numbers;
  const int start = m_startIndex >= 0 && unsigned(m_startIndex) < m_nodeCount ? m_startIndex : 0;
  if (const unsigned measure = NumberBreadthFirst(start, work); measure < best) {
    m_numbers = work;
    best = measure;
  }
  if (m_progress && !m_progress(100)) return 0;
  if (m_componentCount == 1) {
    if (const unsigned width = NumberByCoordinates(work); width < best) {
      m_numbers = work;
      best = width;
    }
  }
  return best;
}
