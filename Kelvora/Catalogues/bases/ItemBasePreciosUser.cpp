/*
 * Archives a named base with its prices, deep-copies bases and fills a combo with them. Each base
 * owns the items in its list, so copying makes new items and loading refuses an object that
 * appears twice. The combo only borrows pointers to the bases.
 */
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"

#include "Kelvora/Catalogues/CabeceraRegistro.h"
#include "Kelvora/Catalogues/bases/ItemBPUser.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/Controls.h"

IMPLEMENT_SERIAL(CItemBasePreciosUser, CObject, 0)

namespace {
constexpr const char* kBasePrecios = "BDatos\\Kelvora.bc3";
}

CItemBasePreciosUser& CItemBasePreciosUser::operator=(const CItemBasePreciosUser& otra) {
  // The item copy clears its destination before reading the origin, so assigning a base to itself
  // would lose its prices.
  if (this == &otra) return *this;
  m_strReferencia = otra.m_strReferencia;
  m_strDescripcion = otra.m_strDescripcion;
  CopiarItemsBasePrecios(otra.m_lstItems, m_lstItems);
  return *this;
}

void CItemBasePreciosUser::VaciarItems() { ucLimpiarBase(m_lstItems); }

void CItemBasePreciosUser::Serialize(CArchive& ar) {
  SHORT version = 0;
  SerializaCabeceraRegistro(ar, 1, version);
  if (ar.IsStoring()) {
    ar << m_strReferencia << m_strDescripcion;
    ar.WriteCount(ULONGLONG(m_lstItems.GetCount()));
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos;) ar << m_lstItems.GetNext(pos);
    return;
  }
  ar >> m_strReferencia >> m_strDescripcion;
  // From here on, an exception leaves the base with the new names and just the prices read so far.
  VaciarItems();
  const ULONGLONG cuantos = ar.ReadCount();
  ar.CheckCount(cuantos, 2);
  for (ULONGLONG i = 0; i < cuantos; ++i) {
    CItemBPUser* item = nullptr;
    ar >> item;  // another class throws
    if (!item) AfxThrowArchiveException(CArchiveException::badClass);
    // A reference to a price read before would be owned twice.
    if (m_lstItems.Find(item)) AfxThrowArchiveException(CArchiveException::badIndex);
    m_lstItems.AddTail(item);
  }
}

// The two lists must be different objects, since destino is cleared first; entries of another
// class are skipped.
void CopiarItemsBasePrecios(const CObList& origen, CObList& destino) {
  ucLimpiarBase(destino);
  for (POSITION pos = origen.GetHeadPosition(); pos;)
    if (const auto* item = dynamic_cast<const CItemBPUser*>(origen.GetNext(pos))) destino.AddTail(new CItemBPUser(*item));
}

void CopiarBasesPreciosUsuario(const CObList& origen, CObList& destino) {
  ucLimpiarBase(destino);
  for (POSITION pos = origen.GetHeadPosition(); pos;)
    if (const auto* base = dynamic_cast<const CItemBasePreciosUser*>(origen.GetNext(pos))) {
      auto* copia = new CItemBasePreciosUser;
      *copia = *base;
      destino.AddTail(copia);
    }
}

int LlenarComboBasesPreciosUsuario(const CString& nombre, CComboBox* combo, const CObList& bases) {
  if (!combo) return -2;
  combo->ResetContent();
  // The first base is chosen when nombre matches none; among equal names the last one wins.
  int elegida = 0;
  for (POSITION pos = bases.GetHeadPosition(); pos;) {
    auto* base = static_cast<CItemBasePreciosUser*>(bases.GetNext(pos));
    const int indice = combo->InsertString(-1, base->DameReferencia());
    // The combo keeps the pointer itself, so the bases must outlive its use of them.
    combo->SetItemDataPtr(indice, base);
    if (base->DameReferencia() == nombre) elegida = indice;
  }
  if (combo->GetCount() <= 0) return -1;
  combo->SetCurSel(elegida);
  return elegida;
}

CString DameArchivoBasesPreciosUsuario() {
  CString archivo = kBasePrecios;
  // Gives "BDatos\Kelvora-USER.srl", next to the shipped base's relative name.
  archivo.Replace(".bc3", "-USER.srl");
  return archivo;
}
