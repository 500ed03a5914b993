#pragma once
// The host's side of a control: creates it by class id and calls its methods by dispatch id
// only, as a wrapper class generated for a control does. A failed call throws.
#include <initializer_list>

#include "Platform/Com/ControlClass.h"
#include "Platform/Core/Exception.h"

class CDispatchDriver {
 public:
  CDispatchDriver() = default;
  virtual ~CDispatchDriver() = default;
  CDispatchDriver(const CDispatchDriver&) = delete;
  CDispatchDriver& operator=(const CDispatchDriver&) = delete;

  // Creates the control registered under the class id; false (reason in error) when it cannot.
  bool CreateDispatch(const CString& classId, CString* error = nullptr);
  // Creates the control and sites its window in parent at the rectangle, with the id; false
  // (reason in error) when the control cannot be created or has no window to site.
  bool CreateControl(const CString& classId, CWnd* parent, const RECT& rect, UINT id, CString* error = nullptr);
  // The sited control's window; null for a windowless control.
  CWnd* GetControlWindow() const;
  // Calls go to an object of this process that the driver does not own (null detaches).
  void AttachDispatch(kv::CDispatchObject* object) { m_attached = object; }
  // Destroys the control's window first, then the control.
  void ReleaseDispatch();
  bool IsCreated() const { return Object() != nullptr; }

  // Calls a method; the arguments go in the listed order. Throws COleDispatchException, with the
  // code of the control's own automation error when it raised one.
  CComVariant InvokeHelper(DISPID id, std::initializer_list<CComVariant> args = {});

  // Where the control's events go; null detaches.
  void SetEventSink(kv::IEventSink* sink);

 private:
  kv::CDispatchObject* Object() const { return m_attached ? m_attached : m_control.get(); }

  kv::ControlInstance m_control;
  kv::CDispatchObject* m_attached = nullptr;
};
