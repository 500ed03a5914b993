#pragma once
// A small control for the tests: a counter with methods of every parameter kind and one event.
#include "Platform/Com/Dispatch.h"

inline constexpr const char* kTestControlClassId = "{00000000-1111-2222-3333-444444444444}";
inline constexpr DISPID kDispAdd = 1;
inline constexpr DISPID kDispLabel = 2;
inline constexpr DISPID kDispDouble = 3;
inline constexpr DISPID kDispIsPositive = 4;
inline constexpr DISPID kDispFail = 5;
inline constexpr DISPID kDispDescribe = 6;
inline constexpr DISPID kDispSum14 = 7;
inline constexpr DISPID kDispPaint = 8;
inline constexpr DISPID kDispShift = 9;
inline constexpr DISPID kEventChanged = 1;
// The automation error Paint raises for a value that is not a window of the host.
inline constexpr SCODE kBadWindowCode = 13008;

// What the host hands Paint.
struct CHostWindow {
  int painted = 0;
};

class CCounterCtrl : public kv::CDispatchObject {
 public:
  std::span<const kv::DispatchEntry> DispatchTable() const override;

  LONG Add(LONG amount, SHORT times);
  CString Label(const CString& prefix);
  void Double(double* value, LONG* calls);
  BOOL IsPositive();
  void Fail();
  BOOL Describe(const CString& query, CString* first, CString* second, VARIANT_BOOL* known);
  double Sum14(LONG a, LONG b, LONG c, LONG d, LONG e, LONG f, LONG g, LONG h, LONG i, LONG j, LONG k, LONG l, LONG m,
               double n);
  void Paint(const CComVariant& window);
  LONGLONG Shift(LONGLONG value, BYTE* bits);

 private:
  LONG m_count = 0;
};
