#pragma once
// The numbered values a host hands to the template engine. A value is a queue of items: each Set
// call appends one, and each substitution takes the head and moves it to the tail, so the items
// of a value come out one after the other, in a cycle.
#include <deque>

#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CItemValue : public CObject {
 public:
  CItemValue(CString text, bool markup) : m_strText(std::move(text)), m_bMarkup(markup) {}

  CString m_strText;
  // Markup (file contents) is written into HTML documents as it is; other texts are escaped.
  bool m_bMarkup;
};

class CValue : public CObject {
 public:
  void Append(CItemValue item) { m_items.push_back(std::move(item)); }
  bool IsEmpty() const { return m_items.empty(); }
  const CItemValue& Head() const { return m_items.front(); }
  void RotateHeadToTail() {
    m_items.push_back(std::move(m_items.front()));
    m_items.pop_front();
  }
  std::size_t Count() const { return m_items.size(); }
  const CItemValue& At(std::size_t index) const { return m_items[index]; }

 private:
  std::deque<CItemValue> m_items;
};
