#pragma once
// CCotaLineal: a linear dimension. It keeps the two measured points, the two feet of the extension
// lines on the dimension line, the line's direction, a forced text and the id of its dimension
// style; the style turns them into drawable geometry each time the dimension is drawn, measured,
// hit or exported.
#include "OstrelaCAD/Entities/AnotacionCota.h"

namespace cad {

// Kinds of creation from two points and an offset.
enum AlineacionCota : int { kCotaAlineada = 0, kCotaHorizontal = 1, kCotaVertical = 2 };
// The vertical direction as the creation writes it (not the exact half turn).
inline constexpr double kAnguloCotaVertical = 1.570796326794897;
// Version of the dimension and leader records.
inline constexpr int kVersionRegistroCota = 1;

// The feet F1 and F2 on one line of the angle's direction through F2, the extension lines P1-F1
// and P2-F2 parallel: whichever foot differs from its point is kept and the other derived.
void CalcularGeometriaCota(PuntoMundo& F1, PuntoMundo& F2, double angulo, const PuntoMundo& P1, const PuntoMundo& P2);

}  // namespace cad

class CCotaLineal : public CAnotacionCota {
  DECLARE_SERIAL(CCotaLineal)
 public:
  CCotaLineal() = default;
  // From the measured points, the second foot and the line's angle.
  CCotaLineal(const cad::PuntoMundo& P1, const cad::PuntoMundo& P2, const cad::PuntoMundo& F2, double angulo,
              const CString& texto, DWORD idEstilo, const tagLOGDRAWPROP* props = nullptr);
  // From the measured points, an offset and an alignment kind (aligned, horizontal, vertical).
  CCotaLineal(const cad::PuntoMundo& P1, const cad::PuntoMundo& P2, double desfase, int alineacion,
              const CString& texto, DWORD idEstilo, const tagLOGDRAWPROP* props = nullptr);
  ~CCotaLineal() override = default;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;

  // Kind.
  int DameTipo() const override { return kTipoCotaLineal; }
  bool EsDeClase(int code) const override { return code == kClaseCotaLineal; }
  bool EsCota() const override { return true; }

  // Queries.
  int DamePunto(int indice, double punto[4]) const override;
  int DameAngulo(double* angulo) const override;
  double DameLongitud() const override;
  void DameDescripcion(CString& out) const override;
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;

  // Geometry (CotaLineal.cpp).
  virtual void CalcularGeometria();
  // The first of the extension lines and the dimension line whose pick band holds the point.
  virtual bool SegmentoEnPunto(const cad::PuntoMundo& punto, cad::PuntoMundo& a, cad::PuntoMundo& b) const;
  int CalcularExtension(double extension[4]) const override;
  int ActualizarExtension() override;
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  int DentroDeArea(const double* punto) const override;
  bool CortaPoligono(const double* puntos, int n) const override;
  bool DentroDePoligono(const double* puntos, int n) const override;
  int VerticeCercano(double punto[4]) const override;
  int PuntoReferencia(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                      cad::PuntoMundo& salida) const override;

  // Drawing (CotaLinealDibujo.cpp).
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  // As the lines, terminators and text its style draws it with.
  int ExportarConversor(CConversorDibujo& conversor) const override;
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;

  cad::PuntoMundo m_punto1, m_punto2, m_pie1, m_pie2;
  double m_angulo = 0;

 private:
  // The four points in grip order: P1, P2, F1, F2.
  struct Puntos {
    cad::PuntoMundo p1, p2, f1, f2;
  };
  Puntos DamePuntos() const { return {m_punto1, m_punto2, m_pie1, m_pie2}; }
  // The style with the geometry of these points computed into it, or none.
  CEstiloAcotacion* EstiloCalculado(const Puntos& p) const;
  // The grip drag of MoverPunto applied to the points.
  void ArrastrarAgarre(Puntos& p, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) const;
};
