#include "Platform/Com/DispatchDriver.h"

#include <vector>

bool CDispatchDriver::CreateDispatch(const CString& classId, CString* error) {
  m_control = kv::CreateControl(classId, error);
  return IsCreated();
}

CComVariant CDispatchDriver::InvokeHelper(DISPID id, std::initializer_list<CComVariant> args) {
  if (!m_control) throw COleDispatchException(DISP_E_MEMBERNOTFOUND, id, "The control has not been created.");
  std::vector<CComVariant> values(args);
  CComVariant result;
  CString error;
  const HRESULT hr = m_control.get()->Invoke(id, values, &result, &error);
  if (hr != S_OK) throw COleDispatchException(hr, id, error);
  return result;
}

void CDispatchDriver::SetEventSink(kv::IEventSink* sink) {
  if (m_control) m_control.get()->Advise(sink);
}
