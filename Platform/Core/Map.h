#pragma once
// The framework's hash maps: a fixed number of buckets chosen by InitHashTable (17 by default),
// each a chain with the newest entry first. Walking and storing follow that order, which is the
// order stored files were written in. Archive layout: a count, then key and value pairs.
#include <type_traits>
#include <vector>

#include "Platform/Core/ArchiveElements.h"

namespace kv {

// The minimal-standard generator step, 16807 * k mod (2^31 - 1) by Schrage's method, which the
// framework's maps use for integer and pointer keys.
inline UINT ParkMillerHash(LONG key) {
  const long long quotient = key / 127773;
  const long long remainder = key % 127773;
  long long step = 16807 * remainder - 2836 * quotient;
  if (step < 0) step += 2147483647;
  return UINT(step);
}

template <typename KEY>
UINT HashKey(const KEY& key) {
  if constexpr (std::is_same_v<KEY, CString>) {
    UINT hash = 0;
    for (const char* p = key.GetString(); *p; ++p) hash = (hash << 5) + hash + static_cast<unsigned char>(*p);
    return hash;
  } else if constexpr (std::is_pointer_v<KEY>) {
    // The key as the framework's 32-bit long: the low half of the address.
    return ParkMillerHash(LONG(reinterpret_cast<UINT_PTR>(key)));
  } else {
    return ParkMillerHash(LONG(key));
  }
}

}  // namespace kv

template <typename KEY, typename ARG_KEY, typename VALUE, typename ARG_VALUE>
class CMap : public CObject {
  struct Assoc {
    Assoc* next;
    UINT hash;
    KEY key;
    VALUE value;
  };

 public:
  CMap() = default;
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;
  ~CMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }
  UINT GetHashTableSize() const { return m_tableSize; }

  // Sets the number of buckets; only while the map is empty, as the framework allows.
  void InitHashTable(UINT size) {
    if (m_count != 0 || size == 0) return;
    m_buckets.assign(size, nullptr);
    m_tableSize = size;
  }

  bool Lookup(ARG_KEY key, VALUE& value) const {
    const Assoc* a = Find(KEY(key));
    if (!a) return false;
    value = a->value;
    return true;
  }
  const VALUE* PLookup(ARG_KEY key) const {
    const Assoc* a = Find(KEY(key));
    return a ? &a->value : nullptr;
  }
  VALUE& operator[](ARG_KEY keyArg) {
    KEY key(keyArg);
    if (Assoc* a = Find(key)) return a->value;
    if (m_buckets.empty()) m_buckets.assign(m_tableSize, nullptr);
    UINT hash = kv::HashKey(key);
    Assoc*& head = m_buckets[hash % m_tableSize];
    head = new Assoc{head, hash, key, VALUE()};
    ++m_count;
    return head->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
  bool RemoveKey(ARG_KEY keyArg) {
    if (m_buckets.empty()) return false;
    KEY key(keyArg);
    const UINT hash = kv::HashKey(key);
    for (Assoc** link = &m_buckets[hash % m_tableSize]; *link; link = &(*link)->next) {
      if ((*link)->hash == hash && (*link)->key == key) {
        Assoc* gone = *link;
        *link = gone->next;
        delete gone;
        --m_count;
        return true;
      }
    }
    return false;
  }
  void RemoveAll() {
    for (Assoc*& head : m_buckets) {
      while (head) {
        Assoc* next = head->next;
        delete head;
        head = next;
      }
    }
    m_buckets.clear();
    m_count = 0;
  }

  POSITION GetStartPosition() const { return m_count == 0 ? nullptr : reinterpret_cast<POSITION>(const_cast<Assoc*>(FirstFrom(0))); }
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
    const Assoc* a = reinterpret_cast<const Assoc*>(pos);
    key = a->key;
    value = a->value;
    const Assoc* next = a->next ? a->next : FirstFrom(a->hash % m_tableSize + 1);
    pos = reinterpret_cast<POSITION>(const_cast<Assoc*>(next));
  }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(ULONGLONG(m_count));
      for (POSITION pos = GetStartPosition(); pos;) {
        KEY key;
        VALUE value;
        GetNextAssoc(pos, key, value);
        kv::archive::StoreElement(ar, key);
        kv::archive::StoreElement(ar, value);
      }
      return;
    }
    ULONGLONG count = ar.ReadCount();
    ar.CheckCount(count, 2);
    for (ULONGLONG i = 0; i < count; ++i) {
      KEY key{};
      VALUE value{};
      kv::archive::LoadElement(ar, key);
      kv::archive::LoadElement(ar, value);
      (*this)[key] = value;
    }
  }

 private:
  Assoc* Find(const KEY& key) const {
    if (m_buckets.empty()) return nullptr;
    const UINT hash = kv::HashKey(key);
    for (Assoc* a = m_buckets[hash % m_tableSize]; a; a = a->next)
      if (a->hash == hash && a->key == key) return a;
    return nullptr;
  }
  const Assoc* FirstFrom(UINT bucket) const {
    for (UINT b = bucket; b < m_buckets.size(); ++b)
      if (m_buckets[b]) return m_buckets[b];
    return nullptr;
  }

  std::vector<Assoc*> m_buckets;
  UINT m_tableSize = 17;
  INT_PTR m_count = 0;
};

using CMapStringToPtr = CMap<CString, const char*, void*, void*>;
using CMapStringToOb = CMap<CString, const char*, CObject*, CObject*>;
using CMapStringToString = CMap<CString, const char*, CString, const char*>;
using CMapWordToPtr = CMap<WORD, WORD, void*, void*>;
using CMapWordToOb = CMap<WORD, WORD, CObject*, CObject*>;
using CMapPtrToPtr = CMap<void*, void*, void*, void*>;
using CMapPtrToWord = CMap<void*, void*, WORD, WORD>;
