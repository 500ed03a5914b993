#include "OstrelaFIE/Fiebdc/Campo.h"

#include <cstring>
#include <ostream>

#include "OstrelaFIE/Fiebdc/Reserva.h"
#include "Platform/Core/Archive.h"

namespace fie {

// Outside: the pointer in the first 8 bytes, the length in the next 4.
const char* Campo::Puntero() const noexcept {
  const char* pointer;
  std::memcpy(&pointer, m_bytes, sizeof pointer);
  return pointer;
}

std::size_t Campo::Largo() const noexcept {
  std::uint32_t length;
  std::memcpy(&length, m_bytes + sizeof(char*), sizeof length);
  return length;
}

void Campo::Pon(std::string_view text) {
  if (text.size() <= std::size_t(kEnLinea)) {
    std::memmove(m_bytes, text.data(), text.size());  // the text may be this field's own
    m_bytes[text.size()] = 0;  // for 15 bytes, this is the length byte's 0
    m_bytes[kEnLinea] = char(kEnLinea - int(text.size()));
    return;
  }
  if (text.size() >= UINT32_MAX) throw std::bad_alloc();
  auto* pointer = static_cast<char*>(TomaMemoria(text.size() + 1));
  std::memcpy(pointer, text.data(), text.size());
  pointer[text.size()] = 0;
  auto length = std::uint32_t(text.size());
  std::memcpy(m_bytes, &pointer, sizeof pointer);
  std::memcpy(m_bytes + sizeof(char*), &length, sizeof length);
  m_bytes[kEnLinea] = kFuera;
}

void Campo::Libera() noexcept {
  if (!EnLinea()) DevuelveMemoria(const_cast<char*>(Puntero()), Largo() + 1);
}

Campo& Campo::operator=(std::string_view text) {
  if (EnLinea()) {
    Pon(text);  // writes nothing before it can no longer fail
  } else {
    Campo nuevo(text);
    Intercambia(nuevo);
  }
  return *this;
}

std::ostream& operator<<(std::ostream& out, const Campo& text) { return out.write(text.GetString(), text.GetLength()); }

CArchive& operator<<(CArchive& ar, const Campo& text) { return ar << CString(text.str()); }

CArchive& operator>>(CArchive& ar, Campo& text) {
  CString read;
  ar >> read;
  text = Campo(read);
  return ar;
}

}  // namespace fie
