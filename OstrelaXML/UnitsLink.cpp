/*
 * Forwards four unit conversions to entry points looked up by name in a library that is loaded on
 * the first call of any of them and kept until static destruction. Each function tests its own
 * pointer, so a library lacking one symbol still serves the others. Without its pointer a function
 * reports failure, reads the plain number or hands its input back.
 */
#include "OstrelaXML/UnitsLink.h"

#include <dlfcn.h>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"

namespace xml {
namespace {

class CUnitsLibrary {
 public:
  CUnitsLibrary() {
    std::string path = kv::NativePath(kv::ModuleFolder(reinterpret_cast<const void*>(&ReplaceUnitTags)) + "libOstrelaUnd.so");
    // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load instead of
    // a later call.
    m_handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) return;
    m_cadena = reinterpret_cast<decltype(&cuCadena)>(::dlsym(m_handle, "cuCadena"));
    m_reemplazar = reinterpret_cast<decltype(&cuReemplazarEtiqueta)>(::dlsym(m_handle, "cuReemplazarEtiqueta"));
    m_valorBase = reinterpret_cast<decltype(&cuValorBase)>(::dlsym(m_handle, "cuValorBase"));
    m_usuario = reinterpret_cast<decltype(&cuUsuario)>(::dlsym(m_handle, "cuUsuario"));
  }
  ~CUnitsLibrary() {
    if (m_handle) ::dlclose(m_handle);
  }
  CUnitsLibrary(const CUnitsLibrary&) = delete;
  CUnitsLibrary& operator=(const CUnitsLibrary&) = delete;

  decltype(&cuCadena) m_cadena = nullptr;
  decltype(&cuReemplazarEtiqueta) m_reemplazar = nullptr;
  decltype(&cuValorBase) m_valorBase = nullptr;
  decltype(&cuUsuario) m_usuario = nullptr;

 private:
  void* m_handle = nullptr;
};

const CUnitsLibrary& Units() {
  // Built once, even with several threads calling; a failed load is therefore not tried again.
  static CUnitsLibrary library;
  return library;
}

}  // namespace

bool UnitText(double value, const CString& variable, int withSymbol, int decimals, LONG format, CString& out) {
  if (!Units().m_cadena) return false;
  out = Units().m_cadena(value, variable, withSymbol, decimals, format);
  return true;
}

bool UnitBaseValue(const CString& text, const CString& variable, double& value) {
  // When the entry point exists its answer is final: a refusal does not fall through to the plain
  // number.
  if (Units().m_valorBase) return Units().m_valorBase(text, variable, value, 1) != 0;
  if (!nuValidateIntlStr(text)) return false;
  value = nuConvertIntlStrToFlt(text);
  return true;
}

double UnitUserValue(double value, const CString& variable) {
  return Units().m_usuario ? Units().m_usuario(value, variable) : value;
}

CString ReplaceUnitTags(const CString& text) {
  return Units().m_reemplazar ? Units().m_reemplazar(text) : text;
}

}  // namespace xml
