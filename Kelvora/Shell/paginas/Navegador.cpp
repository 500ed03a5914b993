/*
 * Screens an address by its prefix and ending, and starts xdg-open only for one that passes.
 */
#include "Kelvora/Shell/paginas/Navegador.h"

#include "Platform/Core/Shell.h"

namespace {

bool EmpiezaPor(const CString& texto, const char* prefijo) {
  const CString inicio(prefijo);
  return texto.Left(inicio.GetLength()).CompareNoCase(inicio) == 0;
}

}  // namespace

bool DireccionParaNavegador(const CString& direccion) {
  if (direccion.FindOneOf("\r\n") >= 0) return false;
  if (EmpiezaPor(direccion, "https://")) return direccion.GetLength() > 8;
  if (!EmpiezaPor(direccion, "file:")) return false;
  const int fin = direccion.FindOneOf("?#");
  const CString ruta = fin < 0 ? direccion : direccion.Left(fin);
  return ruta.Right(4).CompareNoCase(".pdf") == 0;
}

BOOL AbrirEnNavegadorWeb(const CString& direccion) {
  if (!DireccionParaNavegador(direccion)) return FALSE;
  return kv::RunProcess({"xdg-open", direccion}, false).started ? TRUE : FALSE;
}
