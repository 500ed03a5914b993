#include "Kelvora/Catalogues/ContextoAplicacion.h"

#include <charconv>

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

namespace {

// In the day's rates text, what lies between the first "abre" and the next "cierra" after it; false
// without rates or when either mark is missing.
bool EntreMarcasCambio(const CString& abre, const char* cierra, CString& entre) {
  if (!g_aplicacion) return false;
  const CString& texto = g_aplicacion->m_strTiposCambio;
  const int inicio = texto.Find(abre);
  if (inicio < 0) return false;
  const int desde = inicio + abre.GetLength();
  const int fin = texto.Find(cierra, desde);
  if (fin < 0) return false;
  entre = texto.Mid(desde, fin - desde);
  return true;
}

}  // namespace

double DameTipoCambioDivisa(const CString& codigo) {
  CString mayusculas = codigo;
  mayusculas.MakeUpper();
  if (mayusculas == "EUR") return 1.0;
  CString clave, valor;
  clave.Format("'%s' rate='", mayusculas.GetString());
  if (!EntreMarcasCambio(clave, "'/>", valor) || valor.Trim().IsEmpty()) return -1.0;
  // The published rates carry a point, whatever the user's locale; a sign or blanks around the
  // number are read past, as the C library's conversion does.
  const char* inicio = valor.GetString();
  if (*inicio == '+') ++inicio;
  double tipo = 0;
  if (std::from_chars(inicio, valor.GetString() + valor.GetLength(), tipo).ec != std::errc()) return -1.0;
  return tipo + 1e-6;
}

CString DameFechaCambioDivisas() {
  CString fecha;
  if (!EntreMarcasCambio("Cube time='", "'>", fecha)) return CString();
  return fecha.Trim();
}

CContextoAplicacion::~CContextoAplicacion() {
  ucLimpiarBase(m_lstConfBajantes);
  ucLimpiarBase(m_lstBasesPreciosUser);
}
