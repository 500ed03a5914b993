#include "OstrelaCAD/Engine/ExportaComposicion.h"

#include "OstrelaCAD/Engine/Composicion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/MetaFileDC.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace cad {
namespace {

constexpr double kMmPorPulgada = 25.4;
constexpr double kPuntosPdf = 300;     // device pixels per inch of the PDF sheet
constexpr double kPuntosPantalla = 96;  // SVG, pictures and metafiles

// The kinds the export dialog offers, in its order.
struct TipoExportacion {
  const char* filtro;
  FormatoComposicion formato;
};

constexpr TipoExportacion kTipos[] = {
    {"AutoCAD 2018 DWG (*.dwg)|*.dwg|", FormatoComposicion::Dwg},
    {"AutoCAD 2013 DWG (*.dwg)|*.dwg|", FormatoComposicion::Dwg},
    {"AutoCAD 2010 DWG (*.dwg)|*.dwg|", FormatoComposicion::Dwg},
    {"AutoCAD 2007 DWG (*.dwg)|*.dwg|", FormatoComposicion::Dwg},
    {"AutoCAD 2004 / 2005 DWG (*.dwg)|*.dwg|", FormatoComposicion::Dwg},
    {"AutoCAD 2000 / 2002 DWG (*.dwg)|*.dwg|", FormatoComposicion::Dwg},
    {"AutoCAD R14 DWG (*.dwg)|*.dwg|", FormatoComposicion::Dwg},
    {"AutoCAD R13 / LT95 DWG (*.dwg)|*.dwg|", FormatoComposicion::Dwg},
    {"AutoCAD R12 / LT2 DWG (*.dwg)|*.dwg|", FormatoComposicion::Dwg},
    {"AutoCAD 2018 DXF (*.dxf)|*.dxf|", FormatoComposicion::Dwg},
    {"AutoCAD 2013 DXF (*.dxf)|*.dxf|", FormatoComposicion::Dwg},
    {"AutoCAD 2010 DXF (*.dxf)|*.dxf|", FormatoComposicion::Dwg},
    {"AutoCAD 2007 DXF (*.dxf)|*.dxf|", FormatoComposicion::Dwg},
    {"AutoCAD 2004 / 2005 DXF (*.dxf)|*.dxf|", FormatoComposicion::Dwg},
    {"AutoCAD 2000 / 2002 DXF (*.dxf)|*.dxf|", FormatoComposicion::Dwg},
    {"AutoCAD R14 DXF (*.dxf)|*.dxf|", FormatoComposicion::Dwg},
    {"AutoCAD R13 / LT95 DXF (*.dxf)|*.dxf|", FormatoComposicion::Dwg},
    {"AutoCAD R12 / LT2 DXF (*.dxf)|*.dxf|", FormatoComposicion::Dwg},
    {"Windows Metafile (*.wmf)|*.wmf|", FormatoComposicion::Wmf},
    {"Enhanced Windows Metafile (*.emf)|*.emf|", FormatoComposicion::Emf},
    {"Scalable Vector Graphics (*.svg)|*.svg|", FormatoComposicion::Svg},
    {"Archivos PDF de Adobe (*.pdf)|*.pdf|", FormatoComposicion::Pdf},
};

int Pixeles(double milimetros, double puntos) { return int(milimetros * puntos / kMmPorPulgada + 0.5); }

// The composition output flag for the duration of an export.
class SalidaComposicion {
 public:
  explicit SalidaComposicion(CDatosGraficos& motor) : m_motor(motor), m_antes(motor.m_salidaComposicion) {
    motor.m_salidaComposicion = 1;
  }
  ~SalidaComposicion() { m_motor.m_salidaComposicion = m_antes; }
  SalidaComposicion(const SalidaComposicion&) = delete;
  SalidaComposicion& operator=(const SalidaComposicion&) = delete;

 private:
  CDatosGraficos& m_motor;
  int m_antes;
};

}  // namespace

int ExportaComposicion(CDatosGraficos& motor, FormatoComposicion formato, const char* ruta, double factor) {
  const CComposicion& hoja = motor.Composicion();
  SalidaComposicion salida(motor);
  switch (formato) {
    case FormatoComposicion::Pdf: {
      // The factor multiplies the sheet's resolution, so pen widths round closer to their
      // millimetres; a factor that is no positive number leaves the resolution as it is.
      CPdfDC dc(ruta, hoja.m_ancho, hoja.m_alto, kPuntosPdf * (factor > 0 ? factor : 1));
      if (!dc.IsOpen()) return 0;
      dc.StartPage();
      motor.ImprimeComposicion(&dc);
      dc.EndPage();
      return dc.Close() ? 1 : 0;
    }
    case FormatoComposicion::Svg: {
      CSvgDC dc(ruta, Pixeles(hoja.m_ancho, kPuntosPantalla), Pixeles(hoja.m_alto, kPuntosPantalla));
      if (!dc.IsOpen()) return 0;
      motor.ImprimeComposicion(&dc);
      return dc.Close() ? 1 : 0;
    }
    case FormatoComposicion::MapaBits: {
      CImageDC dc(Pixeles(hoja.m_ancho, kPuntosPantalla), Pixeles(hoja.m_alto, kPuntosPantalla));
      motor.ImprimeComposicion(&dc);
      return dc.SaveAsPng(ruta) ? 1 : 0;
    }
    case FormatoComposicion::Wmf: {
      CMetaFileDC dc;
      if (!dc.Create(ruta)) return 0;
      motor.ImprimeComposicion(&dc);
      return dc.Close() ? 1 : 0;
    }
    case FormatoComposicion::Emf: {
      CMetaFileDC dc;
      const CRect marco(0, 0, int(hoja.m_ancho * 100), int(hoja.m_alto * 100));  // 0.01 mm
      if (!dc.CreateEnhanced(nullptr, ruta, &marco, "OstrelaCAD\0Composicion\0\0")) return 0;
      motor.ImprimeComposicion(&dc);
      return dc.CloseEnhanced() ? 1 : 0;
    }
    case FormatoComposicion::Dwg: return 0;
  }
  return 0;
}

int ExportaComposicionConDialogo(CDatosGraficos& motor, const char* ruta, double factor) {
  CString filtro;
  for (const TipoExportacion& tipo : kTipos) filtro += tipo.filtro;
  filtro += "|";
  CString titulo;
  titulo.LoadString(kTextoExportarComposicion);
  CFileDialog dialogo(FALSE, nullptr, ruta, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filtro);
  dialogo.m_ofn.lpstrTitle = titulo;
  if (dialogo.DoModal() != IDOK) return 0;
  const DWORD indice = dialogo.m_ofn.nFilterIndex;
  const CString camino = dialogo.GetPathName();
  if (indice >= 1 && indice <= std::size(kTipos))
    return ExportaComposicion(motor, kTipos[indice - 1].formato, camino, factor);
  motor.MuestraMensaje(kTextoFormatoNoValido, MB_ICONERROR);
  return 0;
}

}  // namespace cad
