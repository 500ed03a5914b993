#pragma once
// The framework's invalid-argument error: an index or value out of what an operation accepts.
#include "Platform/Core/Exception.h"

class CInvalidArgException : public CException {
 public:
  const char* what() const noexcept override { return "CInvalidArgException"; }
};

[[noreturn]] inline void AfxThrowInvalidArgException() { throw CInvalidArgException(); }
