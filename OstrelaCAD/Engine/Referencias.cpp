// Object snap: the manual kind searched at a click, the automatic kinds searched on every move
// within a radius, the entity under the cursor, their settings and the property bar's commands.
#include "OstrelaCAD/Engine/Referencias.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

#include "OstrelaCAD/Engine/AperturaTemporal.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/IndiceExtensiones.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/MessageBox.h"

using cad::PuntoMundo;

namespace {

// The nearest result so far: a new point wins only when nearer by more than 1e-6, so the
// candidate met first keeps a tie.
struct MejorPunto {
  // The starting limit acts as the search radius, since a point has to beat it to be taken;
  // DBL_MAX means no radius. The cursor is copied, so the caller may overwrite its own point
  // later.
  explicit MejorPunto(const PuntoMundo& cursor, double limite) : cursor(cursor), distancia(limite) {}
  bool Considera(const PuntoMundo& p) {
    double d = 0;
    int nuevo = 0;
    cad::CompararDistanciaMinima(cursor, p, d, distancia, punto, nuevo);
    encontrado |= nuevo != 0;
    return nuevo != 0;
  }
  // The result point has a meaning only once encontrado is true.
  PuntoMundo cursor, punto;
  double distancia;
  bool encontrado = false;
};

// Segments an entity puts into the intersection search.
int Segmentos(const CEntidad& entidad) {
  const auto* linea = dynamic_cast<const CLinea*>(&entidad);
  return linea ? linea->DameNumeroSegmentos() : 0;
}

// Later layers first and, within a layer, later entities first; hidden layers and hidden
// entities never take part.
void RecorreCandidatos(const std::vector<std::unique_ptr<CCapa>>& capas, const std::function<void(CEntidad&)>& visita) {
  // The reverse walk decides ties: searches keep the first of two equally near points, so the
  // entity later in the drawing wins.
  for (auto capa = capas.rbegin(); capa != capas.rend(); ++capa) {
    if ((*capa)->m_flags & kCFlagOculta) continue;
    for (POSITION pos = (*capa)->m_entidades.GetTailPosition(); pos;) {
      CEntidad* entidad = (*capa)->m_entidades.GetPrev(pos);
      if (entidad && !(entidad->m_flags & kEFlagOculta)) visita(*entidad);
    }
  }
}

}  // namespace

int CDatosGraficos::EntidadesEnPuntoSnap(const double punto[2], std::vector<CEntidad*>& lista) const {
  // The area test takes a homogeneous point, hence z = 0 and w = 1.
  const double p[4] = {punto[0], punto[1], 0, 1};
  RecorreCandidatos(m_capas, [&](CEntidad& entidad) {
    if (entidad.DentroDeArea(p)) lista.push_back(&entidad);
  });
  // Hits are appended without clearing the list, so entries the caller left in it are counted too.
  return int(lista.size());
}

int CDatosGraficos::EntidadesEnRectanguloSnap(const double rect[4], bool soloCalculo,
                                              std::vector<CEntidad*>& lista) const {
  m_indiceExtensiones->Busca(*this, rect, soloCalculo, lista);
  return int(lista.size());
}

// Returns 0 when no manual kind applies (none chosen, or mayusculas set), 2 when one applies but
// no candidate offers a point, and 1 when a point was found. Only with 1 are mundo and vista
// changed.
int CDatosGraficos::BuscaPuntoRefEnt(CPoint& vista, const PuntoMundo& anterior, PuntoMundo& mundo, bool mayusculas) {
  if (m_refEntActual == kRefNinguna || mayusculas) return 0;
  MejorPunto mejor(mundo, DBL_MAX);
  {
    cad::AperturaTemporal caja(*this, cad::kCajaReferencia);
    std::vector<CEntidad*> candidatos;
    const double punto[2] = {mundo.x, mundo.y};
    EntidadesEnPuntoSnap(punto, candidatos);
    PuntoMundo p;
    if (m_refEntActual == kRefInterseccion) {
      for (std::size_t i = 0; i < candidatos.size(); ++i) {
        // Starting at i tries each unordered pair once and each entity with itself: three
        // candidates give (0,0), (0,1), (0,2), (1,1), (1,2), (2,2).
        for (std::size_t j = i; j < candidatos.size(); ++j)
          if (candidatos[i]->Intersecciones(*candidatos[j], mundo, p)) mejor.Considera(p);
        if (candidatos[i]->CrucePropio(mundo, p)) mejor.Considera(p);
      }
    } else {
      for (CEntidad* candidato : candidatos)
        if (candidato->PuntoReferencia(m_refEntActual, anterior, mundo, p)) mejor.Considera(p);
    }
  }
  if (!mejor.encontrado) return 2;
  // The cursor is replaced only after the search, because every candidate test above measures from
  // the original mundo.
  mundo = mejor.punto;
  vista = ConviertePuntoALogico(mundo.x, mundo.y);
  return 1;
}

int CDatosGraficos::BuscaPuntoRefEntAutomatico(CPoint& vista, const PuntoMundo& anterior, PuntoMundo& mundo,
                                               bool mayusculas) {
  // A manual kind silences the automatic ones, except while mayusculas is set, which is just when
  // BuscaPuntoRefEnt stands aside. Without a manual kind, mayusculas makes no difference here.
  if (m_tiposRefEntAutomatica == 0 || (m_refEntActual != kRefNinguna && !mayusculas)) return kRefNinguna;
  // The radius is kept in pixels and scaled to world units, so its reach on screen stays the same
  // at every zoom: 10 pixels at 0.5 units per pixel search 5 units around the cursor.
  const double radio = m_radioRefEntAutomatica * m_escalaInversa;
  const double rect[4] = {mundo.x - radio, mundo.y + radio, mundo.x + radio, mundo.y - radio};
  std::vector<CEntidad*> candidatos;
  if (!EntidadesEnRectanguloSnap(rect, m_refEntSoloCapasCalculo != 0, candidatos)) return kRefNinguna;

  // The rectangle only preselects entities; this limit makes the search round. With a radius of 5,
  // a point offset by (4, 4) lies inside the rectangle but is 5.66 away and is refused.
  MejorPunto mejor(mundo, radio);
  int encontrado = kRefNinguna;
  {
    cad::AperturaTemporal caja(*this, cad::kCajaReferencia);
    PuntoMundo p;
    // All kinds compete for one nearest point. They run in ascending order, so on a tie the lower
    // kind stays: an end point is kept over an intersection at the same place.
    for (int tipo = kRefFinal; tipo <= kRefTangente; ++tipo) {
      const DWORD bit = BitReferencia(tipo);
      // A kind runs only if the user enabled it and the active tool, when there is one, admits it.
      if (!(m_tiposRefEntAutomatica & bit) || (m_herrActual && !m_herrActual->AdmiteReferencia(bit))) continue;
      if (tipo != kRefInterseccion) {
        for (CEntidad* candidato : candidatos)
          if (candidato->PuntoReferencia(tipo, anterior, mundo, p) && mejor.Considera(p)) encontrado = tipo;
        continue;
      }
      // The pair loop grows with the square of the candidates, so its work is metered in segments.
      // A pair without line segments still costs 1, otherwise such pairs would never use up the
      // budget. With lines of 150 segments each pair costs 300, and the 67th pair (20100) passes
      // the limit of 20000.
      long trabajo = 0;
      bool agotado = false;
      for (std::size_t i = 0; i < candidatos.size() && !agotado; ++i) {
        for (std::size_t j = i; j < candidatos.size() && !agotado; ++j) {
          if (candidatos[i]->Intersecciones(*candidatos[j], mundo, p) && mejor.Considera(p)) encontrado = tipo;
          const int segmentos = Segmentos(*candidatos[i]) + Segmentos(*candidatos[j]);
          trabajo += segmentos ? segmentos : 1;
          // The check follows the pair's own test, so a point found by the last pair still counts.
          agotado = trabajo > cad::kTrabajoMaximoIntersecciones;
        }
        if (!agotado && candidatos[i]->CrucePropio(mundo, p) && mejor.Considera(p)) encontrado = tipo;
      }
      if (agotado) {
        // Dense drawings would make every move crawl: the kind stays off until the user turns it on.
        MuestraMensaje(cad::IDS_INTERSECCION_AUTOMATICA_LENTA, MB_OK | MB_ICONEXCLAMATION);
        // The cleared bit is also saved, so the kind stays off in later sessions. A point already
        // found remains the result of this move.
        CambiaBitsAutRefEnt(int(bit), 0, 1);
      }
    }
  }
  if (encontrado == kRefNinguna) return kRefNinguna;
  mundo = mejor.punto;
  vista = ConviertePuntoALogico(mundo.x, mundo.y);
  return encontrado;
}

// Returns true whenever an entity lies within the radius, but the host is told only when its id
// differs from the last one reported, so moving along one entity sends a single message.
bool CDatosGraficos::BuscaEntidadBajoCursor(const PuntoMundo& mundo) {
  if (!EstadoGFlag(cad::kGFlagHover)) return false;
  const double radio = m_radioRefEntAutomatica * m_escalaInversa;
  const double rect[4] = {mundo.x - radio, mundo.y + radio, mundo.x + radio, mundo.y - radio};
  double mejor = radio;
  CEntidad* bajoCursor = nullptr;
  {
    cad::AperturaTemporal caja(*this, cad::kCajaEntidadBajoCursor);
    std::vector<CEntidad*> candidatos;
    EntidadesEnRectanguloSnap(rect, false, candidatos);
    for (CEntidad* entidad : candidatos) {
      PuntoMundo p;
      // The layer must carry at least one of the two flags. The cursor serves as both previous and
      // current point, because the nearest point is wanted with no earlier point to start from.
      if (!(entidad->m_capa->m_flags & (kCFlagCalculo | cad::kCFlagEntidadBajoCursor)) ||
          !entidad->PuntoReferencia(kRefCercano, mundo, mundo, p))
        continue;
      const double d = cad::Distancia2P(mundo, p);
      if (d < mejor) {
        mejor = d;
        bajoCursor = entidad;
      }
    }
  }
  if (!bajoCursor) return false;
  if (bajoCursor->m_id != m_idEntidadBajoCursor) {
    m_idEntidadBajoCursor = bajoCursor->m_id;
    EnviaMensajeVista(cad::kMsgHoverEntity, WPARAM(bajoCursor->DameTipo()), LPARAM(bajoCursor->m_id));
  }
  return true;
}

// Returns the kind it replaces, so a caller can put it back later. Nothing is written to the
// settings.
unsigned CDatosGraficos::ModificaRefEnt(unsigned tipo) {
  const unsigned anterior = unsigned(m_refEntActual);
  m_refEntActual = int(tipo);
  return anterior;
}

void CDatosGraficos::AlternaBitsRefEntAutomatica(DWORD bits) {
  // A group is switched off only when all its bits are on. With 0x6 asked and 0x2 set, the first
  // call sets both bits and the next clears both.
  CambiaBitsAutRefEnt(int(bits), (m_tiposRefEntAutomatica & bits) == bits ? 0 : 1, 1);
}

void CDatosGraficos::CambiaBitsAutRefEnt(const int& bits, const int& activar, const int& guardar) {
  if (activar) m_tiposRefEntAutomatica |= DWORD(bits);
  else m_tiposRefEntAutomatica &= ~DWORD(bits);
  if (guardar) cad::WriteSetting(cad::kValueAutoSnapKinds, int(m_tiposRefEntAutomatica));
}

void CDatosGraficos::AsignaPropiedadesAutRefEnt(DWORD tipos, double distancia, int soloCalculo) {
  m_tiposRefEntAutomatica = tipos;
  // A negative or non-finite radius keeps the old one; a huge one would search the whole drawing
  // on every move.
  if (std::isfinite(distancia) && distancia >= 0) m_radioRefEntAutomatica = int(std::min(distancia, cad::kRadioRefEntMaximo));
  m_refEntSoloCapasCalculo = soloCalculo;
  cad::WriteSetting(cad::kValueAutoSnapKinds, int(m_tiposRefEntAutomatica));
  cad::WriteSetting(cad::kValueAutoSnapDistance, m_radioRefEntAutomatica);
  cad::WriteSetting(cad::kValueAutoSnapCalcLayers, m_refEntSoloCapasCalculo);
}

// Returns false for a command outside its ranges, leaving it to the caller. Command 33807 makes
// intersection (906) the manual kind, and 40048 toggles the same kind among the automatic ones.
bool CDatosGraficos::EjecutaComandoReferencia(UINT comando) {
  if (comando >= cad::kComandoRefNinguna && comando <= cad::kComandoRefUltimo) {
    m_refEntActual = kRefNinguna + int(comando - cad::kComandoRefNinguna);
    return true;
  }
  if (comando >= cad::kComandoAutRefPrimero && comando <= cad::kComandoAutRefUltimo) {
    AlternaBitsRefEntAutomatica(BitReferencia(kRefFinal + int(comando - cad::kComandoAutRefPrimero)));
    return true;
  }
  if (comando == cad::kComandoConfigurarReferencias) {
    AbreOpcionesReferencia();
    return true;
  }
  return false;
}

// Uses the same ranges as EjecutaComandoReferencia, so both must change together. At most one
// manual command is marked, while several automatic ones may be.
int CDatosGraficos::MarcaComandoReferencia(UINT comando) const {
  if (comando >= cad::kComandoRefNinguna && comando <= cad::kComandoRefUltimo)
    return m_refEntActual == kRefNinguna + int(comando - cad::kComandoRefNinguna) ? 1 : 0;
  if (comando >= cad::kComandoAutRefPrimero && comando <= cad::kComandoAutRefUltimo) {
    const DWORD bit = BitReferencia(kRefFinal + int(comando - cad::kComandoAutRefPrimero));
    return (m_tiposRefEntAutomatica & bit) ? 1 : 0;
  }
  return 0;
}
