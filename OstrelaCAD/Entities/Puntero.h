#pragma once
// CPuntero: a leader. An arrow at A, a line to the text point B and a short landing under a
// one-line text beside B; its whole look comes from a dimension style. Without a text of its own
// it shows its length.
#include "OstrelaCAD/Entities/AnotacionCota.h"

namespace cad {

// Options of CopiarFormato: take the other leader's direction, its length.
inline constexpr int kFormatoDireccionPuntero = 0x10000, kFormatoLongitudPuntero = 0x20000;

}  // namespace cad

class CPuntero : public CAnotacionCota {
  DECLARE_SERIAL(CPuntero)
 public:
  CPuntero() = default;
  CPuntero(const cad::PuntoMundo& A, const cad::PuntoMundo& B, const CString& texto, DWORD idEstilo,
           const tagLOGDRAWPROP* props = nullptr);
  ~CPuntero() override = default;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;

  // Kind.
  int DameTipo() const override { return kTipoPuntero; }
  bool EsDeClase(int code) const override { return code == kClasePuntero; }
  bool EsPuntero() const override { return true; }
  bool PuedeHacerseSimetria() const override { return true; }

  // Queries and edits.
  int DamePunto(int indice, double punto[4]) const override;
  int AsignaPunto(int indice, const cad::PuntoMundo& p) override;
  int DameAngulo(double* angulo) const override;
  int DamePuntoInsercion(double punto[4]) const override;
  double DameLongitud() const override;
  bool AdmiteFormato(const CEntidad* otra) const override;
  int CopiarFormato(const CEntidad* otra, int opciones) override;
  void DameDescripcion(CString& out) const override { DameTooltip(out, m_texto); }
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;
  const cad::PuntoMundo& DamePuntoFlecha() const { return m_flecha; }
  const cad::PuntoMundo& DamePuntoTexto() const { return m_puntoTexto; }
  // The bounding rectangle (xmin, ymax, xmax, ymin) of the text box; false without a style.
  bool DameRectanguloTexto(double rect[4]) const;

  // Geometry.
  int CalcularExtension(double extension[4]) const override;
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  void Simetria(const double* a, const double* b) override;
  int DentroDeArea(const double* punto) const override;
  bool CortaPoligono(const double* puntos, int n) const override;
  bool DentroDePoligono(const double* puntos, int n) const override;
  int VerticeCercano(double punto[4]) const override;
  int PuntoReferencia(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                      cad::PuntoMundo& salida) const override;

  // Drawing.
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                       const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) override;
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  int DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) override;
  // As the lines, terminator and text its style draws it with.
  int ExportarConversor(CConversorDibujo& conversor) const override;

  cad::PuntoMundo m_flecha, m_puntoTexto;
  double m_reservado = 0;

 private:
  // The style with the geometry of A and B computed into it, or none.
  CEstiloAcotacion* EstiloCalculado(const cad::PuntoMundo& A, const cad::PuntoMundo& B) const;
  // The outline of the leader at A and B with the context's pen and brush.
  int DibujarContornoEn(CDC* dc, const cad::PuntoMundo& A, const cad::PuntoMundo& B) const;
};
