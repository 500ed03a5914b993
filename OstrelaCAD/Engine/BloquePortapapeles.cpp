/*
 * Packs a set of copied entities into a byte block and reads such a block back into fresh objects.
 * Writing stores the symbols in use, then one duplicate of each layer involved, filled with the
 * drawing's own entity pointers for the time of the write. Reading takes symbols and layers in
 * that same order, so the two functions must change together.
 */
#include "OstrelaCAD/Engine/BloquePortapapeles.h"

#include <map>
#include <new>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/ArchivoObjetos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

namespace cad {
namespace {

constexpr int kBufferArchivo = 4096;

// Layer copies lent the drawing's entities for writing: they give them back on every path.
struct CapasPrestadas {
  std::vector<std::unique_ptr<CCapa>> capas;
  ~CapasPrestadas() {
    for (const auto& capa : capas) capa->m_entidades.RemoveAll();
  }
};

}  // namespace

BloquePortapapeles::BloquePortapapeles() = default;
BloquePortapapeles::BloquePortapapeles(BloquePortapapeles&&) noexcept = default;
BloquePortapapeles& BloquePortapapeles::operator=(BloquePortapapeles&&) noexcept = default;
BloquePortapapeles::~BloquePortapapeles() = default;

std::vector<BYTE> EscribeBloquePortapapeles(const CDatosGraficos& motor, const std::vector<CEntidad*>& entidades) {
  CMemFile archivo;
  CArchive ar(&archivo, CArchive::store, kBufferArchivo);
  VersionArchivoScope version(kVersionDibujo);
  std::vector<CSimbolo*> simbolos;
  motor.SimbolosUsados(entidades, simbolos);
  ar.WriteCount(simbolos.size());
  for (const CSimbolo* simbolo : simbolos) ar << static_cast<const CObject*>(simbolo);

  CapasPrestadas prestadas;
  std::map<CString, CCapa*> porNombre;
  for (CEntidad* entidad : entidades) {
    if (!entidad->m_capa) continue;
    // Layers are grouped by name. The slot is null the first time a name is met, and the duplicate
    // is stored through this reference.
    CCapa*& copia = porNombre[entidad->m_capa->m_nombre];
    if (!copia) {
      prestadas.capas.emplace_back(entidad->m_capa->Duplicar(0));
      copia = prestadas.capas.back().get();
      // No layer in the block may claim to be the current one.
      copia->m_flags &= ~kCFlagActual;
    }
    copia->m_entidades.AddTail(entidad);
  }
  EscribeObjetos(ar, prestadas.capas);
  // Closing flushes the archive's buffer into the memory file; detaching earlier would lose the
  // end of the block.
  ar.Close();
  return archivo.Detach();
}

BloquePortapapeles LeeBloquePortapapeles(const BYTE* datos, std::size_t tamano) {
  if (tamano > 0xFFFFFFFEu) AfxThrowArchiveException(CArchiveException::badIndex);
  CMemFile archivo(datos, UINT(tamano));
  CArchive ar(&archivo, CArchive::load, kBufferArchivo);
  // Every object of a block has one owner: a record naming an object read before is damage.
  ar.RefuseObjectReferences();
  VersionArchivoScope version(kVersionDibujo);  // a block always carries current records
  BloquePortapapeles bloque;
  try {
    CDatosGraficos::LeeSimbolos(ar, bloque.simbolos);
    bloque.capas = LeeObjetos<CCapa>(ar);
  } catch (const std::bad_alloc&) {
    // Running out of memory is reported as an archive error, so callers meet one kind of failure.
    AfxThrowArchiveException(CArchiveException::genericException);
  }
  return bloque;
}

}  // namespace cad
