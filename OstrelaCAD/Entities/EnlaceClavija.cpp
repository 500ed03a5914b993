// One end of a plug-and-socket connector: a thin bar with a ring at the connection point, then a
// rounded socket body (origin) or a body with two pins (destination). The same outlines are drawn,
// bounded and hit-tested.
#include <algorithm>
#include <cmath>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Enlace.h"
#include "OstrelaCAD/Entities/EnlaceGeometria.h"
#include "Platform/Gdi/DC.h"

namespace {

constexpr double kParteBarra = 0.7;        // the bar takes this share of the stub, the body the rest
constexpr double kGrosorBarra = 1.0 / 40;  // half the bar's width, per length of bar
constexpr double kPasoCuerpo = 0.2617993877991494;  // 15 degrees
constexpr int kPuntosArcoCuerpo = 12;

struct Direccion {
  double ux, uy;  // along the stub (the raw difference when it has no length)
  double nx, ny;  // its left normal
};

Direccion DireccionDe(const cad::PuntoMundo& a, const cad::PuntoMundo& b, double largo) {
  double ux = b.x - a.x, uy = b.y - a.y;
  if (std::fabs(largo) > cad::kTolerancia) ux /= largo, uy /= largo;
  return {ux, uy, -uy, ux};
}

double Largo3D(const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

// p + s·n + t·u
cad::PuntoMundo Desde(const cad::PuntoMundo& p, const Direccion& d, double s, double t) {
  return {p.x + s * d.nx + t * d.ux, p.y + s * d.ny + t * d.uy, p.z, 1};
}

void Amplia(double* e, const cad::PuntoMundo& p) {
  e[0] = std::min(e[0], p.x);
  e[1] = std::max(e[1], p.y);
  e[2] = std::max(e[2], p.x);
  e[3] = std::min(e[3], p.y);
}

void TrazaPoligono(CDC* dc, const CDatosGraficos& motor, const std::vector<cad::PuntoMundo>& puntos) {
  std::vector<POINT> dispositivo;
  dispositivo.reserve(puntos.size());
  for (const cad::PuntoMundo& p : puntos) dispositivo.push_back(motor.ConviertePuntoALogico(p.x, p.y));
  dc->Polygon(dispositivo.data(), int(dispositivo.size()));
}

}  // namespace

bool CEnlace::TrazarExtremoClavija(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, int extremo,
                                   double* extension, const cad::PuntoMundo* punto) const {
  const cad::PuntoMundo m = cad::FinBarraClavija(a, b);
  const bool barra = TrazarBarraClavija(dc, a, m, extension, punto);
  const bool cuerpo = TrazarCuerpoClavija(dc, m, b, extremo, extension, punto);
  return barra || cuerpo;
}

namespace cad {

PuntoMundo FinBarraClavija(const PuntoMundo& a, const PuntoMundo& b) {
  return {a.x + kParteBarra * (b.x - a.x), a.y + kParteBarra * (b.y - a.y), a.z + kParteBarra * (b.z - a.z), 1};
}

ContornoBarra ContornoBarraClavija(const PuntoMundo& a, const PuntoMundo& m) {
  const double largo = Largo3D(a, m), w = largo * kGrosorBarra;
  const Direccion d = DireccionDe(a, m, largo);
  return {{Desde(a, d, -w, 0), Desde(a, d, w, 0), Desde(m, d, w, 0), Desde(m, d, -w, 0)}, 2 * w};
}

std::vector<PuntoMundo> ContornoCuerpoClavija(const PuntoMundo& m, const PuntoMundo& b, int extremo) {
  const double largo = Largo3D(m, b), e = largo / 3;
  const Direccion d = DireccionDe(m, b, largo);
  const PuntoMundo p = Desde(m, d, 0, e);
  // From the left normal counter-clockwise round toward the bar, then across the flat face.
  std::vector<PuntoMundo> cuerpo;
  for (int k = 0; k < kPuntosArcoCuerpo; ++k) {
    const double giro = k * kPasoCuerpo, c = std::cos(giro), s = std::sin(giro);
    cuerpo.push_back({p.x + e * (c * d.nx - s * d.ny), p.y + e * (s * d.nx + c * d.ny), p.z, 1});
  }
  cuerpo.push_back(Desde(p, d, -e, 0));
  cuerpo.push_back(Desde(p, d, -e, e));
  if (extremo == 1) {
    // The plug: two pins of width 0.2e and length e out of the flat face.
    struct Pin {
      double s, t;
    };
    constexpr Pin kPines[] = {{-0.6, 1}, {-0.6, 2}, {-0.4, 2}, {-0.4, 1}, {0.4, 1}, {0.4, 2}, {0.6, 2}, {0.6, 1}};
    for (const Pin& pin : kPines) cuerpo.push_back(Desde(p, d, pin.s * e, pin.t * e));
  }
  cuerpo.push_back(Desde(p, d, e, e));
  return cuerpo;
}

}  // namespace cad

bool CEnlace::TrazarBarraClavija(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& m, double* extension,
                                 const cad::PuntoMundo* punto) const {
  const auto [barra, radioAnillo] = cad::ContornoBarraClavija(a, m);
  const double w = radioAnillo / 2;
  const CDatosGraficos* motor = Motor();
  if (dc && motor) {
    TrazaPoligono(dc, *motor, barra);
    const double caja[4] = {a.x - 2 * w, a.y + 2 * w, a.x + 2 * w, a.y - 2 * w};
    const CRect anillo = motor->ConvierteRectanguloALogico(caja);
    if (anillo.Width() != 0 || anillo.Height() != 0) dc->Ellipse(anillo);
  }
  if (extension) {
    Amplia(extension, {a.x - 2 * w, a.y - 2 * w, 0, 1});
    Amplia(extension, {a.x + 2 * w, a.y + 2 * w, 0, 1});
  }
  if (!punto) return false;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  return cad::PuntoSobrePolilinea(*punto, barra.data(), int(barra.size()), true, props.estiloRelleno != 0, Apertura());
}

bool CEnlace::TrazarCuerpoClavija(CDC* dc, const cad::PuntoMundo& m, const cad::PuntoMundo& b, int extremo,
                                  double* extension, const cad::PuntoMundo* punto) const {
  const double largo = Largo3D(m, b), e = largo / 3;
  const Direccion d = DireccionDe(m, b, largo);
  const cad::PuntoMundo p = Desde(m, d, 0, e);
  const std::vector<cad::PuntoMundo> cuerpo = cad::ContornoCuerpoClavija(m, b, extremo);
  const CDatosGraficos* motor = Motor();
  if (dc && motor) TrazaPoligono(dc, *motor, cuerpo);
  if (extension)
    for (const cad::PuntoMundo& q : {Desde(p, d, e, 0), Desde(p, d, -e, 0), m, Desde(m, d, e, 0), Desde(m, d, -e, 0)})
      Amplia(extension, q);
  if (!punto) return false;
  tagLOGDRAWPROP props;
  DamePropiedadesDibujo(props);
  return cad::PuntoSobrePolilinea(*punto, cuerpo.data(), int(cuerpo.size()), true, props.estiloRelleno != 0, Apertura());
}
