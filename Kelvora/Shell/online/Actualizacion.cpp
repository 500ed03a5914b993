#include "Kelvora/Shell/online/Actualizacion.h"

#include <ctime>
#include <string>

#include "Kelvora/Shell/aplicacion/Version.h"
#include "Kelvora/Shell/online/EntregaActualizacion.h"
#include "Kelvora/Shell/online/RespuestasServidor.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Net/DownloadIfNewer.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"

namespace kelvora {
namespace {

constexpr std::size_t kMaximoRespuesta = 4 << 10;
constexpr char kSeparadorCodigo = 7;  // BEL

CString SinEspacios(CString texto) {
  texto.Trim();
  texto.Remove(' ');
  return texto;
}

// "/Updates/Versioncc?d=...&p=...&code=...": the code is the installation id (for the installation
// and for the computer) and the product code, joined by BEL.
std::string ObjetoConsulta(const CString& producto) {
  const CString id = DameIdInstalacion();
  CString codigo;
  codigo.Format("%s%c%s%c%s", id.GetString(), kSeparadorCodigo, id.GetString(), kSeparadorCodigo, kCodigoProducto);
  return "/Updates/Versioncc" + kv::net::NoCacheQuery("d") + "&p=" + kv::net::EscapeQueryValue(producto.ToUtf8()) +
         "&code=" + kv::net::EscapeQueryValue(codigo.ToUtf8());
}

}  // namespace

std::string DameServidorActualizaciones() {
  const CString servidor = LeerServidor("ServidorActualizaciones", "");
  return servidor.IsEmpty() ? std::string() : kv::net::ServerPrefix(servidor, "https://");
}

BOOL ConsultarActualizacion(const CString& producto, CString& version, CString& error, int& descatalogada) {
  descatalogada = 0;
  error.Empty();
  const std::string servidor = DameServidorActualizaciones();
  const std::string objeto = ObjetoConsulta(producto);
  if (servidor.empty()) {
    error.Format(CargarCadenaServicio(IDS_PETICION_FALLIDA), objeto.c_str());
    return FALSE;
  }
  CWaitCursor espera;
  kv::net::HttpOptions opciones = OpcionesArranque();
  opciones.agent = DameAgenteUsuario(producto, DameVersionEnEjecucion(), DameEtiquetaCompilacion());
  std::string respuesta;
  const kv::net::HttpResult resultado = kv::net::HttpClient(opciones).GetBounded(servidor + objeto, kMaximoRespuesta, respuesta);
  const long estado = resultado.head.status;
  if (!resultado.connected) {
    error.Format(CargarCadenaServicio(IDS_PETICION_FALLIDA), objeto.c_str());
  } else if (estado < 200 || estado > 299) {
    error.Format(CargarCadenaServicio(IDS_PETICION_FALLIDA_CODIGO), objeto.c_str(), int(estado));
  } else if (!resultado.complete) {
    error = resultado.error.Left(255);
  } else if (!LeerRespuestaActualizacion(respuesta, version, descatalogada)) {
    error.Format(CargarCadenaServicio(IDS_FALLO_LECTURA), objeto.c_str());
  }
  if (!error.IsEmpty()) return FALSE;
  // Only a server whose certificate was checked may end the program (redirects never leave HTTPS).
  if (servidor.rfind("https://", 0) != 0) descatalogada = 0;
  return TRUE;
}

CEstadoActualizacion& EstadoActualizacion() {
  static CEstadoActualizacion estado;
  return estado;
}

DecisionActualizacion ComprobarActualizacionInicio(HWND propietario, const CString& versionEnEjecucion) {
  BorrarPaqueteAnterior();
  CString version, error;
  int descatalogada = 0;
  // A failed check is silent: the start goes on.
  if (!ConsultarActualizacion(kProductoKelvora, version, error, descatalogada)) return DecisionActualizacion::kSeguir;
  version = SinEspacios(version);
  EstadoActualizacion().m_strVersionDisponible = version;
  if (versionEnEjecucion.IsEmpty() || CompararVersiones(versionEnEjecucion, version) >= 0)
    return DecisionActualizacion::kSeguir;
  const CString titulo = CargarCadenaServicio(IDS_ACTUALIZACION_DISPONIBLE);
  CString texto;
  texto.Format(CargarCadenaServicio(IDS_NUEVA_VERSION), version.GetString());
  if (MessageBox(propietario, texto, titulo, MB_YESNO | MB_ICONINFORMATION) == IDYES) {
    EstadoActualizacion().m_bDescargarAlMostrar = TRUE;
    return DecisionActualizacion::kDescargar;
  }
  if (!descatalogada) return DecisionActualizacion::kSeguir;
  texto.Format(CargarCadenaServicio(IDS_VERSION_DESCATALOGADA), version.GetString());
  MessageBox(propietario, texto, titulo, MB_OK | MB_ICONERROR);
  return DecisionActualizacion::kTerminar;
}

}  // namespace kelvora
