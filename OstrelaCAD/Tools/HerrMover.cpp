/*
 * Takes a reference point and a destination, previews the selection shifted between them and
 * applies the shift on the second click. Point 1 holds the reference and point 0 the cursor.
 * TransformaSeleccion and CopiaSeleccion receive the change as a callback, so their loops serve
 * other transformations too, and Completa closes the run.
 */
#include "OstrelaCAD/Tools/HerrMover.h"

#include "OstrelaCAD/Engine/ConjuntosEntidades.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

constexpr int kOperacionMover = 1;
constexpr double kEscalaUnidad[3] = {1, 1, 0};

}  // namespace

int CHerrMover::Activar(int interactivo) {
  return m_motor.m_seleccion.empty() ? RechazaInicio(0, cad::IDS_EDICION_SIN_SELECCION) : CHerr::Activar(interactivo);
}

void CHerrMover::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, estado == 0 ? nullptr : &m_puntos[1])) return;
  if (estado != 0) {
    if (!PuntoFinalDegenerado()) Ejecutar();
    return;
  }
  m_puntos[1] = m_puntos[2] = m_puntos[0];
  m_puntosVista[1] = m_puntosVista[2] = m_puntosVista[0];
  MostrarMensaje(DameIdMensaje(1));
  estado = 1;
}

// A move accepts whatever destination PuntoDeClic let through; tools whose geometry needs some
// distance override this.
bool CHerrMover::PuntoFinalDegenerado() const { return false; }

// From (2, 3, 0) to (10, 8, 0) the displacement is (8, 5, 0).
cad::PuntoMundo CHerrMover::Desplazamiento() const {
  return {m_puntos[0].x - m_puntos[1].x, m_puntos[0].y - m_puntos[1].y, m_puntos[0].z - m_puntos[1].z, 1};
}

void CHerrMover::DibujarRastro(CDC& dc) {
  if (estado == 0) return;
  DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
  DibujarSeleccionTransformada(dc, m_puntos[1], Desplazamiento(), 0, kEscalaUnidad);
}

void CHerrMover::Ejecutar() {
  RepintarVista(nullptr);
  const cad::PuntoMundo d = Desplazamiento();
  m_motor.m_ultimoDesplazamiento[0] = d.x;
  m_motor.m_ultimoDesplazamiento[1] = d.y;
  TransformaSeleccion(kOperacionMover, kEFlagNoMover, [&d](CEntidad& e) { e.Mover(&d.x); });
  Completa();
}

void CHerrMover::TransformaSeleccion(int codigoOperacion, DWORD flagExcluida,
                                     const std::function<void(CEntidad&)>& cambia) {
  m_motor.m_transformando = codigoOperacion;
  std::vector<CEntidad*> libres;
  libres.reserve(m_motor.m_seleccion.size());
  cad::DameEntidadesSeleccionadasLibres(m_motor, libres);
  for (CEntidad* e : libres) {
    if (e->m_flags & flagExcluida) continue;
    // Filed before cambia runs, while the entity still has its untransformed geometry.
    m_motor.ArchivaAntesDeTransformar(e);
    cambia(*e);
  }
  m_motor.m_transformando = 0;
  m_motor.RedibujaSeleccion(1);
}

void CHerrMover::CopiaSeleccion(DWORD flagExcluida, const std::function<void(CEntidad&)>& cambia) {
  std::vector<CEntidad*> copias;
  // The loop walks a copy, since adding entities could alter the engine's own list.
  const std::vector<CEntidad*> seleccion = m_motor.m_seleccion;
  for (CEntidad* origen : seleccion) {
    if ((origen->m_flags & flagExcluida) || !origen->PuedeDuplicarse()) continue;
    CEntidad* copia = origen->Duplicar();
    if (!copia) continue;
    // Changed before it is added, so the engine receives the copy already in its final place.
    cambia(*copia);
    if (!m_motor.AnadeEntidadDuplicada(origen, copia)) {
      // A refused copy still belongs to this loop; accepted ones go on to form the new selection.
      delete copia;
      continue;
    }
    copias.push_back(copia);
  }
  m_motor.SeleccionaSoloEntidades(copias);
}

void CHerrMover::Completa() {
  m_motor.NotificaDibujoModificado();
  CHerr::Ejecutar();
  Reiniciar();
}
