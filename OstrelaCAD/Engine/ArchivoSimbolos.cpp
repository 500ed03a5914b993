// Symbol libraries (.sbl): a bare archive holding one object list of symbols.
#include "OstrelaCAD/Engine/ArchivoSimbolos.h"

#include <exception>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"

namespace {

constexpr int kTamanoBufferSBL = 4096;

// The objects of the list: only symbols are kept (anything else is dropped), each object read
// once, under the current drawing-file version; the version is put back whatever happens.
std::vector<std::unique_ptr<CSimbolo>> LeeSimbolosSBL(CArchive& ar) {
  std::vector<std::unique_ptr<CSimbolo>> simbolos;
  try {
    ar.RefuseObjectReferences();
    cad::VersionArchivoScope version(cad::kVersionDibujo);
    const ULONGLONG cuenta = ar.ReadCount();
    ar.CheckCount(cuenta, 2);
    for (ULONGLONG i = 0; i < cuenta; ++i) {
      std::unique_ptr<CObject> objeto(ar.ReadObject(nullptr));
      if (auto* simbolo = dynamic_cast<CSimbolo*>(objeto.get())) {
        objeto.release();
        simbolos.emplace_back(simbolo);
      }
    }
  } catch (const CException&) {
    throw;
  } catch (const std::exception&) {
    // A damaged record may ask for more than can be had: the archive's error, as any damage.
    AfxThrowArchiveException(CArchiveException::genericException);
  }
  return simbolos;
}

}  // namespace

namespace cad {

std::vector<BYTE> BytesSBL(const std::vector<const CSimbolo*>& simbolos) {
  CMemFile memoria;
  CArchive ar(&memoria, CArchive::store, kTamanoBufferSBL);
  ar.WriteCount(simbolos.size());
  for (const CSimbolo* simbolo : simbolos) ar << static_cast<const CObject*>(simbolo);
  ar.Close();
  return memoria.Detach();
}

void EscribirSBL(const CString& ruta, const std::vector<const CSimbolo*>& simbolos) {
  CWaitCursor espera;
  // Written beside the old file and renamed over it: a failed export leaves the old file whole.
  if (!kv::WriteFileAtomically(ruta, BytesSBL(simbolos))) AfxThrowFileException(CFileException::accessDenied, 0, ruta);
}

}  // namespace cad

std::vector<const CSimbolo*> CDatosGraficos::ListaSimbolos() const {
  std::vector<const CSimbolo*> simbolos;
  for (const auto& simbolo : m_simbolos) simbolos.push_back(simbolo.get());
  return simbolos;
}

int CDatosGraficos::ExportarSBL(const CString& ruta) {
  cad::EscribirSBL(ruta, ListaSimbolos());
  return 1;
}

int CDatosGraficos::ImportarSBL(const CString& ruta) {
  CWaitCursor espera;
  const auto bytes = kv::ReadWholeFile(ruta);
  if (!bytes) AfxThrowFileException(CFileException::fileNotFound, 0, ruta);
  return ImportarSBL(bytes->data(), bytes->size(), ruta);
}

namespace cad {

std::vector<std::unique_ptr<CSimbolo>> LeerSBL(const BYTE* datos, std::size_t tamano, const CString& nombre) {
  if (tamano > UINT(-1)) AfxThrowArchiveException(CArchiveException::genericException, nombre);
  CMemFile archivo(datos, UINT(tamano));
  CArchive ar(&archivo, CArchive::load, kTamanoBufferSBL);
  auto simbolos = LeeSimbolosSBL(ar);
  ar.Close();
  return simbolos;
}

}  // namespace cad

int CDatosGraficos::ImportarSBL(const BYTE* datos, std::size_t tamano, const CString& nombre) {
  std::vector<std::unique_ptr<CSimbolo>> leidos = cad::LeerSBL(datos, tamano, nombre);
  AbandonaEdicionBloques();
  // The drawing's own definition wins over one of the same name, and a library that would let a
  // symbol place itself is refused whole.
  std::vector<std::unique_ptr<CSimbolo>> repetidos;
  if (IncorporarSimbolos(leidos, repetidos) < 0) AfxThrowArchiveException(CArchiveException::badIndex, nombre);
  NotificaDibujoModificado();
  return 1;
}
