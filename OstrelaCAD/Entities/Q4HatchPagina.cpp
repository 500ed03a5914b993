// The values the hatch page of the entity property sheet shows for a set of hatches, and
// applying them back.
#include <cmath>

#include "OstrelaCAD/Entities/Q4Hatch.h"

namespace {

constexpr double kDiferenciaValores = 1e-6;

bool Difieren(double a, double b) { return std::fabs(a - b) > kDiferenciaValores; }

}  // namespace

CQ4Hatch::ValoresPagina CQ4Hatch::ValoresComunes(const std::vector<CQ4Hatch*>& hatches) {
  ValoresPagina v;
  if (hatches.empty()) return v;
  const CQ4Hatch& primero = *hatches.front();
  v.escala = primero.m_escala;
  v.angulo = primero.m_anguloPatron;
  v.patron = primero.m_patron;
  v.escalaValida = v.anguloValido = true;
  for (const CQ4Hatch* h : hatches) {
    if (v.escalaValida && Difieren(h->m_escala, v.escala)) v.escala = 0, v.escalaValida = false;
    if (v.anguloValido && Difieren(h->m_anguloPatron, v.angulo)) v.angulo = 0, v.anguloValido = false;
    if (h->m_patron != v.patron) v.patron = kPatronMixto;
  }
  return v;
}

int CQ4Hatch::AplicarValores(const std::vector<CQ4Hatch*>& hatches, const ValoresPagina& v) {
  if (hatches.empty()) return 0;
  for (CQ4Hatch* h : hatches) {
    bool cambio = false;
    if (v.escalaValida && Difieren(h->m_escala, v.escala)) h->AsignaEscala(v.escala), cambio = true;
    if (v.anguloValido && Difieren(h->m_anguloPatron, v.angulo)) h->AsignaAnguloPatron(v.angulo), cambio = true;
    if (v.patron != kPatronMixto && v.patron != h->m_patron) h->AsignaPatron(v.patron), cambio = true;
    if (cambio) h->Regenerar();
  }
  return 1;
}
