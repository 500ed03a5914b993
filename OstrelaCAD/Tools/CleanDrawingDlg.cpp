#include "OstrelaCAD/Tools/CleanDrawingDlg.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/App.h"

using namespace cad;

namespace {

constexpr UINT kOperacionLimpiar = 10302;
constexpr double kAnchoGrupos = 0.8, kAnchoNumero = 0.2;
// The search serves the window's messages this often at most: it answers at once, and a long
// search does not spend its time in the toolkit.
constexpr auto kIntervaloBombeo = std::chrono::milliseconds(20);

CString Texto(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCleanDrawingDlg, CDialog)
  ON_BN_CLICKED(IDC_INICIAR_BUSQUEDA, &CCleanDrawingDlg::OnIniciarBusqueda)
  ON_BN_CLICKED(IDC_DETENER_BUSQUEDA, &CCleanDrawingDlg::OnDetenerBusqueda)
  ON_BN_CLICKED(IDC_ELIMINAR_ENCONTRADOS, &CCleanDrawingDlg::OnEliminarEncontrados)
  ON_BN_CLICKED(IDC_SELECCIONAR_ENCONTRADOS, &CCleanDrawingDlg::OnSeleccionarEncontrados)
END_MESSAGE_MAP()

CCleanDrawingDlg::CCleanDrawingDlg(CDatosGraficos& motor)
    : m_busqueda(motor, {[this] { Paso(); }, [this] { return Detener(); },
                         [this](UINT texto, const CString& capa) { MuestraEstado(texto, capa); },
                         [this](int fila) { MuestraFila(fila); }}),
      m_motor(motor) {}

CCleanDrawingDlg::~CCleanDrawingDlg() {
  if (m_hWnd) DestroyWindow();
  RehabilitarPropietario();
}

bool CCleanDrawingDlg::Crear() {
  m_propietario = IsWindow(m_motor.m_hWndFrame) ? m_motor.m_hWndFrame : nullptr;
  if (m_propietario && ::IsWindowEnabled(m_propietario)) {
    ::EnableWindow(m_propietario, FALSE);
    m_propietarioDeshabilitado = true;
  }
  if (Create(IDD_LIMPIAR_DIBUJO, CWnd::FromHandle(m_propietario))) {
    ShowWindow(SW_SHOW);
    return true;
  }
  RehabilitarPropietario();
  return false;
}

bool CCleanDrawingDlg::LeeTerminado() {
  const bool terminado = m_detener;
  m_detener = false;
  return terminado;
}

void CCleanDrawingDlg::Destruir() {
  for (int fila = 0; fila < kFilasLimpieza; ++fila) m_busqueda.VaciaFila(fila);
  if (m_hWnd) DestroyWindow();
}

BOOL CCleanDrawingDlg::DestroyWindow() {
  RehabilitarPropietario();
  return CDialog::DestroyWindow();
}

void CCleanDrawingDlg::RehabilitarPropietario() {
  if (!m_propietarioDeshabilitado) return;
  m_propietarioDeshabilitado = false;
  HWND propietario = IsWindow(m_propietario) ? m_propietario : m_motor.m_hWndFrame;
  if (IsWindow(propietario)) ::EnableWindow(propietario, TRUE);
}

void CCleanDrawingDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_PROGRESO_LIMPIEZA, m_progreso);
  DDX_Control(dx, IDC_LISTA_LIMPIEZA, m_lista);
}

BOOL CCleanDrawingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_progreso.SetRange32(m_minimo, m_maximo);
  m_progreso.SetStep(m_paso);
  m_progreso.SetPos(0);
  SetWindowText(Texto(IDS_LIMPIEZA_TITULO));
  m_lista.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  m_lista.InsertColumn(0, Texto(IDS_LIMPIEZA_COLUMNA_GRUPOS), LVCFMT_LEFT, int(cliente.Width() * kAnchoGrupos));
  m_lista.InsertColumn(1, Texto(IDS_LIMPIEZA_COLUMNA_NUMERO), LVCFMT_CENTER, int(cliente.Width() * kAnchoNumero), 1);
  for (int fila = 0; fila < kFilasLimpieza; ++fila) {
    m_lista.InsertItem(fila, Texto(IDS_PRIMERA_FILA_LIMPIEZA + UINT(fila)));
    m_lista.SetItemText(fila, 1, "0");
  }
  return TRUE;
}

void CCleanDrawingDlg::Habilita(std::initializer_list<int> ids, BOOL habilitar) {
  for (int id : ids)
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(habilitar);
}

void CCleanDrawingDlg::MostrarPorcentaje(int posicion) {
  const int rango = std::max(m_maximo - m_minimo, 1);
  const int porcentaje = (posicion - m_minimo) * 100 / rango;
  CString texto, actual;
  texto.Format("%d%c", porcentaje == 100 ? 100 : porcentaje % 100, '%');
  GetDlgItemText(IDC_PORCENTAJE_LIMPIEZA, actual);
  if (actual != texto) SetDlgItemText(IDC_PORCENTAJE_LIMPIEZA, texto);
}

void CCleanDrawingDlg::Bombear(bool siempre) {
  const auto ahora = std::chrono::steady_clock::now();
  if (!siempre && ahora - m_ultimoBombeo < kIntervaloBombeo) return;
  m_ultimoBombeo = ahora;
  BombearMensajes(this);
}

void CCleanDrawingDlg::Paso() {
  Bombear(false);
  if (!IsWindow(m_hWnd)) return;
  m_progreso.StepIt();
  m_posicion += m_paso;
  MostrarPorcentaje(m_posicion);
}

bool CCleanDrawingDlg::Detener() {
  Bombear(false);
  const bool detener = m_detener;
  m_detener = false;
  return detener || !IsWindow(m_hWnd);
}

void CCleanDrawingDlg::MuestraEstado(UINT texto, const CString& capa) {
  CString estado;
  estado.Format(Texto(texto), capa.GetString());
  SetDlgItemText(IDC_ESTADO_LIMPIEZA, estado);
}

void CCleanDrawingDlg::MuestraFila(int fila) {
  if (!IsWindow(m_lista.m_hWnd)) return;
  const int cuenta = int(m_busqueda.Fila(fila).size());
  CString texto;
  texto.Format("%d", cuenta);
  m_lista.SetItemText(fila, 1, texto);
  m_lista.SetCheck(fila, cuenta > 0);
}

std::array<bool, kFilasLimpieza> CCleanDrawingDlg::FilasMarcadas() const {
  std::array<bool, kFilasLimpieza> filas{};
  for (int fila = 0; fila < kFilasLimpieza; ++fila) filas[std::size_t(fila)] = m_lista.GetCheck(fila) != FALSE;
  return filas;
}

void CCleanDrawingDlg::OnIniciarBusqueda() {
  Habilita({IDCANCEL, IDC_INICIAR_BUSQUEDA, IDC_ELIMINAR_ENCONTRADOS, IDC_SELECCIONAR_ENCONTRADOS}, FALSE);
  Habilita({IDC_DETENER_BUSQUEDA}, TRUE);
  m_minimo = 0;
  m_maximo = m_busqueda.PasosTotales();
  m_paso = 1;
  m_progreso.SetRange32(m_minimo, m_maximo);
  Bombear(true);
  m_posicion = 0;
  m_progreso.SetPos(0);
  MostrarPorcentaje(0);
  m_progreso.SetStep(m_paso);
  using Paso = bool (BusquedaLimpieza::*)();
  for (Paso paso : {&BusquedaLimpieza::Inicio, &BusquedaLimpieza::CapasVacias, &BusquedaLimpieza::EstilosNoUsados,
                    &BusquedaLimpieza::EntidadesDefectuosas, &BusquedaLimpieza::LongitudNula, &BusquedaLimpieza::AreaNula,
                    &BusquedaLimpieza::Solapadas}) {
    const bool completo = (m_busqueda.*paso)();
    if (!IsWindow(m_hWnd)) return;
    this->Paso();
    if (!completo) break;
  }
  FinBusqueda();
  m_detener = false;  // a stop during the search ended the search, not the window
}

void CCleanDrawingDlg::OnDetenerBusqueda() {
  FinBusqueda();
  m_detener = true;
}

void CCleanDrawingDlg::FinBusqueda() {
  const int total = m_busqueda.Total();
  CString texto;
  if (total == 0) {
    texto = Texto(IDS_LIMPIEZA_NADA_QUE_LIMPIAR);
  } else {
    texto.Format(Texto(IDS_LIMPIEZA_ENCONTRADOS), total, m_busqueda.Grupos());
    Habilita({IDC_ELIMINAR_ENCONTRADOS, IDC_SELECCIONAR_ENCONTRADOS}, TRUE);
  }
  SetDlgItemText(IDC_ESTADO_LIMPIEZA, texto);
  Habilita({IDC_INICIAR_BUSQUEDA, IDCANCEL}, TRUE);
  Habilita({IDC_DETENER_BUSQUEDA}, FALSE);
}

void CCleanDrawingDlg::OnEliminarEncontrados() {
  CWaitCursor espera;
  if (CHerr* herramienta = m_motor.HerramientaActual();
      herramienta && m_motor.IdHerramientaActual() != 0 && m_motor.IdHerramientaActual() != 1)
    herramienta->Terminar(1);
  m_motor.EnviaMensajeVista(kMsgOperationStarts, kOperacionLimpiar, 0);
  const int borradas = m_busqueda.Eliminar(FilasMarcadas());
  Habilita({IDC_ELIMINAR_ENCONTRADOS, IDC_SELECCIONAR_ENCONTRADOS}, FALSE);
  SetDlgItemText(IDC_ESTADO_LIMPIEZA, Texto(IDS_LIMPIEZA_FINALIZADA));
  if (borradas > 0) m_motor.EnviaMensajeVista(kMsgOperationDone, kOperacionLimpiar, borradas);
  else m_motor.EnviaMensajeVista(kMsgOperationCancelled, kOperacionLimpiar, 0);
  m_motor.InvalidaVista(true);
}

void CCleanDrawingDlg::OnSeleccionarEncontrados() {
  const std::vector<CEntidad*> entidades = m_busqueda.Entidades(FilasMarcadas());
  if (entidades.empty()) return;
  sgAnularSeleccion();
  m_motor.AlternaSeleccionEntidades(entidades, 1);
}
