#pragma once
// CQ4Hatch: a pattern filling the area enclosed by boundary entities. An associative hatch names
// its boundary by entity ids and follows it; one cut loose keeps its own copies of the boundary.
// What it shows is a list of region entities it owns and draws with its own draw properties.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/PatronesSombreado.h"
#include "Platform/Core/Array.h"

inline constexpr int kPatronSolido = 1;
inline constexpr int kNumeroPatrones = 52;  // index 0 ("Nulo") to 51
inline constexpr int kPatronMixto = -1;     // hatches of different patterns on the hatch page

// Field 0 (display name), 1 (pattern name) or 2 (angle in degrees) of a pattern table entry;
// empty for an index or field out of range.
CString PatronSombreado(int patron, int campo);

class CQ4Hatch : public CEntidad {
  DECLARE_SERIAL(CQ4Hatch)
 public:
  CQ4Hatch() = default;
  // An associative hatch over the given boundary ids with the prototype's pattern, scale, angle
  // and mode; built at once.
  CQ4Hatch(CDatosGraficos* motor, const std::vector<DWORD>& contornos, const CQ4Hatch& prototipo);
  ~CQ4Hatch() override = default;

  void Serialize(CArchive& ar) override;
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;
  void AsignarMotor(CDatosGraficos* motor) override;
  bool AsignarMotorHaceMas() const override { return true; }
  void AsignarCapa(CCapa* capa) override;
  void AsignaPropiedadesDibujo(const tagLOGDRAWPROP& props) override;

  // Own operations.
  virtual void Inicializar();
  virtual void BorrarPuntos() { m_puntos.clear(); }
  virtual void BorrarRegiones() { m_regiones.clear(); }
  virtual void BorrarContornos() { m_copiasContorno.clear(); }
  // Rebuilds the regions from the boundary (the entities named by the ids, or the copies).
  virtual int Regenerar();
  // A scale not above 0 (or not finite) is refused: the hatch keeps its scale.
  virtual void AsignaEscala(double escala);
  virtual void AsignaAnguloPatron(double angulo) { m_anguloPatron = angulo; }
  virtual void AsignaPatron(int patron) { m_patron = short(patron); }
  virtual bool TieneContorno(DWORD id) const;
  // Copies the boundary entities still found and stops following them; 1.
  virtual int Desasociar();

  // The base's hatch queries.
  bool EsSombreado() const override { return true; }
  bool EstaAsociadoA(DWORD id) const override { return TieneContorno(id); }
  int ActualizarContorno() override { return Regenerar(); }
  int EliminarRelaciones() override { return Desasociar(); }
  int DameAsociacionSombreado() const override { return m_asociativo; }
  bool ContornoEnLista(const std::vector<CEntidad*>& lista) const override;
  bool EsSombreadoModoUno() const override { return m_patron == kPatronSolido; }

  // Kind.
  int DameTipo() const override { return kTipoSombreado; }
  bool EsDeClase(int code) const override { return code == kClaseSombreado; }
  bool EsNula() const override { return m_regiones.empty(); }
  int EsIgual(const CEntidad& /*other*/) const override { return 0; }
  bool PuedeMoverse() const override { return true; }
  bool PuedeGirarse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool PuedeHacerseSimetria() const override { return true; }
  bool PuedeDescomponerse() const override { return true; }
  bool PuedeFormarBloque() const override { return true; }

  // Drawing (Q4HatchDibujo.cpp): each region with the hatch's layer and properties (solid fill
  // for the solid pattern).
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                       const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) override;
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  int DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) override;
  int DibujarSeleccionado(CDC* dc) override;
  // Each region's outline with the properties it draws with.
  int ExportarConversor(CConversorDibujo& conversor) const override;
  // The properties a region draws with, from the given ones.
  tagLOGDRAWPROP PropiedadesRegion(tagLOGDRAWPROP props) const;

  // Geometry (Q4HatchGeometria.cpp): the regions answer; transforms cut the hatch loose first.
  int CalcularExtension(double extension[4]) const override;
  int CalcularExtensionInsertada(double extension[4], const cad::PuntoMundo& insercion, double angulo,
                                 const double escala[3]) const override;
  int DentroDeArea(const double* punto) const override;
  bool CortaPoligono(const double* puntos, int n) const override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  void Simetria(const double* a, const double* b) override;
  int AplicarMatriz(const double matriz[16]) override;
  int Descomponer(ListaEntidades& partes) const override;
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;

  // The hatch page of the entity sheet (Q4HatchPagina.cpp): scale, angle and pattern of the first
  // hatch; a scale or angle that differs by more than 1e-6 in another shows 0 and is not valid, a
  // pattern that differs shows as mixed.
  struct ValoresPagina {
    double escala = 0;
    double angulo = 0;
    int patron = kPatronMixto;
    bool escalaValida = false;
    bool anguloValido = false;
  };
  static ValoresPagina ValoresComunes(const std::vector<CQ4Hatch*>& hatches);
  // Sets each valid value that differs (by more than 1e-6) and a pattern other than mixed, and
  // rebuilds the hatches that changed; 0 for an empty list.
  static int AplicarValores(const std::vector<CQ4Hatch*>& hatches, const ValoresPagina& valores);

  // The boundary entities: those named by the ids (missing ones skipped) or the copies.
  std::vector<const CEntidad*> Contorno() const;
  // The closed outlines among them, as their vertices.
  std::vector<cad::Contorno2D> Contornos() const;

  std::vector<DWORD> m_contornos;
  int m_asociativo = 0;
  std::vector<std::unique_ptr<CEntidad>> m_copiasContorno;
  short m_modo = 0;
  double m_escala = 1.0;
  double m_anguloPatron = 0;
  short m_patron = kPatronSolido;
  CString m_nombrePatron;
  std::vector<std::unique_ptr<CVector>> m_puntos;
  std::vector<std::unique_ptr<CEntidad>> m_regiones;

 private:
  // Regions, then the cut loose, then the copies, each given the same change.
  template <class F>
  void Transforma(F&& cambio);
};
