#include "OstrelaCAD/Tools/GraphicsToolsPageCommands.h"

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

constexpr const char* kSeccionPanel = "Settings\\Commands\\Pane";
constexpr DWORD kTodosLosComandos = 0x1;
constexpr int kNumeroGrupos = 10;
constexpr UINT kImagenesGrupos = 117;
constexpr int kColumnaGrupo = 2;
constexpr const char* kNombreComandos = "Comandos";
constexpr int kAltoDesplegable = 200;
constexpr int kAltoCombo = 24;
// The small and large strips of the table's pictures, in table order.
constexpr UINT kTirasPequenas[] = {111, 105, 107, 109, 118, 120, 103, 113, 115, 101, 122};
constexpr UINT kTirasGrandes[] = {112, 106, 108, 110, 119, 121, 104, 114, 116, 102, 123};
// A row's overlay: the four state bits from bit 8.
constexpr UINT kOverlayMarcado = 1, kOverlayNoDisponible = 2;
constexpr UINT kMascaraOverlay = 0x0F00;
constexpr UINT EstadoOverlay(UINT overlay) { return overlay << 8; }

// Menu 23's commands.
constexpr UINT kSoloPermitidos = 35010, kAgrupar = 35011, kExpandir = 35012, kContraer = 35013,
               kPrimeraColumna = 35014, kUltimaColumna = 35018, kAscendente = 35019, kDescendente = 35020,
               kPrimeraVista = 34050, kUltimaVista = 34053;
// The view each of 34050 to 34053 sets: icons, small icons, list, details.
constexpr int kVistas[] = {0, 2, 3, 1};

int LeeAjuste(const char* valor, int porDefecto) {
  return int(cad::CadProfile().GetProfileInt(kSeccionPanel, valor, porDefecto));
}
void GuardaAjuste(const char* valor, int numero) { cad::CadProfile().WriteProfileInt(kSeccionPanel, valor, numero); }

void CargaTiras(std::span<const UINT> tiras, CImageList& lista) {
  lista.DeleteImageList();
  CImageList tira;
  for (UINT id : tiras) {
    if (!cad::CargarListaImagenesNormal(cad::MapaBitsModulo(id), tira)) continue;
    if (lista.GetImageCount() == 0) lista.Create(tira.GetImageSize().cx, tira.GetImageSize().cy, ILC_COLOR32 | ILC_MASK, 0, 20);
    for (int i = 0; i < tira.GetImageCount(); ++i) lista.Add(tira.Image(i));
  }
}

}  // namespace

namespace cad {
void CargaImagenesComandos(CImageList& pequenas, CImageList& grandes) {
  CargaTiras(kTirasPequenas, pequenas);
  CargaTiras(kTirasGrandes, grandes);
}
}  // namespace cad

BEGIN_MESSAGE_MAP(CListaComandos, CGroupsListCtrl)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// The toolkit has chosen the clicked row by now: that row's command runs.
void CListaComandos::OnLButtonDown(UINT, CPoint) {
  if (auto* pagina = dynamic_cast<CGraphicsToolsPageCommands*>(GetParent())) pagina->EjecutarFilaElegida();
}

BEGIN_MESSAGE_MAP(CGraphicsToolsPageCommands, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_WM_CONTEXTMENU()
  ON_MESSAGE(WM_INITMENUPOPUP, &CGraphicsToolsPageCommands::OnInitMenuPopup)
  ON_CBN_SELCHANGE(CGraphicsToolsPageCommands::IDC_GRUPOS, &CGraphicsToolsPageCommands::MostrarGrupo)
  ON_NOTIFY(LVN_ITEMCHANGING, CGraphicsToolsPageCommands::IDC_LISTA, &CGraphicsToolsPageCommands::OnCambiandoFila)
  ON_COMMAND(kAgrupar, &CGraphicsToolsPageCommands::OnAgrupar)
  ON_UPDATE_COMMAND_UI(kAgrupar, &CGraphicsToolsPageCommands::OnUpdateAgrupar)
  ON_COMMAND_RANGE(kExpandir, kContraer, &CGraphicsToolsPageCommands::OnExpandir)
  ON_UPDATE_COMMAND_UI_RANGE(kExpandir, kContraer, &CGraphicsToolsPageCommands::OnUpdateExpandir)
  ON_COMMAND(kSoloPermitidos, &CGraphicsToolsPageCommands::OnSoloPermitidos)
  ON_UPDATE_COMMAND_UI(kSoloPermitidos, &CGraphicsToolsPageCommands::OnUpdateSoloPermitidos)
  ON_COMMAND_RANGE(kPrimeraColumna, kUltimaColumna, &CGraphicsToolsPageCommands::OnColumna)
  ON_UPDATE_COMMAND_UI_RANGE(kPrimeraColumna, kUltimaColumna, &CGraphicsToolsPageCommands::OnUpdateColumna)
  ON_COMMAND_RANGE(kAscendente, kDescendente, &CGraphicsToolsPageCommands::OnSentido)
  ON_UPDATE_COMMAND_UI_RANGE(kAscendente, kDescendente, &CGraphicsToolsPageCommands::OnUpdateSentido)
  ON_COMMAND_RANGE(kPrimeraVista, kUltimaVista, &CGraphicsToolsPageCommands::OnVista)
  ON_UPDATE_COMMAND_UI_RANGE(kPrimeraVista, kUltimaVista, &CGraphicsToolsPageCommands::OnUpdateVista)
END_MESSAGE_MAP()

CGraphicsToolsPageCommands::CGraphicsToolsPageCommands(CDatosGraficos& motor)
    : CMFCPropertyPage(cad::IDD_PANEL_COMANDOS),
      m_motor(motor),
      m_grupo(DWORD(LeeAjuste("Filter", int(kTodosLosComandos)))),
      m_agrupado(LeeAjuste("Group", 1) != 0),
      m_soloPermitidos(LeeAjuste("OnlyCommandsAllowed", 0) != 0),
      m_columnaOrden(LeeAjuste("ColumnSort", kColumnaGrupo)),
      m_ascendente(LeeAjuste("Ascending", 1) != 0),
      m_vista(LeeAjuste("View", 0)) {}

CGraphicsToolsPageCommands::~CGraphicsToolsPageCommands() {
  GuardaAjuste("Filter", int(m_grupo));
  GuardaAjuste("Group", m_agrupado ? 1 : 0);
  GuardaAjuste("OnlyCommandsAllowed", m_soloPermitidos ? 1 : 0);
  GuardaAjuste("ColumnSort", m_columnaOrden);
  GuardaAjuste("Ascending", m_ascendente ? 1 : 0);
  GuardaAjuste("View", m_vista);
}

void CGraphicsToolsPageCommands::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_GRUPOS, m_grupos);
  DDX_Control(dx, IDC_LISTA, m_lista);
}

BOOL CGraphicsToolsPageCommands::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  LlenarGrupos();
  AplicarVista();
  m_lista.m_strGroupSuffix = kNombreComandos;
  cad::CargaImagenesComandos(m_pequenas, m_grandes);
  if (m_motor.m_tablaComandos) m_motor.m_tablaComandos->InsertListColumns(m_lista, &m_pequenas, &m_grandes);
  CRect cliente;
  GetClientRect(&cliente);
  OnSize(0, cliente.Width(), cliente.Height());
  return TRUE;
}

void CGraphicsToolsPageCommands::LlenarGrupos() {
  cad::CargarListaImagenesNormal(cad::MapaBitsModulo(kImagenesGrupos), m_imagenesGrupos);
  m_grupos.SetImageList(&m_imagenesGrupos);
  for (int i = 0; i < kNumeroGrupos; ++i) {
    CString texto;
    texto.LoadString(cad::IDS_PRIMER_GRUPO_COMANDOS + UINT(i));
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = i;
    item.pszText = texto.GetBuffer();
    item.iImage = item.iSelectedImage = i;
    item.lParam = LPARAM(1u << i);
    m_grupos.InsertItem(&item);
  }
}

void CGraphicsToolsPageCommands::OnSize(UINT, int cx, int cy) {
  if (m_grupos.m_hWnd) m_grupos.MoveWindow(0, 0, cx, kAltoDesplegable);
  if (m_lista.m_hWnd) m_lista.MoveWindow(0, kAltoCombo, cx, std::max(cy - kAltoCombo, 1));
}

void CGraphicsToolsPageCommands::SeleccionarGrupoActual() {
  for (int i = 0; i < m_grupos.GetCount(); ++i)
    if (DWORD(m_grupos.GetItemData(i)) == m_grupo) {
      m_grupos.SetCurSel(i);
      MostrarGrupo();
      return;
    }
}

void CGraphicsToolsPageCommands::MostrarGrupo() {
  const int elegido = m_grupos.GetCurSel();
  const DWORD grupo = elegido >= 0 ? DWORD(m_grupos.GetItemData(elegido)) : 0;
  if (!grupo || !m_motor.m_tablaComandos) return;
  m_grupo = grupo;
  const CCommandsTable& tabla = *m_motor.m_tablaComandos;
  const auto puede = [this](UINT id) { return m_motor.PuedeEjecutarComando(id) != 0; };
  if (grupo == kMasUsados) {
    tabla.FillList(puede, m_lista, kFiltroMasUsados, m_soloPermitidos, 0);
  } else {
    // The table's own fill reads one of this library's group bits as "most used": the group's
    // commands are listed here.
    m_lista.DeleteAllItems();
    int fila = 0;
    for (int i = 0; i < tabla.GetCount(); ++i) {
      const CCommandItem& item = *tabla.GetAt(i);
      if ((item.filters & grupo) && (!m_soloPermitidos || puede(item.id))) item.InsertIntoList(fila++, m_lista);
    }
  }
  Ordenar();
  AplicarEstadoComandos();
}

void CGraphicsToolsPageCommands::Ordenar() {
  m_lista.SortItems(m_columnaOrden, m_ascendente);
  m_lista.EnableGroupView(m_agrupado);
  // Grouped by the group column, the groups in ascending order of their names.
  if (m_agrupado) m_lista.SortByColumn(kColumnaGrupo, true);
}

void CGraphicsToolsPageCommands::AplicarEstadoComandos() {
  for (int fila = 0; fila < m_lista.GetItemCount(); ++fila) {
    const UINT id = UINT(m_lista.GetItemData(fila));
    const bool disponible = m_motor.PuedeEjecutarComando(id) != 0;
    const UINT overlay = !disponible ? kOverlayNoDisponible : m_motor.EstaComandoMarcado(id) ? kOverlayMarcado : 0;
    m_lista.SetItemState(fila, (disponible ? 0 : LVIS_CUT) | EstadoOverlay(overlay),
                         LVIS_CUT | kMascaraOverlay | LVIS_SELECTED);
  }
}

void CGraphicsToolsPageCommands::ActualizarGrupo() {
  if (!m_pendiente) return;
  m_pendiente = false;
  const int elegido = m_grupos.GetCurSel();
  if (elegido >= 0) m_grupo = DWORD(m_grupos.GetItemData(elegido));
  if (m_soloPermitidos || m_grupo == kMasUsados) SeleccionarGrupoActual();
  else AplicarEstadoComandos();
}

void CGraphicsToolsPageCommands::EjecutarFilaElegida() {
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  if (fila < 0) return;
  const UINT id = UINT(m_lista.GetItemData(fila));
  m_lista.SetItemState(fila, 0, LVIS_SELECTED);
  if (m_motor.PuedeEjecutarComando(id)) m_motor.EjecutaComando(id);
}

// An unavailable command's row (cut) is never picked, nor let go.
void CGraphicsToolsPageCommands::OnCambiandoFila(NMHDR* cabecera, LRESULT* resultado) {
  const auto* cambio = reinterpret_cast<const NMLISTVIEW*>(cabecera);
  *resultado = (cambio->uOldState & LVIS_CUT) && ((cambio->uOldState ^ cambio->uNewState) & LVIS_SELECTED);
}

void CGraphicsToolsPageCommands::OnContextMenu(CWnd*, CPoint punto) {
  CMenu menu;
  if (!menu.LoadMenuIndirect(cad::MenuListaComandos())) return;
  if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, punto.x, punto.y, this);
}

LRESULT CGraphicsToolsPageCommands::OnInitMenuPopup(WPARAM wParam, LPARAM) {
  if (CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam))) UpdateMenuCommandStates(*popup, *this, TRUE);
  return 0;
}

void CGraphicsToolsPageCommands::OnAgrupar() {
  m_agrupado = !m_agrupado;
  m_lista.EnableGroupView(m_agrupado);
  if (m_agrupado) m_lista.SortByColumn(kColumnaGrupo, true);
}

void CGraphicsToolsPageCommands::OnUpdateAgrupar(CCmdUI* ui) { ui->SetCheck(m_agrupado ? 1 : 0); }

void CGraphicsToolsPageCommands::OnExpandir(UINT id) {
  if (id == kExpandir) m_lista.ExpandAllGroups();
  else m_lista.CollapseAllGroups();
}

void CGraphicsToolsPageCommands::OnUpdateExpandir(CCmdUI* ui) {
  ui->Enable(m_agrupado && m_lista.IsGroupViewEnabled());
}

void CGraphicsToolsPageCommands::OnSoloPermitidos() {
  m_soloPermitidos = !m_soloPermitidos;
  MostrarGrupo();
}

void CGraphicsToolsPageCommands::OnUpdateSoloPermitidos(CCmdUI* ui) { ui->SetCheck(m_soloPermitidos ? 1 : 0); }

void CGraphicsToolsPageCommands::OnColumna(UINT id) {
  m_columnaOrden = int(id - kPrimeraColumna);
  Ordenar();
}

void CGraphicsToolsPageCommands::OnUpdateColumna(CCmdUI* ui) {
  ui->SetRadio(m_columnaOrden == int(ui->m_nID - kPrimeraColumna));
}

// Either direction's item turns the direction round.
void CGraphicsToolsPageCommands::OnSentido(UINT) {
  m_ascendente = !m_ascendente;
  Ordenar();
}

void CGraphicsToolsPageCommands::OnUpdateSentido(CCmdUI* ui) {
  ui->SetRadio(m_ascendente == (ui->m_nID == kAscendente));
}

void CGraphicsToolsPageCommands::OnVista(UINT id) {
  m_vista = kVistas[id - kPrimeraVista];
  AplicarVista();
}

void CGraphicsToolsPageCommands::OnUpdateVista(CCmdUI* ui) {
  ui->SetRadio(DWORD(kVistas[ui->m_nID - kPrimeraVista]) == (m_lista.GetStyle() & LVS_TYPEMASK));
}

// Only the list's two view bits change, and only when they differ.
void CGraphicsToolsPageCommands::AplicarVista() {
  const DWORD vista = DWORD(m_vista) & LVS_TYPEMASK;
  if ((m_lista.GetStyle() & LVS_TYPEMASK) != vista) m_lista.ModifyStyle(LVS_TYPEMASK, vista);
}
