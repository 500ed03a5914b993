#pragma once
// CHerr: the base of the engine's interactive tools, one object per tool number (TipoHerr). The
// engine makes one current at a time and hands it the view's input; the tool turns window points
// into world points (object snap, grid, ortho), keeps the points fixed so far, draws its feedback
// over the cached view and tells the host when a run starts and ends.
#include <memory>

#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiTypes.h"

class CDC;
class CDatosGraficos;
class CEntidad;
class CImageList;
class CMenu;
struct PlantillaTexto;

// Tool numbers (TipoHerr).
inline constexpr int kHerrSeleccion = 0;
inline constexpr int kHerrVertices = 1;
inline constexpr int kHerrLinea = 2;
inline constexpr int kHerrPolilinea = 3;
inline constexpr int kHerrRectangulo = 4;
inline constexpr int kHerrPoligono = 5;
inline constexpr int kHerrCirculo = 6;
inline constexpr int kHerrArco = 7;
inline constexpr int kHerrTexto = 8;
inline constexpr int kHerrImagen = 9;
inline constexpr int kHerrZoom = 10;
inline constexpr int kHerrDistancia = 11;
inline constexpr int kHerrSimbolo = 12;
inline constexpr int kHerrDefSimbolo = 13;
inline constexpr int kHerrEtiqueta = 14;
inline constexpr int kHerrArea = 15;
inline constexpr int kHerrAreaImpresion = 16;
inline constexpr int kHerrMover = 17;
inline constexpr int kHerrCopiar = 18;
inline constexpr int kHerrGirar = 19;
inline constexpr int kHerrEscalar = 20;
inline constexpr int kHerrSimetria = 21;
inline constexpr int kHerrVentana = 22;
inline constexpr int kHerrPartir = 23;
inline constexpr int kHerrEnlace = 24;
inline constexpr int kHerrParalela = 25;
inline constexpr int kHerrDescomponer = 26;
inline constexpr int kHerrProlongar = 27;
inline constexpr int kHerrEsquina = 28;
inline constexpr int kHerrUnionParametrica = 29;
inline constexpr int kHerrIdentificarPunto = 30;
inline constexpr int kHerrEncuadre = 31;
inline constexpr int kHerrBoceto = 32;
inline constexpr int kHerrMTexto = 33;
inline constexpr int kHerrCotaLineal = 34;
inline constexpr int kHerrPuntero = 35;
inline constexpr int kHerrCopiarPropiedades = 36;
inline constexpr int kHerrConectar = 37;
inline constexpr int kHerrDividir = 38;
inline constexpr int kHerrDefinirEntramado = 39;
inline constexpr int kHerrGrafica = 40;
inline constexpr int kHerrSombreado = 41;
inline constexpr int kHerrEsquema = 42;
inline constexpr int kHerrVinculo = 43;
inline constexpr int kNumeroHerramientas = 44;

inline constexpr int kPrimerCursorHerramienta = 600;  // a tool's cursor: 600 + its number
inline constexpr UINT kComandoRepetir = cad::IDS_REPETIR;  // the last tool again, named by its text
inline constexpr UINT kComandoRepetirActual = 2651;        // the current tool again

// Mouse key flags of a call the framework makes itself, with the point already computed.
inline constexpr UINT kFlagsPuntoCalculado = 10001;

// Object-snap kinds (TipoRefEnt); a kind's automatic bit is 1 << (kind - kRefFinal).
inline constexpr int kRefNinguna = 900;
inline constexpr int kRefFinal = 901;
inline constexpr int kRefPerpendicular = 908;
inline constexpr int kRefTangente = 909;
inline constexpr DWORD BitReferencia(int tipo) { return DWORD(1) << (tipo - kRefFinal); }

// The hit-test code of a window's client area (WM_SETCURSOR).
inline constexpr UINT kHitCliente = 1;

// The multiple-selection modes of the vertex tool.
inline constexpr int kSeleccionVentana = 1, kSeleccionLazo = 2;

// Codes of EjecutarComando (sgEjecutaComandoHerramienta).
inline constexpr unsigned kComandoHerrTerminar = 1, kComandoHerrSalir = 2, kComandoHerrEjecutar = 3,
                          kComandoHerrCerrar = 4;

class CHerr {
 public:
  CHerr(CDatosGraficos& motor, int tipo, UINT comando = kComandoRepetir);
  virtual ~CHerr() = default;
  CHerr(const CHerr&) = delete;
  CHerr& operator=(const CHerr&) = delete;

  // The tool of a number, of its own class where one exists (Herramientas.cpp).
  static std::unique_ptr<CHerr> Crear(CDatosGraficos& motor, int tipo);

  // State shared by every tool: one UI thread, no locks.
  struct EstadoComun {
    bool referencias = true;  // snapping switch: off while the engine forwards a move
    bool continua = false;    // a completed tool starts again instead of handing over
    int refEncontrada = kRefNinguna, refAnterior = kRefNinguna;  // automatic snap of the last two moves
    CPoint puntoRef, puntoRefAnterior;                            // their view points
    int coordenadasRelativas = 1, coordenadasPolares = 1;         // last coordinate entry choices
    COLORREF colorPunteado = RGB(192, 192, 192), colorSolido = RGB(127, 127, 127);  // feedback pens
    int estiloPluma = PS_SOLID;
    UINT teclasRaton = 0;  // key flags of the last mouse event the engine routed
    CPoint ultimoRaton;    // its client point: where the cursor is as far as the tools know
    int seleccionMultiple = kSeleccionVentana;  // how the vertex tool selects by dragging
  };
  static EstadoComun& Comun();
  static void ReiniciaComun() { Comun() = EstadoComun{}; }
  // The engine's rule for the feedback colours: grey on light backgrounds, darker grey on dark ones.
  static void AsignaColoresRastro(COLORREF fondo);

  // Virtual operations, in the order of the tool interface.
  virtual void AsignarListaImagenes(CImageList* imagenes) { m_imagenes = imagenes; }
  virtual bool EsContinuable() const { return true; }
  virtual bool MuestraInfoEntidad() const { return false; }
  virtual bool MueveSeleccionConFlechas() const { return false; }
  // Perpendicular and tangent need a fixed point first.
  virtual bool AdmiteReferencia(DWORD bit) const;
  virtual bool UsaReferencias() const { return true; }
  virtual bool UsaOrto() const { return estado != 0; }
  virtual bool UsaRejilla() const { return true; }
  virtual bool RecordarComoUltima() const { return EsRepetible(); }
  // The group-cursor resource: the one the engine gave the tool, else 600 + its number.
  virtual int DameCursor() const { return m_cursor ? m_cursor : kPrimerCursorHerramienta + id; }
  virtual UINT DameComando() const { return m_comando; }
  virtual DWORD DameDato() const { return dato; }
  virtual void AsignaDato(DWORD valor) { dato = valor; }
  virtual void OnLButtonDown(UINT /*flags*/, CPoint /*punto*/) {}
  virtual void OnLButtonUp(UINT /*flags*/, CPoint /*punto*/) {}
  virtual void OnLButtonDblClk(UINT flags, CPoint punto);
  virtual void OnMButtonDown(UINT /*flags*/, CPoint /*punto*/) {}
  virtual void OnMButtonUp(UINT /*flags*/, CPoint /*punto*/) {}
  virtual void OnMButtonDblClk(UINT /*flags*/, CPoint /*punto*/) {}
  virtual void OnRButtonDown(UINT flags, CPoint punto);
  virtual void OnRButtonUp(UINT /*flags*/, CPoint /*punto*/) {}
  virtual void OnRButtonDblClk(UINT /*flags*/, CPoint /*punto*/) {}
  // The cursor pipeline: device point to world, object snap, alignment, grid, ortho.
  virtual void OnMouseMove(UINT flags, CPoint punto);
  // Zoom about the cursor (a screen point); 0 with the middle button down, else 1.
  virtual int OnMouseWheel(UINT flags, short delta, CPoint pantalla);
  virtual void OnChar(UINT caracter, UINT repeticiones, UINT flags);
  virtual void OnKeyUp(UINT /*tecla*/, UINT /*repeticiones*/, UINT /*flags*/) {}
  virtual void OnKeyDown(UINT tecla, UINT repeticiones, UINT flags);
  // Starts a run: 1 when started by a command or an export, 0 on a continuous restart. The host's
  // answer to the start message (-1: refused, and the tool has ended).
  virtual int Activar(int interactivo);
  // The tool's feedback over the painted view (nothing for the base).
  virtual void DibujarRastro(CDC& /*dc*/) {}
  // The view moved: the view points again from the world points.
  virtual void ActualizarPuntosDispositivo();
  virtual void AsignarAngulo(double /*angulo*/) {}
  virtual void IntroducirCoordenadas();
  // The status prompt to the host (the string id only).
  virtual void MostrarMensaje(UINT idTexto);
  virtual int AnadirOpcionesMenu(CMenu* /*menu*/, CMenu* /*popup*/) { return 0; }
  virtual void CambiarCrearCopia() {}
  virtual void CambiarIntercalar() {}
  // After a completion: again in continuous mode, else the pointer tool takes over.
  virtual void Reiniciar();
  // Ends the run; with volverAPuntero the pointer tool becomes current (the user's cancel).
  virtual void Terminar(int volverAPuntero);
  virtual void Ejecutar();
  virtual void Salir() { Terminar(1); }
  virtual void Cerrar() {}
  virtual int DeshacerUltimoPunto() { return 0; }
  virtual bool AjustarAlineacion() { return false; }
  virtual int EjecutarComando(const unsigned* codigo);
  virtual bool PuntoBaseSigueCursor() const { return estado == 0; }
  virtual double DameAngulo() const { return 0.0; }
  virtual int AsignarArgumento(const char* /*texto*/) { return 0; }
  virtual bool OfreceCrearCopia() const { return false; }
  virtual bool CrearCopia() const { return false; }
  virtual int InsertarVertice() { return 0; }
  virtual int EliminarVertice() { return 0; }
  virtual int PuedeInsertarVertice() { return 0; }
  virtual int PuedeEliminarVertice() { return 0; }
  // A 3D-mouse event forwarded by the engine after it panned: the feedback follows the view.
  virtual void Evento3DMouse(UINT flags, CPoint punto);

  // Every tool repeats but the selection, vertex, window and print-area tools.
  virtual bool EsRepetible() const;
  bool EsPuntero() const { return id == kHerrSeleccion || id == kHerrVertices; }
  // The model text of the text tools; null for the others.
  virtual PlantillaTexto* DamePlantillaTexto() { return nullptr; }

  // The custom name, or string IDS_PRIMER_NOMBRE_HERRAMIENTA + id.
  CString DameNombre() const;
  // The status prompt of a step: a base per tool plus the step.
  UINT DameIdMensaje(int paso) const;

  // View point to world point and back, with the engine's current transform.
  cad::PuntoMundo VistaAMundo(CPoint vista) const;
  CPoint MundoAVista(const cad::PuntoMundo& mundo) const;
  // The cursor's device point made P0, in view and world coordinates.
  void TomaCursor(CPoint dispositivo);
  // The ortho constraint: P0 onto the nearer of the two grid axes through P1.
  cad::PuntoMundo PuntoOrto(const cad::PuntoMundo& cursor, const cad::PuntoMundo& base) const;

  // Feedback drawing (HerrRastro.cpp): one-pixel pens in the shared feedback colours.
  void DibujarMarcaReferencia(CDC& dc, CPoint punto) const;
  // Repaints the view with the given tool's feedback, or without feedback (null).
  void RepintarVista(CHerr* herr);
  static void DibujarSegmentoPunteado(CDC& dc, CPoint desde, CPoint hasta);
  static void DibujarSegmento(CDC& dc, CPoint desde, CPoint hasta);
  static void DibujarRectangulo(CDC& dc, CPoint esquina, CPoint opuesta);
  static void DibujarArco(CDC& dc, CPoint centro, CPoint puntoRadio, CPoint puntoFinal);
  static void DibujarMarcaPunto(CDC& dc, COLORREF color, CPoint punto);
  // P0 kept as the engine's identified point and marked on the view until it is next painted.
  void MarcaPuntoIdentificado();
  // The selected entities placed, turned and scaled about a base point (move, copy, scale, rotate).
  void DibujarSeleccionTransformada(CDC& dc, const cad::PuntoMundo& base, const cad::PuntoMundo& destino,
                                    double angulo, const double escala[3]) const;
  // The selected entities with a vertex at a point, drawn with that vertex moved.
  void DibujarSeleccionConVertice(CDC& dc, const cad::PuntoMundo& vertice, const cad::PuntoMundo& nuevo) const;
  // An entity that is not in the drawing (a preview) drawn in place with a one-pixel pen of the
  // feedback style, in the dotted or the solid feedback colour, and a null brush.
  static void DibujarEntidadRastro(CDC& dc, CEntidad& entidad, bool punteada);
  // The selected entities mirrored about the axis through two points.
  void DibujarSeleccionSimetrica(CDC& dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) const;

  CDatosGraficos& m_motor;
  int id;
  CString nombre;      // custom display name; empty: IDS_PRIMER_NOMBRE_HERRAMIENTA + id
  DWORD flags = 0;     // option bits the host sets
  DWORD dato = 0;      // the host's value; every entity the tool creates takes it
  int estado = 0;      // points fixed in this run; 0 while waiting for the first
  CEntidad* m_entidadCreada = nullptr;  // created by the last completion, not owned
  CImageList* m_imagenes = nullptr;     // the engine's object-snap markers
  int m_cursor = 0;                     // given by the engine (the vertex tool's selection cursor)
  // P0 the cursor, P1 the base point, P2 and P3 the tool's own (P2 also the cursor of the last
  // feedback repaint); V0 to V3 the same points in the view's logical units.
  cad::PuntoMundo m_puntos[4];
  CPoint m_puntosVista[4];

 protected:
  // The standard feedback move: the pipeline, then a repaint with feedback only when the snap or
  // the fed-back point changed.
  void MoverConRastro(UINT flags, CPoint punto);
  // The snap state of the last move differs from the move before: another kind found, or the
  // point of a kind found moved.
  static bool ReferenciaCambiada();
  // The feedback repaint of a move, then P2 and V2 take the cursor.
  void RepintaRastroEnCursor();
  // The click protocol of the point tools: the pipeline and the forced snap; false when the click
  // is to be ignored (nothing of the forced kind, or the last fixed point again).
  bool PuntoDeClic(UINT flags, CPoint punto, const cad::PuntoMundo* ultimoFijado);
  // Clears the points, the created entity and the step.
  void LimpiaPuntos();
  // A start refused for want of a suitable selection: the prompt (none when 0), the message box
  // over the host frame, and the pointer tool; 0 as the start's result.
  int RechazaInicio(UINT aviso, UINT mensaje);
  // The click of the tools that complete on one point: the click protocol, then the completion.
  void CompletaEnClic(UINT flags, CPoint punto);
  // Two points that differ at most in z: a second point that gives no plane geometry (a scale
  // factor of 0, a degenerate axis, side, radius or dimension base).
  static bool MismaPlanta(const cad::PuntoMundo& a, const cad::PuntoMundo& b);
  // Popup 1 of menu 37 loaded into menu, with the snap kinds and the continuous mode's check; null
  // when the engine shows no context menus (HerrMenu.cpp).
  CMenu* MenuHerramienta(CMenu& menu) const;

 private:
  void AplicaAyudas(UINT flags);
  // The engine's object-snap searches around P0 from P1 (HerrReferencias.cpp): the automatic kind
  // found (900 none); the forced search: 0 not run, 1 snapped, 2 nothing of the kind.
  int BuscaReferenciaAutomatica();
  int BuscaReferenciaForzada();
  UINT m_comando;
};
