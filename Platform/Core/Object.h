#pragma once
// CObject with run-time class information, creation by class name and archive serialisation.
#include "Platform/Core/Types.h"

class CArchive;
class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF for classes that cannot be serialised
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  bool IsDerivedFrom(const CRuntimeClass* base) const;

  // Classes registered for creation by name in this module (every DYNCREATE and SERIAL class).
  static const CRuntimeClass* FromName(const char* className);
  static CObject* CreateObject(const char* className);

  // Class tag payload of an archive: schema, name length, name.
  void Store(CArchive& ar) const;
  static const CRuntimeClass* Load(CArchive& ar, UINT* schema);
};

// Files a class for creation by name; used by the IMPLEMENT_ macros.
struct CClassRegistration {
  explicit CClassRegistration(const CRuntimeClass* runtimeClass);
};

// A schema with this bit lets a class read older schemas (GetObjectSchema tells which).
inline constexpr UINT VERSIONABLE_SCHEMA = 0x80000000;

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual void Serialize(CArchive& ar);
  bool IsKindOf(const CRuntimeClass* runtimeClass) const { return GetRuntimeClass()->IsDerivedFrom(runtimeClass); }
  bool IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

  static const CRuntimeClass classCObject;
  static const CRuntimeClass* GetThisClass() { return &classCObject; }

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                   \
 public:                                                                              \
  static const CRuntimeClass class##class_name;                                       \
  static const CRuntimeClass* GetThisClass() { return &class##class_name; }           \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define KV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                              \
  const CRuntimeClass class_name::class##class_name = {#class_name, int(sizeof(class_name)), schema, create, \
                                                       RUNTIME_CLASS(base_class_name)};                      \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  KV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                              \
  CObject* class_name::CreateObject() { return new class_name; }                      \
  KV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject) \
  static const CClassRegistration kv_register_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                         \
  CObject* class_name::CreateObject() { return new class_name; }                      \
  KV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject) \
  static const CClassRegistration kv_register_##class_name(RUNTIME_CLASS(class_name));
