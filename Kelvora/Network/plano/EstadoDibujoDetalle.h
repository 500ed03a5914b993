#pragma once
// The engine's drawing state while the detail sheet is drawn: no partial redraws, no messages to
// the drawing window (so nothing drawn becomes a network element), properties by layer, the light
// font, and the detail layer current. Everything is given back once, however the drawing ends.
#include "Platform/Core/Types.h"

class CEstadoDibujoDetalle {
 public:
  // Prepares the state; vaciar empties the detail layer first.
  explicit CEstadoDibujoDetalle(bool vaciar);
  ~CEstadoDibujoDetalle() { Restaurar(); }
  CEstadoDibujoDetalle(const CEstadoDibujoDetalle&) = delete;
  CEstadoDibujoDetalle& operator=(const CEstadoDibujoDetalle&) = delete;

  // Gives the saved state back; later calls do nothing.
  void Restaurar();
  // The detail layer, current while prepared; 0 when it could not be made.
  DWORD DameCapaDetalle() const { return m_capaDetalle; }

 private:
  static constexpr int kCaracteresFuente = 32;
  struct PropiedadesTexto {
    char fuente[kCaracteresFuente + 1] = {};
    unsigned long flags = 0;
    int negrita = 0, cursiva = 0, subrayado = 0, tachado = 0;
  };

  bool m_bPreparado = true;
  DWORD m_capaCero = 0;
  char m_fuenteLigera[kCaracteresFuente + 1] = {};
  int m_gflagRedibujo = 0, m_gflagMensajes = 0;
  DWORD m_capaDetalle = 0;
  DWORD m_capaRestaurar = 0;
  short m_dibujo[4] = {};
  PropiedadesTexto m_texto;
};
