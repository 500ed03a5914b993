#pragma once
// CCapa: a layer of the drawing. It owns its entities, in draw order (the head is painted first).
#include <functional>
#include <vector>

#include "OstrelaCAD/Entities/EntidadesCapa.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Extensiones.h"

class CComboBoxEx;
class CImageList;
class CListCtrl;
namespace cad {
class BibliotecaLeida;
}

// Layer flags (C-flags) the entity model relies on.
inline constexpr DWORD kCFlagActual = 0x01;
inline constexpr DWORD kCFlagCalculo = 0x08;
inline constexpr DWORD kCFlagEntidadesFijas = 0x400;
inline constexpr DWORD kCFlagOculta = 0x02;
inline constexpr DWORD kCFlagBloqueada = 0x04;
inline constexpr DWORD kCFlagProtegida = 0x10;
inline constexpr DWORD kCFlagNombreFijo = 0x20;
inline constexpr DWORD kCFlagVisibilidadFija = 0x40;
inline constexpr DWORD kCFlagBloqueoFijo = 0x80;
inline constexpr DWORD kCFlagCalculoFijo = 0x100;
inline constexpr DWORD kCFlagPropiedadesFijas = 0x200;
inline constexpr DWORD kCFlagNuncaActual = 0x800;
inline constexpr DWORD kCFlagEntidadesTransitorias = 0x4000;
// Left out of the layers' extents and the picture exports, unless current or named "0".
inline constexpr DWORD kCFlagExcluida = 0x1000;

class CCapa : public CObject {
  DECLARE_SERIAL(CCapa)
 public:
  // Archive loading: id 0, flags 0, no name, no entities; Serialize fills the rest.
  CCapa() = default;
  CCapa(CString nombre, DWORD flags, const tagLOGDRAWPROP* props = nullptr);
  ~CCapa() override;
  CCapa(const CCapa&) = delete;
  CCapa& operator=(const CCapa&) = delete;

  // Takes the entity: its layer and engine are set and it goes to the tail of the list. An entity
  // that counts for calculation joining a calculation layer marks the calculation data changed.
  void Anadir(CDatosGraficos* motor, CEntidad* entidad);
  // Removes the entity from the list, and the caller owns it then (true); nothing when it is not in
  // this layer. A link leaves its ends unconnected (unless another link ends there); an entity
  // links end on takes those links with it.
  bool QuitarEntidad(CDatosGraficos* motor, CEntidad* entidad);
  // Removes in one pass over the list the entities the test picks, none of them a link or an entity
  // links end on (batch deletions, where one search per entity would cost n squared); the caller
  // owns those returned, in list order.
  std::vector<CEntidad*> QuitarEntidades(CDatosGraficos* motor, const std::function<bool(const CEntidad*)>& quitar);
  // Hands every entity with something to draw to the drawing-file converter.
  int ExportarEntidades(CConversorDibujo& conversor) const;
  // The union of the extents of its entities; false (rect untouched) for an empty layer.
  bool DameExtension(double rect[4]) const;
  // Asks every entity for its extents; false when none answers.
  bool CalcularExtension(double rect[4]) const;

  // Stored record: id, flags, name, draw properties, entities (none for transient layers).
  void Serialize(CArchive& ar) override;
  // An entity with what filing it in the id maps asks (its id, its type and whether that follows
  // its shape), noted once, and whether it still has to be given its engine.
  struct EntidadIndexable {
    CEntidad* entidad;
    DWORD id;
    short tipo;
    bool segunForma;
    bool unir;
  };
  // While one lives, the layers of a drawing being loaded into the engine give their entities
  // whose AsignarMotor only sets the engine that engine as they read them, while each entity is
  // still in the cache; UnirLeidas on that engine does not touch them again. Given the library
  // read with the drawing, which the engine binds whole before it joins the layers, they bind
  // their blocks to its symbols the same way (all a block's AsignarMotor then does). Layers read
  // inside an entity of such a layer are given neither.
  class MotorDeCarga {
   public:
    explicit MotorDeCarga(CDatosGraficos* motor, cad::BibliotecaLeida* biblioteca = nullptr);
    ~MotorDeCarga();
    MotorDeCarga(const MotorDeCarga&) = delete;
    MotorDeCarga& operator=(const MotorDeCarga&) = delete;

   private:
    CDatosGraficos* m_anterior;
    cad::BibliotecaLeida* m_bibliotecaAnterior;
  };
  // What the last load took into the layer, for the drawing's id counters and id maps: noted as
  // each entity comes in, while it is still in the cache, instead of in a walk over the drawing.
  struct EntidadesLeidas {
    DWORD mayorId = 0;
    int tipos[kNumeroTipos] = {};
    int vinculos = 0;  // links to other drawings (EsVinculo)
    std::vector<EntidadIndexable> entidades;  // in list order
    // Those with work left once the drawing is the engine's: charts, schemas, annotations with a
    // dimension style, hatches.
    std::vector<CEntidad*> pendientes;
    CDatosGraficos* motor = nullptr;  // the engine the entities were given as they were read
  };
  const EntidadesLeidas& Leidas() const { return m_leidas; }

  virtual short DameColorPluma() const { return m_props.colorLinea; }
  virtual short DameColorRelleno() const { return m_props.colorRelleno; }
  // Copies: the caller owns the new layer. Duplicates carry no entity ids, clones keep them.
  virtual CCapa* Duplicar(const int& conEntidades) const;
  virtual CCapa& CopiarDuplicandoEntidades(const CCapa& otra);
  virtual CCapa& CopiarAtributos(const CCapa& otra);
  virtual CCapa* Clonar() const;
  virtual CCapa& CopiarClonandoEntidades(const CCapa& otra);

  // After copying: the layer and its entities join the engine and its id maps, in list order.
  void AsignarMotor(CDatosGraficos* motor);
  // Right after the layer was loaded, instead of AsignarMotor: the same, from what the read noted,
  // without asking any entity its id or type again; the entities with work left are added to
  // pendientes in list order. The notes go.
  void UnirLeidas(CDatosGraficos* motor, std::vector<CEntidad*>& pendientes);
  int DameIdsEntidades(std::vector<DWORD>& ids) const;

  // Neither hidden nor locked: what selections and hit tests take.
  bool VisibleYLibre() const { return !(m_flags & (kCFlagOculta | kCFlagBloqueada)); }
  // Hit tests and selection; picks walk from the tail, so the entity drawn last wins.
  CEntidad* EntidadEnArea(const double* punto) const;
  // From the tail, the first entity with a grip within the tolerance of the point.
  CEntidad* EntidadConVerticeCercano(const double* punto) const;
  bool EntidadesEnVentana(const double ventana[4], std::vector<CEntidad*>& lista, int cruce) const;
  bool EntidadesEnPoligono(const double* puntos, int n, const double caja[4], std::vector<CEntidad*>& lista) const;
  int DameEntidadesSeleccionables(std::vector<CEntidad*>& lista) const;
  int DameBloques(std::vector<CEntidad*>& lista) const;
  int SeleccionarPorTipo(std::vector<CEntidad*>& lista, DWORD mascara,
                         const std::function<bool(const CEntidad&)>& filtro = {}) const;

  // Layer lists: the image (base + 1 with entities + 2 when protected) and the manager's row.
  int DameImagen(int base) const;
  int MostrarEnLista(CListCtrl& lista, int fila) const;
  // An item of an extended combo box (name, layer image, id), selected when the layer is current.
  int InsertarEnLista(CComboBoxEx& combo, int posicion, int imagenBase) const;
  // Selects the layer's item with a fresh image; 0 when the combo box has none.
  int SeleccionarEnCombo(CComboBoxEx& combo) const;

  CDatosGraficos* m_motor = nullptr;

  DWORD m_id = 0;
  DWORD m_flags = 0;
  CString m_nombre;
  tagLOGDRAWPROP m_props{7, 0, 7, 0};
  CEntidadesCapa m_entidades;
  int m_orden = 0;

 private:
  EntidadesLeidas m_leidas;

  void SueltaExtremosEnlace(CDatosGraficos& motor, const CEntidad& enlace);
  // An entity that counts for calculation joining or leaving a calculation layer marks the
  // calculation data changed.
  void MarcaCalculoSiConectable(CDatosGraficos* motor, const CEntidad& entidad) const;
};

namespace cad {
// The layer manager's list: grid lines, seven columns (name, current, visible, locked,
// calculation, pen, fill) and the layer pictures for its rows and its header.
int PrepararListaCapas(CListCtrl& lista, CImageList& imagenesFilas, CImageList& imagenesCabecera);
// The layer pictures (bitmap 139) that layer lists and combo boxes show.
bool CargaImagenesCapas(CImageList& imagenes);
}  // namespace cad
