#include "Kelvora/Catalogues/catalogues/BaseFiguras.h"

#include <algorithm>

#include "Kelvora/Catalogues/catalogues/RellenoControles.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"

IMPLEMENT_DYNAMIC(CBaseFiguras, CBaseXML)

namespace {

const CModeloFiguras& Figuras(const std::unique_ptr<CModeloCatalogo>& modelo) {
  return static_cast<const CModeloFiguras&>(*modelo);
}

}  // namespace

bool CBaseFiguras::EsUnoDe(int tipo, std::span<const int> tipos) {
  return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
}

CDiametroFigura* CBaseFiguras::DameDiametroPorDimension(const CString& modelo, double x, BOOL primero) const {
  const CModeloFiguras* encontrado = BuscarModelo(modelo);
  return encontrado ? encontrado->DameDiametroPorDimension(x, primero) : nullptr;
}

CDiametroFigura* CBaseFiguras::BuscarDiametro(const CString& modelo, const CString& diametro) const {
  const CModeloFiguras* encontrado = BuscarModelo(modelo);
  return encontrado ? static_cast<CDiametroFigura*>(encontrado->BuscarDiametro(diametro)) : nullptr;
}

CDiametroFigura* CBaseFiguras::BuscarDiametroPorCodigo(const CString& modelo, const CString& codigo) const {
  const CModeloFiguras* encontrado = BuscarModelo(modelo);
  return encontrado ? static_cast<CDiametroFigura*>(encontrado->BuscarDiametroPorCodigo(codigo)) : nullptr;
}

void CBaseFiguras::Indexar() {
  CBaseXML::Indexar();
  m_primeroPorTipo.clear();
  for (const auto& familia : Familias()) {
    auto& porTipo = m_primeroPorTipo[familia->DameNombre()];
    for (const auto& modelo : familia->Modelos())
      porTipo.try_emplace(Figuras(modelo).DameTipo(), static_cast<CModeloFiguras*>(modelo.get()));
  }
}

CModeloFiguras* CBaseFiguras::PrimerModeloDeTipo(const CString* familia, std::span<const int> tipos) const {
  if (familia && tipos.size() == 1) {
    const auto deFamilia = m_primeroPorTipo.find(*familia);
    if (deFamilia == m_primeroPorTipo.end()) return nullptr;
    const auto encontrado = deFamilia->second.find(tipos[0]);
    return encontrado == deFamilia->second.end() ? nullptr : encontrado->second;
  }
  for (const auto& candidata : Familias()) {
    if (familia && candidata->DameNombre() != *familia) continue;
    for (const auto& modelo : candidata->Modelos())
      if (EsUnoDe(Figuras(modelo).DameTipo(), tipos)) return static_cast<CModeloFiguras*>(modelo.get());
  }
  return nullptr;
}

int CBaseFiguras::LlenarComboModelosDeTipo(CComboBox& combo, const CString* familia, std::span<const int> tipos,
                                           CString* referencia) {
  combo.ResetContent();
  Presta(combo.m_hWnd, Prestado::kCombo);
  int recordado = -1;
  std::vector<const CModeloCatalogo*> anadidos;
  for (const auto& candidata : Familias()) {
    if (familia && candidata->DameNombre() != *familia) continue;
    for (const auto& modelo : candidata->Modelos()) {
      if (!EsUnoDe(Figuras(modelo).DameTipo(), tipos)) continue;
      const int indice = AnadirAlCombo(combo, modelo->DameNombre(), modelo.get());
      if (modelo->DameReferencia() == *referencia) recordado = indice;
      anadidos.push_back(modelo.get());
    }
  }
  const int cuenta = SeleccionarEnCombo(combo, recordado, nullptr);
  if (cuenta > 0) *referencia = anadidos[std::size_t(combo.GetCurSel())]->DameReferencia();
  return cuenta;
}

BOOL CBaseFiguras::LlenarListaPorTipos(CListCtrl& lista, std::span<const int> tipos) {
  lista.DeleteAllItems();
  Presta(lista.m_hWnd, Prestado::kLista);
  for (const auto& familia : Familias())
    for (int tipo : tipos)
      for (const auto& modelo : familia->Modelos())
        if (Figuras(modelo).DameTipo() == tipo) AnadirFila(lista, {modelo->DameNombre()}, modelo.get());
  return lista.GetItemCount() > 0;
}
