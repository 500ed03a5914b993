#include "Platform/Com/Variant.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Numbers in automation texts use the C format, whatever the user's locale.
bool ParseNumber(const CString& text, double& out) {
  const char* begin = text.GetString();
  char* end = nullptr;
  errno = 0;
  out = std::strtod(begin, &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  return end != begin && end && *end == '\0' && errno == 0;
}

}  // namespace

CComVariant CComVariant::Bool(bool value) {
  CComVariant v;
  v.vt = VT_BOOL;
  v.m_long = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

CComVariant CComVariant::BoolRef(VARIANT_BOOL* ref) {
  CComVariant v;
  v.vt = VT_BOOL | VT_BYREF;
  v.m_ref = ref;
  return v;
}

bool CComVariant::SameType(const char* a, const char* b) { return a == b || std::strcmp(a, b) == 0; }

namespace {

bool IsInteger(VARTYPE kind) { return kind == VT_I2 || kind == VT_I4 || kind == VT_I8 || kind == VT_UI1 || kind == VT_BOOL; }

bool IntegerRange(VARTYPE kind, double& low, double& high) {
  switch (kind) {
    case VT_UI1: low = 0.0; high = 255.0; return true;
    case VT_I2: low = -32768.0; high = 32767.0; return true;
    case VT_I4: low = -2147483648.0; high = 2147483647.0; return true;
    case VT_I8: low = -9223372036854775808.0; high = 9223372036854775807.0; return true;
    default: return false;
  }
}

}  // namespace

bool CComVariant::ChangeType(VARTYPE target) {
  if (vt == target) return true;
  // A host pointer's parameter takes the value as it came: the method checks its type.
  if (target == VT_VARIANT) return true;
  if ((vt & VT_BYREF) || (target & VT_BYREF)) return false;

  // Integers go to integers exactly: a 64-bit value does not pass through a double.
  if (IsInteger(vt) && IsInteger(target) && target != VT_BOOL) {
    double low = 0.0, high = 0.0;
    IntegerRange(target, low, high);
    const long long lowest = target == VT_I8 ? LLONG_MIN : (long long)low;
    const long long highest = target == VT_I8 ? LLONG_MAX : (long long)high;
    if (m_long < lowest || m_long > highest) return false;
    vt = target;
    return true;
  }

  double number = 0.0;
  switch (vt) {
    case VT_EMPTY: number = 0.0; break;
    case VT_I2: case VT_I4: case VT_I8: case VT_UI1: case VT_BOOL: number = double(m_long); break;
    case VT_R8: number = m_double; break;
    case VT_BSTR:
      if (target == VT_BOOL && (m_text.CompareNoCase("true") == 0 || m_text.CompareNoCase("false") == 0)) {
        number = m_text.CompareNoCase("true") == 0 ? 1.0 : 0.0;
      } else if (!ParseNumber(m_text, number)) {
        return false;
      }
      break;
    default: return false;
  }

  switch (target) {
    case VT_EMPTY:
      *this = CComVariant();
      return true;
    case VT_UI1:
    case VT_I2:
    case VT_I4:
    case VT_I8: {
      // Automation rounds half to even when it narrows a floating value to an integer.
      const double rounded = std::nearbyint(number);
      double low = 0.0, high = 0.0;
      IntegerRange(target, low, high);
      // The 64-bit bound is 2^63, itself out of range.
      if (!(rounded >= low && (target == VT_I8 ? rounded < high : rounded <= high))) return false;
      m_long = (long long)rounded;
      break;
    }
    case VT_R8: m_double = number; break;
    case VT_BOOL: m_long = number != 0.0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_BSTR: {
      char buffer[64];
      if (vt == VT_R8) std::snprintf(buffer, sizeof buffer, "%.15g", number);
      else if (vt == VT_BOOL) std::snprintf(buffer, sizeof buffer, "%s", m_long ? "True" : "False");
      else std::snprintf(buffer, sizeof buffer, "%lld", m_long);
      m_text = vt == VT_EMPTY ? "" : buffer;
      break;
    }
    default: return false;
  }
  vt = target;
  if (target != VT_BSTR) m_text.Empty();
  return true;
}
