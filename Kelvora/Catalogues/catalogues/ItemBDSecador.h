/*
 * Adds the dryer's own values to the common equipment fields and supplies the file and attributes
 * that AnadirACatalogo asks for.
 */
#pragma once
// A dryer model carried in a project file.
#include "Kelvora/Catalogues/catalogues/ItemBDEquipo.h"

class CItemBDSecador : public CItemBDEquipo {
  DECLARE_SERIAL(CItemBDSecador)
 public:
  CItemBDSecador() = default;
  // The base starts empty and gets its fields from the assignment, which copies them with the
  // dryer's members.
  CItemBDSecador(const CItemBDSecador& otro) : CItemBDEquipo() { *this = otro; }
  CItemBDSecador& operator=(const CItemBDSecador& otro) = default;
  void Serialize(CArchive& ar) override;

  CString m_strRefrigerante;
  double m_dCaudal = 0, m_dCaidaPresion = 0;
  int m_nFases = 0;
  double m_dTension = 0;
  CString m_strFrecuencia;
  int m_nColor = 0;

 protected:
  const char* DameArchivoCatalogo() const override;
  void EscribeAtributos(CXMLNode& modelo) const override;
};
