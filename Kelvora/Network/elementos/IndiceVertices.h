#pragma once
// Where the vertices of the project's elements lie, in a grid of cells: finding the elements at a
// point or along a run reads a few cells instead of every element of the project. It is built from
// the drawing as it stands; the calculation keeps one while its connection passes run (the scope
// below), and a lone query builds its own.
#include <array>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "Kelvora/Network/calculo/TablaDirecciones.h"
#include "Kelvora/Network/elementos/Uniones.h"

class CProntuario;

// What a reading of the drawing stands on: the engine's count of changes to its entities, and the
// project's count of engine trees (a tree turns lines to start at their parent, which the engine
// does not count as a change).
struct EstadoDibujo {
  unsigned long cambios = 0;
  unsigned arboles = 0;
  bool operator==(const EstadoDibujo&) const = default;
};

class CIndiceVertices {
 public:
  struct Entrada {
    Punto punto;
    int elemento;  // position in the element list
    int vertice;   // index of the vertex in its entity
  };
  // The entries a query found, in the order of elements and then vertices; valid until the next
  // query on the same index.
  using Encontradas = std::vector<const Entrada*>;

  // Built from the drawing in that state (CProntuario::DameEstadoDibujo).
  explicit CIndiceVertices(const CListaElementos& elementos, EstadoDibujo estado = {});
  // Whether it still answers for the drawing in that state and the list as it stands.
  bool Sirve(const EstadoDibujo& estado) const;
  // The index the calculation keeps on the project, or else one built into propio.
  static const CIndiceVertices& DelProyecto(const CProntuario& proyecto, std::optional<CIndiceVertices>& propio);

  // Files the vertices of the list's last element, just appended, and answers for the drawing as it
  // stands now: while the index is open, what it filed does not change.
  void AnadirUltimo();
  // Follows an engine tree built on the drawing it answered for, which now stands in the state
  // given: the tree only turns lines to start at their parent, so an element whose first vertex
  // moved (or could have turned unseen) is read again, and then the cells are laid again as a new
  // index would lay them. False when a read element files another number of vertices: the index
  // no longer answers and must go.
  bool SeguirArbol(const EstadoDibujo& estado);

  // The vertices within the model's tolerance of p.
  const Encontradas& EnPunto(const Punto& p) const;
  // The vertices inside the box of the two corners grown by the margin.
  const Encontradas& EnCaja(const Punto& a, const Punto& b, double margen) const;
  CElemento* Elemento(const Entrada& entrada) const { return m_elementos[entrada.elemento]; }
  // The first two vertices of the entry's element as the drawing gave them ((0, 0) for one missing).
  const Punto* Extremos(const Entrada& entrada) const { return m_extremos[entrada.elemento].puntos.data(); }
  // Vertex v of the element as the drawing gave it when filed, and whether the drawing had it; false
  // when the index cannot tell (an element not filed, or a vertex past the first two it has).
  bool Vertice(const CElemento& elemento, int v, Punto& punto, bool& existe) const;
  // The drawing's count of the element's vertices when filed; -1 for an element not filed.
  int NumeroVertices(const CElemento& elemento) const;
  // The element's finite vertices in their order, as filed; false for an element not filed.
  bool VerticesFinitos(const CElemento& elemento, std::vector<Punto>& puntos) const;

 private:
  using Clave = std::uint64_t;
  struct Celda {
    Clave clave;
    int primera = 0, cuantas = 0;  // its entries in m_porCelda
  };
  std::int64_t Columna(double x) const;
  std::int64_t Fila(double y) const;
  static Clave ClaveDe(std::int64_t columna, std::int64_t fila);
  // The slot of the cell in the open-addressed table: its own, or the empty one where it would go.
  std::size_t Hueco(Clave clave) const;
  void AnadirPosicion(int posicion);
  // The element's position in the list; -1 for one not filed.
  int PosicionDe(const CElemento& elemento) const;
  void AnadirCelda(const Celda& celda, const Punto& minimo, const Punto& maximo) const;
  void AnadirEntradas(std::span<const int> entradas, const Punto& minimo, const Punto& maximo) const;
  // Files the vertices of the element at the position as entries (not yet in cells).
  void LeerVertices(int posicion);
  // Lays all entries in cells sized to the drawing's extent, none left apart as appended.
  void Colocar();
  // Reads the element at the position again into its own entries; false when their number changed.
  bool Releer(int posicion);

  const CListaElementos& m_elementos;
  EstadoDibujo m_estado;
  std::vector<const CElemento*> m_archivados;  // the list as filed
  std::vector<Entrada> m_entradas;
  struct PrimerosVertices {
    std::array<Punto, 2> puntos;
    std::array<bool, 2> existen{};
    int leidos = 0;  // of the two, those the drawing was asked for: the vertices it counts
    int vertices = 0;  // the drawing's count
    int primera = 0, cuantas = 0;  // its entries in m_entradas (the finite vertices)
  };
  std::vector<PrimerosVertices> m_extremos;  // per element
  // Whether a tree could have turned the element without moving its first vertex, yet changed
  // its entries: its first vertex is also its last, and its vertices read backwards differ.
  bool GiroOculto(const PrimerosVertices& extremos) const;

  // Each element's position by its address, for the questions asked about one element: the
  // calculation reads its vertices here instead of the drawing's tables.
  CTablaDirecciones<int> m_posiciones;
  std::vector<Celda> m_tabla;                    // occupied cells, open-addressed; cuantas 0: empty
  std::vector<int> m_ocupadas;                   // slots of the occupied cells
  std::vector<int> m_porCelda;                   // entries grouped by cell, each group in order
  double m_lado = 1;
  Punto m_origen;  // a corner of the cells, off round coordinates, where drawings put many points
  // Entries of elements appended after the index was built, by cell, after all the others; their
  // cells and lists come from an arena that lives with the index (a fitting placed adds a few).
  std::pmr::monotonic_buffer_resource m_memoriaAnadidas;
  std::pmr::unordered_map<Clave, std::pmr::vector<int>> m_anadidas{&m_memoriaAnadidas};
  mutable Encontradas m_encontradas;
  mutable bool m_ultimaEnPunto = false;  // m_encontradas answers a point, not a box
};

// Keeps an index on the project while the calculation's connection passes run, when the project
// uses its indexes. Elements appended meanwhile are filed; the drawing of those there must not
// change, and an element deleted ends the index's use (the project scans again). Within a
// calculation the index stays on the project for the next pass, which takes it while the drawing
// stands still but for the lines the engine's trees turn, which the index follows.
class CAmbitoIndiceVertices {
 public:
  explicit CAmbitoIndiceVertices(CProntuario& proyecto);
  ~CAmbitoIndiceVertices();
  CAmbitoIndiceVertices(const CAmbitoIndiceVertices&) = delete;
  CAmbitoIndiceVertices& operator=(const CAmbitoIndiceVertices&) = delete;

 private:
  CProntuario& m_proyecto;
  std::unique_ptr<CIndiceVertices> m_propio;  // outside a calculation
  CIndiceVertices* m_indice = nullptr;
};

// Vertex v of the element's entity, false when the drawing has none (the point is then (0, 0)):
// from the index the calculation keeps open when it can tell, else from the drawing.
bool VerticeElemento(const CElemento& elemento, int v, Punto& punto);
// The drawing's count of the element's vertices, and the points Vertices(entity) reads, from that
// index when it can tell (the points not finite then left out: they equal no point).
int NumeroVerticesElemento(const CElemento& elemento);
void VerticesElemento(const CElemento& elemento, std::vector<Punto>& puntos);
// The same point as Vertice(entity, v) reads, from that index when it can tell.
inline Punto VerticeDe(const CElemento& elemento, int v) {
  Punto punto;
  VerticeElemento(elemento, v, punto);
  return punto;
}
