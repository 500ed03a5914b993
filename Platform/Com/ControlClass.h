#pragma once
// Class ids mapped to libraries in the registry store, and creation of a control by class id:
// the host loads the registered library and calls the factory it exports under a fixed name.
//
// Layout in a hive, as the original class store has it:
//   Software\Classes\CLSID\{id}                  "" = type name
//   Software\Classes\CLSID\{id}\InprocServer32   "" = library path
//   Software\Classes\CLSID\{id}\ProgID           "" = ProgID
//   Software\Classes\<ProgID>\CLSID              "" = {id}
// Look-ups read the user hive first, then the machine hive.
#include <memory>
#include <string>

#include "Platform/Com/Dispatch.h"
#include "Platform/Core/Registry.h"

namespace kv {

// Every control library exports this function: CDispatchObject* kvCreateControl(const char* classId),
// answering null for a class id it does not serve. The object is deleted through its virtual
// destructor, inside its own library.
inline constexpr const char* kControlFactorySymbol = "kvCreateControl";
using ControlFactory = CDispatchObject* (*)(const char* classId);
// A library may export HRESULT DllCanUnloadNow(): S_FALSE keeps it loaded after its last object.
inline constexpr const char* kCanUnloadSymbol = "DllCanUnloadNow";

struct ControlClassInfo {
  CString classId;   // "{1B488E94-...}"
  CString progId;
  CString typeName;
};

bool RegisterControlClass(Hive hive, const ControlClassInfo& info, const CString& libraryPath);
bool UnregisterControlClass(Hive hive, const ControlClassInfo& info);

// The library registered for a class id; false when none is.
bool FindControlLibrary(const CString& classId, CString& libraryPath);
bool ClassIdFromProgId(const CString& progId, CString& classId);

// A created control: the object and the library that made it, released in that order.
class ControlInstance {
 public:
  ControlInstance() = default;
  ControlInstance(ControlInstance&& other) noexcept;
  ControlInstance& operator=(ControlInstance&& other) noexcept;
  ~ControlInstance();

  CDispatchObject* get() const { return m_object.get(); }
  explicit operator bool() const { return m_object != nullptr; }
  void Reset();

 private:
  friend ControlInstance CreateControl(const CString& classId, CString* error);
  void* m_library = nullptr;
  std::unique_ptr<CDispatchObject> m_object;
};

// Creates a control by class id; an empty instance, with the reason in error, when the class is
// not registered, its library does not load or its factory refuses the class id.
ControlInstance CreateControl(const CString& classId, CString* error = nullptr);

}  // namespace kv
