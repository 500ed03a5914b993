#pragma once
// CGrafica: a line or bar chart of data series inside a rectangular frame of the drawing, with
// axes, divisions, value labels, a legend and three titles. It is not painted field by field:
// its recalculation (GraficaDisposicion.cpp) rebuilds a display list that painting, SVG and
// explode replay.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/GraficaObjetosDibujo.h"
#include "OstrelaCAD/Entities/GraficaSerie.h"
#include "OstrelaCAD/Entities/HiloPrograma.h"
#include "OstrelaCAD/Entities/Texto.h"

namespace cad {
struct PaginasHoja;
}

inline constexpr short kVersionGrafica = 4;
// The options page's gradient background; a chart placed by sgGrafica has it with 0x1.
inline constexpr DWORD kEFlagFondoDegradado = 0x4000;
inline constexpr int kGraficaLineas = 0, kGraficaBarras = 1;
inline constexpr int kValoresXY = 0, kValoresCategorias = 1;
inline constexpr int kEjeX = 0, kEjeY = 1;
inline constexpr int kDivisionesPorPaso = 0, kDivisionesPorNumero = 1;
inline constexpr int kEscalaLineal = 0, kEscalaExponencial = 1, kEscalaLogaritmica = 2;
inline constexpr int kLeyendaArriba = 0, kLeyendaAbajo = 1, kLeyendaIzquierda = 2, kLeyendaDerecha = 3;
inline constexpr int kTituloGrafica = 0, kTituloEjeX = 1, kTituloEjeY = 2;

// The layout code is one of the list.
inline bool DisposicionEn(int disposicion, std::initializer_list<int> lista) {
  return std::find(lista.begin(), lista.end(), disposicion) != lista.end();
}

class CGrafica : public CEntidad {
  DECLARE_SERIAL(CGrafica)
 public:
  CGrafica();
  // The chart tool's preview: the engine's current draw properties.
  struct Herramienta {};
  explicit CGrafica(Herramienta);
  // The tool keeps its preview to itself, out of any drawing: not counted among the entities that
  // keep a replaced drawing's freeing on the program's thread.
  void PreviaDeHerramienta() { m_atada.Descuenta(); }
  // A chart of the kind fitted to the rectangle of two opposite corners, flags 0x4001.
  CGrafica(const cad::PuntoMundo& a, const cad::PuntoMundo& b, int tipo);
  ~CGrafica() override;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;
  void AsignarMotor(CDatosGraficos* motor) override;
  bool AsignarMotorHaceMas() const override { return true; }
  void AsignarCapa(CCapa* capa) override;
  int CambiarCapa(CDatosGraficos& motor, CCapa* destino, int comprobarBloqueos) override;
  int AnadirColoresUsados(MapaColores& colores) const override;

  // Kind.
  int DameTipo() const override { return kTipoGrafica; }
  bool EsDeClase(int code) const override { return code == kClaseGrafica; }
  bool EsGrafica() const override { return true; }
  int EsIgual(const CEntidad& /*other*/) const override { return 0; }
  bool PuedeMoverse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool PuedeDescomponerse() const override { return true; }
  void DameTooltip(CString& out, const CString& texto) const override;
  void DameDescripcion(CString& out) const override;

  // Drawing and output (GraficaDibujo.cpp).
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  int Descomponer(ListaEntidades& partes) const override;
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;
  int ExportarConversor(CConversorDibujo& conversor) const override;

  // Geometry, hit tests and snaps (GraficaGeometria.cpp).
  int CalcularExtension(double extension[4]) const override;
  void Mover(const double* delta) override;
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Escalar(const double* base, const double* factores) override;
  bool CortaPoligono(const double* puntos, int n) const override;
  int VerticeCercano(double punto[4]) const override;
  int PuntoReferencia(int tipo, const cad::PuntoMundo& referencia, const cad::PuntoMundo& cursor,
                      cad::PuntoMundo& salida) const override;
  // Scales the frame and takes the reference chart's text heights (make same size).
  void EscalarDesde(const double* base, const double* factores, const CGrafica& referencia);
  virtual int CalcularRectangulo();
  // The first frame edge whose pick band holds the point, with its ends.
  virtual bool LadoCercano(const cad::PuntoMundo& punto, cad::PuntoMundo& inicio, cad::PuntoMundo& fin) const;
  // The corners of a frame whose corner under the grip took the new point, the neighbours following.
  bool EsquinasMovidas(const double* agarre, const double* nuevo, cad::PuntoMundo esquinas[4]) const;
  void AjustarAlRectangulo(const cad::PuntoMundo& a, const cad::PuntoMundo& b);

  // The chart's data and options pages of the entity sheet, for one chart (GraficaPaginas.cpp).
  static int PaginaPropiedades(const std::vector<CEntidad*>& lista, cad::PaginasHoja& paginas, int aplicar,
                               CDatosGraficos& motor);

  // Data and properties (Grafica.cpp).
  virtual int CopiarDatos(const CGrafica& otra);
  // By layer and by block values take the chart's own, then (unless soloGrafica) its layer's.
  virtual void ResolverPropiedades(const tagLOGDRAWPROP& entrada, tagLOGDRAWPROP& salida, int soloGrafica) const;
  // The text members' defaults and the titles' default texts; the other fields start at theirs.
  void ValoresPorDefecto();
  // A new empty series for the chart's value kind, or none for another kind.
  std::unique_ptr<CGraficaSerie> CrearSerie(const CString& nombre, const CString& titulo, short estiloPunto,
                                            short colorLinea, short estiloLinea, short colorRelleno,
                                            short estiloRelleno, int opciones) const;
  // n (x, y) pairs; null for an empty series. 1 when a series was added.
  int AnadirSerie(const CString& nombre, const CString& titulo, const double* pares, int n, short estiloPunto,
                  short colorLinea, short estiloLinea, short colorRelleno, short estiloRelleno, int opciones);
  int AnadirSerieFloat(const CString& nombre, const CString& titulo, const float* pares, int n, short estiloPunto,
                       short colorLinea, short estiloLinea, short colorRelleno, short estiloRelleno, int opciones);
  void AnadirCategoria(const CString& categoria);
  void BorrarSeries() { m_series.clear(); }
  // The free axis extremes from the series' ranges.
  void ActualizarRangos();
  // Text properties of a text member (labels, legend, a title).
  static void AsignarTextoPropiedades(CTexto& texto, double altura, const char* fuente, DWORD flags, int negrita,
                                      BYTE cursiva, BYTE subrayado, BYTE tachado, short color);
  void AsignarTitulo(int cual, int mostrar, const CString& texto);
  void AsignarPropiedadesDivisiones(int eje, short color, short estilo);
  void AsignarExtremo(int eje, bool maximo, double valor);
  int Eje(int eje) const { return eje == kEjeX ? 0 : 1; }
  CTexto& TextoTitulo(int cual);
  const CTexto& TextoTitulo(int cual) const;

  // Layout and drawing list (GraficaDisposicion.cpp, GraficaEjes.cpp, GraficaLeyenda.cpp).
  virtual int Recalcular();
  int DameDisposicion() const { return m_disposicion; }
  // Where a point of the series with the index is drawn.
  cad::PuntoMundo PosicionPunto(const CGraficaSeriePunto& punto, int indice) const;
  int TipoMarcador(const CGraficaSerie& serie) const;
  // A colour index as drawn now (print mapping while printing).
  COLORREF ColorDe(short indice) const;
  double Banda() const { return m_banda; }
  double Hueco() const { return m_hueco; }
  const CDrawingObjectList& ListaDibujo() const { return m_listaDibujo; }

  // Frame corners counter-clockwise from (xmin, ymin) and their rectangle (xmin, ymax, xmax, ymin).
  cad::PuntoMundo m_esquinas[4];
  double m_rectangulo[4] = {0, 0, 0, 0};
  int m_tipoGrafica = kGraficaLineas;
  int m_dibujarPuntos = 0;
  double m_tamanoPuntos = 1.0;
  int m_tiposValores = kValoresXY;
  std::vector<std::unique_ptr<CGraficaSerie>> m_series;
  std::vector<CString> m_categorias;
  int m_ejeCategorias = kEjeX;
  int m_tipoDivisiones = kDivisionesPorPaso;
  int m_nMaximoDivisiones[2] = {10, 10};
  double m_paso[2] = {1.0, 1.0};
  short m_tipoEje[2] = {kEscalaLineal, kEscalaLineal};
  double m_parametroEje[2] = {1.0, 1.0};
  int m_prolongarDivisiones[2] = {0, 0};
  tagLOGDRAWPROP m_propiedadesDivisiones[2] = {{254, 0, 254, 0}, {254, 0, 254, 0}};
  CTexto m_textoEtiquetas;
  int m_mostrarEtiquetas[2] = {1, 1};
  short m_decimales[2] = {1, 1};
  int m_mostrarLeyenda = 0;
  int m_posicionLeyenda = kLeyendaDerecha;
  CTexto m_textoLeyenda;
  int m_mostrarTitulo[3] = {1, 0, 0};
  CString m_titulos[3];
  CTexto m_textoTitulo, m_textoTituloEjeX, m_textoTituloEjeY;
  CDrawingObjectList m_listaDibujo;
  int m_recalcular = 1;

  // Layout state, rebuilt by every recalculation.
  int m_disposicion = 0;
  double m_tamanoSimbolo = 0, m_hueco = 0;
  double m_margenes[4] = {0, 0, 0, 0};  // left, top, right, bottom
  struct Espacios {
    double tituloEjeYIzq = 0, tituloEjeYDer = 0, tituloArriba = 0, tituloAbajo = 0;
    double leyendaIzq = 0, leyendaArriba = 0, leyendaDer = 0, leyendaAbajo = 0;
    double etiquetasYIzq = 0, etiquetasYDer = 0, etiquetasXArriba = 0, etiquetasXAbajo = 0;
  } m_espacios;
  int m_entradasPorFila = 1, m_filasLeyenda = 0;
  double m_altoFila = 0, m_anchoTituloLeyenda = 0;
  // Origin, Y+ end, X+ end, Y- end, X- end.
  cad::PuntoMundo m_origen, m_finYMas, m_finXMas, m_finYMenos, m_finXMenos;
  double m_banda = 0, m_ranura = 0;
  // Where the largest X, largest Y, smallest X and smallest Y are drawn.
  double m_finEscalaXMax = 0, m_finEscalaYMax = 0, m_finEscalaXMin = 0, m_finEscalaYMin = 0;

  double m_minimo[2] = {0, 0};
  double m_maximo[2] = {0, 0};
  int m_minimoFijo[2] = {0, 0};
  int m_maximoFijo[2] = {0, 0};

 private:
  cad::AtadaAlHiloPrograma m_atada;  // freed on the program's thread only
  // The five text members, for what every one of them takes.
  std::vector<CTexto*> Textos();
  std::vector<const CTexto*> Textos() const;
  void TrasCambioGeometria();

  // Layout steps (GraficaDisposicion.cpp, GraficaEjes.cpp, GraficaLeyenda.cpp).
  void ElegirDisposicion(bool hayPuntos);
  void CalcularMargenes();
  void CalcularOrigen();
  void CalcularEjes();
  void CalcularFinesEscala();
  double AltoLeyendaHorizontal();
  double AnchoLeyendaVertical();
  void AnadirMarco();
  void AnadirEjeX();
  void AnadirEjeY();
  void AnadirEje(bool ejeX);
  void AnadirLineasEjes();
  void AnadirLeyenda();
  void AnadirSeries();
  void AnadirTitulos();
  // A title's text member with its text, centred, turned as the layout turns it, at the point.
  void ColocarTitulo(int cual, double x, double y);
  // The chart font's style bits of a text member's font.
  static int EstiloFuente(const LOGFONT& fuente);
  // The width and height of a text member's current extents.
  static double AnchoTexto(const CTexto& texto);
  static double AltoTexto(const CTexto& texto);
  CString TextoValor(int eje, double valor) const;
  // The X or Y coordinate of a value on the scale of its side.
  double CoordenadaX(double valor) const;
  double CoordenadaY(double valor) const;
  double L() const { return m_rectangulo[0] + m_margenes[0]; }
  double T() const { return m_rectangulo[1] - m_margenes[1]; }
  double R() const { return m_rectangulo[2] - m_margenes[2]; }
  double B() const { return m_rectangulo[3] + m_margenes[3]; }
};

// The division step for a range value and a maximum number of divisions: a whole multiple of a
// power of ten of at least 1; 0 for a value of 0.
double PasoDivisiones(double valor, int maximoDivisiones);
// The coordinate of a value between the origin and the scale end at which the extreme is drawn.
double ValorAPosicion(double origen, double fin, double valor, double extremo, int tipoEscala, double parametro);
// A point marker of a style (0..11) and size on the drawing list; 1.
int DibujarMarcador(CDrawingObjectList& lista, const cad::PuntoMundo& posicion, int estilo, double tamano);
