#include "Platform/Com/ControlClass.h"

#include <dlfcn.h>

#include <utility>

#include "Platform/Core/Path.h"

namespace kv {
namespace {

const char* const kDefaultValue = "";

CString ClassKey(const CString& classId) { return "Software\\Classes\\CLSID\\" + classId; }
CString ProgIdKey(const CString& progId) { return "Software\\Classes\\" + progId; }

bool ReadEitherHive(const CString& key, CString& out) {
  return Registry::ReadString(Hive::CurrentUser, key, kDefaultValue, out) ||
         Registry::ReadString(Hive::LocalMachine, key, kDefaultValue, out);
}

}  // namespace

bool RegisterControlClass(Hive hive, const ControlClassInfo& info, const CString& libraryPath) {
  const CString key = ClassKey(info.classId);
  return Registry::WriteString(hive, key, kDefaultValue, info.typeName) &&
         Registry::WriteString(hive, key + "\\InprocServer32", kDefaultValue, libraryPath) &&
         Registry::WriteString(hive, key + "\\ProgID", kDefaultValue, info.progId) &&
         Registry::WriteString(hive, ProgIdKey(info.progId) + "\\CLSID", kDefaultValue, info.classId);
}

bool UnregisterControlClass(Hive hive, const ControlClassInfo& info) {
  const bool classGone = Registry::DeleteKey(hive, ClassKey(info.classId));
  const bool progIdGone = Registry::DeleteKey(hive, ProgIdKey(info.progId));
  return classGone && progIdGone;
}

bool FindControlLibrary(const CString& classId, CString& libraryPath) {
  return ReadEitherHive(ClassKey(classId) + "\\InprocServer32", libraryPath) && !libraryPath.IsEmpty();
}

bool ClassIdFromProgId(const CString& progId, CString& classId) {
  return ReadEitherHive(ProgIdKey(progId) + "\\CLSID", classId) && !classId.IsEmpty();
}

ControlInstance::ControlInstance(ControlInstance&& other) noexcept
    : m_library(std::exchange(other.m_library, nullptr)), m_object(std::move(other.m_object)) {}

ControlInstance& ControlInstance::operator=(ControlInstance&& other) noexcept {
  if (this != &other) {
    Reset();
    m_library = std::exchange(other.m_library, nullptr);
    m_object = std::move(other.m_object);
  }
  return *this;
}

ControlInstance::~ControlInstance() { Reset(); }

void ControlInstance::Reset() {
  m_object.reset();  // the object's code lives in the library: delete it first
  // A library that still has windows or rendering contexts alive says so, and stays loaded.
  auto canUnload = m_library ? reinterpret_cast<HRESULT (*)()>(dlsym(m_library, kCanUnloadSymbol)) : nullptr;
  if (m_library && (!canUnload || canUnload() == S_OK)) dlclose(m_library);
  m_library = nullptr;
}

ControlInstance CreateControl(const CString& classId, CString* error) {
  auto fail = [&](const CString& text) {
    if (error) *error = text;
    return ControlInstance();
  };
  CString libraryPath;
  if (!FindControlLibrary(classId, libraryPath)) return fail("The class " + classId + " is not registered.");

  void* library = dlopen(NativePath(libraryPath).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return fail("The library " + libraryPath + " cannot be loaded: " + CString(dlerror()));

  auto factory = reinterpret_cast<ControlFactory>(dlsym(library, kControlFactorySymbol));
  CDispatchObject* object = factory ? factory(classId.GetString()) : nullptr;
  if (!object) {
    dlclose(library);
    return fail("The library " + libraryPath + " does not create the class " + classId + ".");
  }
  ControlInstance instance;
  instance.m_library = library;
  instance.m_object.reset(object);
  return instance;
}

}  // namespace kv
