#include "Platform/Com/DispatchDriver.h"

#include <vector>

bool CDispatchDriver::CreateDispatch(const CString& classId, CString* error) {
  m_control = kv::CreateControl(classId, error);
  return IsCreated();
}

bool CDispatchDriver::CreateControl(const CString& classId, CWnd* parent, const RECT& rect, UINT id, CString* error) {
  if (!CreateDispatch(classId, error)) return false;
  kv::ISitedControl* sited = m_control.get()->Sited();
  if (sited && sited->CreateControlWindow(parent, rect, id)) return true;
  if (error) *error = "The control " + classId + " has no window to site.";
  m_control.Reset();
  return false;
}

CWnd* CDispatchDriver::GetControlWindow() const {
  kv::ISitedControl* sited = Object() ? Object()->Sited() : nullptr;
  return sited ? sited->ControlWindow() : nullptr;
}

void CDispatchDriver::ReleaseDispatch() {
  m_attached = nullptr;
  if (kv::ISitedControl* sited = m_control ? m_control.get()->Sited() : nullptr) sited->DestroyControlWindow();
  m_control.Reset();
}

CComVariant CDispatchDriver::InvokeHelper(DISPID id, std::initializer_list<CComVariant> args) {
  kv::CDispatchObject* object = Object();
  if (!object) throw COleDispatchException(DISP_E_MEMBERNOTFOUND, id, "The control has not been created.");
  std::vector<CComVariant> values(args);
  CComVariant result;
  CString error;
  const HRESULT hr = object->Invoke(id, values, &result, &error);
  if (hr == DISP_E_EXCEPTION && object->LastExceptionCode() != 0)
    throw COleDispatchException(object->LastExceptionCode(), id, error);
  if (hr != S_OK) throw COleDispatchException(hr, id, error);
  return result;
}

void CDispatchDriver::SetEventSink(kv::IEventSink* sink) {
  if (kv::CDispatchObject* object = Object()) object->Advise(sink);
}
