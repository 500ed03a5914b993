#include "OstrelaDoc/OstrelaDoc.h"

#include "OstrelaDoc/DocIds.h"
#include "OstrelaDoc/OstrelaDocCtrl.h"
#include "OstrelaDoc/Wkhtmltox.h"
#include "OstrelaDoc/res/Strings.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"

namespace {

// The converter is initialised once while the library is loaded.
struct ConverterLifetime {
  ConverterLifetime() { wkhtmltopdf_init(0); }
  ~ConverterLifetime() { wkhtmltopdf_deinit(); }
} g_converterLifetime;

kv::ControlClassInfo ControlClass() {
  return {doc::kClassIdDocumentManager, doc::kProgIdDocumentManager, doc::DocString(doc::IDS_TYPE_NAME)};
}

kv::ControlClassInfo PropertyPageClass() {
  return {doc::kClassIdPropertyPage, doc::kProgIdPropertyPage, doc::DocString(doc::IDS_PROPPAGE_NAME)};
}

CString TypeLibraryKey() { return CString("Software\\Classes\\TypeLib\\") + doc::kTypeLibraryId; }

}  // namespace

KV_EXPORT kv::CDispatchObject* kvCreateControl(const char* classId) {
  kv::ModuleScope scope(doc::DocModule());
  if (!classId || CString(classId).CompareNoCase(doc::kClassIdDocumentManager) != 0) return nullptr;
  return new COstrelaDocCtrl;
}

KV_EXPORT HRESULT DllRegisterServer() {
  kv::ModuleScope scope(doc::DocModule());
  const CString library = kv::ModuleFileName(reinterpret_cast<const void*>(&DllRegisterServer));
  const CString typeLibrary = TypeLibraryKey() + "\\" + doc::kTypeLibraryVersion;
  const bool ok = !library.IsEmpty() &&
                  kv::RegisterControlClass(kv::Hive::LocalMachine, ControlClass(), library) &&
                  kv::RegisterControlClass(kv::Hive::LocalMachine, PropertyPageClass(), library) &&
                  kv::Registry::WriteString(kv::Hive::LocalMachine, typeLibrary, "", doc::kTypeLibraryName) &&
                  kv::Registry::WriteString(kv::Hive::LocalMachine, typeLibrary + "\\0\\linux", "", library) &&
                  kv::Registry::WriteDword(kv::Hive::LocalMachine,
                                           CString("Software\\Classes\\CLSID\\") + doc::kClassIdDocumentManager,
                                           "MiscStatus", doc::kMiscStatus);
  return ok ? S_OK : E_FAIL;
}

KV_EXPORT HRESULT DllUnregisterServer() {
  kv::ModuleScope scope(doc::DocModule());
  const bool control = kv::UnregisterControlClass(kv::Hive::LocalMachine, ControlClass());
  const bool page = kv::UnregisterControlClass(kv::Hive::LocalMachine, PropertyPageClass());
  const bool library = kv::Registry::DeleteKey(kv::Hive::LocalMachine, TypeLibraryKey());
  return control && page && library ? S_OK : E_FAIL;
}
