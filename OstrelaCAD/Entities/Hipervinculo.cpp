// Following an entity's hyperlink. Only web and mail addresses and existing files that are not
// programs are opened, through the desktop's opener started with an argument vector; relative
// links stay under the base folder.
#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace cad {
namespace {

constexpr int kFicheroNoEncontrado = 2;
constexpr int kRutaNoEncontrada = 3;
constexpr int kAccesoDenegado = 5;
constexpr int kSinAsociacion = 31;
constexpr int kAbierto = 42;

int AbreConXdgOpen(const CString& destino) {
  const kv::ProcessResult result = kv::RunProcess({"xdg-open", destino}, false);
  return result.started ? kAbierto : kSinAsociacion;
}

AbridorHipervinculo g_abridor = AbreConXdgOpen;

bool EmpiezaPor(const CString& text, const char* prefix) {
  return CString(text).MakeLower().Left(int(std::strlen(prefix))) == prefix;
}

bool TieneSegmentoPadre(const CString& path) {
  CString normal(path);
  normal.Replace('\\', '/');
  return normal == ".." || normal.Left(3) == "../" || normal.Right(3) == "/.." || normal.Find("/../") >= 0;
}

}  // namespace

AbridorHipervinculo AsignaAbridorHipervinculo(AbridorHipervinculo abridor) {
  AbridorHipervinculo previous = g_abridor;
  g_abridor = abridor ? abridor : AbreConXdgOpen;
  return previous;
}

int ResuelveHipervinculo(const CString& enlace, CString& destino) {
  if (EmpiezaPor(enlace, "http://") || EmpiezaPor(enlace, "https://") || EmpiezaPor(enlace, "mailto:")) {
    destino = enlace;
    return kAbierto;
  }
  if (enlace.Find("://") >= 0 || TieneSegmentoPadre(enlace)) return kAccesoDenegado;
  const std::string native = kv::NativePath(enlace);
  struct stat info {};
  if (stat(native.c_str(), &info) != 0) return errno == ENOENT ? kFicheroNoEncontrado : kRutaNoEncontrada;
  // Programs and scripts are never started from a drawing.
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return kAccesoDenegado;
  if (S_ISREG(info.st_mode) && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))) return kAccesoDenegado;
  destino = kv::FromNativePath(native);
  return kAbierto;
}

}  // namespace cad

int CEntidad::AbrirHipervinculo(const char* carpetaBase) {
  const HWND owner = m_motor ? m_motor->m_hWndFrame : nullptr;
  CString caption;
  caption.LoadString(cad::IDS_TITULO_OSTRELACAD);
  if (m_hipervinculo.IsEmpty()) {
    CString text;
    text.LoadString(cad::IDS_SIN_HIPERVINCULO);
    MessageBox(owner, text, caption, MB_OK);
    return 0;
  }
  // A relative link names a file under the base folder, never one beside the program's working
  // folder; without a base folder it stands as it is.
  const bool relativo = m_hipervinculo[0] != '/' && m_hipervinculo[0] != '\\' && m_hipervinculo.Find(':') < 0;
  const bool bajoCarpeta = relativo && carpetaBase && *carpetaBase;
  CString destino;
  int answer = cad::ResuelveHipervinculo(bajoCarpeta ? CString(carpetaBase) + m_hipervinculo : m_hipervinculo, destino);
  if (answer > 32) answer = cad::g_abridor(destino);
  if (answer <= 32) {
    CString format, text;
    format.LoadString(cad::IDS_HIPERVINCULO_NO_SEGUIDO);
    text.Format(format.GetString(), m_hipervinculo.GetString(), answer);
    MessageBox(owner, text, caption, MB_OK);
  }
  return 1;
}
