#include "Kelvora/Shell/online/CambioDivisas.h"

#include <fstream>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Shell/online/RespuestasServidor.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Net/DownloadIfNewer.h"

namespace kelvora {
namespace {

constexpr const char* kUrlBanco = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
constexpr std::size_t kMaximoRespuesta = 1 << 20;

// The cache of the rates, in the user's data folder.
CString RutaCacheCambioDivisas() { return DameRutaDatosUsuario("CambioDivisas.xml"); }

}  // namespace

int DescargarCambioDivisas() {
  CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return 0;
  const CString url = LeerServidor("URLCambioDivisas", kUrlBanco);
  std::string respuesta;
  if (!url.IsEmpty()) {
    const kv::net::HttpResult resultado = kv::net::HttpClient(OpcionesArranque())
                                              .GetBounded(url.ToUtf8() + kv::net::NoCacheQuery("dontcache"),
                                                          kMaximoRespuesta, respuesta);
    if (!resultado.complete) respuesta.clear();
  }
  const CString texto = LeerRespuestaCambioDivisas(respuesta);
  if (!texto.IsEmpty()) {
    aplicacion->m_strTiposCambio = texto;
    // A cache that cannot be written leaves the fresh rates for this run only.
    kv::WriteFileAtomically(RutaCacheCambioDivisas(),
                            std::vector<BYTE>(texto.GetString(), texto.GetString() + texto.GetLength()));
    return 1;
  }
  std::ifstream cache(kv::NativePath(RutaCacheCambioDivisas()), std::ios::binary);
  std::string primera;
  if (cache) std::getline(cache, primera);
  if (!primera.empty() && primera.back() == '\r') primera.pop_back();
  aplicacion->m_strTiposCambio = EsCambioDivisas(primera.c_str()) ? CString(primera.c_str()) : CString();
  return 0;
}

}  // namespace kelvora
