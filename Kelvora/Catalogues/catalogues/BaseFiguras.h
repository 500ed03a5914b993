#pragma once
// What the fitting and valve catalogues share: models with a type code and sizes with two inner
// diameters and a figure, looked up by model, type and dimension.
#include <map>
#include <span>
#include <unordered_map>

#include "Kelvora/Catalogues/catalogues/BaseXML.h"

class CBaseFiguras : public CBaseXML {
  DECLARE_DYNAMIC(CBaseFiguras)
 public:
  CModeloFiguras* BuscarModelo(const CString& referencia) const {
    return static_cast<CModeloFiguras*>(BuscarModeloCatalogo(referencia));
  }
  CModeloFiguras* DameModelo(const CString& familia, const CString& referencia) const {
    return static_cast<CModeloFiguras*>(DameModeloCatalogo(familia, referencia));
  }
  CDiametroFigura* DameDiametroPorDimension(const CString& modelo, double x, BOOL primero) const;
  CDiametroFigura* BuscarDiametro(const CString& modelo, const CString& diametro) const;
  CDiametroFigura* BuscarDiametroPorCodigo(const CString& modelo, const CString& codigo) const;

 protected:
  static bool EsUnoDe(int tipo, std::span<const int> tipos);
  BOOL MuestraDiametros() const override { return m_bMostrarDiametros; }
  // The first model, in the families of the name (all when null), whose type is one of the codes.
  CModeloFiguras* PrimerModeloDeTipo(const CString* familia, std::span<const int> tipos) const;
  // The names of those models with the models as item data; selects the last whose reference is
  // the given one, else the first, and writes its reference back. Answers the number of items.
  int LlenarComboModelosDeTipo(CComboBox& combo, const CString* familia, std::span<const int> tipos, CString* referencia);
  // For each family, for each code in this order, one row per model of that type with its name.
  BOOL LlenarListaPorTipos(CListCtrl& lista, std::span<const int> tipos);
  void Indexar() override;

  BOOL m_bMostrarDiametros = FALSE;

 private:
  // Per family name, each type's first model in file order: the calculation asks for the model
  // of a kind in a series for every fitting it sizes.
  std::unordered_map<CString, std::map<int, CModeloFiguras*>> m_primeroPorTipo;
};
