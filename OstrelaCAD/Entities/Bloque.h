#pragma once
// CBloque: an inserted symbol. The symbol owns the geometry, the connection points and the
// category; the block keeps the symbol's name (its only link in the file) and its placement: each
// symbol point P lands at R(angle)·S·P + T.
#include <memory>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/Entities/SpatialFilter.h"

class CSimbolo;
namespace cad {
class BibliotecaLeida;
}

class CBloque : public CEntidad {
  DECLARE_SERIAL(CBloque)
 public:
  CBloque() = default;
  // Draw properties from props, or the bound engine's current ones when null; sz = 1.
  CBloque(CSimbolo* simbolo, const tagLOGDRAWPROP* props, const cad::PuntoMundo& insercion, double angulo,
          const double escala[2]);
  ~CBloque() override = default;

  void Serialize(CArchive& ar) override;
  // While one lives, blocks read leave their symbol unbound: a drawing read for an engine brings
  // its own library, which the engine binds every block to as it takes the drawing, so a look-up
  // as each block is read would find the library being replaced.
  class LecturaSinSimbolo {
   public:
    LecturaSinSimbolo();
    ~LecturaSinSimbolo();
    LecturaSinSimbolo(const LecturaSinSimbolo&) = delete;
    LecturaSinSimbolo& operator=(const LecturaSinSimbolo&) = delete;

   private:
    bool m_anterior;
  };
  // A block of a drawing being loaded takes the symbol of its name from the library read with the
  // drawing: what AsignarMotor finds once the engine takes that library.
  void LigaSimboloLeido(cad::BibliotecaLeida& biblioteca);
  void AsignarMotor(CDatosGraficos* motor) override;
  bool AsignarMotorHaceMas() const override { return true; }
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;

  // The placement of a block inside an outer one (T0, a0, S0): the inner z collapses onto T'.
  struct Colocacion {
    cad::PuntoMundo insercion;
    double escala[3] = {1, 1, 1};
    double angulo = 0;
  };
  Colocacion Propia() const;
  Colocacion Anidada(const cad::PuntoMundo& insercion, double angulo, const double escala[3]) const;
  // A placement (T, S, angle) inside the outer one (T0, a0, S0).
  static Colocacion Compone(const cad::PuntoMundo& T, const cad::PuntoMundo& S, double angulo,
                            const cad::PuntoMundo& T0, double a0, const double S0[3]);

  // Kind and capabilities.
  int DameTipo() const override { return kTipoSimbolo; }
  bool EsDeClase(int code) const override { return code == kClaseBloque; }
  bool EsBloque() const override { return true; }
  bool EsBloqueAnonimo() const override;
  bool EsConectable() const override { return true; }
  bool EsValida() const override { return m_simbolo != nullptr; }
  bool EsNula() const override { return m_simbolo == nullptr; }
  bool PuedeMoverse() const override { return true; }
  bool PuedeGirarse() const override { return true; }
  bool PuedeEscalarse() const override { return true; }
  bool PuedeDuplicarse() const override { return true; }
  bool PuedeHacerseSimetria() const override { return true; }
  bool PuedeConectarse() const override { return true; }
  bool PuedeDescomponerse() const override { return true; }
  bool PuedeFormarBloque() const override { return true; }
  WORD DameCategoria() const override;

  // Placement, name and symbol.
  const double* DameExtension(int* conPuntos = nullptr) const override;
  int DameCota(double* zBaja, double* zAlta) const override;
  int AsignaCota(const double* z) override;
  int AsignarAngulo(const double* angulo) override;
  int DameEscala(double escala[4]) const override;
  int DameAngulo(double* angulo) const override;
  int DamePuntoInsercion(double punto[4]) const override;
  int DameNombre(char* buffer, int tamano) const override;
  DWORD DameSimboloAsociado() const override;
  int DameDatosAdjuntos(CString& datos) const override;
  bool UsaSimbolo(const CSimbolo* simbolo) const override;
  int ActualizarSimbolo(CSimbolo* simbolo, const CString* anterior, const CString* nuevo) override;
  int ExportarConversor(CConversorDibujo& conversor) const override;
  int EsIgual(const CEntidad& other) const override;
  void DameDescripcion(CString& out) const override;
  int InformacionEnArbolClase(CTreeCtrl& arbol, HTREEITEM padre) const override;
  int AnadirColoresUsados(MapaColores& colores) const override;

  // Connection points: the symbol's, placed by the block.
  int DameNumeroPuntosConexion() const override;
  int DameNumeroPuntos() const override { return DameNumeroPuntosConexion(); }
  int DamePuntoConexion(double punto[4], int indice) const override;
  int DamePunto(int indice, double punto[4]) const override { return DamePuntoConexion(punto, indice); }

  // Extents (BloqueGeometria.cpp).
  int CalcularExtension(double extension[4]) const override;
  int CalcularExtensionInsertada(double extension[4], const cad::PuntoMundo& insercion, double angulo,
                                 const double escala[3]) const override;

  // Drawing (BloqueDibujo.cpp).
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarInsertado(CDC* dc, const double* clip, const cad::PuntoMundo& insercion, double angulo,
                       const double escala[3], const tagLOGDRAWPROP& propiedadesBloque) override;
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  int DibujarSimetrico(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarSeleccionRapida(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarContorno(CDC* dc) override;

  // Transforms (BloqueGeometria.cpp).
  int MoverPunto(const double* punto, const double* nuevo) override;
  void Mover(const double* delta) override;
  void Rotar(const double* centro, double angulo) override;
  void Escalar(const double* base, const double* factores) override;
  void Simetria(const double* a, const double* b) override;
  int AplicarMatriz(const double matriz[16]) override;

  // Hit tests, grips and snaps (BloqueGeometria.cpp).
  int DentroDeArea(const double* punto) const override;
  int DentroDeAreaInsertada(const double* punto, const double* insercion, const double* angulo,
                            const double* escala, const tagLOGDRAWPROP& propiedadesBloque) const override;
  bool CortaPoligono(const double* puntos, int n) const override;
  bool DentroDePoligono(const double* puntos, int n) const override;
  int VerticeCercano(double punto[4]) const override;
  int PuntoReferencia(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c,
                      cad::PuntoMundo& salida) const override;
  int PuntoReferenciaInsertado(int tipo, const cad::PuntoMundo& r, const cad::PuntoMundo& c, cad::PuntoMundo& salida,
                               const cad::PuntoMundo& insercion, double angulo, const double escala[3]) const override;
  int PosicionTexto(double& angulo, double punto[4], int& alineacion, double altura, int codigo) const override;
  int CalcularIndicadorRotulacion(const double* tamano, const double* anguloGrados, double salida[4]) const override;
  int Descomponer(ListaEntidades& partes) const override;
  double DistanciaMinima(const CEntidad& otra) const override;
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;

  // The block's own operations.
  virtual const CString& NombreSimbolo() const { return m_nombre; }
  virtual CSimbolo* DameSimbolo() const { return m_simbolo; }

  // The connection point (placed) within the hit tolerance of the grip: the first, or only point
  // 0 with configuration option 0x1; -1 when none (or option 0x4).
  int AgarreCercano(const cad::PuntoMundo& agarre, cad::PuntoMundo& punto) const;
  // The mirror of the placement about the line a-b: insertion, scale x and angle.
  Colocacion Reflejada(const cad::PuntoMundo& a, const cad::PuntoMundo& b) const;

  cad::PuntoMundo m_insercion;
  cad::PuntoMundo m_escala{1, 1, 1, 1};
  CString m_nombre;
  CSimbolo* m_simbolo = nullptr;
  double m_angulo = 0;
  mutable double m_extensionConPuntos[4] = {0, 0, 0, 0};
  // The boundary the contents show inside (or, inverted, outside); copied, never stored.
  std::unique_ptr<CSpatialFilter> m_filtroEspacial;
};

namespace cad {

// Nested blocks deeper than this draw, hit and measure nothing: symbols are refused when they
// contain themselves, and this bounds what a damaged library could still do.
inline constexpr int kProfundidadMaximaBloques = 32;

// Counts one level of block nesting for its scope; Dentro() is false past the bound.
class NivelBloque {
 public:
  NivelBloque();
  ~NivelBloque();
  NivelBloque(const NivelBloque&) = delete;
  NivelBloque& operator=(const NivelBloque&) = delete;
  bool Dentro() const;
};

}  // namespace cad
