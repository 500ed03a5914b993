#pragma once
// The framework's doubly linked lists, walked by POSITION, with their archive layout:
// a count, then the elements.

#include "Platform/Core/ArchiveElements.h"

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CList : public CObject {
  struct Node {
    Node* next;
    Node* prev;
    TYPE data;
  };
  static Node* N(POSITION p) { return reinterpret_cast<Node*>(p); }
  static POSITION P(Node* n) { return reinterpret_cast<POSITION>(n); }

 public:
  CList() = default;
  CList(const CList&) = delete;
  CList& operator=(const CList&) = delete;
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }

  TYPE& GetHead() { return m_head->data; }
  const TYPE& GetHead() const { return m_head->data; }
  TYPE& GetTail() { return m_tail->data; }
  const TYPE& GetTail() const { return m_tail->data; }

  POSITION AddHead(ARG_TYPE value) { return InsertBefore(GetHeadPosition(), value); }
  POSITION AddTail(ARG_TYPE value) { return InsertAfter(GetTailPosition(), value); }
  void AddTail(const CList* other) {
    for (Node* n = other->m_head; n; n = n->next) AddTail(n->data);
  }
  TYPE RemoveHead() {
    TYPE value = m_head->data;
    RemoveAt(P(m_head));
    return value;
  }
  TYPE RemoveTail() {
    TYPE value = m_tail->data;
    RemoveAt(P(m_tail));
    return value;
  }
  void RemoveAll() {
    while (m_head) {
      Node* next = m_head->next;
      delete m_head;
      m_head = next;
    }
    m_tail = nullptr;
    m_count = 0;
  }

  POSITION GetHeadPosition() const { return P(m_head); }
  POSITION GetTailPosition() const { return P(m_tail); }
  TYPE& GetNext(POSITION& pos) {
    Node* n = N(pos);
    pos = P(n->next);
    return n->data;
  }
  const TYPE& GetNext(POSITION& pos) const {
    Node* n = N(pos);
    pos = P(n->next);
    return n->data;
  }
  TYPE& GetPrev(POSITION& pos) {
    Node* n = N(pos);
    pos = P(n->prev);
    return n->data;
  }
  TYPE& GetAt(POSITION pos) { return N(pos)->data; }
  const TYPE& GetAt(POSITION pos) const { return N(pos)->data; }
  void SetAt(POSITION pos, ARG_TYPE value) { N(pos)->data = value; }

  POSITION InsertBefore(POSITION pos, ARG_TYPE value) {
    Node* at = N(pos);
    Node* n = new Node{at, at ? at->prev : nullptr, TYPE(value)};
    if (!at) {  // empty list
      n->prev = nullptr;
      m_head = m_tail = n;
    } else {
      (at->prev ? at->prev->next : m_head) = n;
      at->prev = n;
    }
    ++m_count;
    return P(n);
  }
  POSITION InsertAfter(POSITION pos, ARG_TYPE value) {
    Node* at = N(pos);
    Node* n = new Node{at ? at->next : nullptr, at, TYPE(value)};
    if (!at) {
      m_head = m_tail = n;
    } else {
      (at->next ? at->next->prev : m_tail) = n;
      at->next = n;
    }
    ++m_count;
    return P(n);
  }
  void RemoveAt(POSITION pos) {
    Node* n = N(pos);
    (n->prev ? n->prev->next : m_head) = n->next;
    (n->next ? n->next->prev : m_tail) = n->prev;
    delete n;
    --m_count;
  }

  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    for (Node* n = startAfter ? N(startAfter)->next : m_head; n; n = n->next)
      if (n->data == value) return P(n);
    return nullptr;
  }
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= m_count) return nullptr;
    Node* n = m_head;
    while (index--) n = n->next;
    return P(n);
  }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(ULONGLONG(m_count));
      for (Node* n = m_head; n; n = n->next) kv::archive::StoreElement(ar, n->data);
      return;
    }
    ULONGLONG count = ar.ReadCount();
    ar.CheckCount(count, kv::archive::MinElementSize<TYPE>());
    for (ULONGLONG i = 0; i < count; ++i) {
      TYPE value{};
      kv::archive::LoadElement(ar, value);
      AddTail(value);
    }
  }

 private:

  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  INT_PTR m_count = 0;
};

using CObList = CList<CObject*, CObject*>;
using CStringList = CList<CString, const char*>;

// Lists of plain addresses are never stored.
class CPtrList : public CList<void*, void*> {
 public:
  void Serialize(CArchive&) override { AfxThrowNotSupportedException(); }
};
