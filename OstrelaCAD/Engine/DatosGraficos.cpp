/*
 * Builds and tears down the drawing engine, sets its view, grid and settings to their defaults,
 * and gives the rest of the engine its channel to the host. Messages to the host's windows leave
 * through EnviaMensajeVista or EnviaMensajeHost, which drop them when the target is not a window
 * or the silent flag applies, so a windowless engine stays quiet. An edit such as
 * CambiaPropiedadDibujo announces the operation, files each entity for undo, changes it and then
 * reports the result. The constructor depends on its order, since the defaults look up a tool that
 * must already exist.
 */
#include "OstrelaCAD/Engine/DatosGraficos.h"

#include <cmath>
#include <limits>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/Engine/DibujoAparte.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/IndiceExtensiones.h"
#include "OstrelaCAD/Engine/Screen.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/ImgToolTipCtrl.h"
#include "Platform/Core/Archive.h"
#include "Platform/Gdi/GdiplusStartup.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/MessageBox.h"
#include "OstrelaCAD/Tools/TrackerPro.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Window.h"

IMPLEMENT_SERIAL(CDatosGraficos, CObject, 1)

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

RectanguloMundo PapelPorDefecto(CSize screen) {
  RectanguloMundo papel{-0.5, 5.5, 7.5, -0.5};
  const double width = screen.cx, height = screen.cy;
  const double epsilon = std::numeric_limits<double>::epsilon();
  if (width < epsilon || height < epsilon) return papel;
  if (width / height * 6 > 8) {
    const double d = (6 * width / height - 8) / 2;
    papel.xmin = -0.5 - d;
    papel.xmax = 7.5 + d;
  } else {
    const double d = (8 * height / width - 6) / 2;
    papel.ymin = -0.5 - d;
    papel.ymax = 5.5 + d;
  }
  return papel;
}

CDatosGraficos::CDatosGraficos() : m_indiceExtensiones(std::make_unique<cad::CIndiceExtensiones>()) {
  m_marco = std::make_unique<CTrackerPro>(*this);
  // Before InicializaValores and AsignaCursorSeleccion, which look up the vertex tool. The
  // background colour must also be read before the latter, as the cursor is picked by it.
  CreaHerramientas();
  m_colorFondo = COLORREF(cad::ReadSetting(cad::kValueBackgroundColor, int(cad::kDefaultBackgroundColor)));
  InicializaValores();
  InicializaTablaComandos();
  m_modoRueda = cad::ReadSetting(cad::kValueMouseWheelMode, cad::kDefaultMouseWheelMode);
  m_cursorSeleccion = cad::ReadSetting(cad::kValueSelectionCursor, cad::kDefaultSelectionCursor);
  AsignaCursorSeleccion(m_cursorSeleccion);
  // Not tested: drawing that needs the role fails in its own place.
  const Gdiplus::GdiplusStartupInput entrada;
  Gdiplus::GdiplusStartup(&m_tokenGdiPlus, &entrada, nullptr);
}

CDatosGraficos::~CDatosGraficos() {
  cad::EsperarDibujoAparte();  // the engine's end waits for the drawing a load replaced
  VaciaDibujo();
  if (m_barraPropiedades) {
    m_barraPropiedades->DestroyWindow();
    m_barraPropiedades.reset();
  }
  if (m_panelHerramientas) {
    m_panelHerramientas->DestroyWindow();
    m_panelHerramientas.reset();
  }
  Gdiplus::GdiplusShutdown(m_tokenGdiPlus);
}

// Clears the pointers to the current layer and working entity but frees no entity, and restarts
// the id counters at 1. Entities kept from before could then share an id with new ones.
void CDatosGraficos::InicializaValores() {
  m_tamanoTotal = cad::TamanoPantalla();
  m_papel = PapelPorDefecto(m_tamanoTotal);
  m_posicionScroll = CPoint(0, 0);

  m_impresion = tagLOGPRINT{};
  m_impresion.ventanaIzquierda = m_papel.xmin;
  m_impresion.ventanaSuperior = m_papel.ymax;
  m_impresion.ventanaDerecha = m_papel.xmax;
  m_impresion.ventanaInferior = m_papel.ymin;
  m_longitudTrazo = 3.0;
  m_longitudHueco = 1.0;
  m_imprimiendo = 0;
  m_pantallaComoImpresion = 0;
  m_salidaComposicion = 0;
  m_pixelesPorMmComposicion = 1.0;

  m_gFlags = cad::kGFlagHostDefault;
  m_cargaMasiva = 0;
  m_idTrabajo = 0;
  m_entidadTrabajo = nullptr;
  m_capaActual = nullptr;
  m_hWndMedida = nullptr;
  m_idDuplicadoOrigen = m_idDuplicadoNuevo = 0;
  m_longitudMedida = m_anguloMedido = m_areaMedida = m_perimetroMedido = 0;
  for (double& v : m_ventanaDefinida) v = 0;
  m_puntoIdentificado[0] = m_puntoIdentificado[1] = 0;
  m_ultimoDesplazamiento[0] = m_ultimoDesplazamiento[1] = 0;
  m_transformando = 0;

  m_propiedadesActuales = tagLOGDRAWPROP{};
  ReiniciaColores();
  m_refEntActual = 900;
  LeeReferenciaAutomatica();
  m_ayudasDibujo = cad::ReadSetting(cad::kValueDrawingAids, cad::kDefaultDrawingAids);

  m_angulosRejilla[0] = 0;
  m_angulosRejilla[1] = kPi / 2;
  m_espaciadoRejilla[0] = m_espaciadoRejilla[1] = 1;
  m_origenRejilla[0] = m_origenRejilla[1] = 0;
  RecalculaEjesRejilla();

  // Set directly because ModificaGFlag would switch tools and repaint; the next lines make the
  // vertex tool current without ending the previous one.
  m_gFlags |= cad::kGFlagVertexPointer;
  m_herrActual = BuscaHerramienta(kHerrVertices);
  m_idHerrActual = kHerrVertices;
  m_idUltimaHerr = 0;
  m_siguienteIdEntidad = m_siguienteIdCapa = m_siguienteIdSimbolo = m_siguienteIdNudo = 1;
  RecalculaMapeo();
  m_sistemaModerno = true;
  m_puntoReferenciaHerr[0] = m_puntoReferenciaHerr[1] = m_puntoReferenciaHerr[2] = 0;
  m_puntoReferenciaHerr[3] = 1;
}

void CDatosGraficos::LeeReferenciaAutomatica() {
  m_tiposRefEntAutomatica = DWORD(cad::ReadSetting(cad::kValueAutoSnapKinds, cad::kDefaultAutoSnapKinds));
  m_radioRefEntAutomatica = cad::ReadSetting(cad::kValueAutoSnapDistance, cad::kDefaultAutoSnapDistance);
  m_refEntSoloCapasCalculo = cad::ReadSetting(cad::kValueAutoSnapCalcLayers, cad::kDefaultAutoSnapCalcLayers);
}

// Each axis is the vector of one grid step. With the default angles 0 and pi/2 and spacing 1 they
// are (1, 0) and, but for rounding, (0, 1).
void CDatosGraficos::RecalculaEjesRejilla() {
  for (int axis = 0; axis < 2; ++axis) {
    m_ejesRejilla[axis][0] = std::cos(m_angulosRejilla[axis]) * m_espaciadoRejilla[axis];
    m_ejesRejilla[axis][1] = std::sin(m_angulosRejilla[axis]) * m_espaciadoRejilla[axis];
  }
}

// Code 2 gives an aperture of 7 and cursor 599 or 699. An unlisted code such as 5 is kept in
// m_cursorSeleccion but takes the last row, aperture 3. The cursor follows the background colour
// at the time of the call.
void CDatosGraficos::AsignaCursorSeleccion(int code) {
  struct Fila {
    int codigo, apertura, cursorClaro, cursorOscuro;
  };
  // The last row serves any other code.
  constexpr Fila kFilas[] = {{2, 7, 599, 699}, {1, 5, 600, 700}, {0, 3, 601, 701}};
  const Fila* fila = &kFilas[std::size(kFilas) - 1];
  for (const Fila& f : kFilas)
    if (f.codigo == code) fila = &f;
  m_cursorSeleccion = code;
  m_aperturaSeleccion = fila->apertura;
  if (CHerr* vertices = BuscaHerramienta(kHerrVertices))
    vertices->m_cursor = cad::EsColorClaro(m_colorFondo) ? fila->cursorClaro : fila->cursorOscuro;
}

// Answers 1 only if every one of the bits was on. With bits = 3 and just bit 1 on it answers 0, so
// passing the answer back restores a single bit but not a mixed group.
int CDatosGraficos::SetConfigOpt(DWORD bits, int on) {
  const int before = GetConfigOpt(bits);
  if (on) m_configOpt |= bits;
  else m_configOpt &= ~bits;
  return before;
}

// Pass 0 or 1 in on, as it is compared with the present state. An unchanged flag returns at once;
// 0 is also the answer when the flag did change but there is no view window to repaint or notify.
int CDatosGraficos::ModificaGFlag(DWORD mask, int on) {
  const int vale = EstadoGFlag(mask) ? 1 : 0;
  if (on == vale) return on;
  const bool cleared = on == 0;
  if (cleared) m_gFlags &= ~mask;
  else m_gFlags |= mask;
  if (!IsWindow(m_hWndVista)) return 0;
  switch (mask) {
    case cad::kGFlagVertexPointer:
      SeleccionaHerramienta(kHerrSeleccion, 1, 1);
      if (!m_seleccion.empty()) InvalidaVista(true);  // the grips come or go
      break;
    case cad::kGFlagConnectionPoints:
    case cad::kGFlagGrid:
      // Clearing must wipe what was drawn, so only then is the background erased.
      InvalidaVista(cleared);
      break;
    case cad::kGFlagNodes:
      if (cleared) {
        InvalidaVista(true);
      } else {
        // Nodes found earlier are kept while hidden, so they are searched for only when there are
        // none.
        if (m_nudos.empty()) BuscaNudos();
        if (!m_nudos.empty()) InvalidaVista(false);
      }
      break;
    default:
      break;
  }
  NotificaDibujoModificado();
  return 1;
}

LRESULT CDatosGraficos::EnviaMensajeVista(UINT message, WPARAM wParam, LPARAM lParam) {
  // The flag first: a silenced run of entities made asks after the window for none of them.
  if (EstadoGFlag(cad::kGFlagSilent) || !IsWindow(m_hWndVista)) return 0;
  return SendMessage(m_hWndVista, message, wParam, lParam);
}

// Unlike in EnviaMensajeVista, only messages marked suppressible are silenced, and the table
// decides the window. A message not in the table is not sent and answers 0.
LRESULT CDatosGraficos::EnviaMensajeHost(UINT message, WPARAM wParam, LPARAM lParam) {
  const cad::HostMessageInfo* info = cad::FindHostMessage(message);
  if (!info) return 0;
  if (info->suppressible && EstadoGFlag(cad::kGFlagSilent)) return 0;
  HWND target = info->target == cad::HostTarget::View    ? m_hWndVista
                : info->target == cad::HostTarget::Frame ? m_hWndFrame
                                                          : m_hWndMedida;
  if (!IsWindow(target)) return 0;
  return SendMessage(target, message, wParam, lParam);
}

void CDatosGraficos::NotificaDibujoModificado() { EnviaMensajeVista(cad::kMsgDrawingModified, 0, 0); }

LRESULT CDatosGraficos::NotificaInicioOperacion(UINT code, LPARAM value) {
  // A tool still under way is ended first, so its own effects come before the start of the new
  // operation.
  if (m_herrActual && !m_herrActual->EsPuntero()) m_herrActual->Terminar(1);
  return EnviaMensajeVista(cad::kMsgOperationStarts, WPARAM(code), value);
}

void CDatosGraficos::InvalidaVista(bool erase) {
  if (IsWindow(m_hWndVista)) InvalidateRect(m_hWndVista, nullptr, erase ? TRUE : FALSE);
}

int CDatosGraficos::MuestraMensaje(UINT textId, UINT style) {
  CString text;
  text.LoadString(textId);
  return MuestraTexto(text, style);
}

int CDatosGraficos::MuestraTexto(const CString& text, UINT style) {
  CWnd* frame = CWnd::FromHandle(m_hWndFrame);
  if (!frame) return 0;
  CString caption;
  caption.LoadString(cad::IDS_TITULO_OSTRELACAD);
  return frame->MessageBox(text, caption, style);
}

// Without a frame window MuestraTexto answers 0, which is not IDYES, so the question counts as
// declined.
int CDatosGraficos::PreguntaSiNo(const char* text) {
  return MuestraTexto(text, MB_ICONQUESTION | MB_YESNO) == IDYES ? 1 : 0;
}

// A caller given true must call SaleDialogo afterwards, or no other dialog can open; the pointer
// is not owned, so the dialog must live until then.
bool CDatosGraficos::EntraDialogo(CWnd* dialog) {
  // A dialog holds the slot from the moment it is filed, also while the host answers the messages
  // sent before its window exists.
  if (m_dialogoAbierto) {
    if (IsWindow(m_dialogoAbierto->GetSafeHwnd())) m_dialogoAbierto->SetFocus();
    return false;
  }
  m_dialogoAbierto = dialog;
  return true;
}

void CDatosGraficos::LlenaComboPropiedades(CComboBoxEx& combo) const {
  combo.ResetContent();
  CString texto;
  const int seleccionadas = int(m_seleccion.size());
  if (seleccionadas > 0) texto.Format("Propiedades de %d entidad%s", seleccionadas, seleccionadas == 1 ? "" : "es");
  else texto = "Propiedades por defecto";
  COMBOBOXEXITEM item;  // text only: no image, no indent
  item.mask = CBEIF_TEXT;
  item.iItem = 0;
  item.pszText = texto;
  combo.InsertItem(&item);
  combo.SetCurSel(0);
}

int CDatosGraficos::MarcaPanelHerramientas() {
  if (m_panelHerramientas && IsWindow(m_panelHerramientas->GetSafeHwnd())) m_panelHerramientas->MarcarPaginas();
  return 1;
}

void CDatosGraficos::RefrescaPanelHerramientas() {
  if (!m_panelHerramientas || !IsWindow(m_panelHerramientas->GetSafeHwnd())) return;
  m_panelHerramientas->RefrescarHerramientas();
  m_panelHerramientas->RefrescarPropiedades();
  m_panelHerramientas->RefrescarInformacion();
}

namespace {

// The bits are independent: mask 5 puts the same value in the pen colour and the fill colour.
void AsignaEnMascara(tagLOGDRAWPROP& props, short value, int mask) {
  if (mask & 1) props.colorLinea = value;
  if (mask & 2) props.estiloLinea = value;
  if (mask & 4) props.colorRelleno = value;
  if (mask & 8) props.estiloRelleno = value;
}

}  // namespace

void CDatosGraficos::CambiaPropiedadDibujo(short value, int mask) {
  AsignaEnMascara(m_propiedadesSeleccionOActual, value, mask);
  if (m_seleccion.empty()) {
    AsignaEnMascara(m_propiedadesActuales, value, mask);
    return;
  }
  // The highest property in the mask names the operation.
  const UINT operacion = (mask & 8) ? 10004 : (mask & 4) ? 10003 : (mask & 2) ? 10002 : 10001;
  NotificaInicioOperacion(operacion, value);
  bool cambiada = false;
  for (CEntidad* entidad : m_seleccion) {
    // A mask with none of the four bits changes no entity, files nothing, and ends as a cancelled
    // operation.
    if (!(mask & 0xF)) continue;
    ArchivaEnAccion(entidad, CAction::kModificada);
    AsignaEnMascara(entidad->m_props, value, mask);
    cambiada = true;
  }
  NotificaDibujoModificado();
  EnviaMensajeVista(cambiada ? cad::kMsgOperationDone : cad::kMsgOperationCancelled, operacion, 0);
}
