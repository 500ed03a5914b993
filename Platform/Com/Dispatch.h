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
#include "Platform/Core/Exception.h"

using HRESULT = LONG;
using SCODE = LONG;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005u);
inline constexpr HRESULT DISP_E_EXCEPTION = HRESULT(0x80020009u);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = HRESULT(0x8002000Eu);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = HRESULT(0x80020006u);

// The dispatch id of the stock about-box method every control carries.
inline constexpr DISPID DISPID_ABOUTBOX = -552;

class CWnd;
struct RECT;

// An automation error: a method raises it with its code and description; the host's call fails
// with DISP_E_EXCEPTION and the host's wrapper throws it again with the same code.
class COleDispatchException : public CException {
 public:
  COleDispatchException(HRESULT code, DISPID id, CString description)
      : m_scError(code), m_dispid(id), m_strDescription(std::move(description)) {}
  const char* what() const noexcept override { return "COleDispatchException"; }
  CString GetErrorMessage() const override { return m_strDescription; }

  HRESULT m_scError;
  DISPID m_dispid;
  CString m_strDescription;
};

namespace kv {

class CDispatchObject;

inline constexpr int kMaxDispatchParams = 14;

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

// A control that has a window of its own, sited by its host in a parent window.
class ISitedControl {
 public:
  virtual ~ISitedControl() = default;
  // Creates the control's window as a child of parent at the rectangle, with the id; false when
  // it cannot (the control then has no window).
  virtual bool CreateControlWindow(CWnd* parent, const RECT& rect, UINT id) = 0;
  // The control's window; null before it is created and after it is destroyed.
  virtual CWnd* ControlWindow() const = 0;
  virtual void DestroyControlWindow() = 0;
};

// Base of every control object. Objects cross library boundaries through this class only, so
// its layout and virtual functions are the binary interface between a host and a control.
class CDispatchObject {
 public:
  virtual ~CDispatchObject() = default;
  CDispatchObject(const CDispatchObject&) = delete;
  CDispatchObject& operator=(const CDispatchObject&) = delete;

  virtual std::span<const DispatchEntry> DispatchTable() const = 0;
  // The row of a dispatch id; null when none. A linear search: controls with long tables sort
  // them and answer with FindSortedEntry.
  virtual const DispatchEntry* FindEntry(DISPID id) const;
  // The control's window side; null for a windowless control.
  virtual ISitedControl* Sited() { return nullptr; }

  // Calls the method with the id. args are converted in place to the declared kinds; on failure
  // error (when given) receives a description. A method's exception becomes DISP_E_EXCEPTION.
  virtual HRESULT Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error = nullptr);

  // The dispatch id of a method name (compared without case), or DISP_E_UNKNOWNNAME.
  virtual HRESULT GetIDOfName(const char* name, DISPID& id) const;

  // The code of the automation error the last failed call raised (COleDispatchException); 0
  // when it raised none.
  SCODE LastExceptionCode() const { return m_lastExceptionCode; }

  // One sink at a time, as a control has one host; null detaches.
  void Advise(IEventSink* sink) { m_sink = sink; }

 protected:
  CDispatchObject() = default;
  void FireEvent(DISPID id, std::span<const CComVariant> args = {});
  IEventSink* EventSink() const { return m_sink; }

 private:
  IEventSink* m_sink = nullptr;
  SCODE m_lastExceptionCode = 0;
};

// The entry's C++ side: turns converted values into the method's arguments and its return value
// into a value. Parameters may be integers (LONGLONG for VT_I8), SHORT, double, texts (const
// CString&), host pointers (const CComVariant&) and pointers to LONG, SHORT, VARIANT_BOOL, BYTE,
// double or CString for by-reference parameters.
// The row of a dispatch id in a table sorted by id; null when none.
const DispatchEntry* FindSortedEntry(std::span<const DispatchEntry> table, DISPID id);

namespace detail {

template <typename T>
decltype(auto) FromVariant(const CComVariant& value) {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<Plain, CString>) return value.Text();
  else if constexpr (std::is_pointer_v<Plain>) return static_cast<Plain>(value.Reference());
  else if constexpr (std::is_same_v<Plain, double>) return value.Double();
  else if constexpr (std::is_same_v<Plain, SHORT>) return value.Short();
  else if constexpr (std::is_same_v<Plain, LONGLONG>) return value.LongLong();
  else if constexpr (std::is_same_v<Plain, CComVariant>) return static_cast<const CComVariant&>(value);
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

// A free function whose first parameter is the object: R Function(C& self, A...).
template <typename C, typename R, typename... A, R (*Function)(C&, A...)>
struct DispatchThunk<Function> {
  static constexpr int kArity = int(sizeof...(A));
  static HRESULT Call(CDispatchObject& self, std::span<CComVariant> args, CComVariant& result) {
    return CallWith(static_cast<C&>(self), args, result, std::index_sequence_for<A...>());
  }
  template <std::size_t... I>
  static HRESULT CallWith(C& object, std::span<CComVariant> args, CComVariant& result, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      Function(object, FromVariant<A>(args[I])...);
      result = CComVariant();
    } else {
      result = CComVariant(Function(object, FromVariant<A>(args[I])...));
    }
    return S_OK;
  }
};

}  // namespace detail
}  // namespace kv

// The invoke function and arity of a dispatch table row: KV_DISP_METHOD(CMyCtrl::DoIt).
#define KV_DISP_METHOD(member) &kv::detail::DispatchThunk<&member>::Call, kv::detail::DispatchThunk<&member>::kArity
// The same for a free function taking the object first: KV_DISP_FUNCTION(DoIt).
#define KV_DISP_FUNCTION(function) KV_DISP_METHOD(function)
