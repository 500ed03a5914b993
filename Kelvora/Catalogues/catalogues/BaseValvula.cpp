/*
 * Reads the valve catalogue and offers its models by type code. The reader takes the fields shared
 * with fittings through its base class and adds the valve's own, while the searches, combo and
 * list are done by CBaseFiguras from the code tables below. Changing which valves a control offers
 * therefore means changing a table.
 */
#include "Kelvora/Catalogues/catalogues/BaseValvula.h"

#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"

IMPLEMENT_SERIAL(CBaseValvula, CBaseFiguras, 0)

namespace {

constexpr int kTiposReguladoras[] = {kTipoValvulaReguladora};
// Type 16 can be picked in the combo but is missing from the default codes below, so it is not
// proposed by itself.
constexpr int kTiposCorteEnCombo[] = {0, 2, 16};
constexpr int kTiposCortePorDefecto[] = {0, 2};
// The valves a riser configuration offers, in the order of its list.
constexpr int kTiposBajantes[] = {0, 1, 12, 13, 2, 3, 14, 15, 6, 7, 10, 4, 5};

class CLectorValvula : public CLectorFiguras {
 public:
  std::unique_ptr<CFamiliaCatalogo> CreaFamilia() const override { return std::make_unique<CBaseValvulaFamilia>(); }

  std::unique_ptr<CModeloCatalogo> LeeModelo(DWORD nodo) override {
    auto modelo = std::make_unique<CBaseValvulaModelo>();
    LeeModeloFiguras(nodo, *modelo);
    Lee(nodo, "tmax", m_dTmax);
    Lee(nodo, "lambda", m_dLambda);
    modelo->m_dTmax = m_dTmax;
    modelo->m_dLambda = m_dLambda;
    return modelo;
  }

  void LeeDiametro(DWORD nodo, CModeloCatalogo& modelo) override {
    auto diametro = std::make_unique<CBaseValvulaDiametro>();
    LeeDiametroFigura(nodo, *diametro);
    Lee(nodo, "kv", m_dKv);
    Lee(nodo, "le", m_dLe);
    diametro->m_dKv = m_dKv;
    diametro->m_dLe = m_dLe;
    // The model comes from LeeModelo above, so it is a valve model.
    static_cast<CBaseValvulaModelo&>(modelo).AnadeDiametro(std::move(diametro));
  }

 private:
  double m_dTmax = 0, m_dLambda = 0, m_dKv = 0, m_dLe = 0;
};

}  // namespace

BOOL CBaseValvula::CargarXML(const CString& ruta) {
  CLectorValvula lector;
  return LeerArchivo(ruta, lector);
}

CString CBaseValvula::DameModeloPorDefecto(BOOL reguladora) const {
  // The code tables differ in length and so in type; the explicit span gives both branches a
  // common one.
  const CModeloFiguras* modelo =
      PrimerModeloDeTipo(nullptr, reguladora ? std::span<const int>(kTiposReguladoras) : kTiposCortePorDefecto);
  return modelo ? modelo->DameReferencia() : CString();
}

int CBaseValvula::LlenarComboModelos(CComboBox& combo, BOOL reguladora, CString* modelo) {
  return LlenarComboModelosDeTipo(combo, nullptr,
                                  reguladora ? std::span<const int>(kTiposReguladoras) : kTiposCorteEnCombo, modelo);
}

BOOL CBaseValvula::LlenarListaBajantes(CListCtrl& lista) { return LlenarListaPorTipos(lista, kTiposBajantes); }

bool CBaseValvula::EntraEnListaModelos(const CModeloCatalogo& modelo) const {
  // Keeps type 11 out of the list that CBaseXML::LlenarListaModelos fills; regulating valves are
  // reached through the combo and default model with the flag set.
  return static_cast<const CModeloFiguras&>(modelo).DameTipo() != kTipoValvulaReguladora;
}
