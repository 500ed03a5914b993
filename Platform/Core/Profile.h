#pragma once
// The application profile: settings of one program or library under
// "Software\<registry key>\<application name>\<section>" of the user hive.
#include <vector>

#include "Platform/Core/String.h"

namespace kv {

class Profile {
 public:
  Profile(CString registryKey, CString appName) : m_registryKey(std::move(registryKey)), m_appName(std::move(appName)) {}

  CString GetProfileString(const char* section, const char* entry, const char* defaultValue = "") const;
  UINT GetProfileInt(const char* section, const char* entry, int defaultValue) const;
  bool GetProfileBinary(const char* section, const char* entry, std::vector<BYTE>& out) const;

  bool WriteProfileString(const char* section, const char* entry, const char* value) const;
  bool WriteProfileInt(const char* section, const char* entry, int value) const;
  bool WriteProfileBinary(const char* section, const char* entry, const std::vector<BYTE>& value) const;

  // "Software\<registry key>\<application name>\<section>"
  CString SectionKey(const char* section) const;

 private:
  CString m_registryKey;
  CString m_appName;
};

}  // namespace kv
