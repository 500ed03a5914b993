/*
 * Shows the edited entities in a tree and lets their layer and draw values be changed. With
 * several entities the tree starts with one node per layer, each holding a placeholder child;
 * opening a node swaps the placeholder for the entities of that layer. The placeholder is known by
 * its picture and carries the layer id, so filling and expanding must agree on both. Export writes
 * the tree as it stands at that moment to a text file and opens it.
 */
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"

#include <cstdio>
#include <map>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ToolTip.h"

using namespace cad;

namespace {

constexpr int kLadoImagenEntidad = 16, kImagenesIniciales = 80;
constexpr const char* kImagenesEntidades = "res/images/138.png";
// Its first pictures become overlays 1 to 5.
constexpr const char* kImagenesSuperpuestas = "res/images/166.png";
constexpr int kSuperposiciones = 5;
// Black pixels of the strips become transparent.
constexpr COLORREF kMascaraImagenesEntidades = RGB(0, 0, 0);
constexpr const char* kIconoExportar = "res/images/170.png";
constexpr const char* kPrefijoExportacion = "info";
constexpr const char* kConsejoExportar = "Exportar información a TXT";
constexpr const char* kNoSePudoEscribir = "No se pudo escribir el archivo %s.";

// Walks the siblings in a loop and the children by recursion; a null item ends the loop, so leaves
// need no test. An item A with a child B gives "A", CR LF, a tab, "B", CR LF.
void EscribeRamas(const CTreeCtrl& arbol, HTREEITEM item, int nivel, CString& texto) {
  for (; item; item = arbol.GetNextSiblingItem(item)) {
    for (int i = 0; i < nivel; ++i) texto += '\t';
    texto += arbol.GetItemText(item);
    texto += "\r\n";
    EscribeRamas(arbol, arbol.GetChildItem(item), nivel + 1, texto);
  }
}

}  // namespace

namespace cad {

int CreaListaImagenesEntidades(CImageList& lista) {
  lista.Create(kLadoImagenEntidad, kLadoImagenEntidad, ILC_COLOR32 | ILC_MASK, kImagenesIniciales, 0);
  auto anade = [&](const char* nombre) {
    const auto png = kv::FindEmbedded(CadModule().Name(), nombre);
    return png.empty() ? -1 : lista.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kMascaraImagenesEntidades);
  };
  // The entity pictures must go in first, since the trees address them by fixed indexes from 0.
  anade(kImagenesEntidades);
  const int primera = anade(kImagenesSuperpuestas);
  // Overlay numbers start at 1: if the second strip begins at index 80, pictures 80 to 84 become
  // overlays 1 to 5. When that strip is absent primera is -1 and no overlay is set.
  for (int i = 0; primera >= 0 && i < kSuperposiciones; ++i) lista.SetOverlayImage(primera + i, i + 1);
  return 1;
}

int RellenaArbolEntidadesPorCapa(const std::vector<CEntidad*>* entidades, CTreeCtrl& arbol, HTREEITEM padre) {
  if (!entidades) return 0;
  if (entidades->size() == 1) {
    const HTREEITEM item = entidades->front()->InformacionEnArbol(arbol, padre, 1);
    arbol.Expand(item, TVE_EXPAND);
    return 1;
  }
  // Entities on layers A, B, A give the nodes "A (2)" and "B (1)", in order of first appearance.
  // Entities without a layer get no node and are not counted.
  std::map<const CCapa*, std::pair<HTREEITEM, int>> porCapa;  // layer -> its item and count
  std::vector<const CCapa*> orden;
  for (const CEntidad* e : *entidades) {
    const CCapa* capa = e->m_capa;
    if (!capa) continue;
    auto [it, nueva] = porCapa.try_emplace(capa);
    if (nueva) {
      const int imagen = capa->DameImagen(kImagenBaseCapas);
      it->second.first = arbol.InsertItem(capa->m_nombre, imagen, imagen, padre);
      // The child makes the node expandable before its entities are described, which puts that
      // work off until the layer is opened.
      const HTREEITEM marcador = arbol.InsertItem("", kImagenCarpetaCerrada, kImagenCarpetaCerrada, it->second.first);
      arbol.SetItemData(marcador, capa->m_id);
      orden.push_back(capa);
    }
    ++it->second.second;
  }
  // The totals are known only after the whole list has been counted, so the captions are completed
  // in a second pass.
  for (const CCapa* capa : orden) {
    CString texto;
    texto.Format("%s (%d)", capa->m_nombre.GetString(), porCapa[capa].second);
    arbol.SetItemText(porCapa[capa].first, texto);
  }
  return 1;
}

// Only what the tree holds is written: a layer that was never opened gives its caption and its
// blank child, not its entities.
CString TextoDeArbol(const CTreeCtrl& arbol) {
  CString texto;
  EscribeRamas(arbol, arbol.GetRootItem(), 0, texto);
  return texto;
}

}  // namespace cad

BEGIN_MESSAGE_MAP(CDlgTabEntidadGeneral, CMFCPropertyPage)
  ON_BN_CLICKED(IDC_EXPORTAR_ENTIDADES, &CDlgTabEntidadGeneral::OnExportar)
  ON_NOTIFY(TVN_ITEMEXPANDED, IDC_ARBOL_ENTIDADES, &CDlgTabEntidadGeneral::OnArbolExpandido)
END_MESSAGE_MAP()

CDlgTabEntidadGeneral::CDlgTabEntidadGeneral(CDatosGraficos& motor)
    : CMFCPropertyPage(IDD_TAB_ENTIDAD_GENERAL), m_motor(motor) {
  m_botones.Vincula(motor);
}

BOOL CDlgTabEntidadGeneral::OnInitDialog() {
  // The controls are attached before the base call because everything up to it already fills them.
  m_capas.SubclassDlgItem(IDC_CAPA_ENTIDADES, this);
  m_arbol.SubclassDlgItem(IDC_ARBOL_ENTIDADES, this);
  m_iconoExportar.reset(kv::CreateIconFromPng(kv::FindEmbedded(CadModule().Name(), kIconoExportar)));
  SendDlgItemMessage(IDC_EXPORTAR_ENTIDADES, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_iconoExportar.get()));
  if (CWnd* exportar = GetDlgItem(IDC_EXPORTAR_ENTIDADES)) kv::SetToolTip(exportar->m_hWnd, kConsejoExportar);

  CreaListaImagenesEntidades(m_imagenes);
  m_arbol.SetImageList(&m_imagenes, TVSIL_NORMAL);
  RellenaArbolEntidadesPorCapa(m_entidades, m_arbol, TVI_ROOT);
  if (m_imagenes.GetImageCount() > 0) m_capas.SetImageList(&m_imagenes);
  m_capas.ResetContent();
  for (const auto& capa : m_motor.m_capas) capa->InsertarEnLista(m_capas, -1, kImagenBaseCapas);

  // Without a shared layer the index stays -1 and the combo box shows no choice.
  int elegida = -1;
  for (int i = 0; m_capa && i < m_capas.GetCount(); ++i)
    if (m_capas.GetItemData(i) == m_capa->m_id) elegida = i;
  m_capas.SetCurSel(elegida);
  CMFCPropertyPage::OnInitDialog();
  return TRUE;
}

void CDlgTabEntidadGeneral::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  m_botones.Intercambia(dx, m_props);
  if (!dx->m_bSaveAndValidate || !m_capas.GetSafeHwnd()) return;
  // No selection leaves m_capa as it came, so a null layer still means that the entities keep
  // their own.
  const int elegida = m_capas.GetCurSel();
  if (elegida >= 0) m_capa = m_motor.BuscarCapa(DWORD(m_capas.GetItemData(elegida)));
}

// A layer opened for the first time has only its empty child: the layer's entities take its place.
void CDlgTabEntidadGeneral::OnArbolExpandido(NMHDR* cabecera, LRESULT* resultado) {
  *resultado = 0;
  const auto* cambio = reinterpret_cast<NMTREEVIEW*>(cabecera);
  const HTREEITEM nodo = cambio->itemNew.hItem;
  const bool abierto = (cambio->itemNew.state & TVIS_EXPANDED) != 0;
  const HTREEITEM hijo = m_arbol.GetChildItem(nodo);
  int imagen = -1, seleccionada = -1;
  // Only an only child with the closed-folder picture counts as a placeholder; once it is
  // replaced, opening the node again normally finds other children and loads nothing.
  if (abierto && m_entidades && hijo && !m_arbol.GetNextSiblingItem(hijo) &&
      m_arbol.GetItemImage(hijo, imagen, seleccionada) && imagen == kImagenCarpetaCerrada) {
    CWaitCursor espera;
    // The id has to be read before the item that carries it is deleted.
    const DWORD idCapa = DWORD(m_arbol.GetItemData(hijo));
    m_arbol.DeleteItem(hijo);
    for (const CEntidad* e : *m_entidades)
      if (e->m_capa && e->m_capa->m_id == idCapa) e->InformacionEnArbol(m_arbol, nodo, 1);
    // The node was without children for a moment, so it is expanded again to show the new ones.
    m_arbol.Expand(nodo, TVE_EXPAND);
  }
  // Only folder nodes switch between the open and closed picture; layers and entities keep theirs.
  if (m_arbol.GetItemImage(nodo, imagen, seleccionada) &&
      (imagen == kImagenCarpetaAbierta || imagen == kImagenCarpetaCerrada)) {
    const int carpeta = abierto ? kImagenCarpetaAbierta : kImagenCarpetaCerrada;
    m_arbol.SetItemImage(nodo, carpeta, carpeta);
  }
}

CString CDlgTabEntidadGeneral::ExportaArbol() {
  const CString reservado = kv::CreateTempFile(CString(), kPrefijoExportacion);
  const CString nombre = reservado + ".txt";
  const CString texto = TextoDeArbol(m_arbol);
  const std::vector<BYTE> bytes(texto.GetString(), texto.GetString() + texto.GetLength());
  // The temporary file reserves a unique name, which the rename carries over to the .txt name
  // before the text is written. A failure at any step shows the message and returns an empty name.
  if (reservado.IsEmpty() || std::rename(kv::NativePath(reservado).c_str(), kv::NativePath(nombre).c_str()) != 0 ||
      !kv::WriteFileAtomically(nombre, bytes)) {
    CString aviso;
    aviso.Format(kNoSePudoEscribir, nombre.GetString());
    AfxMessageBox(aviso, MB_ICONERROR);
    return CString();
  }
  kv::RunProcess({"xdg-open", nombre}, false);
  return nombre;
}
