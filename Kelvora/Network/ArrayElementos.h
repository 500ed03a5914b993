#pragma once
// An array of network elements inside an archive (the project file and the clipboard): a count,
// then one object per element.
#include "Kelvora/Network/Elemento.h"

class CArchive;

void EscribirElementos(CArchive& ar, const CListaElementos& elementos);
// Appends what it reads; only the seven element classes are taken (another throws the archive's
// bad-class error) and null entries are dropped. On an error the elements read so far stay in
// the array for the caller to delete.
void LeerElementos(CArchive& ar, CListaElementos& elementos);
// Deletes every element and empties the array.
void BorrarElementos(CListaElementos& elementos);
