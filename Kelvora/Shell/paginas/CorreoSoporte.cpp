/*
 * Finds out through xdg-mime whether a mail client exists, and hands the project to xdg-email as
 * an attachment. Sending first settles which file to attach, the project's own or a fresh copy,
 * and gives up quietly if there is none.
 */
#include "Kelvora/Shell/paginas/CorreoSoporte.h"

#include <unistd.h>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Shell/paginas/RecursosPaginas.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kLimiteConsulta = 5000;  // ms
constexpr const char* kAsunto = "Kelvora";
constexpr const char* kNombreSinArchivo = "Kelvora.kvr";

bool PreguntarClienteCorreo() {
  const CString salida = kv::CreateTempFile(CString(), "kvmail");
  if (salida.IsEmpty()) return false;
  const kv::ProcessResult resultado =
      kv::RunProcess({"xdg-mime", "query", "default", "x-scheme-handler/mailto"}, true, salida, kLimiteConsulta);
  // The output is read before the file is deleted, and both happen before the result is judged, so
  // a failed query leaves no file behind.
  const auto texto = kv::ReadWholeFile(salida);
  ::unlink(kv::NativePath(salida).c_str());
  if (!resultado.started || resultado.exitCode != 0 || !texto) return false;
  const CString cliente = CString(reinterpret_cast<const char*>(texto->data()), int(texto->size())).Trim();
  return !cliente.IsEmpty();
}

// The project as the mail carries it; empty when no copy could be written.
CString Adjunto(CProntuario& proyecto) {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CString archivo = aplicacion ? aplicacion->m_strArchivo : CString();
  // The file on disk is attached only when it matches the project in memory; with unsaved changes
  // it would carry old data.
  if (!archivo.IsEmpty() && !proyecto.m_bModificado) return archivo;
  const CString carpeta = DameCarpetaTemporal(CString());
  if (carpeta.IsEmpty()) return CString();
  // The copy keeps the project's file name: a changed "casa.kvr" is attached as "casa.kvr" from
  // the temporary folder.
  const CString copia = carpeta + "/" + (archivo.IsEmpty() ? CString(kNombreSinArchivo) : kv::PathFileName(archivo));
  try {
    proyecto.EscribirArchivo(copia);  // leaves the project's flags as they are
  } catch (const CException&) {
    return CString();
  }
  return copia;
}

}  // namespace

bool HayClienteCorreo() {
  // The static keeps the first answer, a failed query included, until the program ends.
  static const bool hay = PreguntarClienteCorreo();
  return hay;
}

void EnviarProyectoPorCorreo() {
  CWaitCursor espera;
  CProntuario* proyecto = DameProyecto();
  if (!proyecto) return;
  const CString adjunto = Adjunto(*proyecto);
  if (adjunto.IsEmpty()) return;
  const kv::ProcessResult resultado = kv::RunProcess(
      {"xdg-email", "--subject", kAsunto, "--attach", adjunto, kv::LoadModuleString(IDS_CORREO_SOPORTE)}, false);
  if (!resultado.started) AfxMessageBox(IDS_ENVIO_CORREO_FALLIDO, MB_ICONEXCLAMATION);
}
