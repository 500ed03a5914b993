#include "Kelvora/Shell/online/DescargaActualizacion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Shell/aplicacion/Version.h"
#include "Kelvora/Shell/online/Actualizacion.h"
#include "Kelvora/Shell/online/Manifiesto.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Net/DownloadIfNewer.h"
#include "Platform/Net/Integrity.h"
#include "Platform/Ui/Window.h"

namespace kelvora {
namespace {

constexpr std::size_t kMaximoManifiesto = 16 << 10;
constexpr const char* kMarcaError = "@ERROR@";
constexpr long kSegundosConexion = 15;
constexpr long kSegundosSinDatos = 60;
// The maker's release key.
constexpr const char* kClaveFabricante = "8b4db9ca3b455b04a20d2cbec892f7ed413ccd4827d0d4177ff68c12097ff129";

// The keys a manifest may be signed by: the maker's, pinned here, and one more in the machine-wide
// "ClaveActualizaciones" (hex), which only the machine's administrator writes (tests pin theirs there).
std::vector<kv::net::Ed25519PublicKey> ClavesActualizacion() {
  std::vector<kv::net::Ed25519PublicKey> claves{*kv::net::DecodeHexArray<32>(kClaveFabricante)};
  const CString adicional = LeerServidor("ClaveActualizaciones", "");
  if (const auto clave = kv::net::DecodeHexArray<32>(adicional.GetString())) claves.push_back(*clave);
  return claves;
}

kv::net::HttpOptions OpcionesDescarga(const CString& versionActual) {
  kv::net::HttpOptions opciones;
  opciones.agent = DameAgenteUsuario(DameNombreActualizador(), versionActual, DameEtiquetaCompilacion());
  opciones.connectTimeoutSeconds = kSegundosConexion;
  opciones.stallTimeoutSeconds = kSegundosSinDatos;
  return opciones;
}

// "/Updates/Actualizacion?d=...&c=...&cod=1": c names the product, the running major version, the
// product code and the installation, joined by BEL.
std::string ObjetoManifiesto(const CString& producto, const CString& versionActual, const CString& codigoProducto,
                             const CString& codigoInstalacion) {
  CString c;
  c.Format("%s!%s!%s!%s", producto.GetString(), CString(versionActual).Trim().Left(1).GetString(),
           codigoProducto.GetString(), codigoInstalacion.GetString());
  c.Replace('!', '\a');
  return "/Updates/Actualizacion" + kv::net::NoCacheQuery("d") + "&c=" + kv::net::EscapeQueryValue(c.ToUtf8()) + "&cod=1";
}

// The error of a request that gave no 2xx reply: 2706 without a reply, else 2705 with its status.
CString ErrorDePeticion(const kv::net::HttpResult& resultado) {
  if (!resultado.connected) return CargarCadenaServicio(IDS_SIN_CONEXION_SERVIDOR);
  CString error;
  error.Format(CargarCadenaServicio(IDS_ERROR_CARGA_PROCESO), int(resultado.head.status));
  return error;
}

bool Correcto(const kv::net::HttpResult& resultado) {
  return resultado.connected && resultado.head.status >= 200 && resultado.head.status <= 299;
}

std::optional<CManifiestoActualizacion> PedirManifiesto(const std::string& url, const kv::net::HttpOptions& opciones,
                                                        CString& error) {
  std::string texto;
  const kv::net::HttpResult resultado = kv::net::HttpClient(opciones).GetBounded(url, kMaximoManifiesto, texto);
  if (!Correcto(resultado)) {
    error = ErrorDePeticion(resultado);
    return std::nullopt;
  }
  // A cut reply is a failed transfer; one past the bound cannot be a manifest.
  if (!resultado.complete) {
    error = CargarCadenaServicio(resultado.stopped ? IDS_PAQUETE_NO_VERIFICADO : IDS_ERROR_GUARDAR_ACTUALIZACION);
    return std::nullopt;
  }
  if (texto.rfind(kMarcaError, 0) == 0) {
    error = texto.substr(std::char_traits<char>::length(kMarcaError)).c_str();
    error.Replace("<BR>", "\r\n");
    error.Replace("<br>", "\r\n");
    return std::nullopt;
  }
  auto manifiesto = LeerManifiesto(texto, ClavesActualizacion());
  if (!manifiesto) error = CargarCadenaServicio(IDS_PAQUETE_NO_VERIFICADO);
  return manifiesto;
}

// Streams the package into a temporary file of the updates folder, hashing it; renames it to the
// manifest's name only when size and digest are the manifest's, and removes it on any failure.
BOOL DescargarPaquete(const std::string& url, const kv::net::HttpOptions& opciones,
                      const CManifiestoActualizacion& manifiesto, CString& ruta, CString& error,
                      const std::atomic<bool>& detener, const std::function<void(int)>& progreso) {
  const CString carpeta = DameCarpetaActualizaciones();
  kv::CreateFolders(carpeta);
  const CString temporal = kv::CreateTempFile(carpeta, "KV");
  std::FILE* archivo = temporal.IsEmpty() ? nullptr : std::fopen(kv::NativePath(temporal).c_str(), "wb");
  bool escrito = archivo != nullptr, tamanoAjeno = false;
  kv::net::Sha256 resumen;
  ULONGLONG recibidos = 0;
  int ultimoPorcentaje = -1;
  kv::net::HttpOptions opcionesPaquete = opciones;
  opcionesPaquete.shouldStop = [&detener] { return detener.load(); };  // also while the server is silent
  const kv::net::HttpResult resultado = kv::net::HttpClient(opcionesPaquete).Get(
      url,
      [&](const kv::net::HttpResponseHead& cabecera) {
        if (cabecera.status < 200 || cabecera.status > 299) return false;
        tamanoAjeno = cabecera.contentLength && *cabecera.contentLength != manifiesto.m_nTamano;
        return escrito && !tamanoAjeno;
      },
      [&](const BYTE* datos, std::size_t bytes) {
        if (detener) return false;
        if (recibidos + bytes > manifiesto.m_nTamano) {
          tamanoAjeno = true;
          return false;
        }
        resumen.Update(datos, bytes);
        escrito = escrito && std::fwrite(datos, 1, bytes, archivo) == bytes;
        recibidos += bytes;
        // The manifest's size is never 0.
        const int porcentaje = int(recibidos * 100 / manifiesto.m_nTamano);
        if (porcentaje != ultimoPorcentaje && progreso) progreso(ultimoPorcentaje = porcentaje);
        return escrito;
      });
  if (archivo && std::fclose(archivo) != 0) escrito = false;

  BOOL hecho = FALSE;
  if (detener) {
    error = CargarCadenaServicio(IDS_DETENIDO_POR_USUARIO);
  } else if (!Correcto(resultado)) {
    error = ErrorDePeticion(resultado);
  } else if (tamanoAjeno) {
    error = CargarCadenaServicio(IDS_PAQUETE_NO_VERIFICADO);
  } else if (!resultado.complete || !escrito) {
    error = CargarCadenaServicio(IDS_ERROR_GUARDAR_ACTUALIZACION);
  } else if (recibidos != manifiesto.m_nTamano || resumen.Final() != manifiesto.m_sha256) {
    error = CargarCadenaServicio(IDS_PAQUETE_NO_VERIFICADO);
  } else {
    const CString destino = carpeta + manifiesto.m_strPaquete;
    hecho = ::chmod(kv::NativePath(temporal).c_str(), 0644) == 0 &&
            std::rename(kv::NativePath(temporal).c_str(), kv::NativePath(destino).c_str()) == 0;
    if (hecho) ruta = destino;
    else error = CargarCadenaServicio(IDS_ERROR_GUARDAR_ACTUALIZACION);
  }
  if (!hecho && !temporal.IsEmpty()) ::unlink(kv::NativePath(temporal).c_str());
  return hecho;
}

BOOL Descargar(const kv::net::HttpOptions& opciones, const CString& producto, const CString& versionActual,
               const CString& codigoProducto, const CString& codigoInstalacion, CString& ruta, CString& error,
               const std::atomic<bool>& detener, const std::function<void(int)>& progreso) {
  ruta.Empty();
  error.Empty();
  BOOL hecho = FALSE;
  const std::string servidor = DameServidorActualizaciones();
  if (servidor.empty()) {
    error = CargarCadenaServicio(IDS_SIN_CONEXION_SERVIDOR);
  } else if (const auto manifiesto = PedirManifiesto(
                 servidor + ObjetoManifiesto(producto, versionActual, codigoProducto, codigoInstalacion), opciones, error)) {
    if (detener) error = CargarCadenaServicio(IDS_DETENIDO_POR_USUARIO);
    else hecho = DescargarPaquete(servidor + "/Updates/" + manifiesto->m_strPaquete.ToUtf8(), opciones, *manifiesto,
                                  ruta, error, detener, progreso);
  }
  if ((!hecho || ruta.IsEmpty()) && error.IsEmpty()) error = CargarCadenaServicio(IDS_ERROR_DESCONOCIDO_DESCARGA);
  return hecho && !ruta.IsEmpty();
}

}  // namespace

CString DameCarpetaActualizaciones() { return DameCarpetaDatosUsuario() + "Actualizaciones/"; }

BOOL DescargarActualizacion(const CString& producto, const CString& versionActual, const CString& codigoProducto,
                            const CString& codigoInstalacion, CString& ruta, CString& error,
                            const std::atomic<bool>& detener, const std::function<void(int)>& progreso) {
  return Descargar(OpcionesDescarga(versionActual), producto, versionActual, codigoProducto, codigoInstalacion, ruta,
                   error, detener, progreso);
}

CDescargaActualizacion::~CDescargaActualizacion() {
  m_detener = true;
  if (m_hilo.joinable()) m_hilo.join();
}

BOOL CDescargaActualizacion::Iniciar(const CString& versionActual) {
  if (m_enCurso) return FALSE;
  if (m_hilo.joinable()) m_hilo.join();
  m_detener = false;
  m_enCurso = true;
  m_ruta.Empty();
  m_error.Empty();
  // The profile and the system are read here, on the UI thread; the worker only downloads.
  m_hilo = std::thread([this, opciones = OpcionesDescarga(versionActual), versionActual, codigo = DameIdInstalacion()] {
    const BOOL hecho = Descargar(opciones, kProductoKelvora, versionActual, kCodigoProducto, codigo, m_ruta, m_error,
                                 m_detener, [this](int porcentaje) { ::PostMessage(m_ventana, m_mensaje, kProgreso, porcentaje); });
    m_enCurso = false;
    ::PostMessage(m_ventana, m_mensaje, kFin, hecho);
  });
  return TRUE;
}

}  // namespace kelvora
