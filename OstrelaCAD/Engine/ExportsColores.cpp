// Exports of the colour table, the background and palettes, and the current drawing defaults.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/Window.h"

using cad::Exportacion;
using cad::ExportacionSinResultado;
using cad::g_motor;

namespace {

// Text into a caller's buffer: at most len characters, zero-filled when shorter.
void CopiaTexto(const CString& texto, char* buf, int len) {
  // A text of len or more characters fills the buffer with no terminating zero, so the caller has
  // to go by len: a four-letter name into 6 bytes gives the letters and two zeros, into 4 bytes
  // the letters alone.
  if (!buf || len <= 0) return;
  const int n = std::min(len, texto.GetLength());
  std::memcpy(buf, texto.GetString(), size_t(n));
  std::memset(buf + n, 0, size_t(len - n));
}

// Gives back a GDI palette handle that the caller owns, or null when Windows refuses to create it.
// The release() at the end is what keeps the handle alive: a CPalette destroyed here would delete
// the palette along with itself.
HPALETTE NuevaPaleta(const std::vector<PALETTEENTRY>& entradas) {
  // LOGPALETTE is a header with a variable tail and already declares one entry, so this size holds
  // all the entries with one to spare.
  std::vector<BYTE> memoria(sizeof(LOGPALETTE) + entradas.size() * sizeof(PALETTEENTRY));
  auto* logica = reinterpret_cast<LOGPALETTE*>(memoria.data());
  // Windows expects 0x300 in this field of a logical palette.
  logica->palVersion = 0x300;
  logica->palNumEntries = WORD(entradas.size());
  std::copy(entradas.begin(), entradas.end(), logica->palPalEntry);
  auto paleta = std::make_unique<CPalette>();
  if (!paleta->CreatePalette(logica)) return nullptr;
  return paleta.release()->GetSafeHandle();
}

PALETTEENTRY Entrada(BYTE r, BYTE g, BYTE b) { return PALETTEENTRY{r, g, b, 0}; }

// Shared by both sgChooseColorDialog overloads. The chooser works on a copy of the colour table,
// so a cancelled dialog returns 0 with the engine's colours and *index as they were. The callers
// test index and g_motor first, since both are dereferenced here without a check.
int EjecutaSelectorColor(HWND owner, short* index, int opcion, int conservarTabla) {
  CDatosGraficos& motor = *g_motor;
  // Cleared before the dialog so that the IsModified test further down answers for this call and
  // not for earlier edits.
  motor.m_tablaColores.SetModified(false);
  CColorTable copia(motor.m_tablaColores);
  // The by-layer and by-block values go in here and again into Answer, so the chooser's reply is
  // put back into the same numbering that *index came in.
  ColorChoice eleccion = ColorChoice::ForIndex(*index, kPorCapa, kPorBloque);
  eleccion.allowLayerAndBlock = opcion != 0;
  eleccion.allowEditing = conservarTabla != 0;  // edits that would be dropped are not offered
  if (!RunColorChooser(CWnd::FromHandle(owner), copia, eleccion)) return 0;
  // Edited colours reach the engine only here, and only when the caller asked to keep them.
  if (conservarTabla && copia.IsModified()) motor.m_tablaColores = copia;
  *index = eleccion.Answer(kPorCapa, kPorBloque);
  // Picking a colour without editing the table changes nothing but *index, so the drawing is
  // neither marked as modified nor repainted.
  if (motor.m_tablaColores.IsModified()) {
    motor.NotificaDibujoModificado();
    motor.InvalidaVista(true);
  }
  return 1;
}

}  // namespace

// Index 0 is not looked up: it gives 0, the same value as black or as a call made before the
// engine exists.
unsigned long sgGetRGBColorByIndex(unsigned char index) {
  return Exportacion<unsigned long>(0, [&](unsigned long& r) {
    if (index == 0 || !g_motor) return;
    const CDatosGraficos& motor = *g_motor;
    // One of the three states is enough to get the printed variant of the colour, so a screen view
    // shown as print matches the paper.
    const bool impreso = motor.m_imprimiendo || motor.m_salidaComposicion || motor.m_pantallaComoImpresion;
    r = motor.m_tablaColores.GetRGB(index, impreso);
  });
}

// Stores the colour and does no more: marking the drawing as modified and repainting, which the
// dialog path does itself, are left to the caller.
void sgSetRGBColorByIndex(unsigned char index, unsigned long rgb) {
  ExportacionSinResultado([&] {
    if (index != 0 && g_motor) g_motor->m_tablaColores.SetColor(index, COLORREF(rgb));
  });
}

unsigned char sgGetIndexByRGBColor(unsigned long rgb) {
  return Exportacion<unsigned char>(0, [&](unsigned char& r) {
    if (!g_motor) return;
    // Only the low byte survives the mask, so a FindIndex result of 257 would come back as 1.
    r = static_cast<unsigned char>(g_motor->m_tablaColores.FindIndex(COLORREF(rgb)) & 0xFF);
  });
}

int sgGetColorName(const short& index, char* buf, const int& len) {
  return Exportacion<int>(0, [&](int&) { CopiaTexto(cad::NombreColorExportado(index), buf, len); });
}

int sgGetUsedColors(std::map<short, unsigned long>& colors, int withCurrent) {
  return Exportacion<int>(0, [&](int& r) {
    if (!g_motor) return;
    g_motor->DameColoresUsados(colors, withCurrent);
    r = 1;
  });
}

int sgChooseColorDialog(short* index, int opcion, int conservarTabla) {
  return Exportacion<int>(0, [&](int& r) {
    if (index && g_motor) r = EjecutaSelectorColor(g_motor->m_hWndFrame, index, opcion, conservarTabla);
  });
}

// Same dialog as the overload above, with the caller's window as its parent instead of the
// application frame.
int sgChooseColorDialog(HWND owner, short* index, int opcion, int conservarTabla) {
  return Exportacion<int>(0, [&](int& r) {
    if (index && g_motor) r = EjecutaSelectorColor(owner, index, opcion, conservarTabla);
  });
}

unsigned long sgGetBackGroundColor() {
  return Exportacion<unsigned long>(0, [](unsigned long& r) {
    if (g_motor) r = g_motor->m_colorFondo;
  });
}

void sgSetBackGroundColor(unsigned long colour) {
  ExportacionSinResultado([&] {
    if (!g_motor) return;
    COLORREF color = COLORREF(colour);
    const COLORREF ventana = ::GetSysColor(COLOR_WINDOW);
    // The system window colour stands for "no choice of its own" and is swapped for the saved
    // setting, with the window colour itself as the default. With a white window and black saved,
    // asking for white gives black.
    if (color == ventana) color = COLORREF(cad::ReadSetting(cad::kValueBackgroundColor, int(ventana)));
    g_motor->AsignaColorFondo(color);
  });
}

// Takes the colour literally, window colour included, and saves it under the key that
// sgSetBackGroundColor reads back.
void sgSetAndSaveBackGroundColor(const unsigned long& colour) {
  ExportacionSinResultado([&] {
    if (!g_motor) return;
    g_motor->AsignaColorFondo(COLORREF(colour));
    cad::WriteSetting(cad::kValueBackgroundColor, int(colour));
  });
}

HPALETTE sgCreateColorTablePalette() {
  return Exportacion<HPALETTE>(nullptr, [](HPALETTE& r) {
    if (!g_motor) return;
    std::vector<PALETTEENTRY> entradas;
    // Entry 0 is included although the index exports skip it, so that a position in the palette
    // equals the colour index.
    for (short i = 0; i < CColorTable::kCount; ++i) {
      const COLORREF c = g_motor->m_tablaColores.GetRGB(i);
      entradas.push_back(Entrada(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
    r = NuevaPaleta(entradas);
  });
}

// Needs no engine: the colours come from the three arguments alone. The handle belongs to the
// caller.
HPALETTE sgCreatePastelPalette(const int& hues, const int& levels, const int& white) {
  return Exportacion<HPALETTE>(nullptr, [&](HPALETTE& r) {
    std::vector<PALETTEENTRY> entradas;
    for (COLORREF c : cad::CrearPaletaPastel(hues, levels, white))
      entradas.push_back(Entrada(GetRValue(c), GetGValue(c), GetBValue(c)));
    r = NuevaPaleta(entradas);
  });
}

void sgSetCurrentDrawProperties(short penColor, short penStyle, short fillColor, short fillStyle) {
  ExportacionSinResultado([&] {
    if (!g_motor) return;
    tagLOGDRAWPROP& p = g_motor->m_propiedadesActuales;
    // A negative argument means "leave as it is": (-1, 2, -1, 0) sets the line style to 2 and the
    // fill style to 0 and keeps both colours.
    if (penColor >= 0) p.colorLinea = penColor;
    if (penStyle >= 0) p.estiloLinea = penStyle;
    if (fillColor >= 0) p.colorRelleno = fillColor;
    if (fillStyle >= 0) p.estiloRelleno = fillStyle;
  });
}

// A null pointer skips that value, so a caller can ask for just one. Before the engine exists the
// variables keep what they held.
void sgGetCurrentDrawProperties(short* penColor, short* penStyle, short* fillColor, short* fillStyle) {
  ExportacionSinResultado([&] {
    if (!g_motor) return;
    const tagLOGDRAWPROP& p = g_motor->m_propiedadesActuales;
    if (penColor) *penColor = p.colorLinea;
    if (penStyle) *penStyle = p.estiloLinea;
    if (fillColor) *fillColor = p.colorRelleno;
    if (fillStyle) *fillStyle = p.estiloRelleno;
  });
}

int sgNuevaCategoria(const char* name) {
  return Exportacion<int>(0, [&](int& r) {
    if (!g_motor) return;
    // A category is known by its position in this list, and a null name still takes up a position,
    // as an empty text.
    g_motor->m_categorias.emplace_back(name ? name : "");
    r = 1;
  });
}

int sgBorrarListaCategorias() {
  return Exportacion<int>(0, [](int& r) {
    if (!g_motor) return;
    g_motor->m_categorias.clear();
    r = 1;
  });
}

unsigned short sgAsignarCategoriaPorDefecto(unsigned short index, unsigned long option) {
  return Exportacion<unsigned short>(0, [&](unsigned short& r) {
    if (!g_motor) return;
    CDatosGraficos& motor = *g_motor;
    // The old default is read before it is overwritten, because it is the return value.
    r = motor.m_categoriaPorDefecto;
    // With three categories, index 2 is accepted and 3 leaves the default alone; the option is
    // stored in both cases.
    if (index < motor.m_categorias.size()) motor.m_categoriaPorDefecto = index;
    motor.m_opcionCategorias = DWORD(option);
  });
}
