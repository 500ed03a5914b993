// The composition written to files: a picture at the screen's resolution, placeable and enhanced
// metafiles, PDF, and the export dialog choosing among them; SVG is ComposicionSVG.cpp.
#include "OstrelaCAD/Engine/ExportaComposicion.h"

#include <cmath>
#include <filesystem>

#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OpenDWG.h"
#include "OstrelaCAD/Engine/Redondeo.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/MetaFileDC.h"
#include "Platform/Gdi/PlaceableMetafile.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"

namespace {

constexpr double kMmPorPulgada = 25.4;
constexpr double kUnidadesMetarchivoPorMm = 56.7;
constexpr double kPuntosPdf = 300;  // device pixels per inch of the PDF sheet at factor 1
// 2^27 is 134,217,728 pixels, which takes 512 MiB at four bytes each.
constexpr double kMaximoPixeles = double(1 << 27);  // a bigger picture is refused before allocating
constexpr DWORD kBlancoTransparente = 0x00FFFFFF, kMascaraColor = 0x00FFFFFF, kOpaco = 0xFF000000;
// sizeof counts both zeros: 7 letters, the written zero and the literal's own make 9, so the
// description ends in a double zero.
constexpr char kDescripcionEMF[] = "Ostrela\0";  // and the final zero of the literal
constexpr char kValorResolucionSombreados[] = "PDFExportHatchDPI", kValorResolucionGeometria[] = "PDFExportGeomDPI";
constexpr int kResolucionSombreados = 600, kResolucionGeometria = 1200;

// The kinds the export dialog offers, in its order; DWG and DXF have no writer in this system.
struct TipoExportacion {
  const char* filtro;
  cad::FormatoComposicion formato;
};

// The order is part of the logic: the dialog answers with a 1-based position in this table, so
// each row must hold exactly one description and pattern pair, closed by a bar. Position 22 is the
// PDF row, kTipos[21].
constexpr TipoExportacion kTipos[] = {
    {"AutoCAD 2018 DWG (*.dwg)|*.dwg|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2013 DWG (*.dwg)|*.dwg|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2010 DWG (*.dwg)|*.dwg|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2007 DWG (*.dwg)|*.dwg|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2004 / 2005 DWG (*.dwg)|*.dwg|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2000 / 2002 DWG (*.dwg)|*.dwg|", cad::FormatoComposicion::Dwg},
    {"AutoCAD R14 DWG (*.dwg)|*.dwg|", cad::FormatoComposicion::Dwg},
    {"AutoCAD R13 / LT95 DWG (*.dwg)|*.dwg|", cad::FormatoComposicion::Dwg},
    {"AutoCAD R12 / LT2 DWG (*.dwg)|*.dwg|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2018 DXF (*.dxf)|*.dxf|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2013 DXF (*.dxf)|*.dxf|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2010 DXF (*.dxf)|*.dxf|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2007 DXF (*.dxf)|*.dxf|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2004 / 2005 DXF (*.dxf)|*.dxf|", cad::FormatoComposicion::Dwg},
    {"AutoCAD 2000 / 2002 DXF (*.dxf)|*.dxf|", cad::FormatoComposicion::Dwg},
    {"AutoCAD R14 DXF (*.dxf)|*.dxf|", cad::FormatoComposicion::Dwg},
    {"AutoCAD R13 / LT95 DXF (*.dxf)|*.dxf|", cad::FormatoComposicion::Dwg},
    {"AutoCAD R12 / LT2 DXF (*.dxf)|*.dxf|", cad::FormatoComposicion::Dwg},
    {"Windows Metafile (*.wmf)|*.wmf|", cad::FormatoComposicion::Wmf},
    {"Enhanced Windows Metafile (*.emf)|*.emf|", cad::FormatoComposicion::Emf},
    {"Scalable Vector Graphics (*.svg)|*.svg|", cad::FormatoComposicion::Svg},
    {"Archivos PDF de Adobe (*.pdf)|*.pdf|", cad::FormatoComposicion::Pdf},
};

// The extension after the last dot of the file name, without the dot.
CString ExtensionSinPunto(const CString& ruta) {
  // A dot in a folder name does not count: "plan.v2/hoja" has its last bar after the dot and gives
  // an empty extension, while "hoja.png" gives "png". With neither sign both searches answer -1
  // and the result is empty.
  const int barra = std::max(ruta.ReverseFind('/'), ruta.ReverseFind('\\'));
  const int punto = ruta.ReverseFind('.');
  return punto > barra ? ruta.Mid(punto + 1) : CString();
}

// The progress dialog of the converter walk, unless the host asked for none.
kv::CProgressDlg* DialogoProgreso(const CDatosGraficos& motor, kv::CProgressDlg& dialogo) {
  return motor.EstadoGFlag(cad::kGFlagNoProgress) ? nullptr : &dialogo;
}

}  // namespace

int CComposicion::ExportarBitmap(const CString& ruta) {
  const CWaitCursor espera;
  if (!cad::CarpetaDeRutaExiste(ruta)) return 0;
  // The extension alone picks the picture format, and an unknown one is refused before any bitmap
  // is made.
  const int codec = BTCImageObject::GetCodecIdFromExtension(ExtensionSinPunto(ruta));
  if (codec == BTCODEC_UNKNOWN) return 0;
  CDC memoria;
  if (!memoria.CreateCompatibleDC(nullptr)) return 0;
  // Millimetres to screen pixels: at 96 pixels per inch a 210 mm sheet is 793.7 wide, rounded to
  // 794.
  const double ancho = memoria.GetDeviceCaps(LOGPIXELSX) / kMmPorPulgada * m_ancho;
  const double alto = memoria.GetDeviceCaps(LOGPIXELSY) / kMmPorPulgada * m_alto;
  // Written as a negated condition so that a NaN size, for which every comparison is false, is
  // refused too. A side under half a pixel is refused as well.
  if (!(ancho >= 0.5 && alto >= 0.5 && ancho * alto <= kMaximoPixeles)) return 0;
  const int w = cad::Redondea(ancho), h = cad::Redondea(alto);
  CBitmap mapa;
  if (!mapa.CreateCompatibleBitmap(&memoria, w, h)) return 0;
  CBitmap* anterior = memoria.SelectObject(&mapa);
  // The paper must start white: what the sheet leaves undrawn is recognised by this colour below
  // and made transparent.
  memoria.FillSolidRect(0, 0, w, h, 0xFFFFFF);
  DibujarHoja(&memoria);
  // The bitmap has to leave the DC before its handle is read through the image object, and GDI
  // does not delete a bitmap that is still selected.
  memoria.SelectObject(anterior);

  BTCImageObject imagen;
  imagen.Attach(BTCImageData::FromHandle(static_cast<HBITMAP>(mapa.GetSafeHandle())));
  BTCImageData* datos = imagen.GetObjectDataPtr();
  // The loop below reads one DWORD per pixel, which holds only after the conversion to 32 bits.
  if (!datos || !datos->IsLoaded() || !datos->ConvertTo32BPP()) return 0;
  // White, drawn or not, is as transparent as the paper; everything else opaque.
  DWORD* pixel = reinterpret_cast<DWORD*>(datos->GetBits());
  // The colour bits are compared without the top byte, the alpha. 0xFFFFFFFF becomes 0x00FFFFFF,
  // and a red 0x00FF0000 becomes 0xFFFF0000.
  for (std::size_t i = 0, n = datos->GetSize() / sizeof(DWORD); i < n; ++i)
    pixel[i] = (pixel[i] & kMascaraColor) == kBlancoTransparente ? kBlancoTransparente : (pixel[i] | kOpaco);
  return imagen.Save(ruta, codec) ? 1 : 0;
}

int CComposicion::ExportarWMF(const CString& ruta) {
  const CWaitCursor espera;
  if (!cad::CarpetaDeRutaExiste(ruta)) return 0;
  CMetaFileDC dc;
  if (!dc.Create()) return 0;
  DibujarHoja(&dc);
  // The metafile is complete only once closed, so its bytes are fetched afterwards.
  if (!dc.Close()) return 0;
  std::vector<BYTE> bytes = dc.GetBytes();
  // The bounds are truncated to whole units: a side of 297 mm gives 16839.9 and is stored as
  // 16839.
  const CRect caja(0, 0, int(m_ancho * kUnidadesMetarchivoPorMm), int(m_alto * kUnidadesMetarchivoPorMm));
  if (!kv::gdi::AddPlaceableHeader(bytes, caja)) return 0;
  return kv::WriteFileAtomically(ruta, bytes) ? 1 : 0;
}

int CComposicion::ExportarEMF(const CString& ruta) {
  const CWaitCursor espera;
  if (!cad::CarpetaDeRutaExiste(ruta)) return 0;
  CMetaFileDC dc;
  // No reference DC, file name or bounds are given: the recording is fetched with GetBytes and
  // reaches the disk only through the atomic write at the end.
  if (!dc.CreateEnhanced(nullptr, nullptr, nullptr, kDescripcionEMF, sizeof kDescripcionEMF)) return 0;
  DibujarHoja(&dc);
  if (!dc.CloseEnhanced()) return 0;
  return kv::WriteFileAtomically(ruta, dc.GetBytes()) ? 1 : 0;
}

int CComposicion::ExportarDWG(double /*unidad*/) {
  // No DWG or DXF writer ships with this system: nothing is walked and nothing written.
  return 0;
}

int CComposicion::ExportarPDF(const CString& ruta, double unidad, double resolucion) {
  if (!cad::CarpetaDeRutaExiste(ruta)) return 0;
  COpenDWG conversor;
  kv::CProgressDlg dialogo;
  // Runs before CPdfDC is given the path, so a conversion that answers 0 ends the export without
  // opening the target.
  if (!Convertir(unidad, 1, conversor, DialogoProgreso(m_motor, dialogo))) return 0;
  {
    // The inner scope destroys the PDF context before the settings are written. The result of
    // Close decides success, since drawing calls report nothing here.
    CPdfDC dc(ruta, m_ancho, m_alto, resolucion);
    if (!dc.IsOpen()) return 0;
    dc.StartPage();
    m_motor.ImprimeComposicion(&dc);
    dc.EndPage();
    if (!dc.Close()) return 0;
  }
  // Stored after each successful PDF export, whatever values the settings held before.
  cad::WriteSetting(kValorResolucionSombreados, kResolucionSombreados);
  cad::WriteSetting(kValorResolucionGeometria, kResolucionGeometria);
  return 1;
}

namespace cad {

bool CarpetaDeRutaExiste(const CString& ruta) {
  const std::filesystem::path carpeta = std::filesystem::path(kv::NativePath(ruta)).parent_path();
  std::error_code error;
  // The overload with an error code does not throw: a folder that cannot be examined counts as
  // missing.
  return carpeta.empty() || std::filesystem::is_directory(carpeta, error);
}

int ExportaComposicion(CDatosGraficos& motor, FormatoComposicion formato, const char* ruta, double factor) {
  CComposicion& hoja = motor.Composicion();
  switch (formato) {
    // Factor 2 gives 600 pixels per inch; 0, a negative number, NaN or infinity gives the plain
    // 300.
    case FormatoComposicion::Pdf:
      // The factor multiplies the sheet's resolution, so pen widths round closer to their
      // millimetres; a factor that is no positive number leaves the resolution as it is.
      return hoja.ExportarPDF(ruta, 1.0, kPuntosPdf * (factor > 0 && std::isfinite(factor) ? factor : 1));
    case FormatoComposicion::Svg: return hoja.ExportarSVG(ruta);
    case FormatoComposicion::MapaBits: return hoja.ExportarBitmap(ruta);
    case FormatoComposicion::Wmf: return hoja.ExportarWMF(ruta);
    case FormatoComposicion::Emf: return hoja.ExportarEMF(ruta);
    case FormatoComposicion::Dwg: return hoja.ExportarDWG(1.0);
  }
  // Reached only by a value outside the enumeration.
  return 0;
}

int ExportaComposicionConDialogo(CDatosGraficos& motor, const char* ruta, double factor) {
  CString filtro;
  for (const TipoExportacion& tipo : kTipos) filtro += tipo.filtro;
  // Each row already ends in a bar, so this one makes the double bar that closes a CFileDialog
  // filter.
  filtro += "|";
  CString titulo;
  titulo.LoadString(IDS_EXPORTAR_COMPOSICION);
  CFileDialog dialogo(FALSE, nullptr, ruta, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filtro);
  // The structure keeps just the pointer, so titulo must live until DoModal returns.
  dialogo.m_ofn.lpstrTitle = titulo;
  if (dialogo.DoModal() != IDOK) return 0;
  const DWORD indice = dialogo.m_ofn.nFilterIndex;
  // The chosen filter decides the format, not the typed extension: "hoja.svg" under the PDF filter
  // is written as PDF. The range test comes first because the index is then used on the table. The
  // DWG and DXF rows can be picked but end in the message below.
  if (indice >= 1 && indice <= std::size(kTipos) && kTipos[indice - 1].formato != FormatoComposicion::Dwg)
    return ExportaComposicion(motor, kTipos[indice - 1].formato, dialogo.GetPathName(), factor);
  motor.MuestraMensaje(IDS_FORMATO_NO_VALIDO, MB_ICONERROR);
  return 0;
}

}  // namespace cad
