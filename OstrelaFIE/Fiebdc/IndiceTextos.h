#pragma once
// Codes filed by a text (a long text or a summary), for look-ups by an equal text. An entry holds
// the text's hash and the code, not a copy of the text: a candidate is checked against its record.
#include <cstddef>
#include <unordered_map>

#include "Platform/Core/String.h"

namespace fie {

class IndiceTextos {
 public:
  void Anade(const CString& text, const CString& code) { m_codigos.emplace(Hash(text), code); }
  void Quita(const CString& text, const CString& code);
  void Reserva(std::size_t entries) { m_codigos.reserve(entries); }

  // The smallest code filed under the text for which tiene(code) holds (its record has the text);
  // null when there is none.
  template <typename Tiene>
  const CString* Primero(const CString& text, Tiene tiene) const {
    const CString* first = nullptr;
    auto [begin, end] = m_codigos.equal_range(Hash(text));
    for (auto it = begin; it != end; ++it)
      if ((!first || it->second < *first) && tiene(it->second)) first = &it->second;
    return first;
  }

 private:
  static std::size_t Hash(const CString& text);

  std::unordered_multimap<std::size_t, CString> m_codigos;
};

}  // namespace fie
