// libFuzzer target of the version records: any bytes as a binary file whose notes are read through
// its program headers (the version record, the icon) and whose record is parsed and asked for its
// translation and strings. Never a crash or a read outside the file. Seeded with tests/fuzz/version.
#include <cstdint>
#include <string>

#include "Platform/Core/VersionInfo.h"
#include "Platform/Core/tests/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string archivo = kv::fuzz::WriteFile("modulo.so", data, size);
  (void)kv::ReadElfNote(archivo.c_str(), kv::kIconNoteType);
  if (const auto record = kv::VersionInfo::ReadFile(archivo.c_str())) {
    DWORD translation = 0;
    const CString block = record->FirstTranslation(translation) ? kv::VersionInfo::BlockName(translation) : CString("0c0a04e4");
    CString value;
    record->QueryString(block, "FileVersion", value);
    record->QueryString(block, "ProductName", value);
  }
  return 0;
}
