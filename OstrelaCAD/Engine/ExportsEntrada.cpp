// The exports of the view's input and of the tools: mouse, wheel, keys, cursor and 3D mouse handed
// to the tool that takes them; making a tool current, naming, flagging and querying tools.
#include <algorithm>
#include <cstring>

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/Herr.h"

using cad::g_motor;

namespace {

using OperacionBoton = void (CHerr::*)(UINT, CPoint);

// A button event for its tool: the pan tool for the middle button, or with Ctrl held when the
// Ctrl rule applies; else the current tool.
void Boton(UINT flags, CPoint punto, OperacionBoton operacion, bool reglaCtrl, bool siempreEncuadre = false) {
  if (!g_motor) return;
  // The button flags and the point are stored in the state shared by the tools before the handler
  // runs, so the tool reads this event's values and not the previous one's. They are stored even
  // when no tool takes the event.
  CHerr::Comun().teclasRaton = flags;
  CHerr::Comun().ultimoRaton = punto;
  // siempreEncuadre is tested first and overrides reglaCtrl. Without either, flags play no part in
  // choosing the tool.
  CHerr* herr = siempreEncuadre ? g_motor->BuscaHerramienta(kHerrEncuadre)
                : reglaCtrl     ? g_motor->HerramientaDeBoton(flags)
                                : g_motor->HerramientaActual();
  if (herr) (herr->*operacion)(flags, punto);
}

// The tool of a number, or null.
CHerr* Herramienta(int tipo) { return g_motor ? g_motor->BuscaHerramienta(tipo) : nullptr; }

// Tool numbers the host asks about by kind.
constexpr int kHerramientasDibujo[] = {
    kHerrLinea,  kHerrPolilinea, kHerrRectangulo, kHerrPoligono,   kHerrCirculo, kHerrArco,     kHerrTexto,
    kHerrImagen, kHerrSimbolo,   kHerrEtiqueta,   kHerrEnlace,     kHerrBoceto,  kHerrMTexto,   kHerrCotaLineal,
    kHerrPuntero, kHerrGrafica,  kHerrSombreado,  kHerrEsquema,    kHerrVinculo};
// Lookup table for sgEsHerramientaEdicion, as the one above is for sgEsHerramientaDibujo. A tool
// number in neither list answers 0 to both, so a new tool must be added to one of them to be
// recognised.
constexpr int kHerramientasEdicion[] = {kHerrMover,    kHerrCopiar,     kHerrGirar,     kHerrEscalar,
                                        kHerrSimetria, kHerrPartir,     kHerrParalela,  kHerrDescomponer,
                                        kHerrProlongar, kHerrEsquina,   kHerrConectar,  kHerrDividir};

// The span lets one search serve both tables, whose lengths differ.
int EnLista(std::span<const int> lista, int tipo) { return std::ranges::find(lista, tipo) != lista.end() ? 1 : 0; }

// Shared by the four measuring exports at the end, which differ only in the tool number they pass.
void Medida(int tipo, HWND ventana) {
  cad::ExportacionSinResultado([&] {
    if (g_motor) g_motor->SeleccionaHerramientaMedida(tipo, ventana);
  });
}

}  // namespace

// Press and release both ask for the Ctrl rule, so with Ctrl held throughout, HerramientaDeBoton
// chooses the tool for both halves of the click.
KV_EXPORT void sgOnLButtonDown(UINT flags, const CPoint& punto) {
  cad::ExportacionContadaSinResultado([&] { Boton(flags, punto, &CHerr::OnLButtonDown, true); });
}

KV_EXPORT void sgOnLButtonUp(UINT flags, const CPoint& punto) {
  cad::ExportacionContadaSinResultado([&] { Boton(flags, punto, &CHerr::OnLButtonUp, true); });
}

// The rule is off here, so a left double click goes to the current tool even with Ctrl held. The
// right double click below does apply it.
KV_EXPORT void sgOnLButtonDblClk(UINT flags, const CPoint& punto) {
  cad::ExportacionSinResultado([&] { Boton(flags, punto, &CHerr::OnLButtonDblClk, false); });
}

KV_EXPORT void sgOnRButtonDown(UINT flags, const CPoint& punto) {
  cad::ExportacionContadaSinResultado([&] { Boton(flags, punto, &CHerr::OnRButtonDown, true); });
}

KV_EXPORT void sgOnRButtonUp(UINT flags, CPoint punto) {
  cad::ExportacionSinResultado([&] { Boton(flags, punto, &CHerr::OnRButtonUp, true); });
}

KV_EXPORT void sgOnRButtonDblClk(UINT flags, CPoint punto) {
  cad::ExportacionSinResultado([&] { Boton(flags, punto, &CHerr::OnRButtonDblClk, true); });
}

// The last argument sends all three middle-button events to the pan tool, whichever tool is
// current; the false before it is then not consulted.
KV_EXPORT void sgOnMButtonDown(UINT flags, CPoint punto) {
  cad::ExportacionSinResultado([&] { Boton(flags, punto, &CHerr::OnMButtonDown, false, true); });
}

KV_EXPORT void sgOnMButtonUp(UINT flags, CPoint punto) {
  cad::ExportacionSinResultado([&] { Boton(flags, punto, &CHerr::OnMButtonUp, false, true); });
}

KV_EXPORT void sgOnMButtonDblClk(UINT flags, CPoint punto) {
  cad::ExportacionSinResultado([&] { Boton(flags, punto, &CHerr::OnMButtonDblClk, false, true); });
}

KV_EXPORT void sgOnMouseMove(UINT flags, const CPoint& punto) {
  cad::ExportacionSinResultado([&] {
    // Moves do not pass through Boton: the engine receives them whole and does its own routing.
    if (g_motor) g_motor->MueveRaton(flags, punto);
  });
}

KV_EXPORT void sgOnChar(UINT caracter, UINT repeticiones, UINT flags) {
  cad::ExportacionSinResultado([&] {
    if (CHerr* herr = g_motor ? g_motor->HerramientaActual() : nullptr) herr->OnChar(caracter, repeticiones, flags);
  });
}

KV_EXPORT void sgOnKeyDown(UINT tecla, UINT repeticiones, UINT flags) {
  cad::ExportacionSinResultado([&] {
    if (!g_motor) return;
    // The cursor is refreshed before the tool sees the key, and also when no tool is current.
    // sgOnKeyUp does the same, so the cursor follows a key both down and up.
    g_motor->RefrescaCursorTecla(tecla);
    if (CHerr* herr = g_motor->HerramientaActual()) herr->OnKeyDown(tecla, repeticiones, flags);
  });
}

KV_EXPORT void sgOnKeyUp(UINT tecla, UINT repeticiones, UINT flags) {
  cad::ExportacionSinResultado([&] {
    if (!g_motor) return;
    g_motor->RefrescaCursorTecla(tecla);
    if (CHerr* herr = g_motor->HerramientaActual()) herr->OnKeyUp(tecla, repeticiones, flags);
  });
}

KV_EXPORT int sgOnSetCursor(HWND /*ventana*/, UINT zona, UINT /*mensaje*/) {
  return cad::Exportacion(0, [&](int& result) {
    // Only the hit zone is used. Without an engine the answer is 0.
    if (g_motor) result = g_motor->OnSetCursor(zona);
  });
}

KV_EXPORT void sgOn3DMouseEvent(void* evento, const unsigned long& /*clase*/) {
  cad::ExportacionSinResultado([&] {
    // The cast checks nothing: the host must pass a pointer to an Evento3DRaton.
    if (g_motor) g_motor->Raton3D(static_cast<const Evento3DRaton*>(evento));
  });
}

KV_EXPORT_CPP void sgSeleccionaHerramienta(int tipo) {
  cad::ExportacionSinResultado([&] {
    if (!g_motor) return;
    g_motor->CuentaUsoHerramienta(tipo);
    g_motor->SeleccionaHerramienta(tipo, 1, 1);
  });
}

// Selects a tool and gives it a text to work with. The use is counted even when the number names
// no tool, but then nothing is selected.
KV_EXPORT_CPP void sgSeleccionaHerramienta(int tipo, const char* texto) {
  cad::ExportacionSinResultado([&] {
    if (!g_motor) return;
    g_motor->CuentaUsoHerramienta(tipo);
    CHerr* herr = Herramienta(tipo);
    if (!herr) return;
    // The text is assigned before the tool is made current, so it is already in place when the
    // tool starts.
    herr->AsignarArgumento(texto);
    g_motor->SeleccionaHerramienta(tipo, 0, 1);
  });
}

KV_EXPORT int sgEsHerramientaActual(int tipo) {
  return cad::Exportacion(0, [&](int& result) {
    // Without an engine or a current tool the chain stops early and answers 0.
    result = g_motor && g_motor->HerramientaActual() && g_motor->HerramientaActual()->id == tipo ? 1 : 0;
  });
}

KV_EXPORT int sgEsHerramientaDibujo(int tipo) {
  // Works from the constant table alone, so it answers even before an engine exists.
  return cad::Exportacion(0, [&](int& result) { result = EnLista(kHerramientasDibujo, tipo); });
}

KV_EXPORT int sgEsHerramientaEdicion(int tipo) {
  return cad::Exportacion(0, [&](int& result) { result = EnLista(kHerramientasEdicion, tipo); });
}

KV_EXPORT int sgEjecutaComandoHerramienta(int tipo, const unsigned& codigo, const unsigned long& /*valor*/) {
  return cad::Exportacion(0, [&](int& result) {
    // The tool's own result is the answer; a missing tool gives 0.
    if (CHerr* herr = Herramienta(tipo)) result = herr->EjecutarComando(&codigo);
  });
}

KV_EXPORT int sgModificaFlagHerramienta(int tipo, const unsigned long& bits, const int& activar) {
  return cad::Exportacion(0, [&](int& result) {
    CHerr* herr = Herramienta(tipo);
    if (!herr) return;
    // Only the given bits change. With flags 5 (binary 101) and bits 6 (110), setting gives 7
    // (111) and clearing gives 1 (001).
    if (activar) herr->flags |= DWORD(bits);
    else herr->flags &= ~DWORD(bits);
    result = 1;
  });
}

KV_EXPORT int sgEstadoFlagHerramienta(int tipo, const unsigned long& bits) {
  return cad::Exportacion(0, [&](int& result) {
    const CHerr* herr = Herramienta(tipo);
    // Every requested bit must be set, not just one of them: flags 5 with bits 6 share only bit 4
    // and answer 0, while bits 4 answers 1. Bits 0 answers 1 for any existing tool.
    result = herr && (herr->flags & DWORD(bits)) == DWORD(bits) ? 1 : 0;
  });
}

KV_EXPORT void sgCambiaNombreHerramienta(int tipo, const char* nombre) {
  cad::ExportacionSinResultado([&] {
    // A null name becomes an empty one, so no null pointer is assigned to the string.
    if (CHerr* herr = Herramienta(tipo)) herr->nombre = nombre ? nombre : "";
  });
}

KV_EXPORT void sgDameNombreHerramienta(int tipo, char* texto, const int& longitud) {
  cad::ExportacionSinResultado([&] {
    const CHerr* herr = Herramienta(tipo);
    if (!herr || !texto || longitud <= 0) return;
    // Always terminated: a name that fills the buffer loses its last character.
    const CString nombre = herr->DameNombre();
    // One byte is kept for the terminator. With longitud 5, a name of nine characters is cut to
    // four plus the zero. The test above rejects lengths of 0 or less, which would otherwise wrap
    // to a huge size_t here.
    const std::size_t cuantos = std::min(std::size_t(nombre.GetLength()), std::size_t(longitud - 1));
    std::memcpy(texto, nombre.GetString(), cuantos);
    texto[cuantos] = '\0';
  });
}

KV_EXPORT unsigned long sgGetToolData(int tipo) {
  return cad::Exportacion(0UL, [&](unsigned long& result) {
    // A missing tool answers 0, the same as a tool whose value is 0; sgSetToolData does tell the
    // two cases apart.
    if (const CHerr* herr = Herramienta(tipo)) result = herr->DameDato();
  });
}

KV_EXPORT int sgSetToolData(int tipo, unsigned long valor) {
  return cad::Exportacion(0, [&](int& result) {
    CHerr* herr = Herramienta(tipo);
    if (!herr) return;
    herr->AsignaDato(DWORD(valor));
    result = 1;
  });
}

KV_EXPORT int sgSetEntityToolData(unsigned long id, unsigned long valor) {
  return cad::Exportacion(0, [&](int& result) {
    CEntidad* entidad = g_motor ? g_motor->BuscaEntidadTrabajo(DWORD(id)) : nullptr;
    if (!entidad) return;
    // Filed before the value is assigned, so the action keeps the entity with its old value.
    g_motor->ArchivaEnAccion(entidad, CAction::kModificada);
    entidad->AsignaDatoAuxiliar(int(valor));
    result = 1;
  });
}

KV_EXPORT unsigned long sgGetEntityToolData(unsigned long id) {
  return cad::Exportacion(0UL, [&](unsigned long& result) {
    // The value is held as an int, and the cast through DWORD restores the unsigned number:
    // 4294967295 is stored as -1 and comes back as 4294967295 instead of a sign-extended value.
    if (CEntidad* entidad = g_motor ? g_motor->BuscaEntidadTrabajo(DWORD(id)) : nullptr)
      result = static_cast<unsigned long>(DWORD(entidad->DameDatoAuxiliar()));
  });
}

KV_EXPORT void sgMedir(HWND ventana) { Medida(kHerrDistancia, ventana); }
KV_EXPORT void sgMedirArea(HWND ventana) { Medida(kHerrArea, ventana); }
KV_EXPORT void sgIdentificarPunto(HWND ventana) { Medida(kHerrIdentificarPunto, ventana); }
KV_EXPORT void sgDefinirVentana(HWND ventana) { Medida(kHerrVentana, ventana); }

KV_EXPORT int sgBarraPropiedadesOnOff() {
  return cad::ExportacionContada(0, [](int& result) {
    CDrawPropertiesDialog* barra = g_motor ? g_motor->m_barraPropiedades.get() : nullptr;
    // The dialog object can exist without a live window, so the handle is tested before it is
    // shown or hidden. Without a window the answer is 0.
    if (!barra || !IsWindow(barra->GetSafeHwnd())) return;
    barra->ShowWindow(barra->IsWindowVisible() ? SW_HIDE : SW_SHOW);
    // The new state is read back from the window after the toggle, so 1 means the bar is now
    // visible.
    result = barra->IsWindowVisible() ? 1 : 0;
  });
}

KV_EXPORT int sgEstadoBarraPropiedades() {
  return cad::Exportacion(0, [](int& result) {
    const CDrawPropertiesDialog* barra = g_motor ? g_motor->m_barraPropiedades.get() : nullptr;
    // Tested in order: the object, its window, then its visibility. Each test makes the next one
    // possible, and 0 covers both a hidden bar and one never created.
    result = barra && IsWindow(barra->GetSafeHwnd()) && barra->IsWindowVisible() ? 1 : 0;
  });
}
