// A symbol's rows in the information tree and in the symbol lists of the dialogs.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/res/Strings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

// Pictures of the engine's information image list.
constexpr int kImagenSimbolo = 3, kImagenDatosAdjuntos = 44, kImagenPuntoConexion = 45, kImagenPuntoInsercion = 46,
              kImagenPuntosConexion = 47, kImagenCapa = 35, kImagenCapaProtegida = 37;
// Sizes in the lists: three decimals, the user's separators.
constexpr int kDecimalesTamano = 3, kModoTamano = 2;

// The category combos: "Todas" first, then each category with its picture.
constexpr const char* kTextoTodasCategorias = "Todas";
// Selector 0 belongs to "Todas", so category c is passed as c + 1: category 0 is selector 1.
constexpr WORD kSelectorTodas = 0;
constexpr int kImagenTodas = 0, kImagenCategoria = 2;

// The values are the column indexes handed to SetItemText, so a dialog's list needs its columns in
// this same order.
enum ColumnaLista { kColumnaNombre, kColumnaCategoria, kColumnaAncho, kColumnaAlto, kColumnaDatos };

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

HTREEITEM Fila(CTreeCtrl& arbol, HTREEITEM padre, const CString& texto, int imagen) {
  return arbol.InsertItem(texto, imagen, imagen, padre);
}

}  // namespace

// The symbol's own row goes in first because the later rows hang from its handle, which is also
// the result.
HTREEITEM CSimbolo::InformacionEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const {
  HTREEITEM item = Fila(arbol, padre, m_nombre, kImagenSimbolo);
  CString texto;
  if (!m_datosAdjuntos.IsEmpty()) {
    texto.Format(Cadena(cad::IDS_DATOS_ADJUNTOS_VALOR).GetString(), m_datosAdjuntos.GetString());
    Fila(arbol, item, texto, kImagenDatosAdjuntos);
  }
  cad::InsertarPuntoEnArbol(m_base, Cadena(cad::IDS_PUNTO_INSERCION), kImagenPuntoInsercion, arbol, item);
  // Point 0 is the base point and already has its insertion row, so the count leaves it out and
  // the loop starts at 1: four stored points read as 3, numbered 1 to 3. With the base point alone
  // there is no branch.
  if (m_puntos.size() >= 2) {
    texto.Format(Cadena(cad::IDS_PUNTOS_CONEXION).GetString(), int(m_puntos.size()) - 1);
    HTREEITEM puntos = Fila(arbol, item, texto, kImagenPuntosConexion);
    for (std::size_t i = 1; i < m_puntos.size(); ++i) {
      texto.Format("%d", int(i));
      const cad::PuntoMundo p{m_puntos[i]->m_x, m_puntos[i]->m_y, m_puntos[i]->m_z, 1};
      cad::InsertarPuntoEnArbol(p, texto, kImagenPuntoConexion, arbol, puntos);
    }
  }
  std::vector<const CEntidad*> entidades;
  for (const auto& entidad : m_entidades) entidades.push_back(entidad.get());
  cad::InsertarResumenEntidadesEnArbol(entidades, arbol, item);
  // References are counted by asking the entities of the engine's layers, so a symbol without an
  // engine gets no layer rows. An entity adds one at most, however often it uses the symbol.
  if (m_motor) {
    for (const auto& capa : m_motor->m_capas) {
      int referencias = 0;
      POSITION pos = capa->m_entidades.GetHeadPosition();
      // GetNext returns the entity at pos and moves pos on; it becomes null after the last one,
      // which ends the loop.
      while (pos)
        if (capa->m_entidades.GetNext(pos)->UsaSimbolo(this)) ++referencias;
      if (!referencias) continue;
      texto.Format(Cadena(cad::IDS_REFERENCIAS_EN_CAPA).GetString(), referencias, capa->m_nombre.GetString());
      Fila(arbol, item, texto, (capa->m_flags & kCFlagProtegida) ? kImagenCapaProtegida : kImagenCapa);
    }
  }
  return item;
}

// The row InsertItem returns is used from here on, not the requested one, since the list may place
// it elsewhere. The item data is a bare pointer that ActualizarEnLista later searches for, so the
// symbol must outlive its row. A failed insertion returns the negative index and sets nothing.
int CSimbolo::AnadirALista(CListCtrl& lista, int fila, int imagen) {
  const int nueva = lista.InsertItem(fila, m_nombre, imagen);
  if (nueva < 0) return nueva;
  lista.SetItemData(nueva, reinterpret_cast<DWORD_PTR>(this));
  ActualizarEnLista(nueva, imagen, lista);
  return nueva;
}

// A negative row means "find mine": the first row whose item data is this symbol is taken, and -1
// comes back with the list untouched when there is none.
int CSimbolo::ActualizarEnLista(int fila, int imagen, CListCtrl& lista) const {
  if (fila < 0) {
    for (int i = 0; i < lista.GetItemCount() && fila < 0; ++i)
      if (lista.GetItemData(i) == reinterpret_cast<DWORD_PTR>(this)) fila = i;
    if (fila < 0) return -1;
  }
  CString categoria;
  // The stored category may lie beyond the engine's list, so the index is checked first; with
  // three categories, index 3 leaves the cell blank.
  if (m_motor && m_categoria < m_motor->m_categorias.size()) categoria = m_motor->m_categorias[m_categoria];
  lista.SetItemText(fila, kColumnaNombre, m_nombre);
  lista.SetItemImage(fila, imagen);
  lista.SetItemText(fila, kColumnaCategoria, categoria);
  lista.SetItemText(fila, kColumnaAncho, nuConvertFltToIntlStr(Ancho(), kDecimalesTamano, kModoTamano));
  lista.SetItemText(fila, kColumnaAlto, nuConvertFltToIntlStr(Alto(), kDecimalesTamano, kModoTamano));
  lista.SetItemText(fila, kColumnaDatos, m_datosAdjuntos);
  // The group id is the category index itself, without the + 1 of the combo selectors, and it is
  // set even when the name was left blank.
  lista.SetItemGroupId(fila, m_categoria);
  return fila;
}

namespace cad {

// Adds "Todas" before looking at the categories, so the combo has a selected item even when the
// result is false. The previous contents are dropped first.
bool LlenarComboCategorias(const CDatosGraficos& motor, CComboBoxEx& combo, WORD selector,
                           const std::vector<WORD>* categorias) {
  combo.ResetContent();
  auto anade = [&](const CString& texto, WORD valor, int imagen) {
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = -1;
    item.pszText = texto;
    item.iImage = item.iSelectedImage = imagen;
    item.lParam = valor;
    const int indice = combo.InsertItem(&item);
    // Index 0 is selected as a fallback and a later match replaces it: with selector 3, "Todas" is
    // chosen first, then category 2 when it is added. A selector that matches nothing leaves
    // "Todas".
    if (valor == selector || indice == 0) combo.SetCurSel(indice);
  };
  anade(kTextoTodasCategorias, kSelectorTodas, kImagenTodas);
  if (motor.m_categorias.empty()) return false;
  const std::size_t cuenta = motor.m_categorias.size();
  // An empty list counts the same as null and offers every category; otherwise the given order is
  // kept and indexes past the end are skipped.
  if (categorias && !categorias->empty()) {
    for (WORD c : *categorias)
      if (c < cuenta) anade(motor.m_categorias[c], WORD(c + 1), kImagenCategoria);
  } else {
    for (std::size_t c = 0; c < cuenta; ++c) anade(motor.m_categorias[c], WORD(c + 1), kImagenCategoria);
  }
  return true;
}

}  // namespace cad
