#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"

#include "OstrelaBIM/Control/CommandsTable.h"
#include "OstrelaBIM/Ui/GroupsListCtrl.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"

namespace {
constexpr DWORD kTodosLosComandos = 0x1;
constexpr DWORD kMasUsados = 0x200;
constexpr const char* kSeccionPanel = "Settings\\Commands\\Pane";
constexpr int kColumnaGrupo = 2;
constexpr const char* kNombreComandos = "Comandos";
// The list's marks: unavailable (cut), available, checked.
constexpr int kNoDisponible = 0, kDisponible = 1, kMarcado = 2;

int LeeAjuste(const char* valor, int porDefecto) {
  return int(cad::CadProfile().GetProfileInt(kSeccionPanel, valor, porDefecto));
}
void GuardaAjuste(const char* valor, int numero) { cad::CadProfile().WriteProfileInt(kSeccionPanel, valor, numero); }
}  // namespace

CGraphicsToolsSheet::CGraphicsToolsSheet()
    : m_grupo(DWORD(LeeAjuste("Filter", int(kTodosLosComandos)))),
      m_agrupado(LeeAjuste("Group", 1) != 0),
      m_soloPermitidos(LeeAjuste("OnlyCommandsAllowed", 0) != 0),
      m_columnaOrden(LeeAjuste("ColumnSort", kColumnaGrupo)),
      m_ascendente(LeeAjuste("Ascending", 1) != 0),
      m_vista(LeeAjuste("View", 0)) {}

CGraphicsToolsSheet::~CGraphicsToolsSheet() {
  GuardaAjuste("Filter", int(m_grupo));
  GuardaAjuste("Group", m_agrupado ? 1 : 0);
  GuardaAjuste("OnlyCommandsAllowed", m_soloPermitidos ? 1 : 0);
  GuardaAjuste("ColumnSort", m_columnaOrden);
  GuardaAjuste("Ascending", m_ascendente ? 1 : 0);
  GuardaAjuste("View", m_vista);
}

bool CGraphicsToolsSheet::Crear(HWND parent) {
  if (!parent) return false;
  if (!CreateEx(0, "CGraphicsToolsSheet", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr)) return false;
  CRect area;
  ::GetClientRect(parent, &area);
  m_comandos = std::make_unique<CGroupsListCtrl>();
  m_comandos->m_strGroupSuffix = kNombreComandos;
  if (!m_comandos->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, area.Width(), area.Height()), this,
                          IDC_LISTA_COMANDOS))
    m_comandos.reset();
  return true;
}

CListCtrl* CGraphicsToolsSheet::ListaComandos() const { return m_comandos.get(); }

void CGraphicsToolsSheet::MarcarPaginas() {
  for (bool& marca : m_marcas) marca = true;
}

// The list is built again only where what it holds depends on the drawing (only the allowed
// commands, or the most used); otherwise only the marks follow the engine.
void CGraphicsToolsSheet::RefrescarHerramientas(CDatosGraficos& motor) {
  m_marcas[kHerramientas] = false;
  if (!m_comandos || !motor.m_tablaComandos) return;
  if (m_comandos->GetColumnCount() == 0) motor.m_tablaComandos->InsertListColumns(*m_comandos, nullptr, nullptr);
  if (m_soloPermitidos || m_grupo == kMasUsados || m_comandos->GetItemCount() == 0) {
    motor.m_tablaComandos->FillList([&](UINT id) { return motor.PuedeEjecutarComando(id) != 0; }, *m_comandos,
                                    m_grupo, m_soloPermitidos, 0);
    m_comandos->SortItems(m_columnaOrden, m_ascendente);
    m_comandos->EnableGroupView(m_agrupado);
    // Grouped by the group column, the groups in ascending order of their names.
    if (m_agrupado) m_comandos->SortByColumn(kColumnaGrupo, true);
  }
  for (int fila = 0; fila < m_comandos->GetItemCount(); ++fila) {
    const UINT id = UINT(m_comandos->GetItemData(fila));
    const int marca = !motor.PuedeEjecutarComando(id) ? kNoDisponible
                      : motor.EstaComandoMarcado(id)  ? kMarcado
                                                      : kDisponible;
    motor.m_tablaComandos->SetListItemState(*m_comandos, id, marca);
  }
}

void CGraphicsToolsSheet::RefrescarPropiedades() {
  if (!m_marcas[kPropiedades]) return;
  m_marcas[kPropiedades] = false;
}

void CGraphicsToolsSheet::RefrescarCapas() { m_marcas[kCapas] = false; }

void CGraphicsToolsSheet::ActualizarComando(const CCommandsTable& tabla, UINT id) {
  if (m_comandos) tabla.UpdateListItem(*m_comandos, id);
}
