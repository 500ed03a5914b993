// The drawing as an SVG 1.1 file: the prologue with a page 420 mm wide or 297 mm high, one element
// per exported entity written by the entity itself in page millimetres, and the closing tag.
// Written as UTF-8, without the characters XML refuses, through a temporary file.
#include <string>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/EscrituraSVG.h"
#include "OstrelaCAD/Engine/ImagenMetarchivo.h"
#include "OstrelaCAD/Engine/ExportaSVG.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Ui/SysColors.h"

namespace cad {
namespace {

constexpr double kAnchoPagina = 420, kAltoPagina = 297;
constexpr int kPiezaSVG = 1 << 16;  // bytes of text converted and written at a time

struct Espacio {
  const char* atributo;
  const char* nombre;
};
constexpr Espacio kEspacios[] = {
    {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
    {"xmlns:cc", "http://creativecommons.org/ns#"},
    {"xmlns:rdf", "http://www.w3.org/1999/02/22-rdf-syntax-ns#"},
    {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
    {"xmlns:svg", "http://www.w3.org/2000/svg"},
    {"xmlns", "http://www.w3.org/2000/svg"},
};

// The background colour for the duration of an export.
class FondoGuardado {
 public:
  FondoGuardado(CDatosGraficos& motor, COLORREF fondo) : m_motor(motor), m_antes(motor.m_colorFondo) {
    motor.AsignaColorFondo(fondo);
  }
  ~FondoGuardado() { m_motor.AsignaColorFondo(m_antes); }
  FondoGuardado(const FondoGuardado&) = delete;
  FondoGuardado& operator=(const FondoGuardado&) = delete;

 private:
  CDatosGraficos& m_motor;
  COLORREF m_antes;
};

// Control characters other than tab, line feed and carriage return are not XML.
bool EsCaracterXML(unsigned char c) { return c >= 0x20 || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

PaginaSVG CalculaPaginaSVG(const RectanguloMundo& e) {
  PaginaSVG pagina;
  const double ancho = e.Ancho(), alto = e.Alto();
  if (ancho > alto) {
    pagina.ancho = kAnchoPagina;
    pagina.alto = alto / ancho * kAnchoPagina;
  } else {
    pagina.alto = kAltoPagina;
    pagina.ancho = ancho / alto * kAltoPagina;
  }
  const double s = pagina.ancho / ancho;
  // Row vectors: x' = (x - xmin) s, y' = (ymax - y) s, z' = z s.
  const double m[16] = {s, 0, 0, 0, 0, -s, 0, 0, 0, 0, s, 0, -e.xmin * s, e.ymax * s, 0, 1};
  std::copy(m, m + 16, pagina.matriz);
  return pagina;
}

void EscribirCabeceraSVG(CString& salida, double ancho, double alto) {
  EscribirCabeceraSVG(salida, ancho, alto, ancho, alto);
}

void EscribirCabeceraSVG(CString& salida, double anchoMm, double altoMm, double anchoVista, double altoVista) {
  salida += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  salida += "<!DOCTYPE svg PUBLIC \" -//W3C//DTD SVG 1.1//EN\" "
            "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\r\n";
  salida += "<svg\r\n";
  for (const Espacio& espacio : kEspacios) salida.AppendFormat("\t%s=\"%s\"\r\n", espacio.atributo, espacio.nombre);
  salida += "\tversion = \"1.1\"\r\n";
  salida += "\ttext-rendering = \"geometricPrecision\"\r\n";
  salida.AppendFormat("\twidth = \"%.2fmm\" height = \"%.2fmm\"\r\n", anchoMm, altoMm);
  salida.AppendFormat("\tviewBox = \"0 0 %.2f %.2f\"\r\n", anchoVista, altoVista);
  salida += "\tpreserveAspectRatio = \"xMidYMid meet\">\r\n";
}

void ArchivoSVG::EscribeEntidades(const CDatosGraficos& motor, const std::vector<CEntidad*>& entidades,
                                  const double* matriz) {
  // Neighbouring entities mostly share their draw properties: their style is built once.
  tagLOGDRAWPROP propsEstilo;
  CString estilo = EstiloSVG(motor, propsEstilo);
  for (const CEntidad* entidad : entidades) {
    const tagLOGDRAWPROP props = entidad->PropiedadesSVG();
    if (!(props == propsEstilo)) {
      propsEstilo = props;
      estilo = EstiloSVG(motor, props);
    }
    entidad->ExportarSVG(m_texto, estilo, matriz);
    if (m_texto.GetLength() >= kPiezaSVG) Vuelca();
  }
}

void ArchivoSVG::Vuelca() {
  const std::string utf8 = TextoSVGAUtf8(m_texto);
  m_archivo.Write(utf8.data(), utf8.size());
  m_texto.Empty();
}

bool ArchivoSVG::Termina() {
  m_texto += "</svg>\r\n";
  Vuelca();
  return m_archivo.Commit();
}

std::string TextoSVGAUtf8(const CString& texto) {
  // Bytes below 0x20 stand for themselves in both encodings, so they are dropped after converting.
  std::string utf8 = kv::Cp1252ToUtf8(std::string_view(texto.GetString(), std::size_t(texto.GetLength())));
  std::erase_if(utf8, [](char c) { return !EsCaracterXML(static_cast<unsigned char>(c)); });
  return utf8;
}

}  // namespace cad

int CDatosGraficos::ExportarSVG(const CString& ruta) {
  double extension[4];
  if (!DameExtensionCapas(extension)) return 0;
  RectanguloMundo e = RectanguloMundo::De(extension);
  if (!cad::CompletaLadoNulo(e)) return 0;
  const cad::PaginaSVG pagina = cad::CalculaPaginaSVG(e);
  cad::ArchivoSVG archivo(ruta);
  if (!archivo.IsOpen()) return 0;
  cad::EscribirCabeceraSVG(archivo.Texto(), pagina.ancho, pagina.alto);
  {
    const cad::FondoGuardado fondo(*this, ::GetSysColor(COLOR_WINDOW));
    archivo.EscribeEntidades(*this, cad::EntidadesExportables(*this), pagina.matriz);
  }
  return archivo.Termina() ? 1 : 0;
}
