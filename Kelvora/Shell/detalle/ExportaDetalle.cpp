/*
 * Sends the drawing to the clipboard, to a bitmap file or to a PDF, and runs the page setup
 * dialog. For the PDF the composition is sized to a page, exported to a temporary image, named in
 * an HTML template and converted; a PaginaDetalle carries the size, paper name and raster factor
 * through those steps. The drawing library and the document control hold state that these
 * functions share, so the order matters: the composition is prepared before an export, and the
 * image exists before the conversion.
 */
#include "Kelvora/Shell/detalle/ExportaDetalle.h"

#include <vector>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/dialogs/DlgOpcionesDibujo.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/plano/UtilidadesPlano.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Shell/detalle/ImagenTemporal.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DWORD kCFlagBloqueada = 4;
constexpr double kMmPorPulgada = 25.4;
constexpr double kPixelesMapaBits = 1920;
constexpr int kDpiPorDefecto = 96;

struct Papel {
  const char* nombre;
  double corto, largo;
};
constexpr Papel kPapeles[] = {{"A1", 594, 841}, {"A2", 420, 594}, {"A3", 297, 420}, {"A4", 210, 297}};
// The A3 entry: vector exports use it whatever paper was chosen.
constexpr Papel kPapelSvg = kPapeles[2];

// The layers' locked flags cleared while it lives, and put back however it ends.
class CCapasDesbloqueadas {
 public:
  // Each flag is read before it is cleared. The array should name a layer once: a repeated one
  // would be saved the second time as already unlocked, and would end up unlocked.
  explicit CCapasDesbloqueadas(const CDWordArray& capas) {
    for (DWORD capa : capas) {
      m_bloqueadas.push_back({capa, sgEstadoCFlag(capa, kCFlagBloqueada)});
      sgModificaCFlag(capa, kCFlagBloqueada, 0);
    }
  }
  ~CCapasDesbloqueadas() {
    for (const auto& [capa, bloqueada] : m_bloqueadas) sgModificaCFlag(capa, kCFlagBloqueada, bloqueada);
  }
  // A copy would restore the flags when it died, while the other object still needs them cleared.
  CCapasDesbloqueadas(const CCapasDesbloqueadas&) = delete;
  CCapasDesbloqueadas& operator=(const CCapasDesbloqueadas&) = delete;

 private:
  std::vector<std::pair<DWORD, int>> m_bloqueadas;
};

bool PlantillaVisible() {
  const CProntuario* proyecto = DameProyecto();
  const DWORD plantilla = sgDameIdenCapa(kCapaPlantilla);
  // A layer identifier of 0 is rejected before its entities are counted. The answer decides
  // between bitmap and SVG in ExportarDetallePdf.
  return proyecto && (proyecto->m_nFlags & kFlagPlantilla) && plantilla && sgDameNumeroEntidadesCapa(plantilla) > 0;
}

CString Medida(double mm) {
  CString texto;
  texto.Format("%.0fmm", mm);
  return texto;
}

// The template filled with the date and the image, and converted beside the HTML file.
bool ConvertirAPdf(const CString& html, const CString& imagen, const PaginaDetalle& pagina) {
  bool construido = false;
  const CString fecha = COleDateTime::GetCurrentTime().Format(kv::ShortDateFormat() + " %H:%M:%S");
  if (!ConstruirDetalle(html, fecha, imagen, construido) || !construido) return false;
  COstrelaDoc& documentos = DameControlDocumentos();
  documentos.HTMLToPDFPageSize(pagina.papel);
  documentos.HTMLToPDFOrientation(DameOrientacionPdf(pagina.ancho, pagina.alto));
  documentos.HTMLToPDFMargins("0mm", "0mm", "0mm", "0mm");
  documentos.HTMLToPDFImageDPI("1200");
  documentos.HTMLToPDFPageWidth(Medida(pagina.ancho));
  documentos.HTMLToPDFPageHeight(Medida(pagina.alto));
  return documentos.HTMLToPDFConvert(html, "", TRUE);
}

}  // namespace

// The return value tells only whether the documents opened; whether the result was built comes in
// construido, which is not touched when opening fails. Callers need to check both.
bool ConstruirDetalle(const CString& html, const CString& fecha, const CString& imagen, bool& construido) {
  COstrelaDoc& documentos = DameControlDocumentos();
  if (!documentos.OpenDocuments(DameCarpetaPlantillas() + "Detalle.htm", html, FALSE)) return false;
  documentos.SetString(10, fecha);
  // Only the bare file name goes into the template, so the image has to lie in the same folder as
  // the HTML file.
  documentos.SetString(100, kv::PathFileName(imagen));
  construido = documentos.BuildDocument();
  documentos.CloseDocuments(FALSE);
  documentos.RemoveAll();
  return true;
}

void ActivarVistaDetalle(int orientacion, int papel, int cajetin) {
  CProntuario* proyecto = DameProyecto();
  if (!proyecto) return;
  CWaitCursor espera;
  proyecto->InsertarEnFormato(orientacion, papel, cajetin);
  const int vistaDetalle = 0;
  proyecto->ActivarVistaEsquema(&vistaDetalle);
  sgZoom(1);
}

// Cancelling leaves the four arguments and the drawing as they were. After OK the view is rebuilt
// at once from orientation, paper and title block; the resolution is only handed back, for the
// export to use.
bool ConfigurarDetalle(CWnd* padre, int& orientacion, int& cajetin, int& papel, int& resolucion) {
  CDlgConfiguraDetalle dialogo(padre);
  dialogo.m_nOrientacion = orientacion;
  dialogo.m_bCajetin = cajetin;
  dialogo.m_nPapel = papel;
  dialogo.m_nResolucion = resolucion;
  if (dialogo.DoModal() != IDOK) return false;
  orientacion = dialogo.m_nOrientacion;
  cajetin = dialogo.m_bCajetin;
  papel = dialogo.m_nPapel;
  resolucion = dialogo.m_nResolucion;
  ActivarVistaDetalle(orientacion, papel, cajetin);
  return true;
}

bool DibujoConEntidades() { return sgDameNumeroEntidades() > 0; }

int CopiarDetalleAlPortapapeles() {
  if (!DameProyecto()) return 0;
  CDWordArray capas;
  DameCapasVisibles(capas);
  // Has to live until the copy is done: its destructor puts the locks back when the function
  // returns.
  CCapasDesbloqueadas desbloqueadas(capas);
  sgSeleccionaTodoEx(0);
  sgCopiar();
  sgAnularSeleccion();
  return 1;
}

CString ExportarDetalleMapaBits() {
  CDC memoria;
  memoria.CreateCompatibleDC(nullptr);
  double ancho = 0, alto = 0;
  // The context was made from a null one, so this is the screen's resolution.
  DameTamanoMapaBits(memoria.GetDeviceCaps(LOGPIXELSX), ancho, alto);
  PrepararComposicion(ancho, alto);
  const CString archivo = ArchivoTemporalProyecto("bmp");
  if (archivo.IsEmpty() || !sgExportaFicheroCmpBitmap(archivo)) return CString();
  kv::RunProcess({"xdg-open", kv::FromNativePath(kv::NativePath(archivo))}, false);
  return archivo;
}

const char* DameOrientacionPdf(double ancho, double alto) {
  // The tolerance keeps a square page landscape even when scaling has left its width a hair below
  // its height.
  return ancho >= alto - 1e-6 ? "Landscape" : "Portrait";
}

void DameTamanoMapaBits(int dpi, double& ancho, double& alto) {
  // The width in millimetres that makes 1920 pixels: at 96 dpi, 1920 * 25.4 / 96 = 508, with a
  // height of 508 * 210 / 297, about 359.2. A dpi of zero or less counts as 96.
  ancho = kPixelesMapaBits * kMmPorPulgada / (dpi > 0 ? dpi : kDpiPorDefecto);
  alto = ancho * 210 / 297;
}

// A raster page is enlarged by a factor from 2 to 5: A4 (papel 3), portrait (1) and resolucion 1
// give factor 3 and 630 by 891 mm. An index out of range counts as 2, which means A3 or factor 4,
// and any orientation but 1 is landscape. Without raster the page is A3 landscape at factor 1.
PaginaDetalle DamePaginaDetalle(bool rasterizada, int orientacion, int papel, int resolucion) {
  if (!rasterizada) return {kPapelSvg.largo, kPapelSvg.corto, kPapelSvg.nombre, 1};
  const Papel& hoja = kPapeles[papel >= 0 && papel < 4 ? papel : 2];
  const double factor = (resolucion >= 0 && resolucion < 4 ? resolucion : 2) + 2;
  const bool vertical = orientacion == 1;
  return {(vertical ? hoja.corto : hoja.largo) * factor, (vertical ? hoja.largo : hoja.corto) * factor, hoja.nombre,
          factor};
}

CString ExportarDetallePdf(int orientacion, int papel, int resolucion) {
  const CString base = ArchivoTemporalProyecto("htm");
  if (base.IsEmpty()) return CString();
  CString titulo = CargarCadena(IDS_ESQUEMA_INSTALACION);
  titulo.Replace(' ', '_');
  const CString carpeta = kv::PathFolder(base);
  // A base "obra.htm" and a title "A B" give "obra_A_B.htm", and so "obra_A_B.pdf" at the end.
  const CString html = carpeta + kv::PathFileTitle(base) + "_" + titulo + ".htm";

  const bool rasterizada = PlantillaVisible();
  PaginaDetalle pagina = DamePaginaDetalle(rasterizada, orientacion, papel, resolucion);
  PrepararComposicion(pagina.ancho, pagina.alto);
  // Declared at this level so that it is still alive during ConvertirAPdf, whose HTML refers to
  // its file.
  CImagenTemporal imagen(carpeta, rasterizada ? ".bmp" : ".svg");
  if (!imagen.Valida()) return CString();
  if (rasterizada) {
    // A background image cannot go to SVG; a raster too large for the graphics system fails here.
    if (!sgExportaFicheroCmpBitmap(imagen.Ruta())) {
      AfxMessageBox("Cambia la resolución");
      return CString();
    }
    // The factor served only to give the raster more pixels; the PDF page goes back to the paper's
    // real size, 630 by 891 becoming 210 by 297.
    pagina.ancho /= pagina.factor;
    pagina.alto /= pagina.factor;
  } else if (!sgExportaFicheroCmpSVG(imagen.Ruta())) {
    return CString();
  }
  return ConvertirAPdf(html, imagen.Ruta(), pagina) ? kv::PathWithExtension(html, ".pdf") : CString();
}
