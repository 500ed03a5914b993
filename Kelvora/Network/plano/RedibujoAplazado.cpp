/*
 * Sets the flag against partial redraws for a scope; only the scope that set it clears it and
 * redraws.
 */
#include "Kelvora/Network/plano/RedibujoAplazado.h"

#include "OstrelaCAD/OstrelaCAD.h"

CRedibujoAplazado::CRedibujoAplazado() : m_bYaAplazado(sgEstadoGFlag(kGFlagSinRedibujoParcial) != 0) {
  if (!m_bYaAplazado) sgModificaGFlag(kGFlagSinRedibujoParcial, 1);
}

CRedibujoAplazado::~CRedibujoAplazado() {
  if (m_bYaAplazado) return;
  sgModificaGFlag(kGFlagSinRedibujoParcial, 0);
  sgRedibuja();
}
