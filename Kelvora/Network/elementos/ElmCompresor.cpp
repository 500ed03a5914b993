#include "Kelvora/Network/elementos/ElmCompresor.h"

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/elementos/Numeracion.h"

IMPLEMENT_SERIAL(CElmCompresor, CElemento, 0)

BOOL CElmCompresor::Inicializar() {
  m_bPrincipal = 0;
  m_dCaudalAportado = 0;
  m_nTipo = kTipoCompresor;
  return ReiniciarResultados();
}

BOOL CElmCompresor::PropagarPresion() {
  double presion = m_dPresion;
  return Recorrer(kRecPresion, nullptr, &presion, nullptr, 0, nullptr, 0);
}

BOOL CElmCompresor::InsertarAccesorios(CStringArray* lista) {
  return Recorrer(kRecAccesoriosUnion, nullptr, nullptr, nullptr, 0, lista, 0);
}

BOOL CElmCompresor::Numerar(int* contadores) { return NumerarCon(*this, contadores, kContadorCompresores, "CMP%02d"); }
