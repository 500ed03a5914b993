#pragma once
// CMTexto: a multiline text. A block of text that wraps inside a layout width, drawn through GDI+
// with tabs, an optional background and both a horizontal and a vertical alignment. It keeps the
// text's members and record and adds the width and the vertical alignment.
#include <string>

#include "OstrelaCAD/Entities/EstilosFuente.h"
#include "OstrelaCAD/Entities/Texto.h"

namespace Gdiplus {
class FontFamily;
class StringFormat;
}  // namespace Gdiplus

namespace cad {

// Vertical alignments (the default settings' "VJust").
inline constexpr int kAlineacionSuperior = 0, kAlineacionMedia = 6, kAlineacionInferior = 8;
inline constexpr const char* kValorJustificacionVertical = "VJust";
// A width not yet set becomes this many times the natural width.
inline constexpr double kFactorAnchoNatural = 1.25;
// Measuring and drawing happen with a 72-unit font; ten tab stops of four em.
inline constexpr double kTamanoFuenteMTexto = 72;
inline constexpr int kTabulacionesMTexto = 10;
inline constexpr double kTabulacionMTexto = 288;
// The em ratio of a face whose capital has no height.
inline constexpr double kRelacionEmPorDefecto = 1.4;

// Vertical alignment of an index of the multiline page (0 top, 1 middle, 2 bottom; else top).
int JustificacionVerticalDeIndice(int indice);

}  // namespace cad

class CMTexto : public CTexto {
  DECLARE_SERIAL(CMTexto)
 public:
  // The loading form: a font record all zero, width 0, top alignment.
  CMTexto();
  // The tool's form: the engine's current draw properties, no flags, the new-text font.
  CMTexto(const tagLOGDRAWPROP* props, DWORD flags);
  // A width within 1e-6 of 0 becomes 1.25 times the natural width; the extents follow.
  CMTexto(const cad::PuntoMundo& insercion, double ancho, int justificacion, int justificacionVertical,
          const CString& texto, double altura, double angulo, const char* fuente, int efectos,
          const tagLOGDRAWPROP* props = nullptr, DWORD flags = 0);
  ~CMTexto() override = default;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;
  int EsIgual(const CEntidad& /*other*/) const override { return 0; }

  int DameTipo() const override { return kTipoTextoMultilinea; }
  bool EsDeClase(int code) const override { return code == kClaseMTexto; }
  bool EsTextoMultilinea() const override { return true; }

  int CargarFuentePorDefecto() override;
  int GuardarFuentePorDefecto() const override;
  void AsignaJustificacionVertical(const int& justificacion) override { m_justificacionVertical = justificacion; }
  int DameJustificacionVertical() const override { return m_justificacionVertical; }
  int DameIndicePuntoInsercion() const override;
  int MedirTexto(Tamano& tamano) const override;

  // Text edits reset the wrapping width to the natural one.
  int CambiarTexto(const CString& texto) override;
  int AsignarDatos(const CString& texto, double altura, const CString& fuente, int efectos, const tagLOGDRAWPROP* props,
                   DWORD ponerFlags, DWORD quitarFlags) override;

  virtual void AsignaAncho(const double& ancho) { m_ancho = ancho; }
  double DameAncho() const { return m_ancho; }
  virtual void AjustarAnchoNatural();
  // The em size in drawing units: the height, or with flag 0x2000 the capital height enlarged.
  virtual double DameTamanoFuente() const;
  // The left edge of the box at the insertion point's height.
  virtual cad::PuntoMundo DameOrigenTexto() const;
  virtual int DameEstiloFuente() const;
  virtual void ConfigurarFormato(Gdiplus::StringFormat& formato) const;
  virtual int DibujarGdiPlus(CDC* dc, const tagLOGDRAWPROP& props);
  // A preview with another width in colour 9, with its selection outline.
  virtual int DibujarConAncho(CDC* dc, const double& ancho) const;

  // The box of the layout width and the measured height, by both alignments.
  int CalcularExtension(double extension[4]) const override;
  int ActualizarExtension() override;
  // Width handles: the side midpoints set the width; any other grip moves the text.
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Escalar(const double* base, const double* factores) override;
  int HacerLegible() override;
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;

  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  int DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                       const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) override;

  double m_ancho = 0;
  int m_justificacionVertical = cad::kAlineacionSuperior;

 private:
  // The corners (top-left, top-right, bottom-right, bottom-left) of a box of the width and height.
  void EsquinasMTexto(double ancho, double alto, cad::PuntoMundo esquinas[4]) const;
  // The width a grip at p would set when it is a width handle dragged to the destination.
  bool AnchoDeAgarre(const double* p, const cad::PuntoMundo& destino, double& ancho) const;
  // The face, or the generic sans-serif one when the face cannot be made.
  const Gdiplus::FontFamily& Familia(std::unique_ptr<Gdiplus::FontFamily>& propia) const;
};
