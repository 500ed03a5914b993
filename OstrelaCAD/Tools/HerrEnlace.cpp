/*
 * Checks the selection during activation and, if it qualifies, builds the connector at once. The
 * first and last selected entities become its origin and destination, so the selection order sets
 * its direction.
 */
#include "OstrelaCAD/Tools/HerrEnlace.h"

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

constexpr DWORD kFlagPrimerPuntoSolo = 0x1;

bool Enlazable(const CEntidad& e) { return e.EsDeClase(kClaseLinea) || e.EsDeClase(kClaseBloque); }

}  // namespace

int CHerrEnlace::Activar(int interactivo) {
  const int respuesta = CHerr::Activar(interactivo);
  if (respuesta == -1) return respuesta;
  const auto& seleccion = m_motor.m_seleccion;
  // Holds the wrong-count message until the selection proves to have two entities; 0 means that
  // nothing stands in the way.
  UINT rechazo = cad::IDS_ENLACE_NO_SON_DOS;
  if (seleccion.size() == 2) {
    const CEntidad &a = *seleccion.front(), &b = *seleccion.back();
    if (!Enlazable(a) || !Enlazable(b)) rechazo = cad::IDS_ENLACE_CLASES_NO_VALIDAS;
    else if (m_motor.ExisteEnlace(a.m_id, b.m_id)) rechazo = cad::IDS_ENLACE_YA_EXISTE;
    else rechazo = 0;
  }
  if (rechazo) return RechazaInicio(cad::IDS_ENLACE_IMPOSIBLE, rechazo);
  Ejecutar();
  return respuesta;
}

void CHerrEnlace::Ejecutar() {
  CEntidad& origen = *m_motor.m_seleccion.front();
  CEntidad& destino = *m_motor.m_seleccion.back();
  // Both ends are archived before the constructor receives them by non-const reference and may
  // change them.
  m_motor.ArchivaEnAccion(&origen, CAction::kModificada);
  m_motor.ArchivaEnAccion(&destino, CAction::kModificada);
  const int primerPuntoSolo = (flags & kFlagPrimerPuntoSolo) ? 1 : 0;
  auto* enlace = new CEnlace(origen, destino, primerPuntoSolo);
  enlace->AsignaDatoAuxiliar(int(dato));
  // When the engine does not take the connector it is still owned here, so it is deleted and the
  // tool restarts without the base's completion.
  if (!m_motor.AnadeEntidad(enlace)) {
    delete enlace;
    Reiniciar();
    return;
  }
  m_entidadCreada = enlace;
  m_motor.SeleccionaSoloEntidad(enlace);
  CHerr::Ejecutar();
  Reiniciar();
}
