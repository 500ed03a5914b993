#pragma once
// A compressor model carried in a project file.
#include "Kelvora/Catalogues/catalogues/ItemBDEquipo.h"

class CItemBDCompresor : public CItemBDEquipo {
  DECLARE_SERIAL(CItemBDCompresor)
 public:
  CItemBDCompresor() = default;
  CItemBDCompresor(const CItemBDCompresor& otro) : CItemBDEquipo() { *this = otro; }
  CItemBDCompresor& operator=(const CItemBDCompresor& otro) = default;
  // Version 1 records have no connection, which stays empty.
  void Serialize(CArchive& ar) override;

  short m_nColor = 0;
  int m_nTipo = 0;
  double m_dPresion = 0, m_dDeposito = 0, m_dCaudal = 0, m_dPotencia = 0;
  CString m_strConexion;

 protected:
  const char* DameArchivoCatalogo() const override;
  void EscribeAtributos(CXMLNode& modelo) const override;
};
