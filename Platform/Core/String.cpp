/*
 * Implements CString on one std::string of single-byte Windows-1252 text, so lengths and positions
 * count bytes. Most cutting methods end in Mid, which clamps its range, and searches report a miss
 * as -1. Case changes and case-blind comparison share two byte mappings that do not depend on the
 * locale. Format, FormatV and AppendFormat all run through FormatInto. A caller that writes
 * through GetBuffer calls ReleaseBuffer afterwards to set the length.
 */
#include "Platform/Core/String.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <ostream>

#include "Platform/Core/Encoding.h"
#include "Platform/Core/Module.h"

namespace kv {

char ToUpper1252(char c) {
  auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return char(b - 32);
  // In this range a small letter lies 32 above its capital: 0xE9 (é) becomes 0xC9 (É). 0xF7 is the
  // division sign and must stay, or it would turn into the multiplication sign 0xD7.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return char(b - 32);
  // These four letters have capitals that are not 32 below them, so they are mapped one by one.
  switch (b) {
    case 0x9A: return char(0x8A);  // š
    case 0x9C: return char(0x8C);  // œ
    case 0x9E: return char(0x8E);  // ž
    case 0xFF: return char(0x9F);  // ÿ
    default: return c;
  }
}

char ToLower1252(char c) {
  auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return char(b + 32);
  // The reverse of the range in ToUpper1252, here leaving out the multiplication sign 0xD7.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return char(b + 32);
  switch (b) {
    case 0x8A: return char(0x9A);
    case 0x8C: return char(0x9C);
    case 0x8E: return char(0x9E);
    case 0x9F: return char(0xFF);
    default: return c;
  }
}

}  // namespace kv

namespace {

constexpr const char* kWhitespace = " \t\r\n\v\f";

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

CString CString::FromUtf8(std::string_view utf8) { return CString(kv::Utf8ToCp1252(utf8)); }

std::string CString::ToUtf8() const { return kv::Cp1252ToUtf8(m_text); }

int CString::Compare(const char* other) const {
  // A null argument counts as empty text. The sign of strcmp is reduced to -1, 0 or 1.
  int r = std::strcmp(m_text.c_str(), other ? other : "");
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int CString::CompareNoCase(const char* other) const {
  const char* a = m_text.c_str();
  const char* b = other ? other : "";
  for (;; ++a, ++b) {
    auto ca = static_cast<unsigned char>(kv::ToLower1252(*a));
    auto cb = static_cast<unsigned char>(kv::ToLower1252(*b));
    // Bytes are compared as unsigned, so accented letters sort after ASCII. A text that ends first
    // supplies 0 here and sorts first: "ab" against "ABC" gives -1.
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  // first is clamped before count, so the room left for count cannot be negative. On "hello",
  // Mid(3, 10) gives "lo" and Mid(9, 2) gives an empty text.
  first = Clamp(first, 0, GetLength());
  count = Clamp(count, 0, GetLength() - first);
  return CString(m_text.substr(std::size_t(first), std::size_t(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  // Clamping before the subtraction below keeps a count above the length from giving a negative
  // start.
  count = Clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(const char* set) const {
  // npos means that every character is in the set, so the whole text is returned.
  std::size_t end = m_text.find_first_not_of(set ? set : "");
  return Left(end == std::string::npos ? GetLength() : int(end));
}

CString CString::SpanExcluding(const char* set) const {
  std::size_t end = m_text.find_first_of(set ? set : "");
  return Left(end == std::string::npos ? GetLength() : int(end));
}

int CString::Find(char c, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  std::size_t at = m_text.find(c, std::size_t(start));
  return at == std::string::npos ? -1 : int(at);
}

int CString::Find(const char* sub, int start) const {
  // Unlike the search for a character, start may equal the length here; an empty sub is then found
  // at that position.
  if (!sub || start < 0 || start > GetLength()) return -1;
  std::size_t at = m_text.find(sub, std::size_t(start));
  return at == std::string::npos ? -1 : int(at);
}

int CString::ReverseFind(char c) const {
  std::size_t at = m_text.rfind(c);
  return at == std::string::npos ? -1 : int(at);
}

int CString::FindOneOf(const char* set) const {
  std::size_t at = m_text.find_first_of(set ? set : "");
  return at == std::string::npos ? -1 : int(at);
}

int CString::Replace(char from, char to) {
  int count = 0;
  for (char& c : m_text)
    if (c == from) {
      c = to;
      ++count;
    }
  return count;
}

int CString::Replace(const char* from, const char* to) {
  // An empty needle would match without moving pos forward, and the loop would not end.
  if (!from || !*from) return 0;
  std::string_view needle(from);
  std::string_view replacement(to ? to : "");
  std::string out;
  int count = 0;
  std::size_t pos = 0;
  // The search goes on behind each match in the old text, so replacements are not searched again:
  // "aa" to "a" turns "aaaa" into "aa" and returns 2.
  for (std::size_t at; (at = m_text.find(needle, pos)) != std::string::npos; pos = at + needle.size()) {
    out.append(m_text, pos, at - pos);
    out.append(replacement);
    ++count;
  }
  if (count == 0) return 0;
  out.append(m_text, pos);
  // The text is replaced only now, so from and to may point into this string.
  m_text = std::move(out);
  return count;
}

int CString::Remove(char c) {
  auto before = m_text.size();
  std::erase(m_text, c);
  return int(before - m_text.size());
}

int CString::Insert(int index, char c) { return Insert(index, std::string(1, c).c_str()); }

int CString::Insert(int index, const char* text) {
  index = Clamp(index, 0, GetLength());
  m_text.insert(std::size_t(index), text ? text : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  // An index outside the text changes nothing; a count past the end is cut by erase.
  if (index >= 0 && index < GetLength() && count > 0) m_text.erase(std::size_t(index), std::size_t(count));
  return GetLength();
}

CString& CString::TrimLeft(const char* set) {
  // If every character is in the set the search returns npos, the largest value, and min turns it
  // into the full length, so the text becomes empty.
  m_text.erase(0, std::min(m_text.size(), m_text.find_first_not_of(set)));
  return *this;
}

CString& CString::TrimRight(const char* set) {
  std::size_t last = m_text.find_last_not_of(set);
  m_text.erase(last == std::string::npos ? 0 : last + 1);
  return *this;
}

CString& CString::TrimLeft(char c) { return TrimLeft(std::string(1, c).c_str()); }
CString& CString::TrimRight(char c) { return TrimRight(std::string(1, c).c_str()); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }
CString& CString::Trim(const char* set) { return TrimRight(set).TrimLeft(set); }
CString& CString::Trim(char c) { return TrimRight(c).TrimLeft(c); }
CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::MakeUpper() {
  for (char& c : m_text) c = kv::ToUpper1252(c);
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : m_text) c = kv::ToLower1252(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_text.begin(), m_text.end());
  return *this;
}

namespace {

// Formats in the C locale (numbers keep their point even when a toolkit has set the process's
// numeric locale) and replaces or extends the text. Short results go through a buffer on the
// stack, formatted once; the text is touched only after formatting, so it may be an argument.
void FormatInto(std::string& text, bool append, const char* format, va_list args) {
  // Created once and kept, as each call needs the same locale.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  // uselocale switches the calling thread only. Restore puts the previous locale back on every way
  // out of the function.
  locale_t previous = uselocale(cLocale);
  struct Restore {
    locale_t locale;
    ~Restore() { uselocale(locale); }
  } restore{previous};
  char shortResult[512];
  va_list copy;
  // Formatting uses up a va_list, so the first pass takes a copy and args stays fresh for a second
  // pass.
  va_copy(copy, args);
  const int length = std::vsnprintf(shortResult, sizeof shortResult, format, copy);
  va_end(copy);
  // On a formatting error a replaced text ends up empty, while an extended one keeps what it had.
  if (length < 0) {
    if (!append) text.clear();
    return;
  }
  // length leaves out the terminator, so 511 characters still fit the buffer and 512 need the
  // second pass.
  if (std::size_t(length) < sizeof shortResult) {
    if (append) text.append(shortResult, std::size_t(length));
    else text.assign(shortResult, std::size_t(length));
    return;
  }
  // vsnprintf also writes a terminator, hence the extra byte, which the resize after it removes.
  std::string out(std::size_t(length) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(std::size_t(length));
  if (append) text += out;
  else text = std::move(out);
}

}  // namespace

void CString::FormatV(const char* format, va_list args) { FormatInto(m_text, false, format, args); }

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatInto(m_text, true, format, args);
  va_end(args);
}

// start is the cursor between calls, and runs of delimiters yield no empty tokens. For "a,,b"
// split at ",": start 0 gives "a" and sets 2, the next call gives "b" and sets 4, and the one
// after returns empty and sets -1. Callers should test start for the end.
CString CString::Tokenize(const char* delimiters, int& start) const {
  if (start < 0) return CString();
  std::string_view set(delimiters ? delimiters : "");
  std::size_t from = m_text.find_first_not_of(set, std::size_t(start));
  if (from == std::string::npos) {
    start = -1;
    return CString();
  }
  std::size_t to = m_text.find_first_of(set, from);
  if (to == std::string::npos) to = m_text.size();
  start = int(to == m_text.size() ? to : to + 1);
  return CString(m_text.substr(from, to - from));
}

char* CString::GetBuffer(int minLength) {
  // Grows but never shrinks. Added bytes are zero, so a shorter text written over them is still
  // terminated.
  if (minLength > GetLength()) m_text.resize(std::size_t(minLength));
  return m_text.data();
}

char* CString::GetBufferSetLength(int length) {
  m_text.resize(std::size_t(std::max(length, 0)));
  return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
  // A negative length means to measure up to the first zero byte, so this call must come after the
  // writing.
  if (newLength < 0) newLength = int(std::strlen(m_text.c_str()));
  m_text.resize(std::size_t(newLength));
}

BOOL CString::LoadString(UINT id) {
  const char* text = kv::LoadModuleString(id);
  // An id without a string leaves the present text as it was.
  if (!text) return FALSE;
  m_text = text;
  return TRUE;
}

std::ostream& operator<<(std::ostream& out, const CString& text) { return out << text.str(); }
