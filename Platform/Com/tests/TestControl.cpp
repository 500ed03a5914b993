/*
 * Implements the counter control that the dispatch tests drive, and the exported factory that
 * creates it by class id. The table ties each id and name to a return kind, parameter kinds and a
 * method, and DispatchTable hands it to the base class. The methods share one counter, which only
 * Add changes; the others read it or work on their arguments alone.
 */
#include "Platform/Com/tests/TestControl.h"

#include <stdexcept>

#include "Platform/Core/Export.h"

namespace {

// A row's kinds must agree in number and order with the method's signature: VT_I2 stands for
// SHORT, and VT_BYREF for a pointer parameter. Change both together.
const kv::DispatchEntry kCounterTable[] = {
    {kDispAdd, "Add", VT_I4, {VT_I4, VT_I2}, KV_DISP_METHOD(CCounterCtrl::Add)},
    {kDispLabel, "Label", VT_BSTR, {VT_BSTR}, KV_DISP_METHOD(CCounterCtrl::Label)},
    {kDispDouble, "Double", VT_EMPTY, {VT_R8 | VT_BYREF, VT_I4 | VT_BYREF}, KV_DISP_METHOD(CCounterCtrl::Double)},
    {kDispIsPositive, "IsPositive", VT_BOOL, {}, KV_DISP_METHOD(CCounterCtrl::IsPositive)},
    {kDispFail, "Fail", VT_EMPTY, {}, KV_DISP_METHOD(CCounterCtrl::Fail)},
    {kDispDescribe, "Describe", VT_BOOL, {VT_BSTR, VT_BSTR | VT_BYREF, VT_BSTR | VT_BYREF, VT_BOOL | VT_BYREF},
     KV_DISP_METHOD(CCounterCtrl::Describe)},
    {kDispSum14, "Sum14", VT_R8,
     {VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_I4, VT_R8},
     KV_DISP_METHOD(CCounterCtrl::Sum14)},
    {kDispPaint, "Paint", VT_EMPTY, {VT_VARIANT}, KV_DISP_METHOD(CCounterCtrl::Paint)},
    {kDispShift, "Shift", VT_I8, {VT_I8, VT_UI1 | VT_BYREF}, KV_DISP_METHOD(CCounterCtrl::Shift)},
};

}  // namespace

// The span refers to a table of static storage, so it stays valid after the control is gone.
std::span<const kv::DispatchEntry> CCounterCtrl::DispatchTable() const { return kCounterTable; }

LONG CCounterCtrl::Add(LONG amount, SHORT times) {
  m_count += amount * times;
  const CComVariant args[] = {CComVariant(m_count)};
  // Fired after the counter is updated, so the sink sees the same value that Add returns. The
  // argument array is local: a sink must copy what it wants to keep.
  FireEvent(kEventChanged, args);
  return m_count;
}

CString CCounterCtrl::Label(const CString& prefix) {
  CString text;
  // The cast gives %d the int it expects, whatever type LONG is.
  text.Format("%s%d", prefix.GetString(), int(m_count));
  return text;
}

void CCounterCtrl::Double(double* value, LONG* calls) {
  *value *= 2.0;
  ++*calls;
}

BOOL CCounterCtrl::IsPositive() { return m_count > 0; }

// Throws a standard exception, not an automation one, to show that its text too reaches the caller
// as the error.
void CCounterCtrl::Fail() { throw std::runtime_error("the counter failed"); }

// Answers two texts and a flag through the caller's variables; the first text comes back changed.
BOOL CCounterCtrl::Describe(const CString& query, CString* first, CString* second, VARIANT_BOOL* known) {
  *first = query + ":" + *first;
  second->Format("%d", int(m_count));
  *known = *known ? VARIANT_FALSE : VARIANT_TRUE;
  return !query.IsEmpty();
}

double CCounterCtrl::Sum14(LONG a, LONG b, LONG c, LONG d, LONG e, LONG f, LONG g, LONG h, LONG i, LONG j, LONG k,
                           LONG l, LONG m, double n) {
  // The thirteen integers are added as LONG first; only the final + n is done in double.
  return a + b + c + d + e + f + g + h + i + j + k + l + m + n;
}

void CCounterCtrl::Paint(const CComVariant& window) {
  CHostWindow* host = window.HostPointer<CHostWindow>();
  // HostPointer yields null for anything but a CHostWindow pointer, so this must come before the
  // window is touched. The code thrown here is what LastExceptionCode later reports.
  if (!host) throw COleDispatchException(kBadWindowCode, kDispPaint, "Paint takes a host window.");
  ++host->painted;
}

// Shifts by the byte's bits and hands back how many it shifted by plus one.
LONGLONG CCounterCtrl::Shift(LONGLONG value, BYTE* bits) { return value << (*bits)++; }

// Returns a new control that the caller owns, or null when the class id is not this control's.
KV_EXPORT kv::CDispatchObject* kvCreateControl(const char* classId) {
  return CString(classId) == kTestControlClassId ? new CCounterCtrl : nullptr;
}
