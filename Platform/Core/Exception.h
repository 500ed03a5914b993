#pragma once
// The framework's exception kinds. Thrown by value, caught by reference.
#include <exception>

#include "Platform/Core/String.h"

class CException : public std::exception {
 public:
  const char* what() const noexcept override { return "CException"; }
  // The user-facing message of the error.
  virtual CString GetErrorMessage() const;
};

class CMemoryException : public CException {
 public:
  const char* what() const noexcept override { return "CMemoryException"; }
  CString GetErrorMessage() const override;
};

class CNotSupportedException : public CException {
 public:
  const char* what() const noexcept override { return "CNotSupportedException"; }
  CString GetErrorMessage() const override;
};

class CUserException : public CException {
 public:
  const char* what() const noexcept override { return "CUserException"; }
};

class CFileException : public CException {
 public:
  enum Cause {
    none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
    removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation, diskFull, endOfFile
  };
  explicit CFileException(Cause cause = none, int osError = 0, CString fileName = CString())
      : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}
  const char* what() const noexcept override { return "CFileException"; }
  CString GetErrorMessage() const override;
  static Cause OsErrorToCause(int osError);

  Cause m_cause;
  int m_lOsError;
  CString m_strFileName;
};

class CArchiveException : public CException {
 public:
  enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema, bufferFull };
  explicit CArchiveException(Cause cause = none, CString fileName = CString())
      : m_cause(cause), m_strFileName(std::move(fileName)) {}
  const char* what() const noexcept override { return "CArchiveException"; }
  CString GetErrorMessage() const override;

  Cause m_cause;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(CFileException::Cause cause, int osError = 0, const CString& fileName = CString());
[[noreturn]] void AfxThrowArchiveException(CArchiveException::Cause cause, const CString& fileName = CString());
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowUserException();
