// The engine's exchange entry points: the import dialog and its dispatch by extension, the export
// dialog and its dispatch by output type, the DXF/DWG entries and their converter walk, the PDF
// export and the export of chosen layers.
#include <cairo.h>

#include <algorithm>
#include <map>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportaComposicion.h"
#include "OstrelaCAD/Engine/ExportaSVG.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/ImagenMetarchivo.h"
#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/OpenDWG.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Engine/VistaGuardada.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/MultiExtFilterFileDialog.h"
#include "Platform/Ui/ProgressDlg.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SelectExportFile.h"
#include "Platform/Ui/SysColors.h"

namespace cad {

void BombearMensajes(CWnd* /*ventana*/) { kv::ProcessEvents(0); }

int ImagenTieneAlfa(const BTCImageData& imagen) { return imagen.HasTransparency() ? 1 : 0; }

// Looks for the dot in the file name alone, so a dot in a folder does not count: "C:/a.b/plano"
// gives an empty string. The last dot wins and stays in the result.
CString ExtensionMinusculas(const CString& ruta) {
  const CString nombre = kv::PathFileName(ruta);
  const int punto = nombre.ReverseFind('.');
  CString extension = punto < 0 ? CString() : nombre.Mid(punto);
  extension.MakeLower();
  return extension;
}

CString FiltroImportacion(DWORD opciones) {
  struct Fila {
    DWORD bit;
    const char* filtro;
  };
  // A row is a label and its patterns, each closed by a bar. The rows come out in table order
  // whatever the switches' order, and the caller adds the bar that ends the whole filter. No
  // switch set gives an empty string.
  static constexpr Fila kFilas[] = {
      {kImportaDXF, "Dibujo de AutoCAD (*.dxf;*.dwg)|*.dxf;*.dwg;|"},
      {kImportaSBL, "Librería de símbolos (*.sbl)|*.sbl|"},
      {kImportaEAC, "Estilos de acotación (*.eac)|*.eac|"},
  };
  CString filtro;
  for (const Fila& fila : kFilas)
    if (opciones & fila.bit) filtro += fila.filtro;
  return filtro;
}

// Every layer's flags, given back when the scope ends on every path.
class FlagsCapasGuardados {
 public:
  // The flags are keyed by the layer's address, so a change of name or order in between does not
  // matter.
  explicit FlagsCapasGuardados(CDatosGraficos& motor) : m_motor(motor) {
    for (const auto& capa : motor.m_capas) m_flags[capa.get()] = capa->m_flags;
  }
  ~FlagsCapasGuardados() {
    // Walks the layers the drawing has now, not the saved ones: a layer deleted meanwhile is never
    // touched through its old address, and one added meanwhile keeps the flags it has.
    for (const auto& capa : m_motor.m_capas)
      if (auto guardado = m_flags.find(capa.get()); guardado != m_flags.end()) capa->m_flags = guardado->second;
  }
  FlagsCapasGuardados(const FlagsCapasGuardados&) = delete;
  FlagsCapasGuardados& operator=(const FlagsCapasGuardados&) = delete;

 private:
  CDatosGraficos& m_motor;
  std::map<const CCapa*, DWORD> m_flags;
};

}  // namespace cad

namespace {

constexpr char kSeccionFichero[] = "Settings\\File";
constexpr char kValorCarpetaImportacion[] = "ImpDir";
constexpr char kValorResolucionSombreados[] = "PDFExportHatchDPI", kValorResolucionGeometria[] = "PDFExportGeomDPI";
constexpr int kResolucionSombreados = 600, kResolucionGeometria = 1200;
constexpr double kMmPorPulgada = 25.4;
constexpr char kNombreCapaSinNombre[] = "$OstrelaCAD(%d)$";
constexpr char kFaseCapas[] = "Preparando tabla de capas...";
constexpr char kFaseBloques[] = "Preparando tabla de bloques...";
constexpr char kFaseEntidades[] = "Preparando tabla de entidades...";
// Where each export phase leaves the progress bar: layers fill 0 to 10, blocks 10 to 50, entities
// 50 to 100.
constexpr int kFinCapas = 10, kFinBloques = 50, kFinEntidades = 100;
// The drawing's extents after an import into an empty drawing: its entities with this margin.
constexpr double kMargenExtensionImportada = 0.005;

// Does nothing without a dialog or when the dialog has no window, so the export phases can call it
// unconditionally.
void FaseProgreso(kv::CProgressDlg* progreso, const char* fase) {
  if (progreso && progreso->GetSafeHwnd()) progreso->SetWindowText(fase);
}

void PosicionProgreso(kv::CProgressDlg* progreso, int posicion) {
  if (progreso && progreso->GetSafeHwnd()) progreso->SetPos(posicion);
}

int NumeroEntidades(const CDatosGraficos& motor) {
  int total = 0;
  for (const auto& capa : motor.m_capas) total += int(capa->m_entidades.GetCount());
  return total;
}

// The current layer and layer "0" go out whatever their flags. For the others the excluded flag is
// enough, while the hidden flag counts only when soloVisibles asks for it.
bool ExcluidaOOculta(const CCapa& capa, bool soloVisibles) {
  if ((capa.m_flags & kCFlagActual) || capa.m_nombre == "0") return false;
  return (capa.m_flags & kCFlagExcluida) || (soloVisibles && (capa.m_flags & kCFlagOculta));
}

}  // namespace

int CDatosGraficos::ImportarFichero(DWORD opciones) {
  const cad::DirectorioActualGuardado directorio;
  CMultiExtFilterFileDialog dialogo(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                    cad::FiltroImportacion(opciones) + "|", CWnd::FromHandle(m_hWndFrame));
  CString titulo;
  titulo.LoadString(cad::IDS_IMPORTAR);
  dialogo.m_ofn.lpstrTitle = titulo;
  const CString carpeta = cad::CadProfile().GetProfileString(kSeccionFichero, kValorCarpetaImportacion);
  // The dialog structure holds bare pointers into titulo and carpeta, so both strings must live
  // until DoModal returns. With no remembered folder the field is left as the dialog set it.
  if (!carpeta.IsEmpty()) dialogo.m_ofn.lpstrInitialDir = carpeta;
  if (dialogo.DoModal() != IDOK) return 0;
  const CString ruta = dialogo.GetPathName();
  const CString extension = cad::ExtensionMinusculas(ruta);
  int resultado = 0;
  // The chosen file's extension picks the importer, not the filter row that was showing. The text
  // is searched for rather than compared, so the leading dot needs no care.
  if (extension.Find("dxf") >= 0 || extension.Find("dwg") >= 0) {
    resultado = ImportarDXF(ruta);
  } else if (extension.Find("sbl") >= 0) {
    resultado = ImportarSBL(ruta);
  } else if (extension.Find("eac") >= 0) {
    resultado = ImportarEAC(ruta);
  } else {
    MuestraMensaje(cad::IDS_FORMATO_NO_VALIDO, MB_ICONERROR);
  }
  // Reached after a failed import or a refused format too, so the folder is remembered in those
  // cases; cancelling the dialog returns earlier and keeps the previous one.
  cad::CadProfile().WriteProfileString(kSeccionFichero, kValorCarpetaImportacion, kv::PathFolder(ruta));
  return resultado;
}

int CDatosGraficos::ImportarEAC(const CString& ruta) {
  const int resultado = m_estilosAcotacion.ImportarEAC(ruta);
  if (resultado) {
    ReasignaEstilosAcotacion();
    InvalidaVista(true);
  }
  return resultado;
}

int CDatosGraficos::ExportarFichero(DWORD tipos) {
  CString ruta;
  int tipo = 0;
  if (!kv::SelectExportFile(CWnd::FromHandle(m_hWndFrame), tipos, CString(), cad::IDS_EXPORTAR, ruta, tipo,
                            cad::CadProfile()))
    return 0;
  return ExportarComoTipo(tipo, ruta, true);
}

int CDatosGraficos::ExportarComoTipo(int tipo, const CString& ruta, bool ofrecerSeleccion) {
  // DWG and DXF types form one continuous range, taken before the switch; ExportarDXF tells them
  // apart. The ofrecerSeleccion switch goes no further than that call, and ExportarPDF puts its
  // own question about the selection.
  if (tipo >= kv::kTipoPrimerDWG && tipo <= kv::kTipoUltimoDXF) return ExportarDXF(ruta, tipo, ofrecerSeleccion);
  switch (tipo) {
    case kv::kTipoWMF: return ExportarWMF(ruta);
    case kv::kTipoEMF: return ExportarEMF(ruta);
    case kv::kTipoSVG: return ExportarSVG(ruta);
    case kv::kTipoPDF: return ExportarPDF(ruta);
    case kv::kTipoSBL: return ExportarSBL(ruta);
    case kv::kTipoEAC: return m_estilosAcotacion.ExportarEAC(ruta);
    default: MuestraMensaje(cad::IDS_FORMATO_NO_VALIDO, MB_ICONERROR); return 0;
  }
}

int CDatosGraficos::ImportarDXF(const CString& ruta, cad::PuntoMundo* base) {
  kv::CProgressDlg progreso;
  COpenDWG conversor;
  NotificaInicioOperacion(cad::kOpImport, 0);
  if (!EstadoGFlag(cad::kGFlagNoProgress) && progreso.Create(CWnd::FromHandle(m_hWndFrame))) {
    // The engine points at a dialog on this function's stack, so the pointer has to be cleared
    // before returning.
    m_dialogoProgreso = &progreso;
    progreso.SetRange(0, 100);
  }
  // Counted before the converter adds anything: TerminaImportacion needs to know whether the
  // drawing was empty.
  const int antes = NumeroEntidades(*this);
  // A counter rather than a switch, so an import run inside another bulk load does not end the
  // outer one. The increment and decrement must stay paired around the converter.
  ++m_cargaMasiva;
  conversor.Importar(*this, ruta, nullptr, m_dialogoProgreso);
  --m_cargaMasiva;
  m_dialogoProgreso = nullptr;
  if (base) *base = {0, 0, 0, 1};
  // An engine other than the application's main one is loaded without refreshing the view, the
  // panels or the modified state.
  TerminaImportacion(antes, this == cad::g_motor);
  return 1;
}

int CDatosGraficos::ImportarDXFEnCapa(const CString& ruta, DWORD id, int conProgreso) {
  // The layer is looked up before the start of the operation is announced, so an unknown id
  // answers 0 with nothing begun.
  CCapa* capa = BuscarCapa(id);
  if (!capa) return 0;
  kv::CProgressDlg progreso;
  COpenDWG conversor;
  NotificaInicioOperacion(cad::kOpImport, 0);
  // Cleared first so that the converter gets null, not an earlier pointer, when no dialog is
  // wanted or its creation fails.
  m_dialogoProgreso = nullptr;
  if (conProgreso && progreso.Create(CWnd::FromHandle(m_hWndFrame))) {
    m_dialogoProgreso = &progreso;
    progreso.SetRange(0, 100);
  }
  const int antes = NumeroEntidades(*this);
  ++m_cargaMasiva;
  conversor.Importar(*this, ruta, capa, m_dialogoProgreso);
  --m_cargaMasiva;
  m_dialogoProgreso = nullptr;
  TerminaImportacion(antes, true);
  return 1;
}

void CDatosGraficos::TerminaImportacion(int entidadesAntes, bool avisar) {
  double extension[4];
  // The extents are set only when the drawing held no entities before and has measurable ones now;
  // importing into a drawing with content keeps its extents.
  if (entidadesAntes == 0 && DameExtensionDibujo(extension, false))
    AsignaExtensionDibujo(RectanguloMundo::De(extension), kMargenExtensionImportada);
  if (!avisar) return;
  InvalidaVista(true);
  ActualizaBarraPropiedades();
  MarcaPanelHerramientas();
  NotificaDibujoModificado();
  EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpImport, 1);
}

int CDatosGraficos::ExportarDXF(const CString& ruta, int version, bool ofrecerSeleccion) {
  // No library writes DWG: saying so, and answering 0, rather than reporting a file never written.
  if (kv::drawing::IsDwgPath(ruta.GetString()) || (version >= kv::kTipoPrimerDWG && version < kv::kTipoPrimerDXF)) {
    MuestraTexto(kv::drawing::texts::kDwgNotWritten, MB_ICONEXCLAMATION);
    return 0;
  }
  kv::CProgressDlg progreso;
  CConversorDXF conversor(kv::drawing::DxfVersionOfExportType(version));
  // The dialog is handed over without a window, and ExportarAConversor creates it unless progress
  // is switched off. With soloVisibles false, hidden layers are written as well, unless they are
  // also excluded.
  ExportarAConversor(conversor, &progreso, false, &ofrecerSeleccion);
  if (!conversor.Guardar(ruta)) {
    MuestraTexto(conversor.Fallo(), MB_ICONEXCLAMATION);
    return 0;
  }
  if (const char* aviso = kv::drawing::WrittenVersionNotice(version)) MuestraTexto(aviso, MB_ICONINFORMATION);
  return 1;
}

// Feeds the converter in three phases: layers, the symbols in use, then entities. Choosing the
// selection narrows the last two phases, while the layer phase still covers all layers that are
// not left out.
int CDatosGraficos::ExportarAConversor(COpenDWG& conversor, kv::CProgressDlg* progreso, bool soloVisibles,
                                       const bool* soloSeleccion) {
  // The count is also the mode from here on: zero means the whole drawing, so a null
  // soloSeleccion, an empty selection and the answer No all end the same way. It is never zero
  // where it divides.
  int seleccionadas = soloSeleccion && *soloSeleccion ? int(m_seleccion.size()) : 0;
  if (seleccionadas >= 1 && MuestraMensaje(cad::IDS_EXPORTAR_SOLO_SELECCION, MB_YESNO | MB_ICONQUESTION) == IDNO) seleccionadas = 0;
  kv::CProgressDlg* dialogo = EstadoGFlag(cad::kGFlagNoProgress) ? nullptr : progreso;
  if (dialogo && !dialogo->GetSafeHwnd()) dialogo->Create(seleccionadas ? nullptr : CWnd::FromHandle(m_hWndFrame));
  // Clears the engine's pointer however the function is left, since the dialog belongs to the
  // caller and may end right after.
  struct ProgresoActual {
    CDatosGraficos& motor;
    ~ProgresoActual() { motor.m_dialogoProgreso = nullptr; }
  } actual{*this};
  m_dialogoProgreso = dialogo;
  if (dialogo) {
    cad::BombearMensajes(dialogo);
    if (dialogo->GetPos() != 0) dialogo->SetPos(0);
    dialogo->SetStep(1);
  }

  FaseProgreso(dialogo, kFaseCapas);
  std::vector<CCapa*> capas;
  for (const auto& capa : m_capas) {
    // The name is given to the drawing's own layer and stays after the export: id 7 becomes
    // "$OstrelaCAD(7)$". Layers that are then left out get one too.
    if (capa->m_nombre.IsEmpty()) capa->m_nombre.Format(kNombreCapaSinNombre, int(capa->m_id));
    if (!ExcluidaOOculta(*capa, soloVisibles)) capas.push_back(capa.get());
  }
  for (std::size_t i = 0; i < capas.size(); ++i) {
    // Multiplied before dividing, as integer division would otherwise give 0 throughout: four
    // layers show 0, 2, 5 and 7.
    PosicionProgreso(dialogo, int(kFinCapas * i / capas.size()));
    conversor.ExportarCapa(*capas[i]);
  }

  FaseProgreso(dialogo, kFaseBloques);
  std::vector<CEntidad*> entidades;
  if (seleccionadas) {
    entidades = m_seleccion;
  } else {
    for (const CCapa* capa : capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) entidades.push_back(capa->m_entidades.GetNext(pos));
  }
  std::vector<CSimbolo*> simbolos;
  SimbolosUsados(entidades, simbolos);
  // Counts from 1 so that the last symbol lands on the end of the phase: four symbols show 20, 30,
  // 40 and 50. With none the loop does not run, and the bar is moved to 50 separately.
  for (std::size_t k = 1; k <= simbolos.size(); ++k) {
    conversor.ExportarSimbolo(*simbolos[k - 1]);
    PosicionProgreso(dialogo, int(kFinCapas + (kFinBloques - kFinCapas) * k / simbolos.size()));
  }
  if (simbolos.empty()) PosicionProgreso(dialogo, kFinBloques);

  FaseProgreso(dialogo, kFaseEntidades);
  if (seleccionadas) {
    int exportadas = 0;
    for (CEntidad* entidad : m_seleccion) {
      // Hidden and null entities are skipped and not counted, so the bar can stop short: with four
      // selected and one hidden it ends at 50 + 50 * 3 / 4 = 87.
      if (!(entidad->m_flags & kEFlagOculta) && !entidad->EsNula()) {
        entidad->ExportarConversor(conversor);
        ++exportadas;
      }
      PosicionProgreso(dialogo, kFinBloques + (kFinEntidades - kFinBloques) * exportadas / seleccionadas);
    }
  } else {
    for (std::size_t i = 0; i < capas.size(); ++i) {
      PosicionProgreso(dialogo, int(kFinBloques + (kFinEntidades - kFinBloques) * i / capas.size()));
      capas[i]->ExportarEntidades(conversor);
    }
  }
  return 1;
}

// The entities' extents give the area, the area gives the page, and both give the scale for
// drawing. Answers 0 when there are no extents, the area cannot be completed, or the file cannot
// be opened or closed.
int CDatosGraficos::ExportarPDF(const CString& ruta) {
  bool seleccion = m_seleccion.size() >= 1;
  if (seleccion && MuestraMensaje(cad::IDS_EXPORTAR_SOLO_SELECCION, MB_YESNO | MB_ICONQUESTION) == IDNO) seleccion = false;
  const std::vector<CEntidad*> entidades = seleccion ? m_seleccion : cad::EntidadesExportables(*this);
  double extension[4];
  if (!CalculaExtensionGrupo(entidades, extension)) return 0;
  RectanguloMundo area = RectanguloMundo::De(extension);
  // Must come before the scale is worked out, which divides by the area's width; a vertical line
  // alone has none.
  if (!cad::CompletaLadoNulo(area)) return 0;
  const kv::Profile& perfil = cad::CadProfile();
  const int geometria = int(perfil.GetProfileInt(cad::kSectionSettings, kValorResolucionGeometria, kResolucionGeometria));
  const int sombreados = int(perfil.GetProfileInt(cad::kSectionSettings, kValorResolucionSombreados, kResolucionSombreados));
  const cad::PaginaSVG pagina = cad::CalculaPaginaSVG(area);
  {
    // A stored resolution of zero or less falls back to the default here, and likewise for the
    // hatches below.
    const double puntos = geometria > 0 ? geometria : kResolucionGeometria;
    CPdfDC dc(ruta, pagina.ancho, pagina.alto, puntos);
    if (!dc.IsOpen()) return 0;
    // What the PDF cannot draw as vectors (hatch patterns, blended pictures) is rasterised at the
    // hatch resolution.
    const double raster = sombreados > 0 ? sombreados : kResolucionSombreados;
    cairo_surface_set_fallback_resolution(cairo_get_target(dc.GetCairo()), raster, raster);
    dc.StartPage();
    // Dots per drawing unit: millimetres to inches, to dots, then over the area's width. A 254 mm
    // page at 1200 dpi for an area 100 units wide gives 10 * 1200 / 100 = 120.
    const double escala = pagina.ancho / kMmPorPulgada * puntos / area.Ancho();
    cad::DibujaImagen(*this, dc, area, escala, cad::TamanoLogico(area, escala), false, entidades);
    dc.EndPage();
    if (!dc.Close()) return 0;
  }
  // The file opens in the user's viewer, started by argument vector and never through a shell.
  if (!kv::Unattended()) kv::RunProcess({"xdg-open", ruta}, false);
  // The viewer's start has no say in the answer: the file is already closed successfully by then.
  return 1;
}

int CDatosGraficos::ExportarFicheroCapas(const std::vector<DWORD>& ids, const CString& ruta, DWORD tipos) {
  // Must be created before the loop changes the flags; it gives them back at each return below,
  // after the export has run.
  const cad::FlagsCapasGuardados guardados(*this);
  for (const auto& capa : m_capas) {
    // Listed layers lose both flags even if the user had hidden or excluded them, and the rest
    // gain both. The DXF export asks for no visible-only filter, so there the excluded flag is the
    // one that counts.
    if (std::find(ids.begin(), ids.end(), capa->m_id) != ids.end()) capa->m_flags &= ~(kCFlagExcluida | kCFlagOculta);
    else capa->m_flags |= kCFlagExcluida | kCFlagOculta;
  }
  const CString extension = cad::ExtensionMinusculas(ruta);
  // Ends in ExportarDXF's message and a 0, without opening the export dialog.
  if (extension == ".dwg") return ExportarDXF(ruta, kv::kTipoPrimerDWG, false);
  if (extension == ".dxf") return ExportarDXF(ruta, kSinVersion, false);
  CString elegida;
  int tipo = 0;
  // Any other extension, or none, leaves the type to the dialog, and the path chosen there
  // replaces ruta.
  if (!kv::SelectExportFile(CWnd::FromHandle(m_hWndFrame), tipos, ruta, cad::IDS_EXPORTAR, elegida, tipo,
                            cad::CadProfile()))
    return 0;
  return ExportarComoTipo(tipo, elegida, false);
}
