// The drawing layers of a project, its grid, symbol categories and libraries, pens and views.
#include <cmath>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Layer flags of the engine the project passes.
constexpr DWORD kCFlagOculta = 2;
// Taken off layer "0" in a new document. Among the calculation layers, 0x119 and 0x108 include
// this bit and 0x110 does not.
constexpr DWORD kCFlagCalculo = 8;
constexpr short kSinCambio = -1;

// Shown by the detail view and hidden by the schema view, as a pair.
constexpr const char* kCapasDetalle[] = {"Kelvora. Det1", "Kelvora. Det2"};

// The calculation layers: created in this order, then moved to the end in the order of orden.
struct CapaCalculo {
  const char* nombre;
  DWORD flags;
  int orden;  // -1: not moved
};
constexpr CapaCalculo kCapasCalculo[] = {
    {"Kelvora. Esquema_Tuberia", 0x119, -1}, {"Kelvora. Esquema", 0x119, 1},
    {"Kelvora. Esquema_Calculo", 0x119, 0},  {"Kelvora. Esquema_Error", 0x110, 2},
    {"Kelvora. Esquema_ApAux", 0x108, 3},    {"Kelvora. Esquema_Tabla1", 0x110, 4},
};

// The schema layers, in the project's order.
constexpr const char* kCapasEsquema[] = {"Kelvora. Esquema_Tuberia", "Kelvora. Esquema", "Kelvora. Esquema_Calculo",
                                         "Kelvora. Esquema_ApAux",   "Kelvora. Esquema_Error", "Kelvora. Esquema_Tabla1",
                                         kCapaPlantilla,             kCapaRejilla,       kCapaRotulos,
                                         kCapaEtiquetas};

// None of these masks includes the kCFlagOculta bit; hiding is left to MostrarCapa.
constexpr DWORD kFlagsPlantilla = 0x814, kFlagsRejilla = 0x1094, kFlagsRotulos = 0x814, kFlagsEtiquetas = 0x110;
constexpr short kColorRejillaNueva = 7, kColorRejilla = 254;
constexpr short kColorRotulos = 14, kRellenoRotulos = 255;
// Grids larger than this per axis are refused lines beyond it: a drawing of millions of lines
// would stall the program.
constexpr int kMaximoLineasRejilla = 10000;

// Colour words of the engine (0x00BBGGRR) for colours 18 and 28 by theme.
constexpr unsigned long kColoresTema[3][2] = {{0xDAD7C4, 0x4F3E1F}, {0x8080FF, 0xA6}, {0x7FFDBA, 0xA600}};

// An id of 0, a layer the drawing lacks, is skipped, so callers can pass the result of a name
// lookup unchecked.
void MostrarCapa(DWORD capa, bool visible) {
  if (capa) sgModificaCFlag(capa, kCFlagOculta, visible ? 0 : 1);
}

}  // namespace

// The old contents go first, since all the later steps add to the engine's current drawing. The
// grid and label layers are built from the project's fields, which must be set before this call.
int CProntuario::NuevoDocumento() {
  sgDeleteContents();
  sgOnNewDocument();
  if (const DWORD cero = sgDameIdenCapa("0")) sgModificaCFlag(cero, kCFlagCalculo, 0);
  CrearCategorias();
  ImportarBibliotecasSimbolos();
  const int esquema = 1;
  AsignarPlumillas(&esquema);
  sgNuevaCapaEx(kCapaPlantilla, kFlagsPlantilla, kSinCambio, kSinCambio, kSinCambio, kSinCambio);
  CrearRejilla();
  CrearCapasCalculo();
  CrearCapaRotulos();
  CrearCapaEtiquetas();
  sgZoomVentana(3, 12, 21, 4);
  return 1;
}

int CProntuario::CrearCapasCalculo() {
  DWORD ids[std::size(kCapasCalculo)] = {};
  for (std::size_t i = 0; i < std::size(kCapasCalculo); ++i)
    ids[i] = DWORD(sgNuevaCapaEx(kCapasCalculo[i].nombre, kCapasCalculo[i].flags, kSinCambio, kSinCambio, kSinCambio,
                                 kSinCambio));
  // Each move puts a layer last, so moving them by rising orden leaves them in that order at the
  // end: Esquema_Calculo, Esquema, Esquema_Error, Esquema_ApAux, Esquema_Tabla1. Esquema_Tuberia,
  // with -1, is not moved.
  for (int orden = 0; orden < int(std::size(kCapasCalculo)); ++orden)
    for (std::size_t i = 0; i < std::size(kCapasCalculo); ++i)
      if (kCapasCalculo[i].orden == orden && ids[i]) sgMoverCapaAlFinal(ids[i]);
  // One layer that could not be created makes the result 0, though the others are already created
  // and ordered.
  for (DWORD id : ids)
    if (!id) return 0;
  return 1;
}

// Sets the engine's grid spacing and redraws the grid layer from the project's rectangle. The fine
// grid has a step of 0.1 and an origin of 0.05, the normal one a step of 1 from 0. The spacing is
// set even when no lines are drawn.
int CProntuario::CrearRejilla() {
  const bool fina = m_nFlags & kFlagRejillaFina;
  const double paso = fina ? 0.1 : 1.0;
  const double origen = fina ? 0.05 : 0.0;
  sgAjustaEntramado(origen, origen, paso, paso);
  const DWORD rejilla = DWORD(sgNuevaCapaEx(kCapaRejilla, kFlagsRejilla, kColorRejillaNueva, 0, kSinCambio, kSinCambio));
  if (!rejilla) return 0;
  // Lines are drawn on the current layer, so the grid layer becomes current here and the earlier
  // one is put back before returning.
  const DWORD anterior = sgAsignaCapaActual(rejilla);
  sgBorraCapa(rejilla, 0);
  sgSetLayerDrawProperties(rejilla, kColorRejilla, kSinCambio, kSinCambio, kSinCambio);
  // A size that is not a positive number draws no grid rather than a runaway one.
  const bool valido = std::isfinite(m_dRejillaAncho) && std::isfinite(m_dRejillaAlto) && std::isfinite(m_dRejillaX0) &&
                      std::isfinite(m_dRejillaY0) && m_dRejillaAncho > 0 && m_dRejillaAlto > 0;
  if (valido) {
    // The limit is applied while the value is still a double, as converting one too large for int
    // is undefined. The part of a step left over is dropped: a width of 12.7 at step 1 gives nx =
    // 12 and 13 vertical lines. At the limit there are 10000 lines per axis.
    const int nx = int(std::min(m_dRejillaAncho / paso, double(kMaximoLineasRejilla - 1)));
    const int ny = int(std::min(m_dRejillaAlto / paso, double(kMaximoLineasRejilla - 1)));
    const double x0 = m_dRejillaX0, y0 = m_dRejillaY0;
    for (int i = 0; i <= ny; ++i) sgLinea(x0, y0 + i * paso, x0 + nx * paso, y0 + i * paso);
    for (int j = 0; j <= nx; ++j) sgLinea(x0 + j * paso, y0, x0 + j * paso, y0 + ny * paso);
  }
  sgAsignaCapaActual(anterior);
  return valido ? 1 : 0;
}

DWORD CProntuario::CrearCapaRotulos() {
  const DWORD capa = DWORD(sgNuevaCapaEx(kCapaRotulos, kFlagsRotulos, kSinCambio, kSinCambio, kSinCambio, kSinCambio));
  // The last argument is 1 only when m_nFondoRotulos is 0; the layer of CrearCapaEtiquetas gets 0
  // whatever that field holds.
  if (capa) sgSetLayerDrawProperties(capa, kColorRotulos, 0, kRellenoRotulos, m_nFondoRotulos == 0 ? 1 : 0);
  return capa;
}

DWORD CProntuario::CrearCapaEtiquetas() {
  const DWORD capa = DWORD(sgNuevaCapaEx(kCapaEtiquetas, kFlagsEtiquetas, kSinCambio, kSinCambio, kSinCambio, kSinCambio));
  if (capa) sgSetLayerDrawProperties(capa, kColorRotulos, 0, kRellenoRotulos, 0);
  return capa;
}

// The list is emptied first because this runs for new and loaded drawings alike. The names are
// read from consecutive string ids starting at IDS_CATEGORIA_PRIMERA, so those resources must stay
// contiguous and in order.
int CProntuario::CrearCategorias() {
  sgBorrarListaCategorias();
  for (int i = 0; i < kNumeroCategorias; ++i) sgNuevaCategoria(CargarCadena(UINT(IDS_CATEGORIA_PRIMERA + i)));
  return 1;
}

// A library that cannot be imported is reported to the user and the next one is still tried; the
// result is 1 either way, so opening a project goes on without it.
int CProntuario::ImportarBibliotecasSimbolos() {
  for (const char* nombre : {"Simbolos.sbl", "Detalles.sbl"}) {
    const CString ruta = kv::ProgramFolder() + nombre;
    if (!sgImportaSBL(ruta)) AfxMessageBox(AfxFormatString1(IDS_NO_SE_PUEDE_ABRIR, ruta));
  }
  return 1;
}

// Only a mode of 2 selects the detail pens; null or another value selects the schema's.
void CProntuario::AsignarPlumillas(const int* modo) {
  const bool detalle = modo && *modo == 2;
  // A theme outside the table leaves colours 18 and 28 as the engine has them. The detail pens use
  // neither colour, so that mode skips this.
  if (!detalle && m_nTema >= 0 && m_nTema < int(std::size(kColoresTema))) {
    sgSetRGBColorByIndex(18, kColoresTema[m_nTema][0]);
    sgSetRGBColorByIndex(28, kColoresTema[m_nTema][1]);
  }
  sgSetPlumilla(9, 0.1, detalle ? 255 : 18);
  sgSetPlumilla(8, 0.6, detalle ? 7 : 28);
  sgSetPlumilla(252, 0.1, detalle ? 7 : 28);
  sgSetScreenAsPrinting(detalle ? 1 : 0);
}

// Null or 0 selects the detail view. In the schema view the plan and grid layers also need their
// own flag in m_nFlags, so a user's choice to hide them survives a change of view.
int CProntuario::ActivarVistaEsquema(const int* vista) {
  const bool esquema = vista && *vista;
  sgAnularSeleccion();
  MostrarCapa(sgDameIdenCapa("0"), esquema);
  for (const char* nombre : kCapasEsquema) {
    bool visible = esquema;
    if (esquema && CString(nombre) == kCapaPlantilla) visible = m_nFlags & kFlagPlantilla;
    if (esquema && CString(nombre) == kCapaRejilla) visible = m_nFlags & kFlagRejilla;
    MostrarCapa(sgDameIdenCapa(nombre), visible);
  }
  for (const char* nombre : kCapasDetalle) MostrarCapa(sgDameIdenCapa(nombre), !esquema);
  return 1;
}

// Adds to capas without emptying it, so the count returned includes ids already there. The grid is
// left out unless conRejilla points to a nonzero value, and hidden layers are left out only when
// soloVisibles does.
int CProntuario::DameCapasEsquema(CDWordArray& capas, const int* conRejilla, const int* soloVisibles) const {
  for (const char* nombre : kCapasEsquema) {
    const DWORD capa = sgDameIdenCapa(nombre);
    if (!capa) continue;
    if (CString(nombre) == kCapaRejilla && !(conRejilla && *conRejilla)) continue;
    if (soloVisibles && *soloVisibles && sgEstadoCFlag(capa, kCFlagOculta)) continue;
    capas.Add(capa);
  }
  return int(capas.GetSize());
}

// Call it once the drawing is loaded and the file's fields are in this project: it looks up layers
// by name, and the grid is redrawn from those fields.
void CProntuario::AjustarCapasCargadas(int version) {
  constexpr int kVersionConFlagsCapas = 2;
  constexpr DWORD kCFlagDetalle = 0x4000;
  if (version < kVersionConFlagsCapas) {
    // Older files kept the plan and grid switches in their layers alone.
    const DWORD plantilla = sgDameIdenCapa(kCapaPlantilla), rejilla = sgDameIdenCapa(kCapaRejilla);
    // An empty plan layer counts as switched off, while the grid needs only to exist and be
    // visible. Both are read before CrearRejilla works on the grid layer.
    const bool conPlantilla =
        plantilla && sgDameNumeroEntidadesCapa(plantilla) > 0 && !sgEstadoCFlag(plantilla, kCFlagOculta);
    const bool conRejilla = rejilla && !sgEstadoCFlag(rejilla, kCFlagOculta);
    m_nFlags = conPlantilla ? m_nFlags | kFlagPlantilla : m_nFlags & ~kFlagPlantilla;
    m_nFlags = conRejilla ? m_nFlags | kFlagRejilla : m_nFlags & ~kFlagRejilla;
  }
  CrearCategorias();
  ImportarBibliotecasSimbolos();
  CrearRejilla();
  const int todas = 1;
  AsignarPlumillas(&todas);
  for (const char* nombre : kCapasDetalle)
    if (const DWORD capa = sgDameIdenCapa(nombre)) sgModificaCFlag(capa, kCFlagDetalle, 1);
}
