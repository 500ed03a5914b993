#pragma once
// The fixing fittings that hold pipe runs and risers to walls and ceilings: one category at a time,
// from the element's own fixing list or the project's default fixing spaced along the whole line.
#include <functional>

#include "Kelvora/Network/Elemento.h"

// The fixing fitting categories of the fixing walks (Recorrer codes 0x4000 to 0x1000000) and the
// fittings-catalogue type each stands for; 0 for a code outside the table.
int TipoAccesorioFijacion(DWORD categoria);

// What an element gives the fixing count: its own fixing system (field texts) or none, the length
// held, and the inner diameter the sized fixings fit. The length is asked only of a category that
// has a fixing: a pipe run's comes from the drawing, and most categories of a project have none.
struct TramoFijado {
  int sistemaPropio;
  const CStringArray& fijaciones;
  std::function<double()> longitud;  // m
  double diametroInterior;           // mm
};

// Whether AnadirFijaciones could add anything: the project's default fixing is counted only along
// lengths the caller carries (the calculation's walks carry none, and ask every element of every
// category), an element's own fixing list always.
inline bool CuentaFijaciones(int sistemaPropio, const double* acumulada, const double* cubierta) {
  return sistemaPropio || (acumulada && cubierta);
}

// The pieces spaced along one element, at most: a count beyond it is no real line's but a length or
// spacing held by mistake, and making its pieces one by one would not end.
inline constexpr double kMaximoPiezasEspaciadas = 100000;
// The whole pieces a count gives; none for a count beyond the most, or for no number at all.
int PiezasEspaciadas(double cuenta);

// Appends the fixing fittings of the category to the auxiliaries. The project's default fixing is
// counted along the caller's accumulated and covered lengths, carried from element to element;
// a spacing of 1e-6 m or less is skipped. FALSE only when the chosen model is not in the catalogue.
BOOL AnadirFijaciones(DWORD categoria, const TramoFijado& tramo, CListaElementos& auxiliares, double* acumulada,
                      double* cubierta);
