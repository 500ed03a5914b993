/*
 * Adds the tank's own values to the common equipment fields and supplies the file and attributes
 * that AnadirACatalogo asks for.
 */
#pragma once
// A tank model carried in a project file.
#include "Kelvora/Catalogues/catalogues/ItemBDEquipo.h"

class CItemBDDeposito : public CItemBDEquipo {
  DECLARE_SERIAL(CItemBDDeposito)
 public:
  CItemBDDeposito() = default;
  // The defaulted assignment copies the base fields too, so a new member needs no change here.
  CItemBDDeposito(const CItemBDDeposito& otro) : CItemBDEquipo() { *this = otro; }
  CItemBDDeposito& operator=(const CItemBDDeposito& otro) = default;
  void Serialize(CArchive& ar) override;

  double m_dCapacidad = 0;
  int m_nOrientacion = 0;
  double m_dPresionMaxima = 0;
  int m_nColor = 0;

 protected:
  const char* DameArchivoCatalogo() const override;
  void EscribeAtributos(CXMLNode& modelo) const override;
};
