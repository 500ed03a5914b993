#include "Kelvora/Catalogues/ContextoAplicacion.h"

#include <charconv>
#include <cstring>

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
  CString mayusculas = codigo;
  mayusculas.MakeUpper();
  if (mayusculas == "EUR") return 1.0;
  if (!g_aplicacion) return -1.0;
  CString clave;
  clave.Format("'%s' rate='", mayusculas.GetString());
  const CString& texto = g_aplicacion->m_strTiposCambio;
  const int inicio = texto.Find(clave);
  if (inicio < 0) return -1.0;
  const int valor = inicio + clave.GetLength();
  const int fin = texto.Find("'/>", valor);
  if (fin <= valor) return -1.0;
  // The published rates carry a point, whatever the user's locale.
  double tipo = 0;
  if (std::from_chars(texto.GetString() + valor, texto.GetString() + fin, tipo).ec != std::errc()) return -1.0;
  return tipo + 1e-6;
}

CString DameFechaCambioDivisas() {
  if (!g_aplicacion) return CString();
  const CString& texto = g_aplicacion->m_strTiposCambio;
  constexpr const char* kAbre = "Cube time='";
  const int inicio = texto.Find(kAbre);
  if (inicio < 0) return CString();
  const int desde = inicio + int(std::strlen(kAbre));
  const int fin = texto.Find("'>", desde);
  if (fin < 0) return CString();
  CString fecha = texto.Mid(desde, fin - desde);
  return fecha.Trim();
}

CContextoAplicacion::~CContextoAplicacion() {
  ucLimpiarBase(m_lstConfBajantes);
  ucLimpiarBase(m_lstBasesPreciosUser);
}
