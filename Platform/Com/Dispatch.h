#pragma once
// Dispatch by id: a control object publishes a table of methods, each with its dispatch id, name,
// result kind and parameter kinds; a host calls a method by id with a list of values, and the
// object converts each value to the declared kind before the method runs. A control fires its
// events by id to the sink its host attached.
#include <array>
#include <span>
#include <type_traits>
#include <utility>

#include "Platform/Com/Variant.h"

using HRESULT = LONG;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005u);
inline constexpr HRESULT DISP_E_EXCEPTION = HRESULT(0x80020009u);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = HRESULT(0x8002000Eu);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = HRESULT(0x80020006u);

// The dispatch id of the stock about-box method every control carries.
inline constexpr DISPID DISPID_ABOUTBOX = -552;

namespace kv {

class CDispatchObject;

inline constexpr int kMaxDispatchParams = 12;

struct DispatchEntry {
  DISPID id;
  const char* name;
  VARTYPE result;                                  // VT_EMPTY for none
  std::array<VARTYPE, kMaxDispatchParams> params;  // ends at the first VT_EMPTY
  HRESULT (*invoke)(CDispatchObject& self, std::span<CComVariant> args, CComVariant& result);
  int arity;  // parameters of the C++ method, checked against params

  int ParamCount() const;
};

// The host's side of a control's events.
class IEventSink {
 public:
  virtual ~IEventSink() = default;
  virtual void OnEvent(DISPID id, std::span<const CComVariant> args) = 0;
};

// Base of every control object. Objects cross library boundaries through this class only, so
// its layout and virtual functions are the binary interface between a host and a control.
class CDispatchObject {
 public:
  virtual ~CDispatchObject() = default;
  CDispatchObject(const CDispatchObject&) = delete;
  CDispatchObject& operator=(const CDispatchObject&) = delete;

  virtual std::span<const DispatchEntry> DispatchTable() const = 0;

  // Calls the method with the id. args are converted in place to the declared kinds; on failure
  // error (when given) receives a description. A method's exception becomes DISP_E_EXCEPTION.
  virtual HRESULT Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error = nullptr);

  // The dispatch id of a method name (compared without case), or DISP_E_UNKNOWNNAME.
  HRESULT GetIDOfName(const char* name, DISPID& id) const;

  // One sink at a time, as a control has one host; null detaches.
  void Advise(IEventSink* sink) { m_sink = sink; }

 protected:
  CDispatchObject() = default;
  void FireEvent(DISPID id, std::span<const CComVariant> args = {});

 private:
  IEventSink* m_sink = nullptr;
};

// The entry's C++ side: turns converted values into the method's arguments and its return value
// into a value. Parameters may be integers, SHORT, double, texts (const CString&) and pointers
// to LONG, SHORT, VARIANT_BOOL, double or CString for by-reference parameters.
namespace detail {

template <typename T>
decltype(auto) FromVariant(const CComVariant& value) {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<Plain, CString>) return value.Text();
  else if constexpr (std::is_pointer_v<Plain>) return static_cast<Plain>(value.Reference());
  else if constexpr (std::is_same_v<Plain, double>) return value.Double();
  else if constexpr (std::is_same_v<Plain, SHORT>) return value.Short();
  else return Plain(value.Long());
}

template <auto Method>
struct DispatchThunk;

template <typename C, typename R, typename... A, R (C::*Method)(A...)>
struct DispatchThunk<Method> {
  static constexpr int kArity = int(sizeof...(A));
  static HRESULT Call(CDispatchObject& self, std::span<CComVariant> args, CComVariant& result) {
    return CallWith(static_cast<C&>(self), args, result, std::index_sequence_for<A...>());
  }
  template <std::size_t... I>
  static HRESULT CallWith(C& object, std::span<CComVariant> args, CComVariant& result, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      (object.*Method)(FromVariant<A>(args[I])...);
      result = CComVariant();
    } else {
      result = CComVariant((object.*Method)(FromVariant<A>(args[I])...));
    }
    return S_OK;
  }
};

}  // namespace detail
}  // namespace kv

// The invoke function and arity of a dispatch table row: KV_DISP_METHOD(CMyCtrl::DoIt).
#define KV_DISP_METHOD(member) &kv::detail::DispatchThunk<&member>::Call, kv::detail::DispatchThunk<&member>::kArity
