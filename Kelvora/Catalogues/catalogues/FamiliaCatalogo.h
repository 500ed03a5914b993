#pragma once
// A family of a catalogue: a name and its models in file order. The three catalogues' families
// differ only in whether the tree shows a family without models of the asked type.
#include <memory>
#include <vector>

#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"

class CFamiliaCatalogo : public CObject {
  DECLARE_DYNAMIC(CFamiliaCatalogo)
 public:
  ~CFamiliaCatalogo() override;

  const CString& DameNombre() const { return m_strNombre; }
  // Empties the combo and adds each model's name with the model as item data; selects nothing.
  void LlenarComboModelos(CComboBox& combo) const;
  // Inserts the family (image 0) and its models of the type (-1: all) below the parent item.
  void InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre, BOOL mostrarDiametros, int tipo);
  void AnadeModelo(std::unique_ptr<CModeloCatalogo> modelo) { m_modelos.push_back(std::move(modelo)); }
  CModeloCatalogo* BuscarModelo(const CString& referencia) const;
  CModeloCatalogo* DameModelo(const CString& referencia) const { return BuscarModelo(referencia); }
  HTREEITEM DameItemArbol() const { return m_hItem; }
  const std::vector<std::unique_ptr<CModeloCatalogo>>& Modelos() const { return m_modelos; }

  CString m_strNombre;

 protected:
  virtual bool InsertaSinModelos() const { return false; }

 private:
  std::vector<std::unique_ptr<CModeloCatalogo>> m_modelos;
  HTREEITEM m_hItem = nullptr;
};

class CBaseTuberiaFamilia : public CFamiliaCatalogo {
  DECLARE_SERIAL(CBaseTuberiaFamilia)
 protected:
  bool InsertaSinModelos() const override { return true; }
};

class CBaseAccesorioFamilia : public CFamiliaCatalogo {
  DECLARE_SERIAL(CBaseAccesorioFamilia)
};

class CBaseValvulaFamilia : public CFamiliaCatalogo {
  DECLARE_SERIAL(CBaseValvulaFamilia)
};

// A family of the compressor, dryer or tank catalogue: every family has its tree item.
class CFamiliaEquipo : public CFamiliaCatalogo {
  DECLARE_DYNAMIC(CFamiliaEquipo)
 protected:
  bool InsertaSinModelos() const override { return true; }
};

class CBaseCompresorFamilia : public CFamiliaEquipo {
  DECLARE_SERIAL(CBaseCompresorFamilia)
};

class CBaseSecadorFamilia : public CFamiliaEquipo {
  DECLARE_SERIAL(CBaseSecadorFamilia)
};

class CBaseDepositoFamilia : public CFamiliaEquipo {
  DECLARE_SERIAL(CBaseDepositoFamilia)
};
