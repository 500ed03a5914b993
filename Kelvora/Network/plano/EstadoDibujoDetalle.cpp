/*
 * Saves the engine's drawing state, sets up the one the detail sheet needs and gives the saved one
 * back. The constructor reads each setting before changing it, and Restaurar, called directly or
 * by the destructor, writes those values back once. Both global flags are the first to change and
 * the last to return, so the changes in between neither redraw areas nor send messages.
 */
#include "Kelvora/Network/plano/EstadoDibujoDetalle.h"

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/plano/RedibujoAplazado.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

constexpr DWORD kGFlagSinMensajes = 0x20;
constexpr DWORD kCFlagOculta = 2, kCFlagCalculo = 8;
constexpr DWORD kFlagsCapaDetalle = 16804;
constexpr short kPorCapa = 256;
constexpr unsigned long kTextoLigero = 8192;

}  // namespace

CEstadoDibujoDetalle::CEstadoDibujoDetalle(bool vaciar) {
  m_gflagRedibujo = sgEstadoGFlag(kGFlagSinRedibujoParcial);
  sgModificaGFlag(kGFlagSinRedibujoParcial, 1);
  m_gflagMensajes = sgEstadoGFlag(kGFlagSinMensajes);
  sgModificaGFlag(kGFlagSinMensajes, 1);
  sgGetCurrentDrawProperties(&m_dibujo[0], &m_dibujo[1], &m_dibujo[2], &m_dibujo[3]);
  sgGetCurrentTextProperties(m_texto.fuente, &m_texto.flags, &m_texto.negrita, &m_texto.cursiva, &m_texto.subrayado,
                             &m_texto.tachado);
  sgSetCurrentDrawProperties(kPorCapa, kPorCapa, kPorCapa, kPorCapa);
  // The layer current before, not layer "0": the user's drawing goes on where it was.
  m_capaRestaurar = sgDameCapaActual();
  m_capaCero = sgDameIdenCapa("0");
  // Layer "0" becomes current first, so the detail layer is found, made or emptied while another
  // one is current.
  if (m_capaCero) {
    sgAsignaCapaActual(m_capaCero);
    sgModificaCFlag(m_capaCero, kCFlagOculta, 0);
    sgModificaCFlag(m_capaCero, kCFlagCalculo, 0);
  }
  sgGetPreferredLightFont(m_fuenteLigera);
  sgSetCurrentTextProperties(m_fuenteLigera, kTextoLigero, 0, 0, 0, 0);
  m_capaDetalle = sgDameIdenCapa(kCapaDetalle2);
  if (!m_capaDetalle) m_capaDetalle = DWORD(sgNuevaCapaEx(kCapaDetalle2, kFlagsCapaDetalle, -1, -1, -1, -1));
  // Stops with layer "0" current if there is one; m_bPreparado is still true, so Restaurar gives
  // back what was saved.
  if (!m_capaDetalle) return;
  if (vaciar) sgBorraCapa(m_capaDetalle, 0);
  sgAsignaCapaActual(m_capaDetalle);
}

void CEstadoDibujoDetalle::Restaurar() {
  if (!m_bPreparado) return;
  // Cleared first, so the destructor after an explicit call does not overwrite state set since
  // then.
  m_bPreparado = false;
  sgSetCurrentDrawProperties(m_dibujo[0], m_dibujo[1], m_dibujo[2], m_dibujo[3]);
  sgSetCurrentTextProperties(m_texto.fuente, m_texto.flags, m_texto.negrita, m_texto.cursiva, m_texto.subrayado,
                             m_texto.tachado);
  if (m_capaRestaurar) sgAsignaCapaActual(m_capaRestaurar);
  sgModificaGFlag(kGFlagSinRedibujoParcial, m_gflagRedibujo);
  sgModificaGFlag(kGFlagSinMensajes, m_gflagMensajes);
}
