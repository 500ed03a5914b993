// The version tag at the start of the records of versioned entity classes.
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

namespace cad {

int SerializaVersion(CArchive& ar, short actual, short& version) {
  if (ar.IsStoring()) {
    ar << actual;
    version = actual;
    return 1;
  }
  ar >> version;
  if (version > actual) {
    const CFile* archivo = ar.GetFile();
    AfxThrowArchiveException(CArchiveException::badIndex, archivo ? archivo->GetFilePath() : CString());
  }
  return 1;
}

}  // namespace cad
