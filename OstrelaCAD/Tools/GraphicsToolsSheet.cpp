#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"

#include "OstrelaBIM/Control/CommandsTable.h"
#include "OstrelaBIM/Ui/GroupsListCtrl.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"

namespace {
constexpr DWORD kTodosLosComandos = 0x1;
constexpr const char* kSeccionPanel = "Settings\\Commands\\Pane";
constexpr int kColumnaGrupo = 2;
constexpr const char* kNombreComandos = "Comandos";

bool LeeAjuste(const char* valor, int porDefecto) {
  return cad::CadProfile().GetProfileInt(kSeccionPanel, valor, porDefecto) != 0;
}
}  // namespace

CGraphicsToolsSheet::CGraphicsToolsSheet()
    : m_agrupado(LeeAjuste("Group", 1)),
      m_columnaOrden(int(cad::CadProfile().GetProfileInt(kSeccionPanel, "ColumnSort", kColumnaGrupo))),
      m_ascendente(LeeAjuste("Ascending", 1)) {}
CGraphicsToolsSheet::~CGraphicsToolsSheet() = default;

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

void CGraphicsToolsSheet::RefrescarHerramientas(CDatosGraficos& motor) {
  m_marcas[kHerramientas] = false;
  if (!m_comandos || !motor.m_tablaComandos) return;
  if (m_comandos->GetColumnCount() == 0) motor.m_tablaComandos->InsertListColumns(*m_comandos, nullptr, nullptr);
  motor.m_tablaComandos->FillList([&](UINT id) { return motor.PuedeEjecutarComando(id) != 0; }, *m_comandos,
                                  kTodosLosComandos, FALSE, 0);
  m_comandos->SortItems(m_columnaOrden, m_ascendente);
  m_comandos->EnableGroupView(m_agrupado);
  // Grouped by the group column, the groups in ascending order of their names.
  if (m_agrupado) m_comandos->SortByColumn(kColumnaGrupo, true);
}

void CGraphicsToolsSheet::RefrescarPropiedades() {
  if (!m_marcas[kPropiedades]) return;
  m_marcas[kPropiedades] = false;
}

void CGraphicsToolsSheet::RefrescarCapas() { m_marcas[kCapas] = false; }

void CGraphicsToolsSheet::ActualizarComando(const CCommandsTable& tabla, UINT id) {
  if (m_comandos) tabla.UpdateListItem(*m_comandos, id);
}
