#pragma once
// The dialogs the project's commands open that belong to the element dialogs and the schema page.
// Those modules (or a test) install them; a dialog not installed counts as cancelled. The image
// file chooser starts as the engine's.
#include "Platform/Core/Array.h"
#include "Platform/Core/String.h"

class CWnd;

struct CDialogosProyecto {
  CDialogosProyecto();
  // The selection list: the line chosen, -1 when cancelled.
  int (*elegirLinea)(CWnd* padre, const CStringArray& lineas) = nullptr;
  // "Giro de plantilla": the angle in degrees and the centre; false when cancelled.
  bool (*girarPlantilla)(double& grados, double& x, double& y) = nullptr;
  // "Calibrar plantilla de fondo": the measured length shown, the real one asked; false when cancelled.
  bool (*calibrarPlantilla)(double medida, double& real) = nullptr;
  // "Configuración del entramado": the grid's sizes in whole metres, its cells counted twice on
  // the half-metre grid; false when cancelled.
  bool (*configurarEntramado)(UINT& ancho, UINT& alto, int medioMetro) = nullptr;
  // "Configuración de tabla de resultados": the font, text size and row distance; false when cancelled.
  bool (*configurarTablaResultados)(CString& fuente, double& tamano, double& distancia) = nullptr;
  // "Configuración de la rotulación": the font, size, background (0 solid) and full labelling;
  // false when cancelled.
  bool (*configurarRotulacion)(CString& fuente, double& tamano, int& fondo, int& completa) = nullptr;
  // An image file of the plan or the logo, starting at ruta; false when cancelled.
  bool (*elegirImagen)(CString& ruta);
  // The calculation's results dialog, modal, with the incidence list and its section picture.
  void (*infoResultados)(const CStringArray& lista, UINT imagen) = nullptr;
};

CDialogosProyecto& DameDialogosProyecto();
