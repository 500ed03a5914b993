// A link's placement and geometry: the content follows every transform of the link, the frame
// (content extents and base point, placed) gives its extents, grips and, when broken, its picks;
// exploding it gives copies of its content.
#include <cfloat>
#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Geometria2DPuntos.h"
#include "OstrelaCAD/Entities/PartesConversor.h"

namespace {

constexpr int kRefInsercion = 904, kRefInterseccion = 906;
constexpr int kRefExtremo = 901, kRefMedio = 902, kRefCercano = 907, kRefPerpendicular = 908;
constexpr double kPi = 3.141592653589793;

// The four sides of the frame and its two diagonals.
struct Trazo {
  int a, b;
};
constexpr Trazo kLados[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
constexpr Trazo kDiagonales[] = {{0, 2}, {1, 3}};

bool SegmentosSeCortan(const cad::PuntoMundo& p1, const cad::PuntoMundo& p2, const double* q1, const double* q2) {
  const double dx = p2.x - p1.x, dy = p2.y - p1.y, ex = q2[0] - q1[0], ey = q2[1] - q1[1];
  const double det = dx * ey - dy * ex;
  if (std::fabs(det) < DBL_EPSILON) return false;
  const double fx = q1[0] - p1.x, fy = q1[1] - p1.y;
  const double t = (fx * ey - fy * ex) / det, u = (fx * dy - fy * dx) / det;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

}  // namespace

template <class F>
void CEntidadVinculo::ParaCadaContenido(F&& cambio) {
  for (CEntidad* entidad : m_contenido)
    if (!(entidad->EsSombreado() && entidad->DameAsociacionSombreado())) cambio(*entidad);
}

void CEntidadVinculo::TrasTransformar() {
  ActualizarExtension();
  NotificarCambio();
}

void CEntidadVinculo::CalcularMarco(cad::PuntoMundo marco[5]) const {
  const double* e = m_extensionContenido;
  const cad::PuntoMundo puntos[5] = {
      {e[0], e[1], 0, 1}, {e[0], e[3], 0, 1}, {e[2], e[3], 0, 1}, {e[2], e[1], 0, 1}, m_origen};
  const double escala[3] = {m_escala[0], m_escala[1], m_escala[2]};
  for (int i = 0; i < 5; ++i) {
    cad::PuntoMundo p{puntos[i].x - m_origen.x, puntos[i].y - m_origen.y, puntos[i].z - m_origen.z, 1};
    cad::TransformarPunto(p, m_insercion, escala, m_rotacion);
    p.z = m_escala[2] * p.z + m_insercion.z;
    marco[i] = p;
  }
}

int CEntidadVinculo::CalcularExtension(double extension[4]) const {
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  extension[0] = extension[2] = marco[0].x;
  extension[1] = extension[3] = marco[0].y;
  for (int i = 1; i < 4; ++i) {
    extension[0] = std::min(extension[0], marco[i].x);
    extension[2] = std::max(extension[2], marco[i].x);
    extension[1] = std::max(extension[1], marco[i].y);
    extension[3] = std::min(extension[3], marco[i].y);
  }
  return 1;
}

void CEntidadVinculo::MoverA(const cad::PuntoMundo& punto) {
  m_insercion = punto;
  const double delta[3] = {punto.x - m_origen.x, punto.y - m_origen.y, punto.z - m_origen.z};
  ParaCadaContenido([&](CEntidad& e) { e.Mover(delta); });
  ActualizarExtension();
}

int CEntidadVinculo::ActualizarPosicion() {
  const double delta[3] = {m_insercion.x - m_origen.x, m_insercion.y - m_origen.y, m_insercion.z - m_origen.z};
  const double centro[3] = {m_insercion.x, m_insercion.y, m_insercion.z};
  const bool soloMover = std::fabs(m_escala[0] - 1) <= cad::kTolerancia && std::fabs(m_escala[1] - 1) <= cad::kTolerancia &&
                         std::fabs(m_rotacion) <= cad::kTolerancia;
  ParaCadaContenido([&](CEntidad& e) {
    e.Mover(delta);
    if (soloMover) return;
    e.Escalar(centro, m_escala);
    e.Rotar(centro, m_rotacion);
  });
  ActualizarExtension();
  return 1;
}

void CEntidadVinculo::Mover(const double* delta) {
  cad::DesplazaPunto(m_insercion, delta);
  ParaCadaContenido([&](CEntidad& e) { e.Mover(delta); });
  TrasTransformar();
}

void CEntidadVinculo::Rotar(const double* centro, double angulo) {
  m_insercion = cad::GiraPunto(m_insercion, {centro[0], centro[1], 0, 1}, angulo);
  m_rotacion += angulo;
  ParaCadaContenido([&](CEntidad& e) { e.Rotar(centro, angulo); });
  TrasTransformar();
}

void CEntidadVinculo::Escalar(const double* base, const double* factores) {
  m_insercion = cad::EscalaPunto(m_insercion, base, factores);
  for (int i = 0; i < 3; ++i) m_escala[i] *= factores[i];
  ParaCadaContenido([&](CEntidad& e) { e.Escalar(base, factores); });
  TrasTransformar();
}

void CEntidadVinculo::Simetria(const double* a, const double* b) {
  const cad::PuntoMundo pa{a[0], a[1], 0, 1}, pb{b[0], b[1], 0, 1};
  const double z = m_insercion.z;
  m_insercion = cad::ReflejoPunto(m_insercion, pa, pb);
  m_insercion.z = z;
  m_escala[0] = -m_escala[0];
  m_rotacion = 2 * std::atan2(b[1] - a[1], b[0] - a[0]) - kPi - m_rotacion;
  ParaCadaContenido([&](CEntidad& e) { e.Simetria(a, b); });
  TrasTransformar();
}

int CEntidadVinculo::MoverPunto(const double* punto, const double* nuevo) {
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  for (const cad::PuntoMundo& p : marco) {
    const double q[2] = {p.x, p.y};
    if (!cad::DentroDeTolerancia(Motor(), q, punto)) continue;
    const double delta[3] = {nuevo[0] - p.x, nuevo[1] - p.y, 0};
    Mover(delta);
    return 1;
  }
  return 0;
}

int CEntidadVinculo::VerticeCercano(double punto[4]) const {
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  for (const cad::PuntoMundo& p : marco) {
    const double q[2] = {p.x, p.y};
    if (!cad::DentroDeTolerancia(Motor(), q, punto)) continue;
    punto[0] = p.x, punto[1] = p.y, punto[2] = p.z, punto[3] = p.w;
    return 1;
  }
  return 0;
}

int CEntidadVinculo::DentroDeArea(const double* punto) const {
  if (m_flags & kEFlagOculta) return 0;
  const double t = cad::ToleranciaSeleccion(Motor());
  const double* e = m_extension;
  const double x = punto[0], y = punto[1];
  if (!(e[0] - t <= x && x <= e[2] + t && e[3] - t <= y && y <= e[1] + t)) return 0;
  if (!m_roto) {
    SincronizaVista();
    for (const CEntidad* entidad : m_contenido)
      if (entidad->DentroDeArea(punto)) return 1;
    return 0;
  }
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  const cad::PuntoMundo p{x, y, 0, 1};
  for (const auto* trazos : {kLados, kDiagonales}) {
    const int n = trazos == kLados ? 4 : 2;
    for (int i = 0; i < n; ++i)
      if (cad::PuntoEnBandaSegmento(p, t, marco[trazos[i].a], marco[trazos[i].b])) return 1;
  }
  return 0;
}

bool CEntidadVinculo::CortaPoligono(const double* puntos, int n) const {
  if (!m_roto) {
    for (const CEntidad* entidad : m_contenido)
      if (entidad->CortaPoligono(puntos, n)) return true;
    return false;
  }
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  for (const auto* trazos : {kLados, kDiagonales}) {
    const int cuenta = trazos == kLados ? 4 : 2;
    for (int i = 0; i < cuenta; ++i)
      for (int j = 0; j < n; ++j)
        if (SegmentosSeCortan(marco[trazos[i].a], marco[trazos[i].b], puntos + 4 * j, puntos + 4 * ((j + 1) % n)))
          return true;
  }
  return false;
}

bool CEntidadVinculo::LadoEnPunto(const double* punto, cad::PuntoMundo& inicio, cad::PuntoMundo& fin) const {
  cad::PuntoMundo marco[5];
  CalcularMarco(marco);
  const cad::PuntoMundo p{punto[0], punto[1], 0, 1};
  const double t = cad::ToleranciaSeleccion(Motor());
  for (const Trazo& lado : kLados) {
    if (!cad::PuntoEnBandaSegmento(p, t, marco[lado.a], marco[lado.b])) continue;
    inicio = marco[lado.a];
    fin = marco[lado.b];
    return true;
  }
  return false;
}

int CEntidadVinculo::PuntoReferencia(int tipo, const cad::PuntoMundo& referencia, const cad::PuntoMundo& cursor,
                                     cad::PuntoMundo& salida) const {
  double mejor = DBL_MAX, d = 0;
  int encontrado = 0;
  auto candidato = [&](const cad::PuntoMundo& q) { cad::CompararDistanciaMinima(cursor, q, d, mejor, salida, encontrado); };
  const double c[4] = {cursor.x, cursor.y, cursor.z, cursor.w};
  SincronizaVista();
  std::vector<const CEntidad*> bajoCursor;
  for (const CEntidad* entidad : m_contenido)
    if (entidad->DentroDeArea(c)) bajoCursor.push_back(entidad);
  for (const CEntidad* entidad : bajoCursor) {
    cad::PuntoMundo q;
    if (tipo == kRefInterseccion) {
      for (const CEntidad* otra : bajoCursor)
        if (otra != entidad && entidad->Intersecciones(*otra, cursor, q)) candidato(q);
    } else if (entidad->PuntoReferencia(tipo, referencia, cursor, q)) {
      candidato(q);
    }
  }
  cad::PuntoMundo a, b;
  if ((tipo == kRefExtremo || tipo == kRefMedio || tipo == kRefCercano || tipo == kRefPerpendicular) &&
      LadoEnPunto(c, a, b)) {
    const double pa[4] = {a.x, a.y, a.z, a.w}, pb[4] = {b.x, b.y, b.z, b.w};
    const double r[4] = {referencia.x, referencia.y, referencia.z, referencia.w};
    double s[4] = {0, 0, 0, 1};
    if (cad::PuntoReferenciaSegmento(pa, pb, tipo, r, c, s)) candidato({s[0], s[1], s[2], s[3]});
  }
  if (tipo == kRefInsercion) candidato(m_insercion);
  return encontrado;
}

int CEntidadVinculo::DameAngulo(double* angulo) const {
  *angulo = m_rotacion;
  return 1;
}

int CEntidadVinculo::DameEscala(double escala[4]) const {
  std::copy(m_escala, m_escala + 4, escala);
  return 1;
}

int CEntidadVinculo::DamePuntoInsercion(double punto[4]) const {
  punto[0] = m_insercion.x, punto[1] = m_insercion.y, punto[2] = m_insercion.z, punto[3] = m_insercion.w;
  return 1;
}

void CEntidadVinculo::SincronizaVista() const {
  const CDatosGraficos* host = Motor();
  CDatosGraficos& dibujo = *m_dibujo;
  if (!host || host == &dibujo) return;
  dibujo.m_desplazamiento[0] = host->m_desplazamiento[0];
  dibujo.m_desplazamiento[1] = host->m_desplazamiento[1];
  dibujo.m_escala = host->m_escala;
  dibujo.m_escalaInversa = host->m_escalaInversa;
  dibujo.m_aperturaSeleccion = host->m_aperturaSeleccion;
  dibujo.m_toleranciaMundo = host->m_toleranciaMundo;
  dibujo.m_medioAgarre = host->m_medioAgarre;
  dibujo.m_imprimiendo = host->m_imprimiendo;
  dibujo.m_pantallaComoImpresion = host->m_pantallaComoImpresion;
  dibujo.m_escalaImpresion = host->m_escalaImpresion;
  dibujo.m_pixelesPorMmY = host->m_pixelesPorMmY;
  dibujo.m_salidaComposicion = host->m_salidaComposicion;
  dibujo.m_pixelesPorMmComposicion = host->m_pixelesPorMmComposicion;
  dibujo.m_colorFondo = host->m_colorFondo;
}

int CEntidadVinculo::Descomponer(ListaEntidades& partes) const {
  CDatosGraficos* motor = Motor();
  if (!motor) return 0;
  // The linked drawing's symbols join the host's (its own definitions win); a merge that would
  // let a symbol place itself is refused, and nothing is exploded.
  std::vector<std::unique_ptr<CSimbolo>> simbolos, existentes;
  for (const auto& simbolo : m_dibujo->m_simbolos)
    if (!motor->BuscarSimbolo(simbolo->m_nombre)) simbolos.push_back(simbolo->Clonar());
  if (motor->IncorporarSimbolos(simbolos, existentes) < 0) return 0;
  CopiarContenido(partes);
  return 1;
}

void CEntidadVinculo::CopiarContenido(ListaEntidades& partes) const {
  CDatosGraficos* motor = Motor();
  const tagLOGDRAWPROP propiasCapa = m_capa ? m_capa->m_props : tagLOGDRAWPROP{};
  for (const auto& capa : m_dibujo->m_capas) {
    if (capa->m_flags & kCFlagOculta) continue;
    POSITION pos = capa->m_entidades.GetHeadPosition();
    while (pos) {
      const CEntidad* entidad = capa->m_entidades.GetNext(pos);
      if ((entidad->m_flags & kEFlagOculta) || entidad->EsNula() || entidad->EsEnlace()) continue;
      std::unique_ptr<CEntidad> parte(entidad->Duplicar());
      if (!parte) continue;
      tagLOGDRAWPROP props = parte->m_props;
      short* valores[4] = {&props.colorLinea, &props.estiloLinea, &props.colorRelleno, &props.estiloRelleno};
      const short enlazada[4] = {capa->m_props.colorLinea, capa->m_props.estiloLinea, capa->m_props.colorRelleno,
                                 capa->m_props.estiloRelleno};
      const short propia[4] = {propiasCapa.colorLinea, propiasCapa.estiloLinea, propiasCapa.colorRelleno,
                               propiasCapa.estiloRelleno};
      for (int i = 0; i < 4; ++i)
        if ((*valores[i] == kPorCapa || *valores[i] == kPorBloque) && enlazada[i] != propia[i]) *valores[i] = enlazada[i];
      parte->AsignaPropiedadesDibujo(props);
      parte->AsignarCapa(m_capa);
      parte->AsignarMotor(motor);
      partes.push_back(std::move(parte));
    }
  }
}

int CEntidadVinculo::ExportarConversor(CConversorDibujo& conversor) const {
  if (!Motor()) return 1;
  ListaEntidades partes;
  CopiarContenido(partes);
  return ExportarPartes(*this, partes, conversor);
}
