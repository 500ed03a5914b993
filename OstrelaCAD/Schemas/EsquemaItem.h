#pragma once
// CEsquemaItem: one element of a schema's tree (a node drawn as a box, or a junction drawn as a
// segment): its data, its place in the tree by ids, and the entities the last regeneration made
// for it. The schema owns its items and issues their ids.
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CEsquema;
class CSimbolo;
class CXMLNode;
class CMat4x4;

inline constexpr short kVersionEsquemaItem = 3;

// TipoItemEsquema: other stored values are kept and build no graphics.
enum TipoItemEsquema : short { kItemUnion = 0, kItemNudo = 1 };

// Box of generated entities: xmin, ymax, xmax, ymin; all zero for none.
struct CajaEsquema {
  double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
  bool EsNula() const { return izquierda == 0 && arriba == 0 && derecha == 0 && abajo == 0; }
  double Ancho() const { return derecha - izquierda; }
  double Alto() const { return arriba - abajo; }
  // The union, all-zero boxes adding nothing.
  void Une(const CajaEsquema& otra);
  void Amplia(double margen);
};

// Anchor codes of DamePuntoConexion and MoverAReferencia.
enum AnclaEsquema : int { kAnclaArriba = 8, kAnclaAbajo = 9, kAnclaIzquierda = 10, kAnclaDerecha = 11 };

class CEsquemaItem : public CObject {
  DECLARE_SERIAL(CEsquemaItem)
 public:
  CEsquemaItem() { Inicializar(); }
  CEsquemaItem(const CString& nombre, short tipo);
  // From an element of the schema's XML document; "_grupo" names enter the schema's group list.
  CEsquemaItem(const CXMLNode& nodo, CEsquema& esquema);
  CEsquemaItem(const CEsquemaItem& otro) : CEsquemaItem() { Copiar(otro); }
  CEsquemaItem& operator=(const CEsquemaItem&) = delete;
  ~CEsquemaItem() override = default;

  void Serialize(CArchive& ar) override;
  // One element "item" with the attributes of the data; the first attribute of a name wins.
  virtual void EscribirXML(CXMLNode& nodo, const CEsquema& esquema) const;
  // Kind node, no id, group, poles, code, parent, level or index, draw properties by block; name,
  // symbol, attributes and children stay.
  virtual void Inicializar();
  virtual void BorrarGraficos();
  // The data and duplicates of the other's graphics; the main entity stays null.
  virtual void Copiar(const CEsquemaItem& otro);
  // The item dialog on copies of the editable data; true when confirmed.
  virtual bool Editar();

  DWORD DameId() const { return m_id; }
  void AsignarId(DWORD id) { m_id = id; }
  DWORD DamePadre() const { return m_padre; }
  void AsignarPadre(DWORD id) { m_padre = id; }
  int DameNumeroHijos() const { return int(m_hijos.size()); }
  // The id of child i, 0 out of range.
  DWORD DameHijo(int i) const;
  void AnadirHijo(DWORD id);
  bool QuitarHijo(DWORD id);
  bool TieneHijo(DWORD id) const;
  // Asks before deleting (IDS_ELIMINAR_ELEMENTO, or IDS_ELIMINAR_ELEMENTO_CON_HIJOS with children); true on Yes.
  virtual bool ConfirmarEliminar() const;
  int DameNivel() const { return m_nivel; }
  void AsignarNivel(int nivel) { m_nivel = nivel; }
  int DameIndice() const { return m_indice; }
  void AsignarIndice(int indice) { m_indice = indice; }
  short DameGrupo() const { return m_grupo; }

  // Boxes of the generated entities.
  bool CalcularCaja(CajaEsquema& caja) const;
  static bool DameExtension(const std::vector<CEntidad*>& lista, CajaEsquema& caja);
  const CajaEsquema& DameCaja() const { return m_caja; }

  // Symbol references, compared by name (case-sensitive).
  bool UsaSimbolo(const CSimbolo& simbolo) const;
  bool RenombrarSimbolo(const CString& anterior, const CString& nuevo);
  bool QuitarSimbolo(const CSimbolo& simbolo);

  // Tree image: 0 root, 1 junction, 2 node.
  int DameImagen() const;
  HTREEITEM InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) const;
  void ActualizarEnArbol(CTreeCtrl& arbol, HTREEITEM elemento) const;
  // "level.index.- name", the symbol and the attributes, lines ended by CR LF.
  CString DameListado() const;

  // Layout (EsquemaItemDisposicion.cpp).
  bool Alinear(const std::vector<CEntidad*>& referencia, const std::vector<CEntidad*>& movidas, int codigoX,
               int codigoY, double r, double s) const;
  bool AlinearEntidad(const std::vector<CEntidad*>& referencia, CEntidad& movida, int codigoX, int codigoY, double r,
                      double s) const;
  void CrearTextoNombre(double x, double y, const CEsquema& esquema, ListaEntidades& lista, double angulo,
                        int justificacion) const;
  void CrearTextosAtributos(double x, double y, const CEsquema& esquema, ListaEntidades& lista, double angulo,
                            bool centrar) const;
  void Construir(double x, double y, CEsquema& esquema);
  void Colocar(CEsquema& esquema);
  void MoverAReferencia(double x, double y, int codigo, bool soloBorde);
  // Moves the item when placed, and its whole branch below whatever their state.
  void MoverRama(const CEsquema& esquema, double dx, double dy);
  void Desplazar(double dx, double dy);
  void DibujarConexiones(const CEsquema& esquema);
  bool DamePuntoConexion(int codigo, double& x, double& y) const;
  static bool PuntoCentralEnFila(const CEntidad& bloque, double fila, double& x);
  static bool PuntoCentralEnColumna(const CEntidad& bloque, double columna, double& y);
  // The turn that lays the symbol's long side along the growth of the tree.
  static double DameGiroSimbolo(const CSimbolo& simbolo, bool vertical);
  void AplicarMatriz(const CMat4x4& matriz);
  void RecalcularCaja();
  void AnadirGraficos(std::vector<CEntidad*>& lista) const;
  // Called for each item when the schema draws; draws nothing.
  virtual bool DibujarExtra(CDC* /*dc*/, const tagLOGDRAWPROP& /*propiedades*/) { return true; }

  const ListaEntidades& Graficos() const { return m_graficos; }
  CEntidad* Principal() const { return m_principal; }

  DWORD m_id = 0;
  short m_tipo = kItemNudo;
  short m_grupo = -1;
  short m_polos = 0;
  CString m_polosFNP;
  CString m_nombre;
  CString m_simbolo;
  // "name\nvalue" each.
  std::vector<CString> m_atributos;
  tagLOGDRAWPROP m_propiedades{kPorBloque, kPorBloque, kPorBloque, kPorBloque};
  DWORD m_padre = 0;
  std::vector<DWORD> m_hijos;
  int m_nivel = 0;
  int m_indice = 0;
  bool m_colocado = false;

 private:
  void Anade(std::unique_ptr<CEntidad> entidad, bool alPrincipio = false);
  void AnadeTodas(ListaEntidades& lista);
  void ConstruirUnion(const CEsquema& esquema, double x, double y);
  void ConstruirNudo(CEsquema& esquema, double x, double y);
  void MarcarConductores(const CEntidad& linea, const CEsquema& esquema);
  // Moves the following siblings of the item and of each of its ancestors up to the root.
  void EmpujarSiguientes(const CEsquema& esquema, double dx, double dy);

  CEntidad* m_principal = nullptr;
  ListaEntidades m_graficos;
  CajaEsquema m_caja;
};

namespace cad {

// An attribute string split at its first "\n" (and the value cut at a second one).
void PartirAtributo(const CString& atributo, CString& nombre, CString& valor);

}  // namespace cad
