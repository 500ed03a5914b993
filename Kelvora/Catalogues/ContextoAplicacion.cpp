#include "Kelvora/Catalogues/ContextoAplicacion.h"

#include <cstdlib>

#include "OstrelaItem/OstrelaItem.h"

namespace {
CContextoAplicacion* g_aplicacion = nullptr;
}

CContextoAplicacion* DameAplicacion() { return g_aplicacion; }
void AsignaAplicacion(CContextoAplicacion* aplicacion) { g_aplicacion = aplicacion; }
CString DameIdiomaPrograma() { return g_aplicacion ? g_aplicacion->m_strIdioma : CString("ESN"); }

const kv::Profile& DamePerfilPrograma() {
  static const kv::Profile perfil("Ostrela", "Kelvora");
  return perfil;
}

double DameTipoCambioDivisa(const CString& codigo) {
  if (codigo.CompareNoCase("EUR") == 0) return 1.0;
  if (!g_aplicacion) return -1.0;
  CString clave;
  clave.Format("'%s' rate='", codigo.GetString());
  const CString& texto = g_aplicacion->m_strTiposCambio;
  const int inicio = texto.Find(clave);
  if (inicio < 0) return -1.0;
  const int valor = inicio + clave.GetLength();
  const int fin = texto.Find("'/>", valor);
  if (fin < 0) return -1.0;
  return std::strtod(texto.Mid(valor, fin - valor).GetString(), nullptr) + 1e-6;
}

CContextoAplicacion::~CContextoAplicacion() {
  ucLimpiarBase(m_lstConfBajantes);
  ucLimpiarBase(m_lstBasesPreciosUser);
}
