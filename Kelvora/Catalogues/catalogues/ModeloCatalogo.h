#pragma once
// A model of a three-level catalogue: a reference, its sizes in file order and its tree item.
#include <memory>
#include <vector>

#include "Kelvora/Catalogues/catalogues/DiametroCatalogo.h"

class CComboBox;
class CListCtrl;

class CModeloCatalogo : public CObject {
  DECLARE_DYNAMIC(CModeloCatalogo)
 public:
  ~CModeloCatalogo() override;

  // The name shown to the user (in the program language where the model has several).
  virtual CString DameNombre() const = 0;
  virtual CString DameTextoArbol() const = 0;
  // Whether a tree or list filtered by type takes the model; -1 takes every model.
  virtual bool EsDeTipo(int tipo) const { return tipo == -1; }
  // Appends one row per size with the columns of the size query.
  virtual void LlenarListaDiametros(CListCtrl& lista) const = 0;

  const CString& DameReferencia() const { return m_strReferencia; }
  HTREEITEM DameItemArbol() const { return m_hItem; }
  const std::vector<std::unique_ptr<CDiametroCatalogo>>& Diametros() const { return m_diametros; }

  CDiametroCatalogo* BuscarDiametro(const CString& referencia) const;
  CDiametroCatalogo* BuscarDiametroPorCodigo(const CString& codigo) const;
  // The first size whose price code holds the text.
  CDiametroCatalogo* BuscarDiametroConCodigo(const CString& texto) const;
  // Fills the combo with the sizes' references and selects the last one equal to the given one,
  // else the first. Answers the selected index, -1 when the model has no sizes.
  int LlenarComboDiametros(CComboBox& combo, const CString& seleccion) const;
  // Inserts the model with its label and image 1 and, when asked, its sizes below it.
  void InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre, BOOL mostrarDiametros);

  CString m_strReferencia;

 protected:
  void AnadeDiametroCatalogo(std::unique_ptr<CDiametroCatalogo> diametro) { m_diametros.push_back(std::move(diametro)); }

 private:
  std::vector<std::unique_ptr<CDiametroCatalogo>> m_diametros;
  HTREEITEM m_hItem = nullptr;
};

// A model of the fitting and valve catalogues: six names, a standard, a type code and a colour.
class CModeloFiguras : public CModeloCatalogo {
  DECLARE_DYNAMIC(CModeloFiguras)
 public:
  enum Idioma { kEspanol, kIngles, kFrances, kItaliano, kPortugues, kAleman, kIdiomas };
  // The file's attribute of each name, in the order of Idioma.
  static const char* const kAtributosNombre[kIdiomas];

  CString DameNombre() const override;
  const CString& DameNombreEspanol() const { return m_strNombres[kEspanol]; }
  int DameTipo() const { return m_nTipo; }
  bool EsDeTipo(int tipo) const override { return tipo == -1 || tipo == m_nTipo; }
  CString DameTextoArbol() const override;
  void LlenarListaDiametros(CListCtrl& lista) const override;

  // The first available size whose first (flag set) or second inner diameter reaches x.
  CDiametroFigura* DameDiametroPorDimension(double x, BOOL primero) const;
  CDiametroFigura* Diametro(std::size_t indice) const { return static_cast<CDiametroFigura*>(Diametros()[indice].get()); }

  CString m_strNombres[kIdiomas];
  CString m_strNormativa;
  short m_nTipo = 0;
  short m_nColor = 0;

 protected:
  // The string-table text whose id is this base plus the type code, shown in the tree label.
  virtual UINT DameCadenaBaseTipo() const = 0;
};
