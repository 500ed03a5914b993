#pragma once
// CEtiqueta: a label, a single-line text drawn inside a filled, outlined box with margins. It is a
// text with the same members and record; its box and its drawing differ.
#include "OstrelaCAD/Entities/Texto.h"

namespace cad {

// The box reaches these parts of the measured height beyond the text: left and right, above and below.
inline constexpr double kMargenEtiquetaX = 0.15, kMargenEtiquetaY = 0.05;
// Fill and outline of the box on a dark view, and on a light one or on paper.
inline constexpr COLORREF kFondoEtiquetaOscuro = RGB(0, 0, 63), kBordeEtiquetaOscuro = RGB(255, 255, 255);
inline constexpr COLORREF kFondoEtiquetaClaro = RGB(255, 255, 192), kBordeEtiquetaClaro = RGB(0, 0, 0);

}  // namespace cad

class CEtiqueta : public CTexto {
  DECLARE_SERIAL(CEtiqueta)
 public:
  using CTexto::CTexto;
  CEtiqueta() = default;
  ~CEtiqueta() override = default;

  int DameTipo() const override { return kTipoEtiqueta; }
  bool EsDeClase(int code) const override { return code == kClaseEtiqueta; }

  // The measured box grown by the margins; every further geometric operation works on it.
  int CalcularExtension(double extension[4]) const override;
  int ActualizarExtension() override;

  // The box (measured again on every drawing) in the colours of the view's background, then the text.
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                       const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) override;
  // The box's outline, then the text.
  int ExportarConversor(CConversorDibujo& conversor) const override;

 private:
  Tamano Margenes(const Tamano& medida) const { return {cad::kMargenEtiquetaX * medida.cy, cad::kMargenEtiquetaY * medida.cy}; }
  // The box's four device corners as one polygon, filled and outlined in the label's colours.
  void DibujarCaja(CDC* dc, CDatosGraficos& motor, const cad::PuntoMundo esquinas[4]) const;
};
