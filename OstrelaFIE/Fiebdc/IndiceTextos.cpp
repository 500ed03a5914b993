/*
 * Takes one entry out of the index: the hash narrows the search to a range of codes, and only the
 * first equal one is erased.
 */
#include "OstrelaFIE/Fiebdc/IndiceTextos.h"

#include <functional>
#include <string>

namespace fie {

void IndiceTextos::Quita(const CString& text, const CString& code) {
  auto [begin, end] = m_codigos.equal_range(Hash(text));
  for (auto it = begin; it != end; ++it) {
    if (it->second == code) {
      m_codigos.erase(it);
      return;
    }
  }
}

std::size_t IndiceTextos::Hash(const CString& text) { return std::hash<std::string>{}(text.str()); }

}  // namespace fie
