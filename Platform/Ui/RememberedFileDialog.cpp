/*
 * Runs a file dialog that starts with the filter and folder stored in the profile, and stores the
 * new ones once the user accepts.
 */
#include "Platform/Ui/RememberedFileDialog.h"

#include "Platform/Core/Path.h"

namespace kv {
namespace {

constexpr char kSeccion[] = "Settings\\File";

// The families are written as eight hex digits, so 0x1F with class "X" gives
// "XFilterIndex_0000001f".
CString NombreValor(const char* clase, const char* valor, DWORD familias) {
  CString nombre;
  nombre.Format("%s%s_%08x", clase, valor, unsigned(familias));
  return nombre;
}

}  // namespace

bool RunRememberedFileDialog(CFileDialog& dialogo, const char* clase, DWORD familias, UINT titulo,
                             const Profile& perfil) {
  const CString valorFiltro = NombreValor(clase, "FilterIndex", familias);
  const CString valorCarpeta = NombreValor(clase, "Folder", familias);
  // Filter indexes count from 1, so the default is the first filter.
  dialogo.m_ofn.nFilterIndex = perfil.GetProfileInt(kSeccion, valorFiltro, 1);
  CString textoTitulo;
  textoTitulo.LoadString(titulo);
  dialogo.m_ofn.lpstrTitle = textoTitulo;
  const CString carpeta = perfil.GetProfileString(kSeccion, valorCarpeta);
  if (!carpeta.IsEmpty()) dialogo.m_ofn.lpstrInitialDir = carpeta;
  // Cancelling leaves the stored values untouched.
  if (dialogo.DoModal() != IDOK) return false;
  perfil.WriteProfileInt(kSeccion, valorFiltro, int(dialogo.m_ofn.nFilterIndex));
  perfil.WriteProfileString(kSeccion, valorCarpeta, PathFolder(dialogo.GetPathName()));
  return true;
}

}  // namespace kv
