#pragma once
// The rows of the file dialogs that open pictures: one per picture kind, in the dialogs' order.
#include <span>

#include "Platform/Core/String.h"

struct FilaFiltro {
  const char* descripcion;
  const char* patrones;  // "*.bmp"
};

inline constexpr FilaFiltro kFilasImagen[] = {
    {"Mapa de Bits de Windows (*.bmp)", "*.bmp"},
    {"Formato JPEG (*.jpg)", "*.jpg"},
    {"GIF (formato de intercambio de gráficos) (*.gif)", "*.gif"},
    {"Formato TIFF (*.tif)", "*.tif"},
    {"PC Paintbrush (*.pcx)", "*.pcx"},
    {"Formato PNG (*.png)", "*.png"},
    {"Targa (*.tga)", "*.tga"},
    {"Metarchivo mejorado (*.emf)", "*.emf"},
    {"Archivos PDF de Adobe (*.pdf)", "*.pdf"},
    {"Metarchivo de Windows (*.wmf)", "*.wmf"},
    {"Postcript encapsulado (*.eps)", "*.eps"},
    {"Icono de Windows (*.ico)", "*.ico"},
};

// "description|patterns|" for each row.
inline CString FilasFiltro(std::span<const FilaFiltro> filas) {
  CString texto;
  for (const FilaFiltro& fila : filas) texto += CString(fila.descripcion) + "|" + fila.patrones + "|";
  return texto;
}
