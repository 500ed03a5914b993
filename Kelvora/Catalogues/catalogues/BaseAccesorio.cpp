#include "Kelvora/Catalogues/catalogues/BaseAccesorio.h"

#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"
#include "Kelvora/Catalogues/catalogues/RellenoControles.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"

IMPLEMENT_SERIAL(CBaseAccesorio, CBaseFiguras, 0)

namespace {

// The fittings a riser configuration offers, in the order of its list.
constexpr int kTiposBajantes[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  14, 15, 16, 20, 23, 24, 25,
                                  26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 43, 47, 48, 49, 50, 54};
// The fixing accessories of a pipe.
constexpr int kTiposFijaciones[] = {29, 30, 31, 32, 33, 34, 35, 47, 48, 49, 50};

class CLectorAccesorio : public CLectorFiguras {
 public:
  std::unique_ptr<CFamiliaCatalogo> CreaFamilia() const override { return std::make_unique<CBaseAccesorioFamilia>(); }

  std::unique_ptr<CModeloCatalogo> LeeModelo(DWORD nodo) override {
    auto modelo = std::make_unique<CBaseAccesorioModelo>();
    LeeModeloFiguras(nodo, *modelo);
    return modelo;
  }

  void LeeDiametro(DWORD nodo, CModeloCatalogo& modelo) override {
    auto diametro = std::make_unique<CBaseAccesorioDiametro>();
    LeeDiametroFigura(nodo, *diametro);
    Lee(nodo, "dLong", m_dLongitud);
    diametro->m_dLongitud = m_dLongitud;
    static_cast<CBaseAccesorioModelo&>(modelo).AnadeDiametro(std::move(diametro));
  }

 private:
  double m_dLongitud = 0;
};

}  // namespace

BOOL CBaseAccesorio::CargarXML(const CString& ruta) {
  CLectorAccesorio lector;
  return LeerArchivo(ruta, lector);
}

CDiametroFigura* CBaseAccesorio::DameDiametroPorDimensiones(const CString& modelo, double a, double b,
                                                           BOOL primero) const {
  const CBaseAccesorioModelo* encontrado = BuscarModelo(modelo);
  return encontrado ? encontrado->DameDiametroPorDimensiones(a, b, primero) : nullptr;
}

CString CBaseAccesorio::DameModeloPorTipo(const CString& familia, int tipo) const {
  const CModeloFiguras* modelo = PrimerModeloDeTipo(&familia, std::span(&tipo, 1));
  return modelo ? modelo->DameReferencia() : CString();
}

CString CBaseAccesorio::DameNombreModeloPorTipo(const CString& familia, int tipo) const {
  const CModeloFiguras* modelo = PrimerModeloDeTipo(&familia, std::span(&tipo, 1));
  return modelo ? modelo->DameNombre() : CString();
}

int CBaseAccesorio::LlenarComboModelosTipo(CComboBox& combo, int tipo, CString* familia, CString* modelo) {
  return LlenarComboModelosDeTipo(combo, familia, std::span(&tipo, 1), modelo);
}

int CBaseAccesorio::LlenarComboDiametrosFlexible(CComboBox& combo, CString* familia, CString* modelo,
                                                 CString* diametro) {
  combo.ResetContent();
  Presta(combo.m_hWnd, Prestado::kCombo);
  int recordado = -1;
  for (const auto& candidata : Familias()) {
    if (candidata->DameNombre() != *familia) continue;
    for (const auto& encontrado : candidata->Modelos()) {
      const auto& accesorio = static_cast<const CBaseAccesorioModelo&>(*encontrado);
      if (accesorio.DameTipo() != kTipoTuboFlexible || accesorio.DameReferencia() != *modelo) continue;
      for (const auto& medida : accesorio.Diametros()) {
        const int indice = AnadirAlCombo(combo, medida->DameReferencia(), medida.get());
        if (medida->DameReferencia() == *diametro) recordado = indice;
      }
    }
  }
  return SeleccionarEnCombo(combo, recordado, diametro);
}

BOOL CBaseAccesorio::LlenarListaBajantes(CListCtrl& lista) { return LlenarListaPorTipos(lista, kTiposBajantes); }

BOOL CBaseAccesorio::LlenarListaFijaciones(CListCtrl& lista) {
  lista.DeleteAllItems();
  Presta(lista.m_hWnd, Prestado::kLista);
  for (const auto& familia : Familias())
    for (const auto& modelo : familia->Modelos())
      if (EsUnoDe(static_cast<const CModeloFiguras&>(*modelo).DameTipo(), kTiposFijaciones))
        AnadirFila(lista, {modelo->DameNombre(), "--"}, modelo.get());
  return lista.GetItemCount() > 0;
}
