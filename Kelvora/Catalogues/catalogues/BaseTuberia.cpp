/*
 * Reads pipe families, models and sizes from the catalogue file and answers size, model and family
 * queries on them. The base walks the XML and calls the reader below for each family, model and
 * size; the resulting tree stays in the base, which also keeps an index of models by reference.
 * Size queries find the model through that index and leave the choice of size to the model. The
 * combo fillers walk the tree instead and register each combo, so that it can be emptied before
 * the objects behind its items go.
 */
#include "Kelvora/Catalogues/catalogues/BaseTuberia.h"

#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"
#include "Kelvora/Catalogues/catalogues/RellenoControles.h"
#include "Platform/Ui/Controls.h"

IMPLEMENT_SERIAL(CBaseTuberia, CBaseXML, 0)

namespace {

// Attributes are read into the reader's fields and copied from there into each new object. The
// fields outlive a node, so a value that Lee leaves unwritten would carry over from the node
// before.
class CLectorTuberia : public CLectorCatalogo {
 public:
  std::unique_ptr<CFamiliaCatalogo> CreaFamilia() const override { return std::make_unique<CBaseTuberiaFamilia>(); }

  std::unique_ptr<CModeloCatalogo> LeeModelo(DWORD nodo) override {
    Lee(nodo, "ref", m_strReferencia);
    Lee(nodo, "nombre", m_strNombre);
    Lee(nodo, "normativa", m_strNormativa);
    Lee(nodo, "ka", m_dKa);
    Lee(nodo, "hw", m_dHw);
    Lee(nodo, "color", m_nColor);
    Lee(nodo, "lambda", m_dLambda);
    // The copy is complete before this method returns, which matters for the reference: the
    // model's sizes are read next, into the same m_strReferencia.
    auto modelo = std::make_unique<CBaseTuberiaModelo>();
    modelo->m_strReferencia = m_strReferencia;
    modelo->m_strNombre = m_strNombre;
    modelo->m_strNormativa = m_strNormativa;
    modelo->m_dKa = m_dKa;
    modelo->m_dHw = m_dHw;
    // The colour is read as an int but kept as a short, so only values from -32768 to 32767 come
    // through unchanged.
    modelo->m_nColor = short(m_nColor);
    modelo->m_dLambda = m_dLambda;
    return modelo;
  }

  void LeeDiametro(DWORD nodo, CModeloCatalogo& modelo) override {
    Lee(nodo, "ref", m_strReferencia);
    Lee(nodo, "dint", m_dDint);
    Lee(nodo, "esp", m_dEspesor);
    Lee(nodo, "pmax", m_dPresionMaxima);
    Lee(nodo, "nbox", m_dUnidadesCaja);
    Lee(nodo, "codpre", m_strCodigoPrecio);
    auto diametro = std::make_unique<CBaseTuberiaDiametro>();
    diametro->m_strReferencia = m_strReferencia;
    diametro->m_dDint = m_dDint;
    diametro->m_dEspesor = m_dEspesor;
    diametro->m_dPresionMaxima = m_dPresionMaxima;
    diametro->m_dUnidadesCaja = m_dUnidadesCaja;
    diametro->m_strCodigoPrecio = m_strCodigoPrecio;
    // The cast holds because LeerArchivo passes back the model that this same reader's LeeModelo
    // has just made.
    static_cast<CBaseTuberiaModelo&>(modelo).AnadeDiametro(std::move(diametro));
  }

 private:
  CString m_strNombre, m_strNormativa, m_strCodigoPrecio;
  double m_dKa = 0, m_dHw = 0, m_dLambda = 0;
  int m_nColor = 0;
  double m_dDint = 0, m_dEspesor = 0, m_dPresionMaxima = 0, m_dUnidadesCaja = 0;
};

}  // namespace

BOOL CBaseTuberia::CargarXML(const CString& ruta) {
  CLectorTuberia lector;
  return LeerArchivo(ruta, lector);
}

CBaseTuberiaDiametro* CBaseTuberia::BuscarDiametro(const CString& modelo, const CString& diametro) const {
  // The index gives the first model with this reference in file order, whatever its family; the
  // three size choices below start from the same lookup.
  const CBaseTuberiaModelo* encontrado = BuscarModelo(modelo);
  return encontrado ? encontrado->BuscarDiametro(diametro) : nullptr;
}

CBaseTuberiaDiametro* CBaseTuberia::DameDiametroMinimo(const CString& modelo, double x) const {
  const CBaseTuberiaModelo* encontrado = BuscarModelo(modelo);
  return encontrado ? encontrado->DameDiametroMinimo(x) : nullptr;
}

CBaseTuberiaDiametro* CBaseTuberia::DameDiametroMinimoPara(const CString& modelo, double a, double b, double c) const {
  const CBaseTuberiaModelo* encontrado = BuscarModelo(modelo);
  return encontrado ? encontrado->DameDiametroMinimoPara(a, b, c) : nullptr;
}

CBaseTuberiaDiametro* CBaseTuberia::DameDiametroMaximo(const CString& modelo, double x) const {
  const CBaseTuberiaModelo* encontrado = BuscarModelo(modelo);
  return encontrado ? encontrado->DameDiametroMaximo(x) : nullptr;
}

CString CBaseTuberia::DameNombrePrimeraFamilia() const {
  return Familias().empty() ? CString() : Familias().front()->DameNombre();
}

CString CBaseTuberia::DamePrimerModeloFamilia(const CString& familia) const {
  const CBaseTuberiaModelo* modelo = BuscarPrimerModelo(familia);
  return modelo ? modelo->DameReferencia() : CString();
}

const CBaseTuberiaModelo* CBaseTuberia::BuscarPrimerModelo(const CString& familia) const {
  // The first family of that name decides: if it has no models the answer is null, even when a
  // later family has the same name.
  for (const auto& candidata : Familias())
    if (candidata->DameNombre() == familia)
      return candidata->Modelos().empty() ? nullptr : static_cast<const CBaseTuberiaModelo*>(candidata->Modelos().front().get());
  return nullptr;
}

int CBaseTuberia::LlenarComboFamilias(CComboBox& combo, CString* familia) {
  combo.ResetContent();
  // The items are handed pointers to the families, so the combo has to be on the list that Vaciar
  // empties before it destroys them.
  Presta(combo.m_hWnd, Prestado::kCombo);
  int recordado = -1;
  for (const auto& candidata : Familias()) {
    const int indice = AnadirAlCombo(combo, candidata->DameNombre(), candidata.get());
    if (candidata->DameNombre() == *familia) recordado = indice;
  }
  return SeleccionarEnCombo(combo, recordado, familia);
}

int CBaseTuberia::LlenarComboDiametros(CComboBox& combo, const CString& familia, const CString& modelo,
                                       CString* diametro) {
  combo.ResetContent();
  Presta(combo.m_hWnd, Prestado::kCombo);
  // The selection is a size's position within its own model, as the combo has always been filled.
  int posicion = -1;
  for (const auto& candidata : Familias()) {
    // Matching by family as well as reference can reach a model that the index passes over because
    // an earlier family holds the same reference.
    if (candidata->DameNombre() != familia) continue;
    for (const auto& encontrado : candidata->Modelos()) {
      if (encontrado->DameReferencia() != modelo) continue;
      int enModelo = 0;
      for (const auto& medida : encontrado->Diametros()) {
        AnadirAlCombo(combo, medida->DameReferencia(), medida.get());
        if (medida->DameReferencia() == *diametro) posicion = enModelo;
        ++enModelo;
      }
    }
  }
  return SeleccionarEnCombo(combo, posicion, diametro);
}
