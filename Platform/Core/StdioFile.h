#pragma once
// CStdioFile: a CFile read and written in lines. In text mode (the default) lines are written
// with CR LF and read without their CR LF; a file with bare LF reads the same.
#include "Platform/Core/File.h"

class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  CStdioFile(const char* fileName, UINT openFlags) : CFile(fileName, openFlags), m_text(!(openFlags & typeBinary)) {}

  BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;

  // The next line without its end; false at the end of the file with nothing read.
  BOOL ReadString(CString& line);
  // Writes text; in text mode each "\n" becomes CR LF.
  void WriteString(const char* text);

  UINT Read(void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;

 private:
  bool FillBuffer();

  bool m_text = true;
  std::vector<char> m_buffer;
  std::size_t m_next = 0;
};
