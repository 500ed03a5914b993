/*
 * Archives one price as the shared header, the code and the price; both branches must keep that
 * order.
 */
#include "Kelvora/Catalogues/bases/ItemBPUser.h"

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CItemBPUser, CObject, 0)

void CItemBPUser::Serialize(CArchive& ar) {
  SHORT version = 0;
  SerializaCabeceraRegistro(ar, 1, version);
  if (ar.IsStoring()) ar << m_strCodigo << m_dPrecio;
  else ar >> m_strCodigo >> m_dPrecio;
}
