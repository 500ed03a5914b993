// Writing the database as .bc3 text: whole, in the fixed order of the letters, or record by
// record as the host sets them.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "OstrelaFIE/Fiebdc/Fiebdc.h"
#include "OstrelaFIE/res/Cadenas.h"
#include "Platform/Core/Path.h"

using namespace fie;

namespace {

// The name of continuation volume n: obra.bc3 continues in obra_1.bc3, obra_2.bc3...
CString NombreVolumen(const CString& path, int volume) {
  int dot = path.ReverseFind('.');
  int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  CString stem = dot > slash ? path.Left(dot) : path;
  CString extension = dot > slash ? path.Mid(dot) : CString();
  CString name;
  name.Format("%s_%i%s", stem.GetString(), volume, extension.GetString());
  return name;
}

// Cuts a failed write back to where it began, so no half record stays in the file and a write
// again starts there, leaving no gap.
void DeshazEscritura(CFile& file, ULONGLONG start) {
  try {
    file.SetLength(start);
    file.Seek(LONGLONG(start), CFile::begin);
  } catch (const CException&) {
    // The disk refused even that; the volume is closed next and the record goes to the next.
  }
}

const PaginaOem* PaginaEscritura(const CVersion& version) { return PaginaDeJuego(version.juego); }

}  // namespace

int CFiebdc::EscribeBloque(CFile& file, const std::string& bytes) {
  for (;;) {
    ULONGLONG start = 0;
    try {
      start = file.IsOpen() ? file.GetPosition() : 0;
      file.Write(bytes.data(), UINT(bytes.size()));
      return 1;
    } catch (const CFileException& error) {
      if (file.IsOpen()) DeshazEscritura(file, start);
      if (error.m_cause != CFileException::diskFull) {
        if (!Avisos().PreguntaSiNo(DameCadena(kErrorEscritura))) return 0;
        continue;
      }
    }
    file.Abort();
    if (!Avisos().PreguntaSiNo(DameCadena(kDiscoCompleto))) return 0;
    ++contadorVolumen;
    // Named after the target, also when the first part is written under a temporary name.
    CString volume = NombreVolumen(fichero, contadorVolumen);
    while (!file.Open(volume, CFile::modeCreate | CFile::modeReadWrite)) {
      if (!Avisos().PreguntaSiNo(DameCadena(kErrorEscritura))) return 0;
    }
  }
}

int CFiebdc::EscribeTexto(CFile& file) {
  if (const PaginaOem* page = PaginaEscritura(version)) AnsiAOem(textoRegistro.str(), *page);
  return EscribeBloque(file, textoRegistro.str());
}

int CFiebdc::Exportar() {
  // The new text goes to a file beside the target and replaces it only once complete.
  CString temporary = fichero + ".tmp";
  CFile file;
  if (!file.Open(temporary, CFile::modeCreate | CFile::modeReadWrite)) {
    CString message;
    message.Format("El fichero %s no se puede crear,\nNo se podrá informar de posibles errores.", fichero.GetString());
    Avisos().Muestra(message);
    return 0;
  }
  std::size_t total = CuantosRegistros();
  double factor = total ? 100.0 / double(total) : 0;
  std::unique_ptr<IProgreso> display = Avisos().CreaProgreso("Exportando datos...", fichero);
  const PaginaOem* page = PaginaEscritura(version);
  const int n = NumeroFormato();
  std::size_t written = 0;
  std::string block;
  bool ok = true;
  auto flush = [&] {
    if (ok && !block.empty()) ok = EscribeBloque(file, block) == 1;
    block.clear();
  };
  auto add = [&](const CString& text, bool counts) {
    std::size_t at = block.size();
    block += text.str();
    if (page) {
      std::string tail = block.substr(at);
      AnsiAOem(tail, *page);
      block.replace(at, std::string::npos, tail);
    }
    if (counts && display && mostrarProgreso) display->Posicion(double(++written) * factor);
    if (block.size() >= (1u << 20)) flush();
  };

  add(version.Texto(), false);
  if (coeficiente.letra == "K") add(coeficiente.Texto(n), false);
  if (ambito.letra == "W") add(ambito.Texto(), false);
  for (const auto& [code, record] : descomposiciones.Registros()) add(record->Texto(n), true);
  for (const auto& [code, record] : conceptos.Registros()) {
    add(record->Texto(), true);
    if (CTexto* text = textos.Busca(code)) add(text->Texto(), true);
  }
  for (const auto& [code, record] : mediciones.Registros()) add(record->Texto(n), true);
  for (const auto& [code, record] : parametricos.Registros()) add(record->Texto(), true);
  for (const auto& [code, record] : pliegos.Registros()) add(record->Texto(), true);
  for (const auto& [code, record] : pliegos2.Registros()) add(record->Texto(), true);
  for (const auto& [code, record] : parrafos.Registros()) add(record->Texto(), true);
  // ~G file names follow the declared character set like every other record, so an ANSI
  // file's names read back as they were written.
  for (const auto& [code, record] : graficas.Registros()) add(record->Texto(), true);
  for (const auto& [code, record] : claves.Registros()) add(record->Texto(), true);
  flush();
  display.reset();

  CString written_path = file.GetFilePath();
  try {
    file.Close();
  } catch (const CFileException&) {
    ok = false;
  }
  if (!ok) {
    std::remove(kv::NativePath(written_path).c_str());
    std::remove(kv::NativePath(temporary).c_str());
    return 0;
  }
  // A full disk may have moved the end into continuation volumes; the first part takes the
  // target's name all the same.
  if (std::rename(kv::NativePath(temporary).c_str(), kv::NativePath(fichero).c_str()) != 0) {
    std::remove(kv::NativePath(temporary).c_str());
    return 0;
  }
  return 1;
}

int CFiebdc::ExportarRegistro(const char* letra) {
  static const char* const kLetras = "VKWDCTMPLQJGA";
  CString letter = letra ? letra : "";
  if (letter.GetLength() != 1 || !std::strchr(kLetras, letter[0])) return 1;
  const int n = NumeroFormato();
  bool written = false;
  int result = 1;
  auto write = [&](const CString& text) {
    textoRegistro = text;
    result = EscribeTexto(datos);
    written = true;
  };
  switch (letter[0]) {
    case 'V': write(version.Texto()); break;
    case 'K': write(coeficiente.Texto(n)); break;
    case 'W': write(ambito.Texto()); break;
    case 'D': if (descomposiciones.actual) write(descomposiciones.actual->Texto(n)); break;
    case 'C': if (conceptos.actual) write(conceptos.actual->Texto()); break;
    case 'T': if (textos.actual) write(textos.actual->Texto()); break;
    case 'M': if (mediciones.actual) write(mediciones.actual->Texto(n)); break;
    case 'P': if (parametricos.actual) write(parametricos.actual->Texto()); break;
    case 'L': if (pliegos.actual) write(pliegos.actual->Texto()); break;
    case 'Q': if (pliegos2.actual) write(pliegos2.actual->Texto()); break;
    case 'J': if (parrafos.actual) write(parrafos.actual->Texto()); break;
    case 'G': if (graficas.actual) write(graficas.actual->Texto()); break;
    case 'A': if (claves.actual) write(claves.actual->Texto()); break;
  }
  bool cancelled = false;
  if (written && !std::strchr("VKW", letter[0])) {
    if (progreso && mostrarProgreso) progreso->Posicion(contadorProgreso * factorProgreso);
    contadorProgreso += 1;
  }
  if (result == 1 && progreso && mostrarProgreso) cancelled = progreso->TomaCancelacion();
  QuitaRegistroActual();
  return result == 1 && !cancelled ? 1 : 0;
}

bool CFiebdc::CreaFicheroRegistros(int n) {
  if (datos.IsOpen()) {
    try {
      datos.Flush();
    } catch (const CFileException&) {
      // A failed flush of the earlier file does not stop the new one from being made.
    }
    datos.Abort();
  }
  if (!datos.Open(fichero, CFile::modeCreate | CFile::modeReadWrite)) return false;
  contadorVolumen = 0;
  contadorProgreso = 0;
  factorProgreso = 100.0 / double(n < 1 ? 1 : n);
  progreso = Avisos().CreaProgreso("Exportando datos...", fichero);
  return true;
}
