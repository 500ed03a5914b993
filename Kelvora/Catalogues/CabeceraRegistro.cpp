#include "Kelvora/Catalogues/CabeceraRegistro.h"

#include "OstrelaItem/OstrelaItem.h"

void SerializaCabeceraRegistro(CArchive& ar, SHORT versionActual, SHORT& version) {
  SHORT objeto = 0;
  // Reading on after a header that is not ours would take its bytes for the next objects'.
  if (!ucSerializeVerObject(ar, versionActual, objeto)) AfxThrowArchiveException(CArchiveException::badSchema);
  version = versionActual;
  if (ar.IsStoring()) ar << version;
  else ar >> version;
}
