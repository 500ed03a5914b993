#pragma once
// One price of a user price base: the user's price for a price code of the price base.
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CArchive;

class CItemBPUser : public CObject {
  DECLARE_SERIAL(CItemBPUser)
 public:
  CItemBPUser() = default;
  CItemBPUser(const CItemBPUser& otro) : CObject() { *this = otro; }
  CItemBPUser& operator=(const CItemBPUser& otro) = default;
  void Serialize(CArchive& ar) override;

  CString DameCodigo() const { return m_strCodigo; }
  double DamePrecio() const { return m_dPrecio; }
  void AsignaCodigo(const CString& codigo) { m_strCodigo = codigo; }
  void AsignaPrecio(double precio) { m_dPrecio = precio; }

 private:
  CString m_strCodigo = "0.0.0.0";
  double m_dPrecio = 0;
};
