/*
 * Writes and removes the registry values under which COM hosts find the control. RegisterServer
 * and UnregisterServer are the two ways in; both work through the key builders and class
 * descriptions above them, so the two sides name the same keys. Each step reports a bool, and the
 * entry points turn the first failing group into a type library or a class HRESULT.
 */
#include "OstrelaBIM/Control/Registration.h"

#include "OstrelaBIM/Control/ControlIdentity.h"
#include "OstrelaBIM/Control/res/ControlStrings.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Core/Registry.h"

namespace bim {
namespace {

constexpr kv::Hive kHive = kv::Hive::LocalMachine;

// A text the module lacks becomes an empty string, so a null pointer never reaches CString.
CString String(UINT id) {
  const char* text = ControlModule().FindString(id);
  return text ? text : "";
}

// Ends at the library id: registration appends the version below it, while unregistration deletes
// from this level.
CString TypeLibraryKey() { return CString("Software\\Classes\\TypeLib\\") + kTypeLibraryId; }
CString ClassKey(const char* classId) { return CString("Software\\Classes\\CLSID\\") + classId; }

// Built on each call, so the type name is looked up when registration runs and not during static
// initialisation.
kv::ControlClassInfo ControlClass() { return {kControlClassId, kControlProgId, String(IDS_CONTROL_TYPE_NAME)}; }
kv::ControlClassInfo PropertyPageClass() {
  return {kPropertyPageClassId, kPropertyPageProgId, String(IDS_PROPPAGE_TYPE_NAME)};
}

bool RegisterTypeLibrary(const CString& libraryPath) {
  const CString version = TypeLibraryKey() + "\\" + kTypeLibraryVersion;
  // An empty path is refused before the first write.
  return !libraryPath.IsEmpty() && kv::Registry::WriteString(kHive, version, "", kTypeLibraryName) &&
         kv::Registry::WriteString(kHive, version + "\\0\\linux", "", libraryPath);
}

// The control's own keys beside the common ones of every class.
bool RegisterControlKeys(const CString& libraryPath) {
  const CString key = ClassKey(kControlClassId);
  CString bitmap;
  bitmap.Format("%s, %u", libraryPath.GetString(), kToolboxBitmap);
  CString misc;
  // MiscStatus values are stored as decimal text; subkey 1 is COM's content aspect.
  misc.Format("%u", kMiscStatus);
  return kv::Registry::WriteString(kHive, key + "\\Control", "", "") &&
         kv::Registry::WriteString(kHive, key + "\\InprocServer32", "ThreadingModel", kThreadingModel) &&
         kv::Registry::WriteString(kHive, key + "\\ToolboxBitmap32", "", bitmap) &&
         kv::Registry::WriteString(kHive, key + "\\MiscStatus", "", "0") &&
         kv::Registry::WriteString(kHive, key + "\\MiscStatus\\1", "", misc) &&
         kv::Registry::WriteString(kHive, key + "\\TypeLib", "", kTypeLibraryId) &&
         kv::Registry::WriteString(kHive, key + "\\Version", "", kTypeLibraryVersion);
}

}  // namespace

HRESULT RegisterServer(const CString& libraryPath) {
  if (!RegisterTypeLibrary(libraryPath)) return kTypeLibraryFailure;
  const bool classes = kv::RegisterControlClass(kHive, ControlClass(), libraryPath) &&
                       RegisterControlKeys(libraryPath) &&
                       kv::RegisterControlClass(kHive, PropertyPageClass(), libraryPath) &&
                       kv::Registry::WriteString(kHive, ClassKey(kPropertyPageClassId) + "\\InprocServer32",
                                                 "ThreadingModel", kThreadingModel);
  return classes ? S_OK : kClassFailure;
}

HRESULT UnregisterServer() {
  if (!kv::Registry::DeleteKey(kHive, TypeLibraryKey())) return kTypeLibraryFailure;
  // Two separate statements, so the page class is removed even when the control class fails;
  // joined by && it would be skipped.
  const bool control = kv::UnregisterControlClass(kHive, ControlClass());
  const bool page = kv::UnregisterControlClass(kHive, PropertyPageClass());
  return control && page ? S_OK : kClassFailure;
}

}  // namespace bim
