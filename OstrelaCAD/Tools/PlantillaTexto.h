#pragma once
// The model text of the text tools: the font and placement the next text placed takes (the
// current text properties). Loaded from the text defaults of the library's profile.
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

struct PlantillaTexto {
  CString nombreFuente;  // at most 32 characters
  DWORD flags = 0;       // entity flag word (0x2000: height read as capital height)
  LONG peso = 0;         // 700 bold
  BYTE cursiva = 0, subrayado = 0, tachado = 0;
  double altura = 0.25;
  int justificacion = 0;
  int justificacionVertical = 0;  // multiline texts only
  short colorLinea = 256;

  // The face, height, flags, effects, colour and justification of "Settings\DefaultFont".
  void CargarFuentePorDefecto();
  void AsignaNombreFuente(const char* face);
  // The effect bits: 1 bold (weight 700), 2 italic, 4 underline, 8 strike-out.
  int DameEfectos() const;
};
