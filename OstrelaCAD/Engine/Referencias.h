#pragma once
// Object snap: the kinds the searches name beyond those of the tool base, the property bar's
// commands that choose them, and the limits of the searches (Referencias.cpp).
#include "OstrelaCAD/Tools/Herr.h"

inline constexpr int kRefMedio = 902;
inline constexpr int kRefCentro = 903;
inline constexpr int kRefInsercion = 904;
inline constexpr int kRefConexion = 905;
inline constexpr int kRefInterseccion = 906;
inline constexpr int kRefCercano = 907;

namespace cad {

// Commands: 33801 + (kind - 900) makes a kind the manual one (33801 none); 40043 + (kind - 901)
// turns an automatic kind on or off; 40052 opens the options sheet on its object-snap page.
inline constexpr UINT kComandoRefNinguna = 33801;
inline constexpr UINT kComandoRefUltimo = kComandoRefNinguna + (kRefTangente - kRefNinguna);
inline constexpr UINT kComandoAutRefPrimero = 40043;
inline constexpr UINT kComandoAutRefUltimo = kComandoAutRefPrimero + (kRefTangente - kRefFinal);
inline constexpr UINT kComandoConfigurarReferencias = 40052;

// Pick boxes of the searches, pixels: the snaps and the entity under the cursor.
inline constexpr int kCajaReferencia = 5;
inline constexpr int kCajaEntidadBajoCursor = 4;
// Segments the automatic intersection search may visit before it turns itself off.
inline constexpr int kTrabajoMaximoIntersecciones = 20000;
// The automatic search radius, in pixels, is never larger.
inline constexpr double kRadioRefEntMaximo = 1000;
// Layers whose entities report hovering although they are not calculation layers.
inline constexpr DWORD kCFlagEntidadBajoCursor = 0x2000;

}  // namespace cad
