/*
 * Resolves an annotation's dimension style through its engine and hands the computed dimension to
 * a converter as parts. AsignarTexto only stores the text, while CambiarTexto also updates the
 * extents, so after the former they still belong to the previous text.
 */
#include "OstrelaCAD/Entities/AnotacionCota.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaCAD/Entities/PartesConversor.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"

CEstiloAcotacion* CAnotacionCota::Estilo() const {
  const CDatosGraficos* motor = Motor();
  CEstiloAcotacion* estilo = motor ? motor->m_estilosAcotacion.EstiloDeEntidad(m_idEstilo) : nullptr;
  // A style that cannot be drawn counts as none, which makes EsValida false.
  return estilo && estilo->EsDibujable() ? estilo : nullptr;
}

int CAnotacionCota::DameTexto(CString& texto) const {
  texto = m_texto;
  return 1;
}

int CAnotacionCota::AsignarTexto(const CString& texto) {
  m_texto = texto;
  return 1;
}

int CAnotacionCota::CambiarTexto(const CString& texto) {
  m_texto = texto;
  ActualizarExtension();
  return 1;
}

int CAnotacionCota::ExportarPartesCota(const CEstiloAcotacion* calculado, bool puntero,
                                       CConversorDibujo& conversor) const {
  if (!calculado) return 1;
  ListaEntidades partes;
  calculado->PartesCota(partes, m_props, puntero);
  return ExportarPartes(*this, partes, conversor);
}
