#pragma once
// A user price base: a named set of prices by price code that overrides the price base's.
#include "Platform/Core/List.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CArchive;
class CComboBox;

class CItemBasePreciosUser : public CObject {
  DECLARE_SERIAL(CItemBasePreciosUser)
 public:
  CItemBasePreciosUser() = default;
  CItemBasePreciosUser(const CItemBasePreciosUser&) = delete;
  ~CItemBasePreciosUser() override { VaciarItems(); }
  // Reference, description and copies of the prices.
  CItemBasePreciosUser& operator=(const CItemBasePreciosUser& otra);
  // The prices are CItemBPUser records; any other class refuses the record.
  void Serialize(CArchive& ar) override;
  void VaciarItems();

  CString DameReferencia() const { return m_strReferencia; }

  CString m_strReferencia;
  CString m_strDescripcion;
  CObList m_lstItems;  // CItemBPUser, owned
};

// Empties destino (freeing its objects) and fills it with copies of the CItemBPUser of origen,
// in order; other objects are skipped.
void CopiarItemsBasePrecios(const CObList& origen, CObList& destino);
// The same for whole bases: copies of the CItemBasePreciosUser of origen, with their prices.
void CopiarBasesPreciosUsuario(const CObList& origen, CObList& destino);

// The bases' references in the combo, the base as item data. The selected index: the last base
// named nombre, else 0; -1 (nothing selected) without bases, -2 without a combo.
int LlenarComboBasesPreciosUsuario(const CString& nombre, CComboBox* combo, const CObList& bases);

// The user price bases file relative to the data folders: the price base's name with "-USER.srl"
// in place of ".bc3".
CString DameArchivoBasesPreciosUsuario();
