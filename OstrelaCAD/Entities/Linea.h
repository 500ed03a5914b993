#pragma once
// CLinea: a straight line or a polyline, open or closed. Every pipe run of a network is one, and
// so are rectangles, regular polygons and circles drawn as polygons.
#include <array>
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/Entities/GraficosGdiPlus.h"
#include "OstrelaCAD/Entities/VectorCorto.h"

inline constexpr DWORD kEFlagSuavizada = 0x8000;

class CLinea : public CEntidad {
  DECLARE_SERIAL(CLinea)
 public:
  struct Vertice {
    double x = 0, y = 0, z = 0;
  };
  // Two vertices, a straight line's, need no buffer of their own.
  using ListaVertices = CVectorCorto<Vertice, 2>;
  // A rectangle as xmin, ymax, xmax, ymin.
  struct Rectangulo {
    double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  };
  // Point arrays of the constructors, by layout: (x, y, z, w), (x, y), (x, y, z).
  struct PuntosXYZW {
    const double* puntos;
    int n;
  };
  struct Puntos2D {
    const double* puntos;
    int n;
  };
  struct PuntosXYZ {
    const double* puntos;
    int n;
  };
  // n records (x, y, bulge) in the object coordinate system of the extrusion direction.
  struct LwPolilinea {
    const double* registros;
    int n;
    double extrusion[3] = {0, 0, 1};
    double elevacion = 0;
  };
  CLinea() = default;
  CLinea(double x1, double y1, double x2, double y2, const tagLOGDRAWPROP* props = nullptr, DWORD flags = 0);
  CLinea(const cad::PuntoMundo& p1, const cad::PuntoMundo& p2, const tagLOGDRAWPROP* props = nullptr, DWORD flags = 0);
  CLinea(const Rectangulo& rect, const tagLOGDRAWPROP* props = nullptr, DWORD flags = 0);
  // Rounded rectangle: 36 vertices, corners of radius r; current draw properties.
  CLinea(const Rectangulo& rect, double radio, DWORD flags = 0);
  // Quadrilateral (hatch boundaries); current draw properties.
  CLinea(const std::array<cad::PuntoMundo, 4>& cuadrilatero, DWORD flags = 0);
  CLinea(PuntosXYZW poligono, const tagLOGDRAWPROP* props = nullptr, DWORD flags = 0);
  CLinea(Puntos2D puntos, DWORD flags = 0);
  CLinea(PuntosXYZ puntos, const tagLOGDRAWPROP* props = nullptr, DWORD flags = 0);
  CLinea(const LwPolilinea& lw, DWORD flags = 0);
  // A list of CPunto objects (not taken: the caller keeps the list and its objects).
  CLinea(const CObList& listaPuntos, const tagLOGDRAWPROP* props = nullptr, DWORD flags = 0);
  ~CLinea() override = default;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;

  // Vertex setters; each replaces the whole array.
  void AsignarVertices(CObList& lista, int borrar);
  void AsignarVerticesDeVectores(const std::vector<cad::PuntoMundo>& puntos);
  void HacerPoligonoRegular(const cad::PuntoMundo& p1, const cad::PuntoMundo& p2, int n);
  void HacerCircunferencia(const cad::PuntoMundo& centro, double radio);
  bool CopiarVertices(const CLinea& otra);
  bool AsignarExtremo(int primero, const cad::PuntoMundo& punto);
  bool MoverExtremo(const cad::PuntoMundo& punto, const cad::PuntoMundo& nuevo);
  // Exchanges the vertices with n (x, y, z) triples, the extents untouched (an undo record's);
  // false when the vertex count is not n.
  bool IntercambiaVertices(double* xyz, std::size_t n);

  // Vertex queries. DameVertice wraps on a closed line (-1 the last, count the first).
  int DameNumeroPuntos() const override { return int(m_vertices.size()); }
  const ListaVertices& Vertices() const { return m_vertices; }
  bool DameVertice(int i, cad::PuntoMundo& p) const;
  int SiguienteIndice(int i) const { return i + 1 == DameNumeroPuntos() ? 0 : i + 1; }
  int IndiceVertice(const cad::PuntoMundo& punto) const;
  bool DamePunto(int i, cad::PuntoMundo& p) const;
  int AsignaPunto(int i, const cad::PuntoMundo& p) override;
  int DameNumeroSegmentos() const;

  // Kind.
  int DameTipo() const override { return m_vertices.size() < 3 ? kTipoLinea : kTipoPolilinea; }
  bool TipoSegunForma() const override { return true; }
  DWORD DameBitTipo() const override { return DWORD(DameTipo()); }
  int DameImagen() const override { return m_vertices.size() <= 2 ? 4 : 5; }
  bool EsDeClase(int code) const override { return code == kClaseLinea; }
  bool EsConectable() const override { return true; }
  bool EsValida() const override { return !EsNula(); }
  bool EsNula() const override { return m_vertices.size() < 2; }

  // Capabilities.
  bool PuedeMoverse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool PuedeGirarse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeHacerseSimetria() const override { return true; }
  bool PuedeConectarse() const override { return true; }
  bool PuedeDividirse() const override { return true; }
  bool PuedeHacerseParalela() const override { return true; }
  bool PuedePartirse() const override { return true; }
  bool PuedeFormarEsquina() const override { return true; }
  bool PuedeProlongarse() const override { return true; }
  bool PuedeTenerEspesor() const override { return true; }
  bool PuedeFormarBloque() const override { return true; }
  bool PuedeSimplificarse() const override { return m_vertices.size() > 2; }
  bool EsPolilineaCerrada() const override { return m_vertices.size() > 2 && (m_flags & kEFlagCerrada); }
  bool EsLongitudNula() const override;
  // At least 3 vertices, 4 when closed.
  int PuedeBorrarVertice(const double* punto) const override;
  int PuedeInsertarVertice(const double*) const override { return 1; }

  // Extents: false (and four zeros) for an empty line.
  int CalcularExtension(double extension[4]) const override;
  int CalcularExtensionInsertada(double extension[4], const cad::PuntoMundo& insercion, double angulo,
                                 const double escala[3]) const override;

  // Transforms. MoverPunto moves the vertex within the grip tolerance of punto.
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  void Simetria(const double* a, const double* b) override;
  // Row vectors times the 4x4 matrix (translation in the last row); no notification.
  int AplicarMatriz(const double matriz[16]) override;
  int AsignaCota(const double* z) override;
  int DameCota(double* zBaja, double* zAlta) const override;

  // Measures in plan.
  double DameLongitud() const override;
  double DameArea() const override;

  // Equality: same draw properties, flags and vertices, in the same or the reverse order.
  int EsIgual(const CEntidad& other) const override;

  // Drawing (LineaDibujo.cpp). Device points come from the engine's mapping; two vertices on one
  // device pixel set that pixel in the pen colour.
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarContorno(CDC* dc) override;
  // On GDI+: the shared pen and brush when given, else ones built from the draw properties; a smooth
  // line is a cardinal curve (never filled), a closed plain one is outlined, then filled.
  int DibujarGdiPlus(cad::GraficosGdiPlus& g, std::shared_ptr<Gdiplus::Pen> pluma = nullptr,
                     std::shared_ptr<Gdiplus::Brush> brocha = nullptr) override;
  // Inside a symbol insertion: by-block values take the insertion's properties.
  int DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                       const double escala[3], const tagLOGDRAWPROP& propsInsercion) override;
  // Placed by insertion T, angle and scale, with the context's current pen.
  int TrazarInsertado(CDC* dc, const cad::PuntoMundo& insercion, double angulo, const double escala[3],
                      const tagLOGDRAWPROP& props) override;
  // Previews of the move, rotate and scale tools: moved by the displacement, then scaled and
  // turned about the base.
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& base, const cad::PuntoMundo& desplazamiento, double angulo,
                          const double escala[3]) override;
  // Rubber lines from the neighbours of the vertex at punto to the cursor.
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& punto, const cad::PuntoMundo& cursor) override;
  // Mirrored about the line p1-p2.
  int DibujarSimetrico(CDC* dc, const cad::PuntoMundo& p1, const cad::PuntoMundo& p2) override;

  // SVG element for the given style attribute (the engine's style of PropiedadesSVG), optionally
  // through a 4x4 matrix; nothing for fewer than two vertices.
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;
  int ExportarConversor(CConversorDibujo& conversor) const override;
  // Effective draw properties for SVG: an open line is never filled.
  tagLOGDRAWPROP PropiedadesSVG() const override;
  // Length, area, angle and points, as the information tree shows them.
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;

  // Connections: the first and the last vertex. Index 1 marked as shared reverses the vertices,
  // so that the line starts where it meets its parent.
  int DameNumeroPuntosConexion() const override { return 2; }
  int DamePuntoConexion(double punto[4], int indice) const override;
  void MarcarPuntoConexion(int indice) override;
  int DamePunto(int indice, double punto[4]) const override;
  bool PuedeLimitarSombreado() const override { return true; }
  bool PuedeDescomponerse() const override { return DameTipo() == kTipoPolilinea; }
  // One two-vertex line per segment, with this line's raw draw properties and flags 0.
  int Descomponer(ListaEntidades& partes) const override;
  // Some segment crosses an edge of the closed polygon (no tolerance).
  bool CortaPoligono(const double* puntos, int n) const override;
  // Every vertex inside the polygon and no segment crossing it.
  bool DentroDePoligono(const double* puntos, int n) const override;
  // The first vertex strictly within the grip tolerance; the point becomes it.
  int VerticeCercano(double punto[4]) const override;

  // Picking, snapping and measuring (LineaConsultas.cpp). Tolerances come from the engine: t is
  // the pick size in world units, g the grip tolerance.
  // Within t of a segment (its ends included), or inside when closed and filled; never when not
  // selectable.
  int DentroDeArea(const double* punto) const override;
  int DentroDeAreaInsertada(const double* punto, const double* insercion, const double* angulo, const double* escala,
                            const tagLOGDRAWPROP& propiedadesBloque) const override;
  // Every vertex inside the closed polygon or within 0.001 of its edges; crossings not examined.
  bool DentroDePoligonoOBorde(const double* puntos, int n) const;
  int DentroDePoligonoInsertada(const double* insercion, const double* escala, double angulo, const double* poligono,
                                int n) const override;
  // The nearest perpendicular foot inside a segment (p itself when it lies on one); never an end.
  int PuntoMasCercano(const cad::PuntoMundo& p, cad::PuntoMundo& out) const override;
  bool PuntoMasCercanoSegmento(const cad::PuntoMundo& p, cad::PuntoMundo& out, cad::PuntoMundo& inicio,
                               cad::PuntoMundo& fin) const;
  // Snap kinds 901, 902, 905, 907 and 908; the candidate nearest the cursor.
  int PuntoReferencia(int tipo, const cad::PuntoMundo& referencia, const cad::PuntoMundo& cursor,
                      cad::PuntoMundo& out) const override;
  int PuntoReferenciaInsertado(int tipo, const cad::PuntoMundo& referencia, const cad::PuntoMundo& cursor,
                               cad::PuntoMundo& out, const cad::PuntoMundo& insercion, double angulo,
                               const double escala[3]) const override;
  // Crossing with another line, circle or arc near the cursor.
  int Intersecciones(const CEntidad& otra, const cad::PuntoMundo& cursor, cad::PuntoMundo& out) const override;
  int CrucePropio(const cad::PuntoMundo& cursor, cad::PuntoMundo& out) const override;
  // With propia, the line against itself: segments that share a vertex are not crossings.
  bool InterseccionConLinea(const CLinea& otra, const cad::PuntoMundo& cursor, cad::PuntoMundo& out,
                            bool propia = false) const;
  // The segment under the cursor crossed, as an infinite line, with the circle; arcs count whole.
  bool InterseccionConCurva(const CEntidad& curva, const cad::PuntoMundo& cursor, cad::PuntoMundo& out) const;
  // Vertex-to-vertex and other's-vertex-to-own-segment distances only.
  double DistanciaMinima(const CEntidad& otra) const override;
  int PosicionTexto(double& angulo, double punto[4], int& alineacion, double altura, int codigo) const override;
  // The labelling marker from the middle of the longest segment.
  int CalcularIndicadorRotulacion(const double* tamano, const double* anguloGrados, double salida[4]) const override;
  bool DameSegmentoMasLargo(cad::PuntoMundo& inicio, cad::PuntoMundo& fin, double& longitud) const;
  bool SegmentoEnPunto(const cad::PuntoMundo& p, cad::PuntoMundo& inicio, cad::PuntoMundo& fin) const;
  bool BuscarSegmento(const cad::PuntoMundo& p, int& indice, cad::PuntoMundo& pie) const;

  // Editing (LineaEdicion.cpp): vertices, splitting, cutting, dividing and simplifying.
  // Beside the vertex at the grip: the foot of the second point on the nearer adjacent segment.
  int InsertarVertice(const double* punto, const double* segundo) override;
  int BorrarVertice(const double* punto) override;
  // Where a point lies for splitting: a vertex (i == j) or inside the segment i-j.
  bool BuscarPuntoDeCorte(const cad::PuntoMundo& p, cad::PuntoMundo& out, int& i, int& j, int perpendicular) const;
  bool Partir(ListaEntidades& partes, const cad::PuntoMundo& p, int perpendicular) const;
  // The pieces between the crossings with an outline of points (x, y, z, w).
  int RecortarPolilinea(const double* puntos, int n, int cerrado, ListaEntidades& piezas) const override;
  int Recortar(const double* puntos, int n, int modo, const double caja[4], ListaEntidades& piezas) const override;
  int Dividir(int porDistancia, int partes, int maximo, double distancia, int desdeFinal) override;
  int Simplificar(const double* tolerancia) override;
  bool DetectarCirculo(cad::PuntoMundo& centro, double& radio) const;
  bool EliminarVerticesAlineados();
  bool DameSegmentosExtremos(cad::PuntoMundo extremos[4]) const;

  // Corners, extensions, parallels and bands (LineaEsquinas.cpp).
  int CalcularEsquina(const CEntidad& otra, const cad::PuntoMundo& p, cad::PuntoMundo& extremoEste,
                      cad::PuntoMundo& extremoOtra, cad::PuntoMundo& esquina, int& primeroEste,
                      int& primeroOtra) const override;
  int Esquina(const cad::PuntoMundo& p, CEntidad& otra) override;
  int CalcularProlongacion(const CEntidad& otra, const cad::PuntoMundo& p, cad::PuntoMundo& extremo,
                           cad::PuntoMundo& destino, int& primero) const override;
  int Prolongar(const cad::PuntoMundo& p, const CEntidad& otra) override;
  // A new line at distance d on the side of the point, or none.
  std::unique_ptr<CEntidad> Paralela(double distancia, const cad::PuntoMundo& lado) const override;
  static bool EsquinaParalela(const CLinea& a, const CLinea& b, cad::PuntoMundo& out);
  int ConvertirEnEntidadConEspesor(double ancho) override;

  // Marks along the longest segment (LineaMarcas.cpp).
  int MarcarCircuitoElectrico(int conductores, int neutro, int proteccion, int combinado, double tamano,
                              ListaEntidades& marcas) const override;
  // n ticks as pairs of points (2n points).
  bool CalcularMarcaConLineas(cad::PuntoMundo* extremos, int n, double espaciado) const;
  int MarcarConLineas(short n, double espaciado, ListaEntidades& marcas) const override;

 private:
  void AsignaVerticesYExtension(std::vector<Vertice> vertices, bool limpiarCerrada);
  void EscribeExtensionRectangulo(const Rectangulo& rect);
  double ToleranciaAgarre() const;
  double ToleranciaSeleccion() const;
  // Segment i of the S segments (the closing one last).
  void Segmento(int i, cad::PuntoMundo& a, cad::PuntoMundo& b) const;
  // The foot of p on the line a-b when it falls within the segment (false for a null segment or
  // perpendicular).
  static bool PieEnSegmento(const cad::PuntoMundo& p, const cad::PuntoMundo& a, const cad::PuntoMundo& b,
                            cad::PuntoMundo& pie);
  // x, y and z within 1e-6.
  static bool Coinciden(const cad::PuntoMundo& a, const cad::PuntoMundo& b);
  // A new line of these raw draw properties (closed bit cleared for two or fewer vertices).
  std::unique_ptr<CLinea> NuevaLinea(std::vector<cad::PuntoMundo> puntos, DWORD flags) const;

  ListaVertices m_vertices;
};
