#pragma once
// CString: a string of Windows-1252 bytes with the framework's operations. Converts to
// const char* implicitly, as code written for the framework expects; pass GetString() to varargs.
#include <compare>
#include <cstdarg>
#include <iosfwd>
#include <string>
#include <string_view>

#include "Platform/Core/Types.h"

class CString {
 public:
  CString() = default;
  CString(const char* text) : m_text(text ? text : "") {}
  CString(const char* text, int length) : m_text(text ? std::string(text, std::size_t(length)) : std::string()) {}
  CString(char c, int repeat = 1) : m_text(std::size_t(repeat > 0 ? repeat : 0), c) {}
  CString(std::string text) : m_text(std::move(text)) {}
  CString(std::string_view text) : m_text(text) {}

  static CString FromUtf8(std::string_view utf8);
  std::string ToUtf8() const;

  int GetLength() const { return int(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  const char* GetString() const { return m_text.c_str(); }
  operator const char*() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }
  std::string& str() { return m_text; }

  char GetAt(int index) const { return m_text.at(std::size_t(index)); }
  void SetAt(int index, char c) { m_text.at(std::size_t(index)) = c; }
  char operator[](int index) const { return GetAt(index); }

  CString& operator=(const char* text) { m_text = text ? text : ""; return *this; }
  CString& operator=(char c) { m_text.assign(1, c); return *this; }
  CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
  CString& operator+=(const char* text) { if (text) m_text += text; return *this; }
  CString& operator+=(char c) { m_text += c; return *this; }
  void Append(const char* text) { *this += text; }
  void AppendChar(char c) { m_text += c; }

  int Compare(const char* other) const;
  int CompareNoCase(const char* other) const;
  int Collate(const char* other) const { return Compare(other); }
  int CollateNoCase(const char* other) const { return CompareNoCase(other); }

  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const char* set) const;
  CString SpanExcluding(const char* set) const;

  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int ReverseFind(char c) const;
  int FindOneOf(const char* set) const;

  int Replace(char from, char to);
  int Replace(const char* from, const char* to);
  int Remove(char c);
  int Insert(int index, char c);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);

  CString& Trim();
  CString& Trim(char c);
  CString& Trim(const char* set);
  CString& TrimLeft();
  CString& TrimLeft(char c);
  CString& TrimLeft(const char* set);
  CString& TrimRight();
  CString& TrimRight(char c);
  CString& TrimRight(const char* set);

  // Upper and lower case follow Windows-1252 letters ("ñ" <-> "Ñ"), not the C locale.
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  // printf-style, always in the C number format whatever the user's locale.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args);

  // The next token after position start; start moves past it, and becomes -1 after the last one.
  CString Tokenize(const char* delimiters, int& start) const;

  // Direct access to a buffer of at least minLength bytes; ReleaseBuffer(-1) ends at the first NUL.
  char* GetBuffer(int minLength = 0);
  char* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  // Loads string id from the current module's string table (language library first).
  BOOL LoadString(UINT id);

  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
  friend bool operator==(const char* a, const CString& b) { return b == a; }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }
  friend std::strong_ordering operator<=>(const CString& a, const char* b) { return a.m_text <=> std::string_view(b ? b : ""); }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
  friend CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
  friend CString operator+(char a, const CString& b) { return CString(a + b.m_text); }

 private:
  std::string m_text;
};

namespace kv {
char ToUpper1252(char c);
char ToLower1252(char c);
}  // namespace kv

// Writes the bytes as they are (for logs and test messages).
std::ostream& operator<<(std::ostream& out, const CString& text);

template <>
struct std::hash<CString> {
  std::size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.str()); }
};
