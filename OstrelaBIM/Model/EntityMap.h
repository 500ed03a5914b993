#pragma once
// CEntityMap: the entities of a set by handle. Walks go in filing order, which a load of what a
// store wrote reproduces, so a model stored again after loading gives the same bytes; removing an
// entity moves the last one into its place.
#include <unordered_map>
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
    const auto it = m_index.find(handle);
    return it == m_index.end() ? nullptr : m_items[it->second].second;
  }
  bool Contains(int handle) const { return m_index.contains(handle); }
  // Files the entity under the handle, in place of what was filed there.
  void Set(int handle, CEntity* entity) {
    if (m_items.empty()) m_index.reserve(kInitialBuckets);
    const auto [it, added] = m_index.try_emplace(handle, m_items.size());
    if (added) m_items.emplace_back(handle, entity);
    else m_items[it->second].second = entity;
  }
  bool Erase(int handle) {
    const auto it = m_index.find(handle);
    if (it == m_index.end()) return false;
    const std::size_t slot = it->second;
    m_index.erase(it);
    if (slot + 1 != m_items.size()) {
      m_items[slot] = m_items.back();
      m_index[m_items[slot].first] = slot;
    }
    m_items.pop_back();
    return true;
  }
  // The handle filed after handle; 0 after the last one or for a handle not filed.
  int Next(int handle) const {
    const auto it = m_index.find(handle);
    if (it == m_index.end() || it->second + 1 >= m_items.size()) return 0;
    return m_items[it->second + 1].first;
  }
  void Clear() {
    m_items.clear();
    m_index.clear();
  }

 private:
  // A set's index is made for this many entities on its first filing.
  static constexpr std::size_t kInitialBuckets = 1009;

  std::vector<Item> m_items;
  std::unordered_map<int, std::size_t> m_index;
};
