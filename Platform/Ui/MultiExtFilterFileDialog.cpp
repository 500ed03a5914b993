/*
 * Lets the base dialog accept a name without an extension, then completes it from the chosen
 * filter's patterns and applies the must-exist check to the result. Save dialogs and multiple
 * selection pass through unchanged.
 */
#include "Platform/Ui/MultiExtFilterFileDialog.h"

#include <filesystem>

#include "Platform/Core/Path.h"

namespace {

bool Existe(const CString& ruta) {
  std::error_code error;
  return std::filesystem::is_regular_file(kv::NativePath(ruta), error);
}

}  // namespace

CString CMultiExtFilterFileDialog::CompletaExtension(const CString& ruta, const CString& patrones) {
  if (Existe(ruta) || kv::PathFileName(ruta).Find('.') >= 0) return ruta;
  // With "foto" and "*.bmp;*.png", foto.bmp is tried first, then foto.png; the first existing file
  // wins. Empty patterns give one empty round and the path comes back as typed.
  for (int inicio = 0; inicio <= patrones.GetLength();) {
    int fin = patrones.Find(';', inicio);
    if (fin < 0) fin = patrones.GetLength();
    const CString patron = patrones.Mid(inicio, fin - inicio).Trim();
    inicio = fin + 1;
    // Only whole extensions ("*.png"), never a pattern with a wildcard after its first character.
    if (patron.GetLength() < 2 || patron[0] != '*' || patron.Mid(1).Find('*') >= 0 || patron.Mid(1).Find('?') >= 0)
      continue;
    const CString candidato = ruta + patron.Mid(1);
    if (Existe(candidato)) return candidato;
  }
  return ruta;
}

INT_PTR CMultiExtFilterFileDialog::DoModal() {
  const bool propio = IsOpenDialog() && !(m_ofn.Flags & OFN_ALLOWMULTISELECT);
  if (propio && (m_ofn.Flags & OFN_FILEMUSTEXIST)) {
    m_bFileMustExistWanted = TRUE;
    // Left set, the flag would make the base dialog check the name before it is completed; it is
    // put back after the dialog closes.
    m_ofn.Flags &= ~OFN_FILEMUSTEXIST;
  }
  const INT_PTR respuesta = CFileDialog::DoModal();
  if (m_bFileMustExistWanted) m_ofn.Flags |= OFN_FILEMUSTEXIST;
  if (respuesta != IDOK || !propio) return respuesta;
  const std::size_t filtro = m_ofn.nFilterIndex;
  // The filter index counts from 1; 0 or one past the list gives no patterns.
  const CString patrones = filtro >= 1 && filtro <= Filters().size() ? Filters()[filtro - 1].patterns : CString();
  const CString ruta = CompletaExtension(GetPathName(), patrones);
  if (m_bFileMustExistWanted && !Existe(ruta)) return IDCANCEL;
  SetChosenPaths({ruta});
  return IDOK;
}
