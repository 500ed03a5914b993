#include "Platform/Core/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Platform/Core/Path.h"

CFile::CFile(const char* fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) throw error;
}

CFile::~CFile() {
  if (m_bCloseOnDelete && m_hFile != hFileNull) ::close(m_hFile);
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  int flags = O_CLOEXEC;
  switch (openFlags & 3) {
    case modeRead: flags |= O_RDONLY; break;
    case modeWrite: flags |= O_WRONLY; break;
    default: flags |= O_RDWR; break;
  }
  if (openFlags & modeCreate) flags |= (openFlags & modeNoTruncate) ? O_CREAT : (O_CREAT | O_TRUNC);
  m_strFileName = fileName;
  int fd = ::open(kv::NativePath(m_strFileName).c_str(), flags, 0644);
  if (fd < 0) {
    if (error) *error = CFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
    return FALSE;
  }
  m_hFile = fd;
  m_bCloseOnDelete = true;
  return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
  auto* out = static_cast<char*>(buffer);
  UINT total = 0;
  while (total < count) {
    ssize_t got = ::read(m_hFile, out + total, count - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
    if (got == 0) break;
    total += UINT(got);
  }
  return total;
}

void CFile::Write(const void* buffer, UINT count) {
  auto* in = static_cast<const char*>(buffer);
  UINT total = 0;
  while (total < count) {
    ssize_t put = ::write(m_hFile, in + total, count - total);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) AfxThrowFileException(CFileException::OsErrorToCause(put < 0 ? errno : ENOSPC), errno, m_strFileName);
    total += UINT(put);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  off_t at = ::lseek(m_hFile, off_t(offset), from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END);
  if (at < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return ULONGLONG(at);
}

ULONGLONG CFile::GetLength() const {
  struct stat info {};
  if (::fstat(m_hFile, &info) != 0) AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
  return ULONGLONG(info.st_size);
}

void CFile::SetLength(ULONGLONG length) {
  if (::ftruncate(m_hFile, off_t(length)) != 0)
    AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
}

ULONGLONG CFile::GetPosition() const {
  off_t at = ::lseek(m_hFile, 0, SEEK_CUR);
  if (at < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return ULONGLONG(at);
}

void CFile::Flush() {
  if (m_hFile != hFileNull && ::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS)
    AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
}

void CFile::Close() {
  if (m_hFile != hFileNull && m_bCloseOnDelete && ::close(m_hFile) != 0) {
    m_hFile = hFileNull;
    AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, m_strFileName);
  }
  m_hFile = hFileNull;
  m_bCloseOnDelete = false;
}

void CFile::Abort() {
  if (m_hFile != hFileNull && m_bCloseOnDelete) ::close(m_hFile);
  m_hFile = hFileNull;
  m_bCloseOnDelete = false;
}

CString CFile::GetFileName() const { return kv::PathFileName(m_strFileName); }

CString CFile::GetFileTitle() const { return kv::PathFileTitle(m_strFileName); }

void CFile::Rename(const char* oldName, const char* newName) {
  if (std::rename(kv::NativePath(oldName).c_str(), kv::NativePath(newName).c_str()) != 0)
    AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, oldName);
}

void CFile::Remove(const char* fileName) {
  if (std::remove(kv::NativePath(fileName).c_str()) != 0)
    AfxThrowFileException(CFileException::OsErrorToCause(errno), errno, fileName);
}

bool CFile::Exists(const char* fileName) {
  struct stat info {};
  return ::stat(kv::NativePath(fileName).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

CMemFile::CMemFile(const BYTE* data, UINT size) : m_view(data), m_viewSize(size) {}

CMemFile::CMemFile(std::vector<BYTE>&& room) : m_buffer(std::move(room)) { m_buffer.clear(); }

UINT CMemFile::Read(void* buffer, UINT count) {
  std::size_t length = std::size_t(GetLength());
  std::size_t n = m_position >= length ? 0 : std::min<std::size_t>(count, length - m_position);
  if (n) std::memcpy(buffer, Data() + m_position, n);
  m_position += n;
  return UINT(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (m_view) AfxThrowFileException(CFileException::accessDenied);
  const auto* bytes = static_cast<const BYTE*>(buffer);
  if (m_position == m_buffer.size()) {  // appending: no zeroing of bytes about to be written
    m_buffer.insert(m_buffer.end(), bytes, bytes + count);
  } else {
    if (m_position + count > m_buffer.size()) m_buffer.resize(m_position + count);
    std::memcpy(m_buffer.data() + m_position, bytes, count);
  }
  m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base = from == begin ? 0 : from == current ? LONGLONG(m_position) : LONGLONG(GetLength());
  if (base + offset < 0) AfxThrowFileException(CFileException::badSeek);
  m_position = std::size_t(base + offset);
  return m_position;
}

const BYTE* CMemFile::BytesAhead(ULONGLONG& count) const {
  const std::size_t length = std::size_t(GetLength());
  count = m_position < length ? length - m_position : 0;
  return Data() + std::min(m_position, length);
}

ULONGLONG CMemFile::GetLength() const { return m_view ? m_viewSize : m_buffer.size(); }

void CMemFile::SetLength(ULONGLONG length) {
  if (m_view) AfxThrowFileException(CFileException::accessDenied);
  m_buffer.resize(std::size_t(length));
  m_position = std::min<std::size_t>(m_position, m_buffer.size());
}

void CMemFile::Close() {
  m_buffer.clear();
  m_view = nullptr;
  m_viewSize = 0;
  m_position = 0;
}

std::vector<BYTE> CMemFile::Detach() {
  std::vector<BYTE> bytes = m_view ? std::vector<BYTE>(m_view, m_view + m_viewSize) : std::move(m_buffer);
  Close();
  return bytes;
}
