/*
 * Draws, measures and exports a text framed by a filled box, leaving the text itself to the base
 * class. Both drawing methods refresh the extents, paint the box and only then draw the text,
 * since the fill would otherwise cover it. Drawing inside a block works on transformed corners,
 * and exporting sends the box before the text for the same reason.
 */
#include "OstrelaCAD/Entities/Etiqueta.h"

#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

IMPLEMENT_SERIAL(CEtiqueta, CTexto, 0)

int CEtiqueta::CalcularExtension(double extension[4]) const {
  Tamano t;
  MedirTexto(t);
  cad::PuntoMundo esquinas[4];
  EsquinasCaja(t, Margenes(t), esquinas);
  ExtensionDe(esquinas, 4, extension);
  return 1;
}

int CEtiqueta::ActualizarExtension() {
  Tamano t;
  MedirTexto(t);
  return CalcularCaja(m_extension, t, Margenes(t));
}

void CEtiqueta::DibujarCaja(CDC* dc, CDatosGraficos& motor, const cad::PuntoMundo esquinas[4]) const {
  // The dark colours need a dark background on screen; printing takes the light ones whatever the
  // background.
  const bool oscuro = !cad::EsColorClaro(motor.m_colorFondo) && !motor.m_imprimiendo;
  CBrush relleno;
  relleno.CreateSolidBrush(oscuro ? cad::kFondoEtiquetaOscuro : cad::kFondoEtiquetaClaro);
  CBrush* brocha = dc->SelectObject(&relleno);
  CPen* pluma = motor.SeleccionaPlumaSimple(dc, PS_SOLID, oscuro ? cad::kBordeEtiquetaOscuro : cad::kBordeEtiquetaClaro);
  POINT puntos[4];
  for (int i = 0; i < 4; ++i) puntos[i] = motor.ConviertePuntoALogico(esquinas[i].x, esquinas[i].y);
  dc->Polygon(puntos, 4);
  // The previous pen and brush go back before the local brush is destroyed, because GDI does not
  // delete an object still selected into a context.
  dc->SelectObject(pluma);
  dc->SelectObject(brocha);
}

int CEtiqueta::Dibujar(CDC* dc, const double* clip) {
  CDatosGraficos* motor = Motor();
  if (m_texto.IsEmpty()) return 0;
  if (!motor || !dc) return 1;
  ActualizarExtension();  // a changed string shows its new box at once
  // The selection's grips follow the new box on screen; printing and metafiles leave them alone.
  if (!motor->m_imprimiendo && dc->GetTarget() != CDC::Target::Metafile && motor->EstaSeleccionada(this))
    motor->CalculaExtensionSeleccion();
  DibujarCaja(dc, *motor, m_puntos);
  return CTexto::Dibujar(dc, clip);
}

int CEtiqueta::DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                                const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) {
  CDatosGraficos* motor = Motor();
  if (m_texto.IsEmpty()) return 0;
  if (!motor || !dc) return 1;
  // Tested before measuring, so an insertion outside the clip costs no text measurement.
  if (FueraDeRecorteInsertada(clip, insercion, angulo, escala)) return 1;
  ActualizarExtension();
  cad::PuntoMundo esquinas[4];
  for (int i = 0; i < 4; ++i) {
    // Transforms a copy, so m_puntos stays in the label's own coordinates for the next insertion.
    esquinas[i] = m_puntos[i];
    cad::TransformarPunto(esquinas[i], insercion, escala, angulo);
  }
  DibujarCaja(dc, *motor, esquinas);
  return CTexto::DibujarInsertado(dc, clip, insercion, angulo, escala, propiedadesBloque);
}

int CEtiqueta::ExportarConversor(CConversorDibujo& conversor) const {
  if (m_texto.IsEmpty()) return 1;
  Tamano t;
  MedirTexto(t);
  std::vector<cad::PuntoMundo> caja(4);
  EsquinasCaja(t, Margenes(t), caja.data());
  conversor.Polilinea(*this, caja, true);
  return CTexto::ExportarConversor(conversor);
}
