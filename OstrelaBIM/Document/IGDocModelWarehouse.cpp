// The outside 3D model warehouse's web page in the user's browser. The address is a setting; only
// an https address is handed to the desktop, and always as one argument, never through a shell.
#include <cstdio>

#include "OstrelaBIM/Document/IGDoc.h"
#include "Platform/Core/Shell.h"

namespace {

constexpr const char* kSettingsSection = "Galeria3D";
constexpr const char* kAddressEntry = "Direccion";
constexpr const char* kDefaultAddress = "https://3dwarehouse.sketchup.com/";

}  // namespace

bool CIGDoc::OpenModelWarehouseSite() {
  const CString address = m_profile.GetProfileString(kSettingsSection, kAddressEntry, kDefaultAddress);
  if (address.Left(8).CompareNoCase("https://") != 0) {
    std::fprintf(stderr, "The model warehouse address is not an https address: %s\n", address.GetString());
    return false;
  }
  return kv::OpenWithDesktop(address);
}
