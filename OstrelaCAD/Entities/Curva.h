#pragma once
// CCurva: a circle or a circular arc. A circle is the arc whose start and end angles are equal;
// the arc runs counter-clockwise from the start angle to the end angle (radians, not normalised).
#include <memory>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"

class CCurva : public CEntidad {
  DECLARE_SERIAL(CCurva)
 public:
  CCurva() = default;
  // Draw properties from props, or the bound engine's current ones when null; the extents computed.
  CCurva(const cad::PuntoMundo& centro, double radio, double anguloInicial, double anguloFinal,
         const tagLOGDRAWPROP* props = nullptr, DWORD flags = 0);
  ~CCurva() override = default;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;

  // The sweep of an arc: end - start, a full turn added when that is not above 1e-100.
  static double Barrido(double anguloInicial, double anguloFinal);

  // Kind.
  int DameTipo() const override { return EsCirculo() ? kTipoCirculo : kTipoArco; }
  // As a polyline of 64 segments a turn (a circle closed).
  int ExportarConversor(CConversorDibujo& conversor) const override;
  bool TipoSegunForma() const override { return true; }
  bool EsDeClase(int code) const override { return code == kClaseCurva; }
  bool EsCirculo() const override;
  bool EsNula() const override;
  bool PuedeMoverse() const override { return true; }
  bool PuedeGirarse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool PuedeHacerseSimetria() const override { return true; }
  bool PuedeHacerseParalela() const override { return true; }
  bool PuedeDescomponerse() const override { return true; }
  bool PuedeLimitarSombreado() const override { return true; }
  bool PuedeFormarBloque() const override { return true; }

  // Geometry. Points of an angle carry the centre's z; index 0 centre, 1 start, 2 end.
  cad::PuntoMundo PuntoEnAngulo(double angulo) const;
  cad::PuntoMundo PuntoInicial() const { return PuntoEnAngulo(m_anguloInicial); }
  cad::PuntoMundo PuntoFinal() const { return PuntoEnAngulo(m_anguloFinal); }
  int DamePunto(int indice, double punto[4]) const override;
  int DameCentro(double punto[4]) const override;
  int DameRadio(double* radio) const override;
  int DameAnguloInicial(double* angulo) const override;
  int DameAnguloFinal(double* angulo) const override;
  double DameBarrido() const { return m_barrido; }
  // The radius as both size factors (x and y).
  int DameEscala(double escala[4]) const override;
  int DameCota(double* zBaja, double* zAlta) const override;
  int AsignaCota(const double* z) override;
  double DameArea() const override;
  double DameLongitud() const override;
  int EsIgual(const CEntidad& other) const override;

  // The centre, the ends and the radius |r·sx| moved by d, then scaled and turned about T as in a
  // block insertion; the ends exchanged when the scale mirrors.
  struct Figura {
    cad::PuntoMundo centro, inicio, fin;
    double radio = 0;
  };
  Figura Transformada(const cad::PuntoMundo& d, const cad::PuntoMundo& insercion, double angulo,
                      const double escala[3]) const;
  // The point at a0 + t of the circle about c through s: angles above a full turn are reduced.
  static cad::PuntoMundo PuntoDeArco(const cad::PuntoMundo& c, double radio, double a0, double t);
  // The box of an arc from s about c: its ends and 19 samples at steps of a twentieth of the sweep.
  static void ExtensionArco(double extension[4], const cad::PuntoMundo& c, const cad::PuntoMundo& s,
                            const cad::PuntoMundo& e, double barrido);

  // Extents: a circle's exact box; an arc's box of its ends widened by 19 samples between them.
  int CalcularExtension(double extension[4]) const override;
  int CalcularExtensionInsertada(double extension[4], const cad::PuntoMundo& insercion, double angulo,
                                 const double escala[3]) const override;

  // Transforms (extents recomputed and the change notified, but for AplicarMatriz).
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  void Simetria(const double* a, const double* b) override;
  // Row vectors times the 4x4 matrix (translation in the last row); radius and sweep kept.
  int AplicarMatriz(const double matriz[16]) override;

  // Drawing (CurvaDibujo.cpp) through the engine's pens and brushes.
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarContorno(CDC* dc) override;
  // Every point P drawn at R(angulo)·S(escala)·(P + B - A) + A, with the context's pen and brush.
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  // Inside a block insertion T: by-block values take the block's properties; culled by the clip.
  int DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                       const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) override;
  int TrazarInsertado(CDC* dc, const cad::PuntoMundo& insercion, double angulo, const double escala[3],
                      const tagLOGDRAWPROP& props) override;
  // Mirrored about the line a-b.
  int DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) override;
  // As it would be after MoverPunto(grip, nuevo), leaving the entity as it is.
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  // The arc painter: from S to E about c with this curve's sweep, in device arcs, a 20-point
  // polyline beyond 16380 pixels of radius, or a segment when too small or flat.
  int Trazar(CDC* dc, const cad::PuntoMundo& c, const cad::PuntoMundo& s, const cad::PuntoMundo& e) const;

  // Hit tests (CurvaGeometria.cpp): t_a is the hit aperture in world units.
  int DentroDeArea(const double* punto) const override;
  int DentroDeAreaInsertada(const double* punto, const double* insercion, const double* angulo,
                            const double* escala, const tagLOGDRAWPROP& propiedadesBloque) const override;
  bool PuntoSobreCurva(const cad::PuntoMundo& p) const;
  bool CortaSegmento(const cad::PuntoMundo& p1, const cad::PuntoMundo& p2) const;
  bool CortaPoligono(const double* puntos, int n) const override;
  bool DentroDePoligono(const double* puntos, int n) const override;
  int VerticeCercano(double punto[4]) const override;

  // Snap points of kinds 901 (end), 903 (centre), 907 (nearest), 908 (perpendicular) and 909
  // (tangent) from the tool's previous point r and the cursor c; 0 for other kinds.
  int PuntoReferencia(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                      cad::PuntoMundo& salida) const override;
  int PuntoReferenciaInsertado(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c, cad::PuntoMundo& salida,
                               const cad::PuntoMundo& insercion, double angulo, const double escala[3]) const override;
  // The crossing with another circle or arc (full circles) nearest to the cursor; lines answer
  // through their own crossing with this curve.
  int Intersecciones(const CEntidad& otra, const cad::PuntoMundo& cursor, cad::PuntoMundo& salida) const override;
  int PuntoMasCercano(const cad::PuntoMundo& p, cad::PuntoMundo& salida) const override;

  // A new curve d further out, or in when the side point is inside the circle (not filed anywhere).
  std::unique_ptr<CEntidad> Paralela(double distancia, const cad::PuntoMundo& lado) const override;
  // A circle: a closed 50-vertex polyline; an arc: an open 26-vertex one.
  int Descomponer(ListaEntidades& partes) const override;
  // SVG element for the given style attribute, optionally through a 4x4 matrix.
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;

  // The hit aperture t_a in world units.
  double Apertura() const;
  // The grip under the hit tolerance moved to nuevo: the centre, else the start or the end angle.
  bool AplicaAgarre(const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo);

  cad::PuntoMundo m_centro;
  double m_radio = 0;
  double m_anguloInicial = 0;
  double m_anguloFinal = 0;
  double m_barrido = 0;
};

namespace cad {

// The crossings of two circles; 0 when they do not cross, touch from outside, one lies inside
// the other or the centres coincide.
int InterseccionCirculos(PuntoMundo& p, PuntoMundo& q, const PuntoMundo& c1, const PuntoMundo& c2, double r1,
                         double r2);
// The crossings of the line through a and b with the circle; 0 when they miss or a equals b.
int InterseccionRectaCirculo(const PuntoMundo& a, const PuntoMundo& b, const PuntoMundo& c, PuntoMundo& p,
                             PuntoMundo& q, double r);
// The mirror image of p about the line a-b; p itself when a and b coincide.
PuntoMundo ReflejoPunto(const PuntoMundo& p, const PuntoMundo& a, const PuntoMundo& b);

}  // namespace cad
