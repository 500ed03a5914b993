// The library's own drawing found inside another file: loaded in place of the drawing, or merged
// into one layer. Both read into an engine of their own first, so a damaged or refused file
// leaves the drawing as it was.
#include <functional>
#include <memory>

#include "OstrelaCAD/Engine/BuscarDibujo.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/MotorActual.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

namespace {

constexpr int kBufferArchivo = 4096;

// The drawing of the file read into a fresh engine; null when the file holds none. Archive and
// file errors are thrown, with the library's current engine back in place.
std::unique_ptr<CDatosGraficos> LeeDibujoDeFichero(CFile& archivo) {
  if (!cad::BuscarDibujoEnArchivo(archivo)) return nullptr;
  auto temporal = std::make_unique<CDatosGraficos>();
  const cad::MotorActualScope actual(temporal.get());
  temporal->InicializaValores();
  CArchive ar(&archivo, CArchive::load, kBufferArchivo);
  temporal->Serialize(ar);
  return temporal;
}

}  // namespace

int CDatosGraficos::ImportarFicheroOstrela(const CString& ruta, int reemplazar) {
  CFile archivo(ruta, CFile::modeRead | CFile::shareDenyWrite);
  if (!reemplazar) return 0;
  if (!cad::BuscarDibujoEnArchivo(archivo)) return 0;
  // The drawing is cleared only once the file was read whole, and the file is read once: a
  // second reading would load its linked files again and warn twice of those it cannot find.
  const std::function<bool()> vaciar = [this] {
    BorraContenido();
    return true;
  };
  CArchive ar(&archivo, CArchive::load, kBufferArchivo);
  Cargar(ar, &vaciar);
  return 1;
}

int CDatosGraficos::ImportarFicheroOstrelaEnCapa(const CString& ruta, DWORD idCapa) {
  CCapa* destino = BuscarCapa(idCapa);
  if (!destino) return 0;
  CFile archivo(ruta, CFile::modeRead | CFile::shareDenyWrite);
  std::unique_ptr<CDatosGraficos> temporal = LeeDibujoDeFichero(archivo);
  if (!temporal) return 1;
  std::vector<std::unique_ptr<CSimbolo>> repetidos;
  if (IncorporarSimbolos(temporal->m_simbolos, repetidos) < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  // The temporary engine's id maps would name entities that now belong here.
  temporal->VaciaTablasEntidades();
  temporal->m_seleccion.clear();
  for (const auto& capa : temporal->m_capas) {
    if (capa->m_flags & kCFlagOculta) continue;
    while (!capa->m_entidades.IsEmpty()) {
      CEntidad* entidad = capa->m_entidades.RemoveHead();
      entidad->AsignarMotor(this);
      if (!AnadeEntidad(entidad, destino)) delete entidad;
    }
  }
  AjustaTablasEntidades();
  VinculaEntidades();
  ActualizaGraficas();
  return 1;
}
