#pragma once
// CEntityMap: the entities of a set by handle. Walks go in filing order, which a load of what a
// store wrote reproduces, so a model stored again after loading gives the same bytes; removing an
// entity moves the last one into its place. The index is an open-addressed table of positions
// (linear probing, at most half full), so filing allocates nothing per entity and a look-up that
// misses, as most of a search over many layers do, touches one or two slots. Entities filed as
// listed (a few kinds its set asks for often) are also kept apart, so a walk over them alone skips
// the rest.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

class CEntity;

class CEntityMap {
 public:
  using Item = std::pair<int, CEntity*>;

  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }
  bool empty() const { return m_items.empty(); }
  std::size_t size() const { return m_items.size(); }
  const Item& front() const { return m_items.front(); }

  CEntity* Find(int handle) const {
    const std::size_t slot = SlotOf(handle);
    return slot == kNone ? nullptr : m_items[m_slots[slot] - 1].second;
  }
  bool Contains(int handle) const { return SlotOf(handle) != kNone; }
  // Files the entity under the handle, in place of what was filed there.
  void Set(int handle, CEntity* entity, bool listed = false) {
    if (const std::size_t slot = SlotOf(handle); slot != kNone) {
      m_items[m_slots[slot] - 1].second = entity;
      Unlist(handle);
      if (listed) m_listed.push_back(handle), m_listedInOrder = false;
      return;
    }
    TryAdd(handle, entity, listed);
  }
  // Files the entity under a handle not filed yet; false (nothing filed) when it is. One probe
  // answers both: the run from the handle's home ends at its entry or at the free slot it takes.
  bool TryAdd(int handle, CEntity* entity, bool listed = false) {
    if (2 * (m_items.size() + 1) > m_slots.size()) Rehash(std::max(2 * kInitialEntities, 4 * (m_items.size() + 1)));
    std::size_t slot = Home(handle);
    for (; m_slots[slot]; slot = (slot + 1) & m_mask)
      if (m_items[m_slots[slot] - 1].first == handle) return false;
    m_items.emplace_back(handle, entity);
    m_slots[slot] = std::uint32_t(m_items.size());
    // Filed last, so it walks last of the listed too.
    if (listed) m_listed.push_back(handle);
    return true;
  }
  bool Erase(int handle) {
    std::size_t hole = SlotOf(handle);
    if (hole == kNone) return false;
    Unlist(handle);
    const std::uint32_t position = m_slots[hole] - 1;
    // Backward-shift deletion: later entries of the probe run move into the hole when their home
    // slot does not lie after it.
    for (std::size_t next = (hole + 1) & m_mask; m_slots[next]; next = (next + 1) & m_mask) {
      const std::size_t home = Home(m_items[m_slots[next] - 1].first);
      const bool movable = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
      if (!movable) continue;
      m_slots[hole] = m_slots[next];
      hole = next;
    }
    m_slots[hole] = 0;
    if (position + 1 != m_items.size()) {
      m_items[position] = m_items.back();
      m_slots[SlotOf(m_items[position].first)] = position + 1;
      // The last one moved ahead: it may be listed.
      if (!m_listed.empty()) m_listedInOrder = false;
    }
    m_items.pop_back();
    return true;
  }
  // Calls visit(entity) for every listed entity in walking order, stopping when it answers false.
  template <typename Visit>
  void VisitListed(Visit&& visit) const {
    if (!m_listedInOrder) {
      std::sort(m_listed.begin(), m_listed.end(), [&](int a, int b) { return PositionOf(a) < PositionOf(b); });
      m_listedInOrder = true;
    }
    for (int handle : m_listed)
      if (!visit(m_items[PositionOf(handle)].second)) return;
  }
  // The handle filed after handle; 0 after the last one or for a handle not filed.
  int Next(int handle) const {
    const std::size_t slot = SlotOf(handle);
    if (slot == kNone || m_slots[slot] >= m_items.size()) return 0;
    return m_items[m_slots[slot]].first;
  }
  // The entities of the handles in that order, then the others in the order they had.
  void Arrange(const std::vector<int>& order) {
    // Nothing to arrange; a set that never filed an entity has no index to rebuild either.
    if (m_items.empty()) return;
    std::vector<Item> arranged;
    arranged.reserve(m_items.size());
    std::vector<bool> taken(m_items.size(), false);
    for (int handle : order) {
      const std::size_t slot = SlotOf(handle);
      if (slot == kNone || taken[m_slots[slot] - 1]) continue;
      taken[m_slots[slot] - 1] = true;
      arranged.push_back(m_items[m_slots[slot] - 1]);
    }
    for (std::size_t position = 0; position < m_items.size(); ++position)
      if (!taken[position]) arranged.push_back(m_items[position]);
    m_items = std::move(arranged);
    Rehash(m_slots.size());
    m_listedInOrder = false;
  }
  // Room for count entities, so that a load files them without growing.
  void Reserve(std::size_t count) {
    m_items.reserve(count);
    if (2 * count > m_slots.size()) Rehash(2 * count);
  }
  void Clear() {
    m_items.clear();
    m_slots.assign(m_slots.size(), 0);
    m_listed.clear();
    m_listedInOrder = true;
  }

 private:
  static constexpr std::size_t kNone = ~std::size_t(0);
  // A set's index is made for this many entities on its first filing.
  static constexpr std::size_t kInitialEntities = 1009;

  std::size_t Home(int handle) const { return (std::uint32_t(handle) * 2654435769u) >> m_shift; }
  std::size_t SlotOf(int handle) const {
    if (m_slots.empty()) return kNone;
    for (std::size_t slot = Home(handle);; slot = (slot + 1) & m_mask) {
      const std::uint32_t entry = m_slots[slot];
      if (!entry) return kNone;
      if (m_items[entry - 1].first == handle) return slot;
    }
  }
  std::size_t PositionOf(int handle) const { return m_slots[SlotOf(handle)] - 1; }
  void Unlist(int handle) {
    if (m_listed.empty()) return;
    if (const auto found = std::find(m_listed.begin(), m_listed.end(), handle); found != m_listed.end())
      m_listed.erase(found);
  }
  void Place(std::size_t position) {
    std::size_t slot = Home(m_items[position].first);
    while (m_slots[slot]) slot = (slot + 1) & m_mask;
    m_slots[slot] = std::uint32_t(position + 1);
  }
  void Rehash(std::size_t minimum) {
    std::size_t capacity = 1;
    int bits = 0;
    while (capacity < minimum) capacity <<= 1, ++bits;
    m_slots.assign(capacity, 0);
    m_mask = capacity - 1;
    m_shift = 32 - bits;
    for (std::size_t position = 0; position < m_items.size(); ++position) Place(position);
  }

  std::vector<Item> m_items;
  std::vector<std::uint32_t> m_slots;  // 0 empty, else an item's position + 1
  std::size_t m_mask = 0;
  int m_shift = 32;
  // The listed handles; sorted into walking order when a walk over them finds them out of it.
  mutable std::vector<int> m_listed;
  mutable bool m_listedInOrder = true;
};
