#pragma once
// Campo: the text of a record field in 16 bytes. A database holds some twenty fields per concept,
// mostly codes, numbers and dates of a few bytes: up to 15 bytes live inside the object, longer
// texts in the record blocks. A CString takes 32 bytes and, past 15, a heap block of its own.
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "Platform/Core/String.h"

class CArchive;

namespace fie {

class Campo {
 public:
  Campo() noexcept { Vacia(); }
  Campo(std::string_view text) { Pon(text); }
  Campo(const std::string& text) : Campo(std::string_view(text)) {}
  Campo(const char* text) : Campo(std::string_view(text ? text : "")) {}
  Campo(const CString& text) : Campo(text.str()) {}
  Campo(const Campo& other) : Campo(other.str()) {}
  Campo(Campo&& other) noexcept : Campo() { Intercambia(other); }
  ~Campo() { Libera(); }

  Campo& operator=(Campo other) noexcept {
    Intercambia(other);
    return *this;
  }
  // A record's read fills fresh fields: one holding its text inside is written in place, without a
  // new field swapped in and the old one freed.
  Campo& operator=(std::string_view text);
  Campo& operator=(const char* text) { return *this = std::string_view(text ? text : ""); }
  Campo& operator=(const std::string& text) { return *this = std::string_view(text); }
  Campo& operator=(const CString& text) { return *this = text.str(); }

  // The text, NUL-terminated after its length (which may hold NULs of its own).
  std::string_view str() const noexcept {
    if (EnLinea()) return std::string_view(m_bytes, std::size_t(kEnLinea - std::uint8_t(m_bytes[kEnLinea])));
    return std::string_view(Puntero(), Largo());
  }
  const char* GetString() const noexcept { return EnLinea() ? m_bytes : Puntero(); }
  int GetLength() const noexcept { return int(str().size()); }
  bool IsEmpty() const noexcept { return str().empty(); }
  void Empty() noexcept {
    Libera();
    Vacia();
  }
  char operator[](int index) const { return str().at(std::size_t(index)); }
  operator CString() const { return CString(str()); }

  friend bool operator==(const Campo& a, const Campo& b) noexcept { return a.str() == b.str(); }
  friend bool operator==(const Campo& a, const CString& b) noexcept { return a.str() == std::string_view(b.str()); }
  friend bool operator==(const Campo& a, const char* b) noexcept { return a.str() == std::string_view(b ? b : ""); }
  friend std::strong_ordering operator<=>(const Campo& a, const Campo& b) noexcept { return a.str() <=> b.str(); }
  friend std::strong_ordering operator<=>(const Campo& a, const CString& b) noexcept {
    return a.str() <=> std::string_view(b.str());
  }
  friend std::strong_ordering operator<=>(const Campo& a, const char* b) noexcept {
    return a.str() <=> std::string_view(b ? b : "");
  }
  friend CString operator+(const Campo& a, const char* b) { return CString(a.str()) + b; }
  friend CString operator+(const char* a, const Campo& b) { return a + CString(b.str()); }
  friend CString operator+(const Campo& a, const CString& b) { return CString(a.str()) + b; }
  friend CString operator+(const CString& a, const Campo& b) { return a + CString(b.str()); }

 private:
  static constexpr int kEnLinea = 15;              // bytes held inside; the last byte is 15 - length
  static constexpr char kFuera = char(0xFF);       // the last byte of a text held outside

  bool EnLinea() const noexcept { return m_bytes[kEnLinea] != kFuera; }
  const char* Puntero() const noexcept;
  std::size_t Largo() const noexcept;
  void Vacia() noexcept {
    m_bytes[0] = 0;
    m_bytes[kEnLinea] = char(kEnLinea);
  }
  void Pon(std::string_view text);
  void Libera() noexcept;
  void Intercambia(Campo& other) noexcept {
    char bytes[sizeof m_bytes];
    std::memcpy(bytes, m_bytes, sizeof bytes);
    std::memcpy(m_bytes, other.m_bytes, sizeof bytes);
    std::memcpy(other.m_bytes, bytes, sizeof bytes);
  }

  char m_bytes[16];
};

// Writes the bytes as they are (for logs and test messages).
std::ostream& operator<<(std::ostream& out, const Campo& text);

// Archive form: the same as a CString's.
CArchive& operator<<(CArchive& ar, const Campo& text);
CArchive& operator>>(CArchive& ar, Campo& text);

}  // namespace fie

template <>
struct std::hash<fie::Campo> {
  std::size_t operator()(const fie::Campo& s) const noexcept { return std::hash<std::string_view>()(s.str()); }
};
