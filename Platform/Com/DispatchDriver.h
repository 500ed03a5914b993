#pragma once
// The host's side of a control: creates it by class id and calls its methods by dispatch id
// only, as a wrapper class generated for a control does. A failed call throws.
#include <initializer_list>

#include "Platform/Com/ControlClass.h"
#include "Platform/Core/Exception.h"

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

class CDispatchDriver {
 public:
  CDispatchDriver() = default;
  virtual ~CDispatchDriver() = default;
  CDispatchDriver(const CDispatchDriver&) = delete;
  CDispatchDriver& operator=(const CDispatchDriver&) = delete;

  // Creates the control registered under the class id; false (reason in error) when it cannot.
  bool CreateDispatch(const CString& classId, CString* error = nullptr);
  void ReleaseDispatch() { m_control.Reset(); }
  bool IsCreated() const { return bool(m_control); }

  // Calls a method; the arguments go in the listed order. Throws COleDispatchException.
  CComVariant InvokeHelper(DISPID id, std::initializer_list<CComVariant> args = {});

  // Where the control's events go; null detaches.
  void SetEventSink(kv::IEventSink* sink);

 private:
  kv::ControlInstance m_control;
};
