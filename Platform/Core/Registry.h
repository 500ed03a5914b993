#pragma once
// The registry store: a user hive and a machine hive, each a text file. A write re-reads the hive
// under a lock file beside it and replaces it atomically, so processes writing one hive keep each
// other's values; a damaged line is skipped (and written back as it stood).
// The user hive lives under $XDG_CONFIG_HOME/Ostrela/, the machine hive beside the program;
// $OSTRELA_CONFIG_HOME puts both in one folder (tests use a temporary one).
// Key and value names compare without case, as the original store does.
#include <vector>

#include "Platform/Core/String.h"

namespace kv {

enum class Hive { CurrentUser, LocalMachine };

class Registry {
 public:
  static bool ReadString(Hive hive, const CString& keyPath, const CString& name, CString& out);
  static bool ReadDword(Hive hive, const CString& keyPath, const CString& name, DWORD& out);
  static bool ReadBinary(Hive hive, const CString& keyPath, const CString& name, std::vector<BYTE>& out);

  // Writers create missing keys; they return false when the hive file cannot be written.
  static bool WriteString(Hive hive, const CString& keyPath, const CString& name, const CString& value);
  static bool WriteDword(Hive hive, const CString& keyPath, const CString& name, DWORD value);
  static bool WriteBinary(Hive hive, const CString& keyPath, const CString& name, const std::vector<BYTE>& value);

  static bool DeleteValue(Hive hive, const CString& keyPath, const CString& name);
  // Deletes the key with all its subkeys.
  static bool DeleteKey(Hive hive, const CString& keyPath);
  static bool KeyExists(Hive hive, const CString& keyPath);

  // Names of the direct subkeys and of the values of a key, in the order they were created.
  static std::vector<CString> EnumSubKeys(Hive hive, const CString& keyPath);
  static std::vector<CString> EnumValues(Hive hive, const CString& keyPath);

  // The hive's file (UTF-8 path), for diagnostics and tests.
  static std::string HivePath(Hive hive);
};

}  // namespace kv
