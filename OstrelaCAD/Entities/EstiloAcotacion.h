#pragma once
// CEstiloAcotacion: a named dimension style, the look of linear dimensions and leaders
// (terminators, dimension lines, extension lines, text). It also holds the working geometry of the
// last dimension computed with it, which every user recomputes before each use and is never stored.
#include <numbers>
#include <utility>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiTypes.h"

class CDatosGraficos;
class CDC;
class CListCtrl;
class CTablaEstilosAcotacion;
class CWnd;

namespace cad {

// EA flags: the text background filled with the view's colour; the height is the capital height.
inline constexpr DWORD kEAFlagFondoRelleno = 0x2, kEAFlagAlturaMayusculas = 0x2000;

// Terminator kinds, in the order the sheet lists them.
enum TipoExtremoCota : int { kExtremoNinguno = 0, kExtremoFlecha, kExtremoFlechaAbierta, kExtremoOblicuo, kExtremoCirculo };

// A new style's values.
inline constexpr int kVersionEstiloAcotacion = 1;
inline constexpr DWORD kFlagsEstiloPorDefecto = kEAFlagAlturaMayusculas;
inline constexpr double kTamanoExtremoPorDefecto = 0.125;
inline constexpr double kAnguloExtremoPorDefecto = std::numbers::pi / 12;
inline constexpr double kExtensionPorDefecto = 0.125, kDesfaseOrigenPorDefecto = 0.0625;
inline constexpr double kAlturaTextoCotaPorDefecto = 0.125;
inline constexpr int kDecimalesCotaPorDefecto = 3;
// Working sizes derived from the terminator size and the text height.
inline constexpr double kFactorRadioCirculo = 0.25, kFactorHuecoTexto = 0.35;
// Font weight of bold dimension texts.
inline constexpr LONG kPesoNegritaCota = 700;
inline constexpr int kPuntosTrabajoCota = 24;
// Pictures of the style rows of a list: a style, the current style.
inline constexpr int kImagenEstilo = 0, kImagenEstiloActual = 1;
// Range of the arrow opening and of the decimals the drawing takes, whatever the style stores;
// the number format of the values: the user's.
inline constexpr double kAnguloExtremoMinimo = 5 * std::numbers::pi / 180, kAnguloExtremoMaximo = 150 * std::numbers::pi / 180;
inline constexpr int kDecimalesCotaMaximos = 15;
inline constexpr LONG kFormatoTextoCota = 2;

// The working points of a dimension or leader (a leader uses 0-4, 7, 8, 11, 15 and 19-20).
enum PuntoCota : int {
  kPuntoAnclaTexto = 0,
  kCajaSupIzq = 1, kCajaSupDer, kCajaInfDer, kCajaInfIzq,
  kVectorReferencia = 5, kVectorCota = 6,
  kPuntoMedido1 = 7, kPuntoMedido2 = 8,
  kInicioReferencia1 = 9, kInicioReferencia2 = 10,
  kPie1 = 11, kPie2 = 12,
  kFinReferencia1 = 13, kFinReferencia2 = 14,
  kLineaCota1Exterior = 15, kLineaCota1Interior = 16, kLineaCota2Exterior = 17, kLineaCota2Interior = 18,
  kAla1Extremo1 = 19, kAla2Extremo1 = 20, kAla1Extremo2 = 21, kAla2Extremo2 = 22
};
// The leader's names for the points it shares.
inline constexpr int kPuntoFlecha = kPuntoMedido1, kPuntoTexto = kPuntoMedido2, kFinApoyo = kPie1,
                     kInicioLineaPuntero = kLineaCota1Exterior;

}  // namespace cad

class CEstiloAcotacion : public CObject {
  DECLARE_SERIAL(CEstiloAcotacion)
 public:
  CEstiloAcotacion();
  CEstiloAcotacion(const CString& nombre, DWORD id);
  CEstiloAcotacion(const CEstiloAcotacion&) = delete;
  // Copies everything but the record version, the working part included.
  CEstiloAcotacion& operator=(const CEstiloAcotacion& otro);
  ~CEstiloAcotacion() override = default;

  // Every stored field back to its default (no id, no name), the working part cleared.
  void ValoresPorDefecto();
  // The default font: the preferred face, everything else zero but the character set and precisions.
  void InicializarFuenteCota();
  void Serialize(CArchive& ar) override;

  void DamePropiedadesTexto(CString& cara, double& altura, int& decimales, double& multiplicador, short& color,
                            int& suprimir, DWORD& posicion, CString& sufijo, BYTE& negrita, BYTE& cursiva,
                            BYTE& subrayado, BYTE& tachado) const;
  // The face name is cut to keep the field terminated; bold is stored as weight 700 or 0.
  void AsignaPropiedadesTexto(const char* cara, double altura, int decimales, double multiplicador, short color,
                              int suprimir, DWORD posicion, const char* sufijo, bool negrita, BYTE cursiva,
                              BYTE subrayado, BYTE tachado);
  // The forced text as it is, else the value times the multiplier in the user's number format
  // followed by the suffix.
  CString DameTextoCota(double valor, const CString& textoForzado) const;
  // The style's sheet over padre (Tools/DlgEstiloAcotacion.cpp): true and the settings taken after
  // "Aceptar", false and the style untouched after "Cancelar". Another style of the table being
  // edited may not have the name.
  bool Editar(const CTablaEstilosAcotacion& tabla, CWnd* padre = nullptr);
  // Whether the sizes can be drawn: finite, and text height and terminator size above 0. A style
  // that cannot is never drawn (the stored values stay as they are).
  bool EsDibujable() const;

  // Working geometry (EstiloAcotacionGeometria.cpp), measured through the engine's view context
  // (the screen's stand-in without an engine). Dibujar computes a linear dimension and draws nothing.
  void Dibujar(const cad::PuntoMundo& P1, const cad::PuntoMundo& P2, const cad::PuntoMundo& P3,
               const cad::PuntoMundo& P4, const CString& textoForzado, CDatosGraficos* motor);
  void CalcularPuntero(const cad::PuntoMundo& A, const cad::PuntoMundo& B, const CString& textoForzado,
                       CDatosGraficos* motor);
  void MedirTextoCota(const CString& texto, double caja[2], CDatosGraficos* motor);
  void MedirTextoPuntero(const CString& texto, double caja[2], CDatosGraficos* motor);
  // One terminator and its half of the dimension line: T the terminator's point, O the other end.
  void CalcularExtremo(int tipo, const cad::PuntoMundo& T, const cad::PuntoMundo& O, int ala1, int ala2,
                       int inicioLinea, int finLinea);
  void ColocarTextoCota();
  void ColocarTextoPuntero();
  // Extents (xmin, ymax, xmax, ymin) of the last computation.
  bool CalcularExtensionCota(double ext[4]) const;
  bool CalcularExtensionPuntero(double ext[4]) const;
  // Hit tests of the last computation; tolerance in drawing units.
  bool ContienePuntoCota(const cad::PuntoMundo& p, double tolerancia) const;
  bool ContienePuntoPuntero(const cad::PuntoMundo& p, double tolerancia) const;
  bool CortaPoligonoCota(const double* poligono, int n) const;
  bool CortaPoligonoPuntero(const double* poligono, int n) const;
  bool DentroDePoligonoCota(const double* poligono, int n) const;
  bool DentroDePoligonoPuntero(const double* poligono, int n) const;

  // The row of this style in a list whose rows carry styles as item data (searched when fila is
  // -1): image 1 when it is the current style, else 0, and its name. The row, or -1 without one.
  int ActualizarEnLista(int fila, bool esActual, CListCtrl& lista) const;
  // The information row "Estilo: <name>" of an entity drawn with this style, under its node.
  void InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const;

  // Drawing of the last computation (EstiloAcotacionDibujo.cpp) with the entity's resolved
  // properties, or as an outline with the context's pen and brush; a leader whose two points
  // coincide draws nothing.
  void PintarCota(CDC* dc, CDatosGraficos& motor, const tagLOGDRAWPROP& propiedadesEntidad);
  void DibujarCotaDC(CDC* dc, CDatosGraficos& motor);
  void PintarPuntero(CDC* dc, CDatosGraficos& motor, const tagLOGDRAWPROP& propiedadesEntidad);
  void DibujarPunteroDC(CDC* dc, CDatosGraficos& motor);
  // The SVG elements of the last computation of a dimension, through the 4x4 matrix when given.
  int ExportarCotaSVG(CString& salida, const double* transformacion, CDatosGraficos& motor,
                      const tagLOGDRAWPROP& propiedadesEntidad) const;
  int ExportarExtremoSVG(CString& salida, const double* transformacion, CDatosGraficos& motor, int tipo, int punta,
                         int ala1, int ala2, const tagLOGDRAWPROP& propiedades) const;
  // The last computation as the entities it is drawn with, for the exchange converter: the visible
  // lines, the terminators and the text, the style's properties resolved against the entity's (by
  // layer stays by layer).
  void PartesCota(ListaEntidades& partes, const tagLOGDRAWPROP& propiedadesEntidad, bool puntero) const;

  // Stored fields, in record order of declaration.
  int nVersionEstilo = cad::kVersionEstiloAcotacion;
  DWORD nFlagsEA = cad::kFlagsEstiloPorDefecto;
  DWORD nId = 0;
  CString strNombre;
  int nExtremo1 = cad::kExtremoFlecha;
  int nExtremo2 = cad::kExtremoFlecha;
  double dTamanoExtremo = cad::kTamanoExtremoPorDefecto;
  double dAnguloExtremo = cad::kAnguloExtremoPorDefecto;
  tagLOGDRAWPROP propExtremos{kPorBloque, 0, kPorBloque, 1};
  int bSuprimirLineaCota1 = 0;
  int bSuprimirLineaCota2 = 0;
  short nColorLineaCota = kPorBloque;
  short nEstiloLineaCota = kPorBloque;
  int bSuprimirReferencia1 = 0;
  int bSuprimirReferencia2 = 0;
  double dExtension = cad::kExtensionPorDefecto;
  double dDesfaseOrigen = cad::kDesfaseOrigenPorDefecto;
  short nColorReferencia = kPorBloque;
  short nEstiloReferencia = kPorBloque;
  LOGFONT lfFuente{};
  double dAlturaTexto = cad::kAlturaTextoCotaPorDefecto;
  int nDecimales = cad::kDecimalesCotaPorDefecto;
  double dMultiplicador = 1.0;
  short nColorTexto = kPorBloque;
  int bSuprimirTexto = 0;
  DWORD nPosicionTexto = 0;
  CString strSufijo;

  // Working part: the last dimension or leader computed with this style.
  double dMedida = 0;
  CString strTexto;
  double dAnchoTexto = 0, dAltoTexto = 0;
  cad::PuntoMundo aPuntos[cad::kPuntosTrabajoCota];
  BYTE bExtremosFuera = 0, bTextoFuera = 0;
  double dAnguloTexto = 0;
  double dRadioCirculo = cad::kTamanoExtremoPorDefecto * cad::kFactorRadioCirculo;
  double dHuecoTexto = cad::kAlturaTextoCotaPorDefecto * cad::kFactorHuecoTexto;

 private:
  // A terminator of the last computation: its kind, tip and wing points.
  struct Extremo {
    int tipo, punta, ala1, ala2;
  };
  std::vector<std::pair<int, int>> SegmentosVisibles(bool puntero) const;
  std::vector<Extremo> Extremos(bool puntero) const;
  bool PuntoSobreExtremo(const Extremo& extremo, const cad::PuntoMundo& p, double tolerancia) const;
  bool ContienePunto(const cad::PuntoMundo& p, double tolerancia, bool puntero) const;
  bool CortaPoligono(const double* poligono, int n, bool puntero) const;
  bool DentroDePoligono(const double* poligono, int n, bool puntero) const;
  // The value in the user's numbers with the decimals (clamped to 0-15), without the suffix.
  CString TextoValor(double valor) const;
  double FactorAltura(CDatosGraficos* motor) const;
  // The text's pixel height at the view scale, as the font's height (the capital height enlarged
  // by the factor, else the character height).
  LONG AlturaPixeles(const CDatosGraficos* motor, double factor) const;
  // The style's font at a height and turned by an angle (radians): a copy, because one style serves
  // every entity that uses it and the stored font must not take the last entity's size or angle.
  LOGFONT FuenteTexto(LONG altura, double angulo) const;
  // Drawing steps (EstiloAcotacionDibujo.cpp).
  void DibujarSegmento(CDC* dc, const CDatosGraficos& motor, int a, int b) const;
  void DibujarExtremo(CDC* dc, const CDatosGraficos& motor, int tipo, int punta, int ala1, int ala2) const;
  void DibujarCajaTexto(CDC* dc, const CDatosGraficos& motor) const;
  void DibujarTexto(CDC* dc, CDatosGraficos& motor, COLORREF colorEntidad, bool puntero) const;
  void DibujarContorno(CDC* dc, CDatosGraficos& motor, bool puntero);
};
