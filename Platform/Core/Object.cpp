#include "Platform/Core/Object.h"

#include <cstring>
#include <map>
#include <string>

#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"

namespace {

std::map<std::string, const CRuntimeClass*, std::less<>>& ClassRegistry() {
  static std::map<std::string, const CRuntimeClass*, std::less<>> registry;
  return registry;
}

// A class name longer than this in an archive is damage, not a class.
constexpr UINT kMaxClassNameLength = 64;

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return true;
  return false;
}

CClassRegistration::CClassRegistration(const CRuntimeClass* runtimeClass) {
  ClassRegistry()[runtimeClass->m_lpszClassName] = runtimeClass;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className) {
  auto it = ClassRegistry().find(std::string_view(className ? className : ""));
  return it == ClassRegistry().end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(const char* className) {
  const CRuntimeClass* runtimeClass = FromName(className);
  return runtimeClass ? runtimeClass->CreateObject() : nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const {
  WORD length = WORD(std::strlen(m_lpszClassName));
  ar << WORD(m_wSchema & ~VERSIONABLE_SCHEMA) << length;
  ar.Write(m_lpszClassName, length);
}

const CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* schema) {
  WORD storedSchema = 0;
  WORD length = 0;
  ar >> storedSchema >> length;
  if (length >= kMaxClassNameLength) return nullptr;
  char name[kMaxClassNameLength];
  if (ar.Read(name, length) != length) return nullptr;
  name[length] = '\0';
  *schema = storedSchema;
  return FromName(name);
}
