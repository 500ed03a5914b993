#include "Kelvora/Shell/online/CambioDivisas.h"

#include <charconv>
#include <fstream>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Net/DownloadIfNewer.h"

namespace kelvora {
namespace {

constexpr const char* kUrlBanco = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
constexpr const char* kMarcaValidez = "<gesmes:subject>Reference rates";
constexpr std::size_t kMaximoRespuesta = 1 << 20;

bool Validas(const CString& texto) { return !texto.IsEmpty() && texto.Find(kMarcaValidez) >= 0; }

// The reply's lines joined without their breaks, up to the end or the first empty line.
CString UnirLineas(const std::string& respuesta) {
  CString texto;
  std::size_t inicio = 0;
  while (inicio < respuesta.size()) {
    std::size_t fin = respuesta.find('\n', inicio);
    if (fin == std::string::npos) fin = respuesta.size();
    std::string linea = respuesta.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.empty()) break;
    texto += linea.c_str();
    inicio = fin + 1;
  }
  return texto;
}

// The text between the first "abre" after desde and the next "cierra"; false when either is missing.
bool TextoEntre(const CString& texto, const CString& abre, const char* cierra, CString& entre) {
  const int inicio = texto.Find(abre);
  if (inicio < 0) return false;
  const int desde = inicio + abre.GetLength();
  const int fin = texto.Find(cierra, desde);
  if (fin < 0) return false;
  entre = texto.Mid(desde, fin - desde);
  return true;
}

}  // namespace

CString RutaCacheCambioDivisas() { return DameRutaDatosUsuario("CambioDivisas.xml"); }

int CCambioDivisas::DescargarCambioDivisas() {
  const CString url = LeerServidor("URLCambioDivisas", kUrlBanco);
  std::string respuesta;
  bool cabe = true;
  if (!url.IsEmpty()) {
    const kv::net::HttpResult resultado = kv::net::HttpClient(OpcionesArranque()).Get(
        url.ToUtf8() + kv::net::NoCacheQuery("dontcache"),
        [](const kv::net::HttpResponseHead& cabecera) { return cabecera.status >= 200 && cabecera.status <= 299; },
        [&](const BYTE* datos, std::size_t bytes) {
          cabe = respuesta.size() + bytes <= kMaximoRespuesta;
          if (cabe) respuesta.append(reinterpret_cast<const char*>(datos), bytes);
          return cabe;
        });
    if (!resultado.complete) respuesta.clear();
  }
  const CString texto = UnirLineas(respuesta);
  if (Validas(texto)) {
    m_strCambioDivisas = texto;
    m_bCambioDivisas = 1;
    // A cache that cannot be written leaves the fresh rates for this run only.
    kv::WriteFileAtomically(RutaCacheCambioDivisas(),
                            std::vector<BYTE>(texto.GetString(), texto.GetString() + texto.GetLength()));
    return 1;
  }
  m_bCambioDivisas = 0;
  std::ifstream cache(kv::NativePath(RutaCacheCambioDivisas()), std::ios::binary);
  std::string primera;
  if (cache) std::getline(cache, primera);
  if (!primera.empty() && primera.back() == '\r') primera.pop_back();
  m_strCambioDivisas = Validas(primera.c_str()) ? CString(primera.c_str()) : CString();
  return 0;
}

double CCambioDivisas::DameTipoCambioDivisa(const CString& codigo) const {
  CString mayusculas = codigo;
  mayusculas.MakeUpper();
  if (mayusculas == "EUR") return 1.0;
  CString abre, valor;
  abre.Format("'%s' rate='", mayusculas.GetString());
  if (!TextoEntre(m_strCambioDivisas, abre, "'/>", valor) || valor.IsEmpty()) return -1.0;
  // The published rates carry a point, whatever the user's locale.
  double tipo = 0;
  const char* texto = valor.GetString();
  if (std::from_chars(texto, texto + valor.GetLength(), tipo).ec != std::errc()) return -1.0;
  return tipo + 0.000001;
}

CString CCambioDivisas::DameFechaCambioDivisas() const {
  CString fecha;
  if (!TextoEntre(m_strCambioDivisas, "Cube time='", "'>", fecha)) return CString();
  return fecha.Trim();
}

}  // namespace kelvora
