/*
 * Reads lines through a buffer of up to 8192 bytes over CFile. The underlying file position runs
 * ahead of the caller's by the bytes from m_next to the end of m_buffer, so Read uses those up
 * first, and Seek and GetPosition subtract them.
 */
#include "Platform/Core/StdioFile.h"

#include <cstring>

BOOL CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  m_text = !(openFlags & typeBinary);
  m_buffer.clear();
  m_next = 0;
  return CFile::Open(fileName, openFlags, error);
}

bool CStdioFile::FillBuffer() {
  m_buffer.resize(8192);
  UINT got = CFile::Read(m_buffer.data(), UINT(m_buffer.size()));
  m_buffer.resize(got);
  m_next = 0;
  return got > 0;
}

BOOL CStdioFile::ReadString(CString& line) {
  std::string out;
  bool any = false;
  for (;;) {
    if (m_next >= m_buffer.size() && !FillBuffer()) break;
    // Set even when the byte is a newline, so an empty line returns true and only the end of the
    // file returns false.
    any = true;
    char c = m_buffer[m_next++];
    if (c == '\n') break;
    out += c;
  }
  if (m_text && !out.empty() && out.back() == '\r') out.pop_back();
  line = CString(std::move(out));
  return any;
}

void CStdioFile::WriteString(const char* text) {
  if (!m_text) {
    Write(text, UINT(std::strlen(text)));
    return;
  }
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') out += '\r';
    out += *p;
  }
  Write(out.data(), UINT(out.size()));
}

UINT CStdioFile::Read(void* buffer, UINT count) {
  auto* out = static_cast<char*>(buffer);
  std::size_t buffered = std::min<std::size_t>(count, m_buffer.size() - m_next);
  std::memcpy(out, m_buffer.data() + m_next, buffered);
  m_next += buffered;
  return UINT(buffered) + (buffered < count ? CFile::Read(out + buffered, count - UINT(buffered)) : 0);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
  // After 100 of 8192 buffered bytes are consumed, a relative seek by 10 becomes 10 - 8092, which
  // lands on 110.
  if (from == current) offset -= LONGLONG(m_buffer.size() - m_next);
  m_buffer.clear();
  m_next = 0;
  return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const { return CFile::GetPosition() - (m_buffer.size() - m_next); }
