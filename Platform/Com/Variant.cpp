#include "Platform/Com/Variant.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

bool CComVariant::ChangeType(VARTYPE target) {
  if (vt == target) return true;
  if ((vt & VT_BYREF) || (target & VT_BYREF)) return false;

  double number = 0.0;
  switch (vt) {
    case VT_EMPTY: number = 0.0; break;
    case VT_I2: case VT_I4: case VT_BOOL: number = double(m_long); break;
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
    case VT_I2:
    case VT_I4: {
      // Automation rounds half to even when it narrows a floating value to an integer.
      const double rounded = std::nearbyint(number);
      const double low = target == VT_I2 ? -32768.0 : -2147483648.0;
      const double high = target == VT_I2 ? 32767.0 : 2147483647.0;
      if (!(rounded >= low && rounded <= high)) return false;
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
