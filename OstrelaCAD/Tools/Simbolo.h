#pragma once
// CSimbolo: a symbol definition of the drawing: named entities in the symbol's own frame, its
// connection points (point 0 is the base point), a category and an attached-data text. Block
// entities place it by name.
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/Entities/Punto.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CDatosGraficos;
class CBitmap;
class CComboBoxEx;
class CDC;
class CImageList;
class CListCtrl;
class CTreeCtrl;
class CWnd;

class CSimbolo : public CObject {
  DECLARE_SERIAL(CSimbolo)
 public:
  CSimbolo() = default;
  // A symbol of the given entities (copied, moved by -base, by-layer values turned by-block); the
  // base point becomes connection point 0, the further points follow.
  CSimbolo(const CString& nombre, const cad::PuntoMundo& base, WORD categoria, const std::vector<const CEntidad*>& entidades,
           const std::vector<cad::PuntoMundo>& puntos = {});
  ~CSimbolo() override;
  CSimbolo(const CSimbolo&) = delete;
  CSimbolo& operator=(const CSimbolo&) = delete;

  void Serialize(CArchive& ar) override;

  // Copies: Copiar appends duplicates of the source's entities (new ids when added) and copies of
  // its points, CopiarTodo clones the entities with their ids; both then take its data
  // (CopiarDatos: id, category, base, name, attached data, extents, flags and key).
  std::unique_ptr<CSimbolo> Duplicar(bool conGeometria) const;
  std::unique_ptr<CSimbolo> Clonar() const;
  void Copiar(const CSimbolo& origen);
  void CopiarTodo(const CSimbolo& origen);
  void CopiarDatos(const CSimbolo& origen);

  // Takes the entity over, gives it the next symbol-local id and joins its extents.
  void AnadirEntidad(CEntidad* entidad);
  void ComprobarPuntosDentro();
  // Keeps the base point, then takes the given points over in order, deleting each one that equals
  // a point already kept (within 1e-6 in x, y and z). 1.
  int AsignarPuntosConexion(std::vector<std::unique_ptr<CPunto>> puntos);
  int AsignarMotor(CDatosGraficos* motor);
  // The entity of a symbol-local id; the id of the one after it (0 at the end or when absent).
  CEntidad* BuscarEntidad(DWORD id) const;
  DWORD SiguienteEntidad(DWORD id) const;
  // Whether some entity of this symbol uses the other one (blocks: directly or nested).
  bool UsaSimbolo(const CSimbolo* otro) const;
  // Puts this symbol before the first of the list that uses it, else at the end, so nested
  // symbols come before those that place them; whether it went before another.
  bool InsertarEnLista(std::vector<CSimbolo*>& lista);
  // Every entity refreshes the name it keeps of the renamed symbol; true when one did.
  bool RenombrarReferencias(CSimbolo* renombrado, const CString& anterior, const CString& nuevo);
  // Placed by the insertion, every entity inside the polygon (x, y pairs) and the base point
  // inside it or within 0.001 of its outline; true without connection points.
  bool EnPoligono(double x, double y, double angulo, double escalaX, double escalaY, const double* poligono,
                  int vertices) const;
  // Connection point i placed by an insertion; false when there is no such point.
  bool DamePuntoConexion(cad::PuntoMundo& salida, int indice, const cad::PuntoMundo& insercion, const double escala[3],
                         double angulo) const;
  // The placed connection point nearest to the reference in the plane; false without points.
  bool BuscarPuntoConexion(cad::PuntoMundo& salida, const cad::PuntoMundo& referencia,
                           const cad::PuntoMundo& insercion, double angulo, const double escala[3]) const;
  // The end connection points along the symbol's longer axis: the indexes of the lowest and highest
  // x with eje 0, or of y with eje 1 (a later point wins only beyond 1e-6; x when the ranges tie).
  int DameExtremosConexion(int& primero, int& ultimo, int& eje) const;
  int NumeroPuntosConexion() const { return int(m_puntos.size()); }
  double Ancho() const { return m_extension[2] - m_extension[0]; }
  double Alto() const { return m_extension[1] - m_extension[3]; }

  // The properties dialog on name, attached data and category, the name unique among the list's
  // other symbols; true, and the three taken, after OK.
  bool Propiedades(const std::vector<const CSimbolo*>& lista, CWnd* padre);

  // Rows of the information tree and of symbol lists (SimboloFilas.cpp). A list row keeps the
  // symbol as its item data; -1 finds the row of this symbol.
  HTREEITEM InformacionEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const;
  int AnadirALista(CListCtrl& lista, int fila, int imagen);
  int ActualizarEnLista(int fila, int imagen, CListCtrl& lista) const;

  // Painting placed by an insertion: each entity inside the block, without the clip when the
  // placed extents lie inside it; transformed with the context's pen; the connection points.
  int Dibujar(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo, const double escala[3],
              const tagLOGDRAWPROP* propiedades);
  int DibujarEnBloque(CDC* dc, const cad::PuntoMundo& insercion, double angulo, const double escala[3]);
  void DibujarPuntosConexion(CDC* dc, const cad::PuntoMundo& insercion, const double escala[3], double angulo);
  // A picture in a device rectangle (flags kSimbolo*): filled with the colour, a sunken edge, inset
  // by a positive margin, the extents made square and fitted; 0 when the extents are degenerate.
  int DibujarEnRectangulo(CDC* dc, const CRect& rect, int margen, COLORREF color, DWORD flags);
  // That picture on a new 32-bit bitmap of the size; null when it cannot be made.
  std::unique_ptr<CBitmap> CrearBitmap(int ancho, int alto, int margen, COLORREF color, DWORD flags);

  DWORD m_id = 0;
  WORD m_categoria = 0;
  cad::PuntoMundo m_base;
  CString m_nombre;
  std::vector<std::unique_ptr<CEntidad>> m_entidades;
  std::vector<std::unique_ptr<CPunto>> m_puntos;
  CString m_datosAdjuntos;
  double m_extension[4] = {0, 0, 0, 0};
  int m_puntosDentro = 1;  // every connection point strictly inside the extents
  int m_siguienteIdEntidad = 1;
  CString m_clave;  // the host's run-time tag; never stored
  CDatosGraficos* m_motor = nullptr;
  unsigned m_altasVinculadas = 0;  // the engine's m_altasSimbolos when the contents were bound
};

namespace cad {

// The record version a symbol writes, and the drawing-file versions its lists are read under.
inline constexpr WORD kVersionRegistroSimbolo = 3;

// Picture flags of a symbol drawn into a rectangle.
inline constexpr DWORD kSimboloRelleno = 0x1, kSimboloRellenoRedondeado = 0x2, kSimboloBordeHundido = 0x4;

// The next picture of a symbol list (the drawing's symbol of the given one's id, so a working
// copy without geometry shows its original): on the window colour, which becomes transparent;
// highlighted, on a pale rounded background. The list's default symbol picture when it cannot
// be drawn.
inline constexpr int kImagenSimboloPorDefecto = 3;
int AnadirImagenSimbolo(const CSimbolo& simbolo, CSize tamano, CDC* referencia, CImageList& imagenes, bool resaltada);

// A category combo: "Todas" (selector 0), then the given categories that exist, or all of them
// (selector category + 1); the item of the selector chosen, else the first. False, with "Todas"
// alone, when the drawing has no categories.
bool LlenarComboCategorias(const CDatosGraficos& motor, CComboBoxEx& combo, WORD selector,
                           const std::vector<WORD>* categorias);

// A symbol list whose blocks name one another in a ring (a symbol drawn inside itself).
bool HayCicloSimbolos(const std::vector<CSimbolo*>& simbolos);

}  // namespace cad
