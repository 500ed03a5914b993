/*
 * Searches a model's sizes by reference, price code or dimension, and shows them in combos, trees
 * and lists. The searches return the first match in the order the sizes are held, or null, so that
 * order decides between several candidates. Controls receive raw pointers to the model and its
 * sizes as item data and must not outlive them. Fitting and valve models add a name that follows
 * the program's language and a tree label built from the type's text.
 */
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/catalogues/ImagenesArbol.h"
#include "Kelvora/Catalogues/catalogues/RellenoControles.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/TreeCtrl.h"

IMPLEMENT_DYNAMIC(CModeloCatalogo, CObject)
IMPLEMENT_DYNAMIC(CModeloFiguras, CModeloCatalogo)

CModeloCatalogo::~CModeloCatalogo() = default;

CDiametroCatalogo* CModeloCatalogo::BuscarDiametro(const CString& referencia) const {
  for (const auto& diametro : m_diametros)
    if (diametro->DameReferencia() == referencia) return diametro.get();
  return nullptr;
}

CDiametroCatalogo* CModeloCatalogo::BuscarDiametroPorCodigo(const CString& codigo) const {
  for (const auto& diametro : m_diametros)
    if (diametro->m_strCodigoPrecio == codigo) return diametro.get();
  return nullptr;
}

// Part of the code is enough here, where BuscarDiametroPorCodigo needs all of it: "12" finds a
// size coded "A123".
CDiametroCatalogo* CModeloCatalogo::BuscarDiametroConCodigo(const CString& texto) const {
  for (const auto& diametro : m_diametros)
    if (diametro->m_strCodigoPrecio.Find(texto) >= 0) return diametro.get();
  return nullptr;
}

int CModeloCatalogo::LlenarComboDiametros(CComboBox& combo, const CString& seleccion) const {
  combo.ResetContent();
  int recordado = -1;
  for (const auto& diametro : m_diametros) {
    const int indice = AnadirAlCombo(combo, diametro->DameReferencia(), diametro.get());
    // The search goes on after a match: with two sizes of the same reference the last one is
    // selected, while BuscarDiametro returns the first.
    if (diametro->DameReferencia() == seleccion) recordado = indice;
  }
  SeleccionarEnCombo(combo, recordado, nullptr);
  return combo.GetCurSel();
}

void CModeloCatalogo::InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre, BOOL mostrarDiametros) {
  m_hItem = arbol.InsertItem(DameTextoArbol(), kImagenModelo, kImagenModelo, padre);
  arbol.SetItemData(m_hItem, DWORD_PTR(this));
  if (!mostrarDiametros) return;
  for (const auto& diametro : m_diametros) diametro->InsertarEnArbol(arbol, m_hItem);
}

const char* const CModeloFiguras::kAtributosNombre[kIdiomas] = {"nombre",    "nombreENG", "nombreFRA",
                                                                 "nombreITA", "nombrePTB", "nombreDEU"};

// A language outside the table gives the Spanish name. A translated name is returned as it is
// held, even when empty.
CString CModeloFiguras::DameNombre() const {
  static const char* const kIdiomasPrograma[kIdiomas] = {"", "ENG", "FRA", "ITA", "PTB", "DEU"};
  const CString idioma = DameIdiomaPrograma();
  for (int i = kIngles; i < kIdiomas; ++i)
    if (idioma == kIdiomasPrograma[i]) return m_strNombres[i];
  return m_strNombres[kEspanol];
}

CString CModeloFiguras::DameTextoArbol() const {
  CString tipo;
  // The texts of the types have consecutive identifiers: type 3 loads the string at the base plus
  // 3, so a new type needs its text at the matching place.
  tipo.LoadString(DameCadenaBaseTipo() + UINT(m_nTipo));
  // Budget texts carry the brand and reference after the name: the label shows the name alone.
  if (const int campos = tipo.Find("%s"); campos >= 0) tipo = tipo.Left(campos).TrimRight();
  CString texto;
  texto.Format("%s-%s (%s) [%s]", m_strReferencia.GetString(), DameNombreEspanol().GetString(),
               m_strNormativa.GetString(), tipo.GetString());
  return texto;
}

void CModeloFiguras::LlenarListaDiametros(CListCtrl& lista) const {
  for (std::size_t i = 0; i < Diametros().size(); ++i) {
    const CDiametroFigura& diametro = *Diametro(i);
    CString figura = diametro.DameFigura();
    // The first column already shows the mark as "D", so the figure is listed without it: "A_1"
    // becomes "A1".
    figura.Remove('_');
    AnadirFila(lista,
               {diametro.EstaMarcado() ? "D" : "", diametro.m_strCodigoPrecio, diametro.DameReferencia(), figura,
                cuCadena(diametro.m_dPresionMaxima, "Presión", 1, -1, 3)},
               &diametro);
  }
}

CDiametroFigura* CModeloFiguras::DameDiametroPorDimension(double x, BOOL primero) const {
  for (std::size_t i = 0; i < Diametros().size(); ++i) {
    CDiametroFigura* diametro = Diametro(i);
    const double valor = primero ? diametro->DameDint1() : diametro->DameDint2();
    // Takes the first size that reaches x, not the nearest: for 20 among 16, 25 and 20 it returns
    // the 25. The smallest sufficient size is found only when the sizes are held in rising order.
    if (AlcanzaDimension(valor, x) && !diametro->EstaMarcado()) return diametro;
  }
  return nullptr;
}
