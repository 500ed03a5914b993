#pragma once
// Cuts a .bc3 byte stream into record texts. A record runs from its "~" to the byte before the
// next record start (a "~", any byte, a "|"), or to the end of the file. Reads through one
// buffer that grows only for a record longer than it, so the work is linear in the file size.
#include <string>
#include <vector>

#include "Platform/Core/Types.h"

class CFile;

namespace fie {

class CLector {
 public:
  explicit CLector(CFile& file, std::size_t bufferSize = 1 << 16);

  // The next record text into record. True when another record follows it, false when it is
  // the last one of the file (the file's end, or an empty file giving one empty text).
  bool Siguiente(std::string& record);
  // Byte offset in the file at which the next record starts.
  ULONGLONG Posicion() const { return m_base + m_start; }

 private:
  // Reads more bytes after what the buffer holds; false at the end of the file.
  bool Rellena();

  CFile& m_file;
  std::vector<char> m_buffer;
  std::size_t m_start = 0;  // first byte of the record in hand
  std::size_t m_end = 0;    // bytes held
  ULONGLONG m_base = 0;     // file offset of m_buffer[0]
  bool m_eof = false;
};

}  // namespace fie
