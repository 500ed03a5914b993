/*
 * Keeps the fixing choices of a dialog in the list control itself: the visible and hidden column
 * texts hold the values, the check box the choice, and the item data the catalogue model.
 * IniciarListaFijaciones must come first, as it makes the columns and rows. MarcarFijaciones then
 * loads stored entries, the edit and query functions change the selected rows, and TomarFijaciones
 * turns the ticked rows back into entries.
 */
#include "Kelvora/Catalogues/dialogs/ListaFijaciones.h"

#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/dialogs/DlgAccesorioFijacion.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"

namespace {

enum Columna { kAccesorio, kMetros, kDim, kCp };
constexpr const char* kSinMetros = "--";
constexpr int kCodigoFijacion = 1;
constexpr int kDecimalesMetros = 2, kFormatoUsuario = 2;
// Counts by row position, so the rule holds only while the list keeps the catalogue's order;
// sorting the rows would exempt the wrong ones.
constexpr int kFilasSinTamano = 2;  // the first two accessories come in one size

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

const CModeloCatalogo* ModeloDeFila(const CListCtrl& lista, int fila) {
  // The list stores the model as a bare pointer and does not own it; the catalogue's model must
  // outlive the row.
  return reinterpret_cast<const CModeloCatalogo*>(lista.GetItemData(fila));
}

CString Mensaje(UINT id, const CString& accesorio) {
  CString texto;
  texto.Format(Cadena(id).GetString(), accesorio.GetString());
  return texto;
}

}  // namespace

void IniciarListaFijaciones(CListCtrl& lista) {
  lista.SetExtendedStyle(lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  CRect cliente;
  lista.GetClientRect(&cliente);
  const int tercio = cliente.Width() / 3;
  // A client width of 301 gives a third of 100, so the columns take 205 and 95 and together stay
  // within the client area.
  lista.InsertColumn(kAccesorio, Cadena(IDS_COLUMNA_ACCESORIO), LVCFMT_LEFT, 2 * tercio + 5);
  lista.InsertColumn(kMetros, Cadena(IDS_COLUMNA_METROS), LVCFMT_LEFT, tercio - 5);
  // Size and price code get zero width: they are not seen, but their texts are the row's storage,
  // read back by the dialogs and by TomarFijaciones.
  lista.InsertColumn(kDim, Cadena(IDS_COLUMNA_DIM), LVCFMT_LEFT, 0);
  lista.InsertColumn(kCp, Cadena(IDS_COLUMNA_CP), LVCFMT_LEFT, 0);
  if (CContextoAplicacion* aplicacion = DameAplicacion()) aplicacion->m_baseAccesorios.LlenarListaFijaciones(lista);
}

void MarcarFijaciones(CListCtrl& lista, const CStringArray& entradas) {
  for (const CString& entrada : entradas) {
    int codigo = 0;
    CString accesorio, metros, modelo, dim, cp;
    DescomponerCadenaCamposNum(entrada, codigo, accesorio, metros, modelo, dim, cp);
    for (int fila = 0; fila < lista.GetItemCount(); ++fila) {
      // An entry whose accessory matches no row is passed over, and of two entries for the same
      // accessory the later one's values stay.
      if (lista.GetItemText(fila, kAccesorio) != accesorio) continue;
      lista.SetItemText(fila, kMetros, metros);
      lista.SetItemText(fila, kDim, dim);
      lista.SetItemText(fila, kCp, cp);
      lista.SetCheck(fila, TRUE);
    }
  }
}

BOOL EditarFilaFijacion(CWnd* padre, CListCtrl& lista, int fila) {
  const CModeloCatalogo* modelo = ModeloDeFila(lista, fila);
  if (!modelo) return FALSE;
  CDlgAccesorioFijacion fijacion(padre);
  fijacion.m_strModelo = modelo->DameReferencia();
  fijacion.m_strAccesorio = modelo->DameNombre();
  fijacion.m_dMetrosUnidad = nuConvertIntlStrToFlt(lista.GetItemText(fila, kMetros));  // "--" reads as 0
  fijacion.m_strReferencia = lista.GetItemText(fila, kDim);
  fijacion.m_strCodigo = lista.GetItemText(fila, kCp);
  if (fijacion.DoModal() != IDOK) return FALSE;
  // Zero or less metres puts "--" back and unticks the row, so TomarFijaciones skips it unless the
  // user ticks it again by hand.
  const bool conMetros = fijacion.m_dMetrosUnidad > 0;
  lista.SetItemText(fila, kMetros,
                    conMetros ? nuConvertFltToIntlStr(fijacion.m_dMetrosUnidad, kDecimalesMetros, kFormatoUsuario)
                              : CString(kSinMetros));
  lista.SetItemText(fila, kDim, fijacion.m_strReferencia);
  lista.SetItemText(fila, kCp, fijacion.m_strCodigo);
  lista.SetCheck(fila, conMetros);
  return TRUE;
}

void EditarFijacionesElegidas(CWnd* padre, CListCtrl& lista) {
  for (int fila = lista.GetNextItem(-1, LVNI_SELECTED); fila >= 0; fila = lista.GetNextItem(fila, LVNI_SELECTED))
    EditarFilaFijacion(padre, lista, fila);
}

void ConsultarTamanosFijaciones(CWnd* padre, CListCtrl& lista) {
  for (int fila = lista.GetNextItem(-1, LVNI_SELECTED); fila >= 0; fila = lista.GetNextItem(fila, LVNI_SELECTED)) {
    // The cast gives null both for a row without a model and for a model of another kind, and
    // either row is left as it is.
    const auto* modelo = dynamic_cast<const CModeloFiguras*>(ModeloDeFila(lista, fila));
    if (!modelo) continue;
    CString referencia = lista.GetItemText(fila, kDim), codigo = lista.GetItemText(fila, kCp);
    if (!ConsultarTamanoAccesorio(padre, *modelo, referencia, codigo, FALSE)) continue;
    lista.SetItemText(fila, kDim, referencia);
    lista.SetItemText(fila, kCp, codigo);
  }
}

BOOL TomarFijaciones(const CListCtrl& lista, CStringArray& entradas) {
  entradas.RemoveAll();
  for (int fila = 0; fila < lista.GetItemCount(); ++fila) {
    if (!lista.GetCheck(fila)) continue;
    const CString accesorio = lista.GetItemText(fila, kAccesorio);
    // OK keeps the row, and its entry then carries "--" as the metres.
    if (lista.GetItemText(fila, kMetros) == kSinMetros &&
        AfxMessageBox(Mensaje(IDS_FIJACION_SIN_CANTIDAD, accesorio), MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
      return FALSE;
    const CString dim = lista.GetItemText(fila, kDim), cp = lista.GetItemText(fila, kCp);
    // Either text missing is enough to refuse the row; the rows at 0 and 1 pass with both empty.
    if (fila >= kFilasSinTamano && (dim.IsEmpty() || cp.IsEmpty())) {
      AfxMessageBox(Mensaje(IDS_FIJACION_SIN_MODELO, accesorio), MB_OK | MB_ICONEXCLAMATION);
      return FALSE;
    }
    const CModeloCatalogo* modelo = ModeloDeFila(lista, fila);
    CString entrada;
    ComponerCadenaCampos(entrada, kCodigoFijacion, accesorio, lista.GetItemText(fila, kMetros),
                         modelo ? modelo->DameReferencia() : CString(), dim, cp);
    entradas.Add(entrada);
  }
  return TRUE;
}
