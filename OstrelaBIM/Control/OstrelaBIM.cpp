// The 3D control's library: its control factory, found by name after the host loads it by class
// id, and its self-registration in the machine hive of the registry store.
#include "OstrelaBIM/Control/ControlIdentity.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Control/Registration.h"
#include "OstrelaBIM/Control/res/ControlStrings.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Core/Export.h"
#include "Platform/Core/Shell.h"

namespace {

CString ThisLibrary() { return kv::ModuleFileName(reinterpret_cast<const void*>(&ThisLibrary)); }

}  // namespace

KV_EXPORT kv::CDispatchObject* kvCreateControl(const char* classId) {
  kv::ModuleScope scope(bim::ControlModule());
  if (!classId || CString(classId).CompareNoCase(bim::kControlClassId) != 0) return nullptr;
  return new COstrelaBIMCtrl;
}

// The factory of a class id this library serves; null for any other.
KV_EXPORT kv::ControlFactory DllGetClassObject(const char* classId) {
  return classId && CString(classId).CompareNoCase(bim::kControlClassId) == 0 ? &kvCreateControl : nullptr;
}

// The library stays loaded while a control window (with its view's rendering context) lives.
KV_EXPORT HRESULT DllCanUnloadNow() { return COstrelaBIMCtrl::LiveControls() == 0 ? S_OK : S_FALSE; }

KV_EXPORT HRESULT DllRegisterServer() {
  kv::ModuleScope scope(bim::ControlModule());
  return bim::RegisterServer(ThisLibrary());
}

KV_EXPORT HRESULT DllUnregisterServer() {
  kv::ModuleScope scope(bim::ControlModule());
  return bim::UnregisterServer();
}
