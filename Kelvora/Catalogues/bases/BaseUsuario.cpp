/*
 * Ties each base to its relative file name and record class, and leaves the reading and writing to
 * ucCargarBase and ucSalvarBase. Loading and saving a base ask the same function for the name, so
 * the two stay paired. The riser name is worked out from the program language at each call, so a
 * language change between load and save changes the file.
 */
#include "Kelvora/Catalogues/bases/BaseUsuario.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "OstrelaItem/OstrelaItem.h"

BOOL CargarBaseUsuario(const CString& relativo, CObList& lista, const CRuntimeClass* clase) {
  return ucCargarBase(DameRutaDatos(relativo), lista, clase);
}

BOOL SalvarBaseUsuario(const CString& relativo, const CObList& lista) {
  return ucSalvarBase(DameRutaDatosUsuario(relativo), lista, 0);
}

BOOL CargarBaseConfBajantes(CObList& lista) {
  return CargarBaseUsuario(DameArchivoBaseConfBajantes(DameIdiomaPrograma()), lista,
                           RUNTIME_CLASS(CItemConfBajante));
}

BOOL SalvarBaseConfBajantes(const CObList& lista) {
  return SalvarBaseUsuario(DameArchivoBaseConfBajantes(DameIdiomaPrograma()), lista);
}

BOOL CargarBasesPreciosUsuario(CObList& lista) {
  return CargarBaseUsuario(DameArchivoBasesPreciosUsuario(), lista, RUNTIME_CLASS(CItemBasePreciosUser));
}

BOOL SalvarBasesPreciosUsuario(const CObList& lista) {
  return SalvarBaseUsuario(DameArchivoBasesPreciosUsuario(), lista);
}
