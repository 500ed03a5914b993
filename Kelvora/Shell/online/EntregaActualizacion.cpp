#include "Kelvora/Shell/online/EntregaActualizacion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Shell/aplicacion/Kelvora.h"
#include "Kelvora/Shell/online/DescargaActualizacion.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace kelvora {
namespace {

constexpr const char* kTipoPaquete = "application/vnd.debian.binary-package";
constexpr int kMilisegundosConsulta = 10000;

// Saves first when the user wants to; false when a wanted save did not happen.
bool GuardarAntes(CProyectoAbierto& proyecto) {
  if (!proyecto.m_pModificado || !*proyecto.m_pModificado) {
    AfxMessageBox(CargarCadenaServicio(IDS_ACTUALIZAR_CERRARA), MB_OK | MB_ICONINFORMATION);
    return true;
  }
  CString pregunta;
  if (proyecto.m_strRuta.IsEmpty()) pregunta = CargarCadenaServicio(IDS_ACTUALIZAR_GUARDAR_ACTUAL);
  else pregunta.Format(CargarCadenaServicio(IDS_ACTUALIZAR_GUARDAR_EN), proyecto.m_strRuta.GetString());
  if (AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) != IDYES) return true;
  return proyecto.m_fnGuardar && proyecto.m_fnGuardar(proyecto.m_strRuta.IsEmpty());
}

// Whether the desktop names an application for packages of this type.
bool HayInstaladorDePaquetes() {
  const CString salida = kv::CreateTempFile(CString(), "KV");
  if (salida.IsEmpty()) return false;
  const kv::ProcessResult consulta =
      kv::RunProcess({"xdg-mime", "query", "default", kTipoPaquete}, true, salida, kMilisegundosConsulta);
  std::string aplicacion;
  std::getline(std::ifstream(kv::NativePath(salida)), aplicacion);
  ::unlink(kv::NativePath(salida).c_str());
  return consulta.started && consulta.exitCode == 0 && aplicacion.find(".desktop") != std::string::npos;
}

bool MismaCarpeta(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace

BOOL EntregarActualizacion(const CString& paquete, CProyectoAbierto& proyecto, HWND ventanaPrincipal) {
  if (!GuardarAntes(proyecto)) return FALSE;
  // The installer is left running on its own: it asks the user and installs as the desktop allows.
  if (!HayInstaladorDePaquetes() || !kv::OpenWithDesktop(paquete)) {
    CString texto;
    texto.Format(CargarCadenaServicio(IDS_INSTALAR_PAQUETE_A_MANO), paquete.GetString(), paquete.GetString());
    AfxMessageBox(texto, MB_OK | MB_ICONINFORMATION);
    return FALSE;
  }
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, paquete);
  if (proyecto.m_pModificado) *proyecto.m_pModificado = 0;  // closing asks nothing more
  if (ventanaPrincipal) ::PostMessage(ventanaPrincipal, WM_CLOSE);
  return TRUE;
}

BOOL EjecutarActualizacion(const CString& paquete) {
  CKelvora* aplicacion = DameKelvora();
  CProyectoAbierto proyecto;
  if (aplicacion && aplicacion->m_pProntuario) {
    proyecto.m_pModificado = &aplicacion->m_pProntuario->m_bModificado;
    proyecto.m_strRuta = aplicacion->m_strArchivo;
    proyecto.m_fnGuardar = [aplicacion](BOOL guardarComo) {
      return aplicacion->m_pProntuario->Guardar(aplicacion->m_strArchivo, guardarComo) ? TRUE : FALSE;
    };
  }
  CWnd* principal = AfxGetMainWnd();
  return EntregarActualizacion(paquete, proyecto, principal ? principal->GetSafeHwnd() : nullptr);
}

void BorrarPaqueteAnterior() {
  const kv::Profile& perfil = DamePerfilPrograma();
  const CString paquete = perfil.GetProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, "");
  if (paquete.IsEmpty()) return;
  // Only a package this program downloaded: a regular file (no link) of the updates folder.
  const std::filesystem::path ruta = kv::NativePath(paquete);
  struct stat estado {};
  if (::lstat(ruta.c_str(), &estado) == 0 && S_ISREG(estado.st_mode) &&
      MismaCarpeta(ruta.parent_path(), kv::NativePath(DameCarpetaActualizaciones())))
    ::unlink(ruta.c_str());  // a package that cannot be removed stays; nothing else depends on it
  perfil.WriteProfileString(kSeccionPerfil, kPerfilBorrarActualizacion, "");
}

}  // namespace kelvora
