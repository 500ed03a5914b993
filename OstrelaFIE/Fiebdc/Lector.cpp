/*
 * Siguiente looks for the next record start in the bytes held and calls Rellena when they do not
 * settle where the record ends. m_start and m_end bound the bytes not yet handed out.
 */
#include "OstrelaFIE/Fiebdc/Lector.h"

#include <cstring>

#include "Platform/Core/File.h"

namespace fie {

CLector::CLector(CFile& file, std::size_t bufferSize) : m_file(file), m_buffer(bufferSize) {}

bool CLector::Rellena() {
  if (m_eof) return false;
  if (m_start > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_start, m_end - m_start);
    m_base += m_start;
    m_end -= m_start;
    m_start = 0;
  }
  // Still full after the move to the front, the buffer is all one record. Doubling it leaves Read
  // some room, as a read of zero bytes is taken for the end of the file.
  if (m_end == m_buffer.size()) m_buffer.resize(m_buffer.size() * 2);
  UINT got = m_file.Read(m_buffer.data() + m_end, UINT(m_buffer.size() - m_end));
  if (got == 0) {
    m_eof = true;
    return false;
  }
  m_end += got;
  return true;
}

bool CLector::Siguiente(std::string& record) {
  if (m_start == m_end) Rellena();
  // The first byte of a record is never the start of the next one.
  std::size_t search = m_start + 1;
  for (;;) {
    const char* base = m_buffer.data();
    while (search < m_end) {
      const void* tilde = std::memchr(base + search, '~', m_end - search);
      if (!tilde) {
        search = m_end;
        break;
      }
      std::size_t at = std::size_t(static_cast<const char*>(tilde) - base);
      if (at + 2 >= m_end) {
        search = at;  // look again once the two bytes after it are in
        break;
      }
      if (base[at + 2] == '|') {
        record.assign(base + m_start, at - m_start);
        m_start = at;
        return true;
      }
      search = at + 1;
    }
    // Rellena may shift or reallocate the buffer, so the search place is carried over as a
    // distance from m_start.
    std::size_t offset = search - m_start;
    if (!Rellena()) break;
    search = m_start + offset;
  }
  record.assign(m_buffer.data() + m_start, m_end - m_start);
  m_start = m_end;
  return false;
}

}  // namespace fie
