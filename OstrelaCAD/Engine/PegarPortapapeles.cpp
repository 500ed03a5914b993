// Paste: the first of the private block, text and a bitmap that the clipboard offers. Everything
// pasted is read before the drawing changes; pasted entities become the selection and the move
// tool starts from their centre.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaCAD/Engine/BloquePortapapeles.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportaComposicion.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/MapaBitsPegado.h"
#include "OstrelaCAD/Engine/MotorActual.h"
#include "OstrelaCAD/Engine/PreguntaOpciones.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/File.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Layer flags a pasted layer never takes over: current, and 0x10 to 0x1000.
constexpr DWORD kCFlagsNoPegados = 0x1FF1;
constexpr int kTextosIndependientes = 6, kTextoMultilinea = 7;
constexpr double kColumnasPorAltura = 4;   // the column grid of pasted texts, in text heights
constexpr double kRenglonPorAltura = 1.5;  // the line step of pasted texts
constexpr std::size_t kBytesAnchoTexto = 80;  // a longer multiline text wraps to 80/size of its width
// 1 << 20 is 1,048,576 bytes; text beyond it is not read, and the user is told.
constexpr std::size_t kBytesMaximosTexto = 1 << 20;
constexpr int kTextosMaximos = 10000;
constexpr LONG kPesoNegrita = 700;

// Null when the tool does not exist or has no text template, so callers need a fallback.
const PlantillaTexto* Plantilla(const CDatosGraficos& motor, int herramienta) {
  CHerr* herr = motor.BuscaHerramienta(herramienta);
  return herr ? herr->DamePlantillaTexto() : nullptr;
}

double CentroX(const RectanguloMundo& r) { return r.xmin + (r.xmax - r.xmin) * 0.5; }
// World y grows upwards, so ymax is the top edge; going down half the height from it gives the
// middle.
double CentroY(const RectanguloMundo& r) { return r.ymax - (r.ymax - r.ymin) * 0.5; }

// The view's device point of a world point, on a context the host prepares as the view's.
CPoint PuntoDispositivo(const CDatosGraficos& motor, double x, double y) {
  CPoint punto = motor.ConviertePuntoALogico(x, y);
  // Without a view window the logical point is returned as it is.
  if (IsWindow(motor.m_hWndVista)) {
    CDC dc;
    // A new memory context maps logical to device units one to one, so without the host's
    // preparation LPtoDP would change nothing.
    dc.CreateCompatibleDC(nullptr);
    SendMessage(motor.m_hWndVista, cad::kMsgPrepareDC, WPARAM(dc.GetSafeHdc()), 0);
    dc.LPtoDP(&punto, 1);
  }
  return punto;
}

// The move tool current and its first point at the selection's centre, orthogonal mode off.
void IniciaMovimiento(CDatosGraficos& motor, UINT flagsPulsacion, bool sinReferencia) {
  // Happens before the extent is known, so orthogonal mode goes off even when the function then
  // leaves without starting the move.
  motor.ModificaGFlag(cad::kGFlagOrtho, 0);
  double extension[4];
  if (!motor.CalculaExtensionGrupo(motor.m_seleccion, extension)) return;
  const RectanguloMundo grupo = RectanguloMundo::De(extension);
  const CPoint punto = PuntoDispositivo(motor, CentroX(grupo), CentroY(grupo));
  motor.SeleccionaHerramienta(kHerrMover, 1, 1);
  CHerr* mover = motor.HerramientaActual();
  if (!mover) return;
  // The tool gets a mouse move to the point before the press there, the order a real click would
  // bring.
  mover->OnMouseMove(0, punto);
  const int referencia = motor.m_refEntActual;
  // For the press alone the current entity reference is hidden, so the move starts from the
  // computed centre; the value held after the mouse move comes back below.
  if (sinReferencia) motor.m_refEntActual = kRefNinguna;
  mover->OnLButtonDown(flagsPulsacion, punto);
  motor.m_refEntActual = referencia;
}

void SeleccionaSolo(CDatosGraficos& motor, const std::vector<CEntidad*>& entidades) {
  // The next call toggles, so an entity still selected would be dropped instead of kept.
  motor.VaciaSeleccion();
  motor.AlternaSeleccionEntidades(entidades);
}

// The visible window of the current zoom, recomputed from the view; all zero without a zoom.
RectanguloMundo VentanaReferencia(CDatosGraficos& motor) {
  CZoom* zoom = motor.ZoomActual();
  if (!zoom) return {};
  // The stored window may be out of date, so it is worked out again before being read.
  motor.CalculaVentanaVisible(*zoom);
  return zoom->m_visible;
}

// Takes its text by value, so the caller's string stays whole. Removing the carriage return
// matters for lines that end in CR LF, as PegarTexto splits only at the line feed.
CString SinSaltos(CString texto) {
  texto.Remove('\t');
  texto.Remove('\n');
  texto.Remove('\r');
  return texto;
}

}  // namespace

int CDatosGraficos::Pegar() {
  // Pasting works only from the selection and vertex tools, so it does not interrupt another tool
  // halfway.
  if (m_idHerrActual != kHerrSeleccion && m_idHerrActual != kHerrVertices) return 0;
  if (!OpenClipboard(m_hWndVista)) return 0;
  // The order is the priority: a drawing block wins over text, and text over a bitmap.
  const UINT formatos[] = {RegisterClipboardFormat(cad::kFormatoPortapapeles), CF_TEXT, CF_DIB};
  UINT formato = 0;
  std::vector<BYTE> datos;
  for (UINT candidato : formatos) {
    HGLOBAL bloque = GetClipboardData(candidato);
    // A format the clipboard lacks gives a null handle, which locks to null, so the loop goes on
    // to the next one.
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(bloque));
    if (!bytes) continue;
    // The handle belongs to the clipboard, so the bytes are copied and the block is unlocked but
    // not freed.
    datos.assign(bytes, bytes + GlobalSize(bloque));
    GlobalUnlock(bloque);
    formato = candidato;
    break;
  }
  // Closed before anything is pasted, since text pasting opens a question and would keep other
  // programs off the clipboard meanwhile.
  CloseClipboard();
  CMemFile archivo(datos.data(), UINT(datos.size()));
  if (formato == formatos[0]) return PegarDatosPrivados(archivo);
  if (formato == CF_TEXT) return PegarTexto(archivo);
  if (formato == CF_DIB) return PegarImagenDIB(archivo);
  return 0;
}

int CDatosGraficos::PegarDatosPrivados(CMemFile& archivo) {
  if (archivo.GetLength() == 0) return 1;
  NotificaInicioOperacion(cad::kOpPaste, 0);
  EnviaMensajeVista(cad::kMsgPasteStarts, 0, 0);
  cad::BloquePortapapeles bloque;
  std::vector<std::unique_ptr<CSimbolo>> repetidos;
  try {
    // This engine is the current one only while the block is read; the scope ends with the try
    // block, on an exception too.
    const cad::MotorActualScope actual(this);
    bloque = cad::LeeBloquePortapapeles(archivo.Data(), std::size_t(archivo.GetLength()));
  } catch (const CException&) {  // a damaged block changes nothing
    EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpPaste, 0);
    return 1;
  }
  // The symbols come in before the entities, because the pasted blocks look for theirs by name.
  if (IncorporarSimbolos(bloque.simbolos, repetidos) < 0) {  // they would make a symbol place itself
    EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpPaste, 0);
    return 1;
  }
  std::vector<CEntidad*> pegadas;
  for (const auto& copia : bloque.capas) {
    CCapa* destino = BuscarCapaPorNombre(copia->m_nombre);
    // A layer name already in the drawing reuses that layer with its own properties. Otherwise a
    // layer is made with the masked flags: 0x13 & ~0x1FF1 leaves 0x02.
    if (!destino) destino = NuevaCapa(copia->m_nombre, copia->m_flags & ~kCFlagsNoPegados, &copia->m_props);
    if (!destino) continue;
    CList<CEntidad*> rechazadas;
    while (!copia->m_entidades.IsEmpty()) {
      CEntidad* entidad = copia->m_entidades.RemoveHead();
      // Blocks find their symbols by name; a dimension whose style is gone takes the current one.
      entidad->AsignarMotor(this);
      if (entidad->UsaEstiloAcotacion())
        if (const CEstiloAcotacion* estilo = m_estilosAcotacion.EstiloDeEntidad(entidad->DameIdEstilo()))
          entidad->AsignarEstilo(estilo->nId);
      // A refused entity waits in its own list; putting it straight back would make the loop over
      // the copied layer endless.
      if (!entidad->PuedeDuplicarse() || !entidad->EsValida()) {
        rechazadas.AddTail(entidad);
        continue;
      }
      // The extent is taken again now that the engine and the style are those of this drawing.
      entidad->ActualizarExtension();
      entidad->AsignarCapa(destino);
      AnadeEntidadDuplicada(entidad, entidad);
      pegadas.push_back(entidad);
    }
    // Refused entities return to the copied layer's list, so they are not left in no list at all
    // when rechazadas ends.
    copia->m_entidades.AddTail(&rechazadas);
  }
  // The start of the paste was already announced, so an empty result must still end it with a
  // cancel.
  if (pegadas.empty()) {
    EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpPaste, 0);
    return 1;
  }
  SeleccionaSolo(*this, pegadas);
  ActualizaPaneles();
  EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpPaste, 0);
  IniciaMovimiento(*this, kFlagsPuntoCalculado, true);
  return 1;
}

int CDatosGraficos::PreguntarModoTexto() {
  CString texto;
  texto.LoadString(cad::IDS_PEGAR_TEXTO_COMO);
  const int respuesta = cad::PreguntaDosOpciones(m_hWndVista, texto, kTextosIndependientes, kTextoMultilinea);
  // An answer other than the two choices becomes IDCANCEL, so the caller has one kind of refusal
  // to handle.
  return respuesta == kTextosIndependientes || respuesta == kTextoMultilinea ? respuesta : IDCANCEL;
}

int CDatosGraficos::PegarTexto(CMemFile& archivo) {
  const std::size_t tamano = std::size_t(archivo.GetLength());
  if (tamano == 0) return 1;
  NotificaInicioOperacion(cad::kOpPaste, 0);
  const RectanguloMundo ventana = VentanaReferencia(*this);
  const char* bytes = reinterpret_cast<const char*>(archivo.Data());
  const bool recortado = tamano > kBytesMaximosTexto;
  bool lleno = false;  // the paste reached its number of texts
  // Clipboard text ends at a zero byte and its memory block may be larger than the text, so the
  // length stops at the first zero, at the block's end or at the limit, whichever comes first.
  const CString texto(bytes, int(strnlen(bytes, std::min(tamano, kBytesMaximosTexto))));
  const int modo = PreguntarModoTexto();
  if (modo != kTextosIndependientes && modo != kTextoMultilinea) {
    EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpPaste, 0);
    return 1;
  }
  std::vector<CEntidad*> pegadas;
  const PlantillaTexto* modelo = Plantilla(*this, kHerrTexto);
  const DWORD flags = modelo ? modelo->flags : 0;
  if (modo == kTextosIndependientes) {
    // Without a text tool the height comes from a default template.
    const double h = modelo ? modelo->altura : PlantillaTexto{}.altura, columna = kColumnasPorAltura * h;
    const CString cara = DameNombreFuenteActual();
    double y = ventana.ymax;
    // The <= lets a last line without a line feed through. For "A\nB", of length 3, the first pass
    // ends at 1 and starts the next at 2; the second ends at 3 and sets 4, which stops the loop.
    for (int inicio = 0; inicio <= texto.GetLength() && !lleno;) {
      int fin = texto.Find('\n', inicio);
      if (fin < 0) fin = texto.GetLength();
      const CString linea = texto.Mid(inicio, fin - inicio);
      inicio = fin + 1;
      double x = ventana.xmin;
      // Each tab starts another text. An empty line makes no texts but still takes its line step
      // below.
      for (int j = 0, desde = 0; !linea.IsEmpty() && desde <= linea.GetLength(); ++j) {
        int hasta = linea.Find('\t', desde);
        if (hasta < 0) hasta = linea.GetLength();
        const CString columnaTexto = SinSaltos(linea.Mid(desde, hasta - desde));
        desde = hasta + 1;
        // The text is built even for an empty column, because its extent decides where the next
        // column begins.
        auto nuevo = std::make_unique<CTexto>(columnaTexto, cad::PuntoMundo{x, y, 0, 1}, 0, h, 0, cara.GetString(),
                                              modelo && modelo->peso == kPesoNegrita, modelo ? modelo->cursiva : 0,
                                              modelo ? modelo->subrayado : 0, modelo ? modelo->tachado : 0, nullptr,
                                              flags);
        const double* e = nuevo->DameExtension();
        // The next column starts on the grid past this text: with columns of 10, a text 23 wide
        // takes ceil(2.3) = 3 of them and moves x by 30.
        x = std::max(x + std::ceil((e[2] - e[0]) / columna) * columna, ventana.xmin + j * columna);
        if (columnaTexto.IsEmpty()) continue;
        // Tested before adding, so a paste of exactly 10000 texts is not reported as cut; the flag
        // also ends the outer loop.
        if (int(pegadas.size()) == kTextosMaximos) {
          lleno = true;
          break;
        }
        // Ownership is released only once the engine has taken the text; a refused one is deleted
        // with its pointer.
        if (AnadeEntidad(nuevo.get())) pegadas.push_back(nuevo.release());
      }
      y -= kRenglonPorAltura * h;
    }
  } else if (const PlantillaTexto* multilinea = Plantilla(*this, kHerrMTexto)) {
    // Made with width 0 at the window's top left corner; its extent then gives the natural width
    // that wrapping starts from.
    auto nuevo = std::make_unique<CMTexto>(cad::PuntoMundo{ventana.xmin, ventana.ymax, 0, 1}, 0, 0, 0, texto,
                                           multilinea->altura, 0, multilinea->nombreFuente.GetString(),
                                           multilinea->DameEfectos(), nullptr, flags);
    if (tamano > kBytesAnchoTexto) {
      const double* e = nuevo->DameExtension();
      // For 400 bytes and a natural width of 500, the text wraps at 500 * 80 / 400 = 100.
      nuevo->AsignaAncho((e[2] - e[0]) * double(kBytesAnchoTexto) / double(tamano));
      nuevo->ActualizarExtension();
    }
    if (AnadeEntidad(nuevo.get())) pegadas.push_back(nuevo.release());
  }
  if (recortado || lleno) MuestraMensaje(cad::IDS_TEXTO_PORTAPAPELES_RECORTADO, MB_ICONINFORMATION);
  if (pegadas.empty()) {
    EnviaMensajeVista(cad::kMsgOperationCancelled, cad::kOpPaste, 0);
    return 1;
  }
  SeleccionaSolo(*this, pegadas);
  double extension[4];
  CalculaExtensionGrupo(m_seleccion, extension);
  const RectanguloMundo grupo = RectanguloMundo::De(extension);
  // Moves the centre of the group to the centre of the window: from (20, 80) to (100, 50) the
  // shift is (80, -30).
  const double desplazamiento[3] = {CentroX(ventana) - CentroX(grupo), CentroY(ventana) - CentroY(grupo), 0};
  for (CEntidad* entidad : pegadas) {
    // Filed before Mover, so undo keeps the position from before the shift.
    ArchivaEnAccion(entidad, CAction::kModificada);
    entidad->Mover(desplazamiento);
  }
  RedibujaSeleccion();
  EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpPaste, 0);
  IniciaMovimiento(*this, 0, false);
  RedibujaSeleccion();
  NotificaDibujoModificado();
  ActualizaPaneles();
  return 1;
}

int CDatosGraficos::PegarImagenDIB(CMemFile& archivo) {
  const std::size_t tamano = std::size_t(archivo.GetLength());
  if (tamano == 0) return 1;
  // Checked before the engine or the tool sees it, so a malformed bitmap ends with a message and
  // an unchanged drawing.
  if (!cad::MapaBitsEmpaquetadoValido(archivo.Data(), tamano)) {
    MuestraMensaje(cad::IDS_FORMATO_NO_VALIDO, MB_ICONERROR);
    return 1;
  }
  // Called for its effect on the zoom's visible window; the returned rectangle is not needed here.
  VentanaReferencia(*this);
  // Must be filled before the image tool is selected, since the tool takes its picture from it on
  // starting.
  m_imagenPendiente.assign(archivo.Data(), archivo.Data() + tamano);
  SeleccionaHerramienta(kHerrImagen, 0, 1);
  m_imagenPendiente.clear();  // the tool keeps its own picture
  RedibujaSeleccion();
  NotificaDibujoModificado();
  ActualizaPaneles();
  return 1;
}
