// The property bar's conversions between a multiline text and a leader: the new entity takes the
// old one's id, base properties and place in its layer, as one operation for the host, and the
// style or font comes from the nearest entity of the kind on the same layer.
#include <cmath>
#include <memory>

#include "OstrelaCAD/Engine/Action.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EstilosFuente.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"

namespace {

constexpr double kCercaniaMinima = 1e-6;
constexpr double kSeparacionTextoPuntero = 2;  // text point at (2h, 2h) from the arrow

void CentroExtension(const CEntidad& e, double& x, double& y) {
  const double* r = e.DameExtension();
  x = (r[0] + r[2]) / 2;
  y = (r[1] + r[3]) / 2;
}

// The entity of the layer of the kind nearest to the entity by the centres of their extents; a
// later one wins only when nearer by more than the tolerance.
template <typename Clase>
const Clase* MasCercanaEnCapa(const CEntidad& origen, bool (CEntidad::*esDeClase)() const) {
  if (!origen.m_capa) return nullptr;
  double ox, oy;
  CentroExtension(origen, ox, oy);
  const Clase* elegida = nullptr;
  double mejor = 0;
  POSITION pos = origen.m_capa->m_entidades.GetHeadPosition();
  while (pos) {
    const CEntidad* e = origen.m_capa->m_entidades.GetNext(pos);
    if (e == &origen || !(e->*esDeClase)()) continue;
    double x, y;
    CentroExtension(*e, x, y);
    const double d = std::hypot(x - ox, y - oy);
    if (!elegida || d < mejor - kCercaniaMinima) {
      elegida = static_cast<const Clase*>(e);
      mejor = d;
    }
  }
  return elegida;
}

// The rectangle (xmin, ymax, xmax, ymin) widened by fractions of its width and height.
void Ensancha(double r[4], double fx, double fy) {
  const double ancho = r[2] - r[0], alto = r[1] - r[3];
  r[0] -= ancho * fx;
  r[2] += ancho * fx;
  r[1] += alto * fy;
  r[3] -= alto * fy;
}

// The new entity takes the old one's place: its base properties and id (its own flags kept),
// filed as the old one's change, in the old one's place in the layer; both areas repainted.
// The old area is widened by a quarter of its width and by fyAntigua of its height on each side.
int ReemplazaPorConversion(CDatosGraficos& motor, CEntidad& antigua, std::unique_ptr<CEntidad> nueva,
                           double fyAntigua) {
  const DWORD flags = nueva->m_flags;
  nueva->CEntidad::Copiar(antigua);
  nueva->m_flags = flags;
  nueva->m_id = antigua.m_id;
  nueva->ActualizarExtension();
  const DWORD id = antigua.m_id;
  motor.NotificaInicioOperacion(cad::kOpEntityEdit, LPARAM(id));
  motor.ArchivaEnAccion(&antigua, CAction::kModificada);
  double antes[4], despues[4];
  std::copy(antigua.DameExtension(), antigua.DameExtension() + 4, antes);
  CEntidad* puesta = nueva.release();
  motor.SustituyeEntidad(&antigua, puesta);
  delete &antigua;
  std::copy(puesta->DameExtension(), puesta->DameExtension() + 4, despues);
  Ensancha(antes, 0.25, fyAntigua);
  Ensancha(despues, 0.25, 0.25);
  motor.RedibujaRectangulo(antes, 1);
  motor.RedibujaRectangulo(despues, 1);
  motor.RedibujaSeleccion();
  motor.NotificaDibujoModificado();
  motor.EnviaMensajeVista(cad::kMsgOperationDone, cad::kOpEntityEdit, LPARAM(id));
  return 1;
}

}  // namespace

int CDatosGraficos::ConvierteEnPuntero() {
  if (m_seleccion.empty() || !m_seleccion.front()->EsTextoMultilinea()) return 0;
  auto& texto = static_cast<CMTexto&>(*m_seleccion.front());
  const CPuntero* vecino = MasCercanaEnCapa<CPuntero>(texto, &CEntidad::EsPuntero);
  const CEstiloAcotacion* estilo = vecino ? vecino->Estilo() : m_estilosAcotacion.pEstiloActual;
  if (!estilo) return 0;
  const double h = estilo->dAlturaTexto;
  double p[4];
  texto.DamePuntoInsercion(p);
  const cad::PuntoMundo flecha{p[0], p[1], p[2], 1};
  const cad::PuntoMundo puntoTexto{p[0] + kSeparacionTextoPuntero * h, p[1] + kSeparacionTextoPuntero * h, p[2], 1};
  auto puntero = std::make_unique<CPuntero>(flecha, puntoTexto, texto.m_texto, estilo->nId);
  puntero->FijarMotor(this);
  return ReemplazaPorConversion(*this, texto, std::move(puntero), 1.25);
}

int CDatosGraficos::ConvierteEnTextoMultilinea() {
  if (m_seleccion.empty() || !m_seleccion.front()->EsPuntero()) return 0;
  auto& puntero = static_cast<CPuntero&>(*m_seleccion.front());
  CString fuente = "Arial";
  double altura = 0.25;
  DWORD flags = 0;
  int efectos = 0;
  if (CHerr* herr = BuscaHerramienta(kHerrMTexto); herr && herr->DamePlantillaTexto()) {
    const PlantillaTexto& plantilla = *herr->DamePlantillaTexto();
    fuente = plantilla.nombreFuente;
    altura = plantilla.altura;
    flags = plantilla.flags;
  }
  if (const CEstiloAcotacion* estilo = puntero.Estilo()) {
    altura = estilo->dAlturaTexto;
    fuente = cad::NombreDeFuente(estilo->lfFuente);
    flags = estilo->nFlagsEA & cad::kEAFlagAlturaMayusculas;
  }
  if (const CMTexto* vecino = MasCercanaEnCapa<CMTexto>(puntero, &CEntidad::EsTextoMultilinea)) {
    altura = vecino->m_altura;
    fuente = vecino->m_fuente.lfFaceName;
    flags = vecino->m_flags;
    efectos = vecino->DameEstiloFuente();
  }
  auto texto = std::make_unique<CMTexto>(puntero.DamePuntoTexto(), 0.0, cad::kJustificacionIzquierda,
                                         cad::kAlineacionInferior, puntero.m_texto, altura, 0.0, fuente, efectos,
                                         nullptr, flags);
  texto->FijarMotor(this);
  return ReemplazaPorConversion(*this, puntero, std::move(texto), 0.25);
}
