/*
 * Keeps elements in one contiguous vector, offers signed-index access to it, and moves whole
 * arrays to and from an archive. Element access by index is bounds-checked and throws, while the
 * inserting and removing calls work on raw iterators and rely on the caller's range. A load goes
 * from the count through a plausibility check into a separate vector, which replaces the contents
 * only once it is complete. Arrays of pointers don't delete what they point to.
 */
#pragma once
// The framework's arrays over std::vector, with their archive layouts: a count, then the elements
// (bitwise for plain values, length-prefixed for strings, tagged for objects).
#include <vector>

#include "Platform/Core/ArchiveElements.h"

// ARG_TYPE is how callers pass a value in: CStringArray takes a const char* and makes the CString
// on storing.
template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  INT_PTR GetSize() const { return INT_PTR(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  // -1 when empty, so a loop up to and including it runs zero times.
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_data.empty(); }
  void SetSize(INT_PTR newSize, INT_PTR /*growBy*/ = -1) { m_data.resize(std::size_t(newSize < 0 ? 0 : newSize)); }
  // Keeps the capacity for refilling; FreeExtra asks for it to be given back.
  void RemoveAll() { m_data.clear(); }
  void FreeExtra() { m_data.shrink_to_fit(); }

  // A negative index turns into a huge unsigned one, so at() throws for it as well.
  const TYPE& GetAt(INT_PTR i) const { return m_data.at(std::size_t(i)); }
  TYPE& GetAt(INT_PTR i) { return m_data.at(std::size_t(i)); }
  void SetAt(INT_PTR i, ARG_TYPE value) { m_data.at(std::size_t(i)) = value; }
  TYPE& ElementAt(INT_PTR i) { return m_data.at(std::size_t(i)); }
  const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
  TYPE& operator[](INT_PTR i) { return GetAt(i); }
  TYPE* GetData() { return m_data.data(); }
  const TYPE* GetData() const { return m_data.data(); }

  void SetAtGrow(INT_PTR i, ARG_TYPE value) {
    // Slots between the old end and i are value-initialised: zero, null or an empty string.
    if (i >= GetSize()) SetSize(i + 1);
    m_data[std::size_t(i)] = value;
  }
  INT_PTR Add(ARG_TYPE value) {
    m_data.push_back(value);
    return GetUpperBound();
  }
  INT_PTR Append(const CArray& other) {
    INT_PTR first = GetSize();
    m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
    return first;
  }
  void Copy(const CArray& other) { m_data = other.m_data; }
  void InsertAt(INT_PTR i, ARG_TYPE value, INT_PTR count = 1) {
    // With 2 elements, InsertAt(5, v, 2) first grows to 5, then puts v at 5 and 6, leaving 7.
    if (i > GetSize()) SetSize(i);
    m_data.insert(m_data.begin() + i, std::size_t(count), value);
  }
  // The caller keeps i + count within GetSize().
  void RemoveAt(INT_PTR i, INT_PTR count = 1) { m_data.erase(m_data.begin() + i, m_data.begin() + i + count); }

  auto begin() { return m_data.begin(); }
  auto end() { return m_data.end(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(m_data.size());
      for (const TYPE& element : m_data) kv::archive::StoreElement(ar, element);
      return;
    }
    LoadElements(ar, ar.ReadCount());
  }
  // The load of a record whose count the caller read already.
  void LoadElements(CArchive& ar, ULONGLONG count) {
    // Must precede the allocation: a damaged count claiming 1000 DWORDs with under 4000 bytes left
    // throws here instead of reserving memory.
    ar.CheckCount(count, kv::archive::MinElementSize<TYPE>());
    std::vector<TYPE> loaded(static_cast<std::size_t>(count));
    for (TYPE& element : loaded) kv::archive::LoadElement(ar, element);
    // Reached only when every element was read, so a throw midway leaves the old contents in
    // place.
    m_data = std::move(loaded);
  }

 private:

  std::vector<TYPE> m_data;
};

using CByteArray = CArray<BYTE, BYTE>;
using CWordArray = CArray<WORD, WORD>;
using CDWordArray = CArray<DWORD, DWORD>;
using CUIntArray = CArray<UINT, UINT>;
using CStringArray = CArray<CString, const char*>;
using CObArray = CArray<CObject*, CObject*>;

// Pointer arrays hold addresses, which are never stored.
class CPtrArray : public CObject {
 public:
  INT_PTR GetSize() const { return INT_PTR(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_data.empty(); }
  void SetSize(INT_PTR newSize, INT_PTR = -1) { m_data.resize(std::size_t(newSize < 0 ? 0 : newSize)); }
  void RemoveAll() { m_data.clear(); }
  void* GetAt(INT_PTR i) const { return m_data.at(std::size_t(i)); }
  void SetAt(INT_PTR i, void* p) { m_data.at(std::size_t(i)) = p; }
  void*& ElementAt(INT_PTR i) { return m_data.at(std::size_t(i)); }
  void* operator[](INT_PTR i) const { return GetAt(i); }
  void*& operator[](INT_PTR i) { return ElementAt(i); }
  INT_PTR Add(void* p) {
    m_data.push_back(p);
    return GetUpperBound();
  }
  // Unlike CArray's, this doesn't grow to reach i, which may be at most GetSize().
  void InsertAt(INT_PTR i, void* p, INT_PTR count = 1) { m_data.insert(m_data.begin() + i, std::size_t(count), p); }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) { m_data.erase(m_data.begin() + i, m_data.begin() + i + count); }
  void** GetData() { return m_data.data(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }

 private:
  std::vector<void*> m_data;
};
