#pragma once
// CFile over a POSIX descriptor, and CMemFile over a growable buffer.
#include <vector>

#include "Platform/Core/Exception.h"
#include "Platform/Core/Object.h"

class CFile : public CObject {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000, modeWrite = 0x0001, modeReadWrite = 0x0002,
    shareCompat = 0x0000, shareExclusive = 0x0010, shareDenyWrite = 0x0020, shareDenyRead = 0x0030, shareDenyNone = 0x0040,
    modeNoInherit = 0x0080, modeCreate = 0x1000, modeNoTruncate = 0x2000,
    typeText = 0x4000, typeBinary = 0x8000
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };
  static constexpr int hFileNull = -1;

  CFile() = default;
  // Lays a file object over a descriptor owned by someone else; it is not closed here.
  explicit CFile(int fileDescriptor) : m_hFile(fileDescriptor) {}
  CFile(const char* fileName, UINT openFlags);  // throws CFileException
  ~CFile() override;

  virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG length);
  virtual ULONGLONG GetPosition() const;
  virtual void Flush();
  virtual void Close();
  virtual void Abort();  // closes without throwing
  // The bytes from the position to the end, when the file holds them in memory (count set to how
  // many): a loading archive reads them where they lie instead of copying them into its buffer.
  // Null for a file whose bytes come only through Read.
  virtual const BYTE* BytesAhead(ULONGLONG& /*count*/) const { return nullptr; }

  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  const CString& GetFilePath() const { return m_strFileName; }
  CString GetFileName() const;
  CString GetFileTitle() const;
  bool IsOpen() const { return m_hFile != hFileNull; }

  static void Rename(const char* oldName, const char* newName);
  static void Remove(const char* fileName);
  static bool Exists(const char* fileName);

  int m_hFile = hFileNull;

 protected:
  CString m_strFileName;
  bool m_bCloseOnDelete = false;
};

class CMemFile : public CFile {
 public:
  CMemFile() = default;
  // A read-only view of bytes held by the caller.
  CMemFile(const BYTE* data, UINT size);
  // Written into the storage of the caller's vector, whose bytes are dropped and whose room is kept.
  explicit CMemFile(std::vector<BYTE>&& room);

  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG length) override;
  ULONGLONG GetPosition() const override { return m_position; }
  void Flush() override {}
  void Close() override;
  void Abort() override { Close(); }
  const BYTE* BytesAhead(ULONGLONG& count) const override;

  // The bytes written so far (for a read-only view: the viewed bytes).
  std::vector<BYTE> Detach();
  const BYTE* Data() const { return m_view ? m_view : m_buffer.data(); }

 private:
  std::vector<BYTE> m_buffer;
  const BYTE* m_view = nullptr;
  std::size_t m_viewSize = 0;
  std::size_t m_position = 0;
};
