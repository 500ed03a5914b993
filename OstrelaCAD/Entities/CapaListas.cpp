// Layers in lists and combo boxes: the layer manager's columns, a layer's item in a combo box,
// and the combo box of every layer sorted by name.
#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace {
constexpr const char* kImagenesCapas = "res/images/139.png";  // ten 16 x 16 pictures on black
constexpr int kLadoImagen = 16;
constexpr int kAnchoBarraDesplazamiento = 16;  // the width of a vertical scroll bar

}  // namespace

namespace cad {

// The list is emptied before it is created again, so the same object can be loaded repeatedly.
// True only when the strip was added, since AddStrip's result is tested as an index from 0 up.
bool CargaImagenesCapas(CImageList& imagenes) {
  imagenes.DeleteImageList();
  imagenes.Create(kLadoImagen, kLadoImagen, ILC_COLOR32 | ILC_MASK, 32, 0);
  const auto png = kv::FindEmbedded(cad::CadModule().Name(), kImagenesCapas);
  return imagenes.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0)) >= 0;
}

int PrepararListaCapas(CListCtrl& lista, CImageList& imagenesFilas, CImageList& imagenesCabecera) {
  lista.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP);
  CargaImagenesCapas(imagenesFilas);
  CargaImagenesCapas(imagenesCabecera);
  lista.SetImageList(&imagenesFilas, LVSIL_SMALL);
  CRect cliente;
  lista.GetClientRect(&cliente);
  // The seven proportions add up to 1 and each width is cut to whole pixels, so the columns fit
  // beside a vertical scroll bar. A client 266 wide leaves 250: 117 for the name, 17 for each of
  // the next four, 31 for pen and fill, 247 in all.
  const double ancho = cliente.Width() - kAnchoBarraDesplazamiento;
  struct Columna {
    double proporcion;
    int formato;
  };
  constexpr Columna kColumnas[7] = {{0.47, LVCFMT_LEFT},    {0.07, LVCFMT_CENTER},  {0.07, LVCFMT_CENTER},
                                    {0.07, LVCFMT_CENTER},  {0.07, LVCFMT_CENTER},  {0.125, LVCFMT_CENTER},
                                    {0.125, LVCFMT_CENTER}};
  CString nombre;
  nombre.LoadString(IDS_NOMBRE);
  for (int i = 0; i < 7; ++i)
    lista.InsertColumn(i, i == 0 ? nombre.GetString() : "", kColumnas[i].formato, int(ancho * kColumnas[i].proporcion), i);
  // Columns 1 to 6 are headed by the pictures 4 (current) to 9 (fill).
  CHeaderCtrl* cabecera = lista.GetHeaderCtrl();
  // Without a header the columns are already in place, so this still answers 1; only the pictures
  // are left out.
  if (!cabecera) return 1;
  cabecera->SetImageList(&imagenesCabecera);
  constexpr int kPrimeraImagenCabecera = 4;
  for (int i = 1; i < 7; ++i) {
    HDITEM item{HDI_IMAGE | HDI_FORMAT, HDF_IMAGE | HDF_CENTER, kPrimeraImagenCabecera + i - 1};
    cabecera->SetItem(i, &item);
  }
  return 1;
}

}  // namespace cad

int CCapa::InsertarEnLista(CComboBoxEx& combo, int posicion, int imagenBase) const {
  COMBOBOXEXITEM item;
  item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
  item.iItem = posicion;
  item.pszText = m_nombre;
  item.iImage = item.iSelectedImage = DameImagen(imagenBase);
  // The id travels as item data: SeleccionarEnCombo finds the layer by it, not by name or
  // position.
  item.lParam = LPARAM(m_id);
  const int indice = combo.InsertItem(&item);
  if (indice >= 0 && (m_flags & kCFlagActual)) combo.SetCurSel(indice);
  return indice;
}

int CCapa::SeleccionarEnCombo(CComboBoxEx& combo) const {
  for (int i = 0; i < combo.GetCount(); ++i) {
    if (combo.GetItemData(i) != m_id) continue;
    COMBOBOXEXITEM item;
    // Text and item data are out of the mask, so the item keeps its name and id while its picture
    // is replaced. The picture starts from base 0, as in LlenaComboCapas.
    item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
    item.iItem = i;
    item.iImage = item.iSelectedImage = DameImagen(0);
    combo.SetItem(&item);
    combo.SetCurSel(i);
    return 1;
  }
  return 0;
}

int CDatosGraficos::LlenaComboCapas(CComboBoxEx& combo) const {
  combo.ResetContent();
  std::vector<const CCapa*> porNombre;
  // porNombre stays sorted after each insertion, which lower_bound needs for the next search. Of
  // several layers with one name the first in m_capas gets the item: B, A, B gives A and then the
  // first B.
  for (const auto& capa : m_capas) {
    auto it = std::lower_bound(porNombre.begin(), porNombre.end(), capa.get(),
                               [](const CCapa* a, const CCapa* b) { return a->m_nombre.Compare(b->m_nombre) < 0; });
    if (it != porNombre.end() && (*it)->m_nombre == capa->m_nombre) continue;  // one item per name
    porNombre.insert(it, capa.get());
  }
  // Position -1 appends, so the items keep the order of porNombre.
  for (const CCapa* capa : porNombre) capa->InsertarEnLista(combo, -1, 0);
  return 1;
}
