#pragma once
// CHerr: the base of the engine's interactive tools, one object per tool number (TipoHerr).
// The engine makes one current at a time; the host is told when a tool starts and ends.
#include <memory>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"

class CDC;
class CDatosGraficos;
class CImageList;
struct PlantillaTexto;

// Tool numbers the engine itself names.
inline constexpr int kHerrSeleccion = 0;
inline constexpr int kHerrVertices = 1;
inline constexpr int kHerrTexto = 8;
inline constexpr int kHerrAreaImpresion = 16;
inline constexpr int kHerrVentana = 22;
inline constexpr int kHerrMTexto = 33;
inline constexpr int kNumeroHerramientas = 44;
inline constexpr int kPrimerCursorHerramienta = 600;

class CHerr {
 public:
  CHerr(CDatosGraficos& motor, int tipo) : m_motor(motor), id(tipo) {}
  virtual ~CHerr() = default;
  CHerr(const CHerr&) = delete;
  CHerr& operator=(const CHerr&) = delete;

  // Every tool repeats but the selection, vertex, window and print-area tools.
  virtual bool EsRepetible() const;
  bool EsPuntero() const { return id == kHerrSeleccion || id == kHerrVertices; }
  // The model text of the text tools; null for the others.
  virtual PlantillaTexto* DamePlantillaTexto() { return nullptr; }
  // The tool of a number: the text tools keep a model text, every other tool is the base.
  static std::unique_ptr<CHerr> Crear(CDatosGraficos& motor, int tipo);
  // Draws the tool's feedback over the painted view (nothing for the base).
  virtual void DibujarRastro(CDC& /*dc*/) {}
  // The view moved: the tool recomputes the device positions of its working points.
  virtual void ActualizaPuntosPantalla() {}
  // The group-cursor resource the tool shows: the one the engine gave it, else 600 + its number.
  virtual int DameCursor() const { return m_cursor ? m_cursor : kPrimerCursorHerramienta + id; }
  // Starts the tool; interactivo 1 lets a tool ask for what it needs first.
  virtual void Activar(int interactivo);
  // Ends the tool's input; with volverAPuntero the pointer tool becomes current.
  virtual void Terminar(int volverAPuntero);

  CDatosGraficos& m_motor;
  int id;
  CString nombre;    // custom display name; empty: string 2700 + id
  DWORD flags = 0;   // option bits
  DWORD dato = 0;    // value kept for the host
  int estado = 0;    // 0 idle, grows while points are collected
  bool herrContinua = false;
  CPoint m_raton, m_ratonAnterior;  // the last two cursor positions, client pixels
  CImageList* m_imagenes = nullptr;  // the engine's object-snap markers
  int m_cursor = 0;                  // given by the engine (the vertex tool's selection cursor)
  double m_puntos[4][4] = {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}};  // working points
};
