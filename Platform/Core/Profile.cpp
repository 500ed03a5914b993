#include "Platform/Core/Profile.h"

#include "Platform/Core/Registry.h"

namespace kv {

CString Profile::SectionKey(const char* section) const {
  return CString("Software\\") + m_registryKey + "\\" + m_appName + "\\" + section;
}

CString Profile::GetProfileString(const char* section, const char* entry, const char* defaultValue) const {
  CString value;
  if (Registry::ReadString(Hive::CurrentUser, SectionKey(section), entry, value)) return value;
  return CString(defaultValue);
}

UINT Profile::GetProfileInt(const char* section, const char* entry, int defaultValue) const {
  DWORD value = 0;
  if (Registry::ReadDword(Hive::CurrentUser, SectionKey(section), entry, value)) return value;
  return UINT(defaultValue);
}

bool Profile::GetProfileBinary(const char* section, const char* entry, std::vector<BYTE>& out) const {
  return Registry::ReadBinary(Hive::CurrentUser, SectionKey(section), entry, out);
}

bool Profile::WriteProfileString(const char* section, const char* entry, const char* value) const {
  // As the framework does: a null entry deletes the section, a null value deletes the entry.
  if (!entry) return Registry::DeleteKey(Hive::CurrentUser, SectionKey(section));
  if (!value) return Registry::DeleteValue(Hive::CurrentUser, SectionKey(section), entry);
  return Registry::WriteString(Hive::CurrentUser, SectionKey(section), entry, value);
}

bool Profile::WriteProfileInt(const char* section, const char* entry, int value) const {
  return Registry::WriteDword(Hive::CurrentUser, SectionKey(section), entry, DWORD(value));
}

bool Profile::WriteProfileBinary(const char* section, const char* entry, const std::vector<BYTE>& value) const {
  return Registry::WriteBinary(Hive::CurrentUser, SectionKey(section), entry, value);
}

}  // namespace kv
