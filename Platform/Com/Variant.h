#pragma once
// An automation value: one of the few kinds the controls' methods take and return, by value or,
// for the by-reference parameters of some methods, as a pointer to the caller's variable.
#include <typeinfo>

#include "Platform/Core/String.h"

using VARTYPE = unsigned short;
using VARIANT_BOOL = SHORT;
using DISPID = LONG;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R8 = 5,
  VT_BSTR = 8,
  VT_BOOL = 11,
  VT_VARIANT = 12,  // a parameter kind: a pointer of the in-process host (HostPointer)
  VT_UI1 = 17,
  VT_I8 = 20,
  VT_BYREF = 0x4000,
};

class CComVariant {
 public:
  CComVariant() = default;
  CComVariant(SHORT value) : vt(VT_I2), m_long(value) {}
  CComVariant(LONG value) : vt(VT_I4), m_long(value) {}
  CComVariant(LONGLONG value) : vt(VT_I8), m_long(value) {}
  CComVariant(double value) : vt(VT_R8), m_double(value) {}
  CComVariant(const char* text) : vt(VT_BSTR), m_text(text) {}
  CComVariant(const CString& text) : vt(VT_BSTR), m_text(text) {}
  CComVariant(SHORT* ref) : vt(VT_I2 | VT_BYREF), m_ref(ref) {}
  CComVariant(LONG* ref) : vt(VT_I4 | VT_BYREF), m_ref(ref) {}
  CComVariant(double* ref) : vt(VT_R8 | VT_BYREF), m_ref(ref) {}
  CComVariant(CString* ref) : vt(VT_BSTR | VT_BYREF), m_ref(ref) {}
  CComVariant(BYTE* ref) : vt(VT_UI1 | VT_BYREF), m_ref(ref) {}

  // The automation boolean: VARIANT_TRUE (-1) or VARIANT_FALSE.
  static CComVariant Bool(bool value);
  // A reference to the caller's automation boolean (VARIANT_BOOL is a SHORT, so it needs its own name).
  static CComVariant BoolRef(VARIANT_BOOL* ref);
  // A pointer of the in-process host (a window, a device context) passed to a VT_VARIANT
  // parameter: an empty value that carries the pointer with its type, so that a method takes it
  // back only as that type.
  template <typename T>
  static CComVariant HostPointer(T* pointer) {
    CComVariant v;
    v.m_ref = pointer;
    v.m_pointerType = typeid(T).name();
    return v;
  }
  // The host pointer when the value is one of type T; null for anything else (another type, a
  // number, a reference).
  template <typename T>
  T* HostPointer() const {
    return vt == VT_EMPTY && m_ref && m_pointerType && SameType(m_pointerType, typeid(T).name())
               ? static_cast<T*>(m_ref)
               : nullptr;
  }

  // Converts to another kind in place, as the dispatcher does with each argument; false when the
  // value cannot be read as that kind (a text that is no number, a reference to a value).
  bool ChangeType(VARTYPE target);

  // The value read as each kind, after ChangeType or when already of that kind.
  LONG Long() const { return LONG(m_long); }
  LONGLONG LongLong() const { return m_long; }
  SHORT Short() const { return SHORT(m_long); }
  bool Boolean() const { return m_long != 0; }
  double Double() const { return m_double; }
  const CString& Text() const { return m_text; }
  void* Reference() const { return m_ref; }

  VARTYPE vt = VT_EMPTY;

 private:
  // Type names are compared as texts: the host and a control library each have their own copy.
  static bool SameType(const char* a, const char* b);

  long long m_long = 0;
  double m_double = 0.0;
  CString m_text;
  void* m_ref = nullptr;
  const char* m_pointerType = nullptr;
};
