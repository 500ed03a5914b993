#pragma once
// CEnlace: the connector between two entities of the drawing (symbols, lines, other connectors).
// It owns no geometry: it names its ends by id, keeps which connection point of each it uses, and
// draws the join as two arrows, a plug and socket or a quarter-circle arc between those points.
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"

class CCurva;

// The shapes of a connector; any other stored value draws nothing and is never hit.
enum FormaEnlace : int { kFormaFlechas = 0, kFormaClavija = 1, kFormaArco = 2 };
inline constexpr int kNumeroFormasEnlace = 3;
// A stub is at most this share of the plane distance between the connector's ends.
inline constexpr double kFactorTramoEnlace = 0.45;

class CEnlace : public CEntidad {
  DECLARE_SERIAL(CEnlace)
 public:
  // Route points 0 to 7. Arrows and plugs: 0 the origin's connection point, 1 the tip of its arrow
  // (the end of its stub), 2 and 3 the barbs; 4 to 7 the same at the destination. Arc: 0 and 4 the
  // ends, 1 the centre, 2 (radius, radius), 3 (start angle, end angle); 5 to 7 not used.
  using Ruta = cad::PuntoMundo[8];

  CEnlace() = default;
  // Between two entities with the engine's current draw properties; both ends get flag 0x20 and
  // the closest pair of their connection points is taken (a symbol offers only its first one when
  // primerPuntoSolo is set).
  CEnlace(CEntidad& origen, CEntidad& destino, const int& primerPuntoSolo);
  ~CEnlace() override = default;

  void Serialize(CArchive& ar) override;
  void AsignarMotor(CDatosGraficos* motor) override;
  bool AsignarMotorHaceMas() const override { return true; }
  CEntidad& Copiar(const CEntidad& source) override;
  int CopiarTodo(const CEntidad& source) override;

  // Ends, indices and shape.
  // The end entities through the engine's id maps (the cached pointers without an engine); true
  // when both are known.
  bool ResolverExtremos() const;
  // Points the connector at two other entities (ids and pointers), as the copy tool does.
  void AsignarExtremos(CEntidad* origen, CEntidad* destino);
  // With reset, chooses the closest pair of connection points; without, re-reads the chosen ones.
  int InicializarRuta(bool reset, bool primerPuntoSolo);
  // Route points 1-3 and 5-7 of the current shape from points 0 and 4 and a stub length.
  int CalcularRuta(const cad::PuntoMundo& p0, const cad::PuntoMundo& p4, Ruta& ruta, double longitud) const;
  // A stub length limited to its share of the plane distance between a and b.
  static double LimitaTramo(double longitud, const cad::PuntoMundo& a, const cad::PuntoMundo& b);
  int AsignarForma(const int& forma);
  int AsignarConexion(DWORD idEntidad, int indice);
  // The indices again from the stored points 0 and 4 (files of version 0x0300FFFF or older).
  int SincronizarIndices();
  // The end that refers to a reversed line keeps its point: its index at that line flips.
  void InvertirExtremo(DWORD idLinea);
  int DameForma() const { return m_forma; }
  // The connection index used at the end attached to that entity.
  int DameConexion(DWORD idEntidad, int& indice) const;

  // Kind and measures.
  int DameTipo() const override { return kTipoLinea; }
  int DameImagen() const override { return 6; }
  DWORD DameBitTipo() const override { return 0x4; }
  bool EsDeClase(int code) const override { return code == kClaseEnlace; }
  bool EsEnlace() const override { return true; }
  bool EsConectable() const override { return true; }
  bool EsValida() const override { return false; }
  bool DependeDeOtras() const override { return true; }
  int DamePunto(int indice, double punto[4]) const override;
  double DameLongitud() const override;
  int EsIgual(const CEntidad& other) const override;
  int PosicionTexto(double& angulo, double punto[4], int& alineacion, double altura, int codigo) const override;
  int CalcularIndicadorRotulacion(const double* tamano, const double* anguloGrados, double salida[4]) const override;

  // Connection points: its own two ends, and the ends it joins.
  int DameNumeroPuntosConexion() const override { return 2; }
  int DamePuntoConexion(double punto[4], int indice) const override;
  void MarcarPuntoConexion(int indice) override;
  int PuntoConexionComun(const CEntidad& otra, double punto[4]) const override;
  int MarcarConexionComun(CEntidad& otra) const override;
  // 1 for the origin, 2 for the destination.
  int IndiceConexionDe(DWORD id, int* indice) const override;
  int PuntoConexionDe(DWORD id, double* punto) const override;
  bool ConectaA(DWORD id) const override { return id == m_idOrigen || id == m_idDestino; }
  bool Une(DWORD a, DWORD b) const override;

  // Extents (EnlaceRuta.cpp): the route from the ends' current connection points.
  int CalcularExtension(double extension[4]) const override;
  int ActualizarExtension() override;
  // A connector follows its ends.
  void Mover(const double* /*delta*/) override {}
  // Grip edit: an end moves to another connection point of its entity, points 1 and 5 set the
  // stub length.
  int MoverPunto(const double* punto, const double* nuevo) override;
  int VerticeCercano(double punto[4]) const override;

  // Hit tests (EnlaceRuta.cpp).
  int DentroDeArea(const double* punto) const override;
  bool DentroDePoligono(const double* puntos, int n) const override;
  bool CortaPoligono(const double* puntos, int n) const override;

  // Drawing (EnlaceDibujo.cpp).
  int Dibujar(CDC* dc, const double* clip) override;
  int DibujarSeleccionado(CDC* dc) override;
  int DibujarPuntosControl(CDC* dc) override;
  int DibujarContorno(CDC* dc) override;
  int DibujarTransformado(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, double angulo,
                          const double escala[3]) override;
  int DibujarArrastrePunto(CDC* dc, const cad::PuntoMundo& agarre, const cad::PuntoMundo& nuevo) override;
  // The drawn shape as SVG elements in the connector's style: arrows, the plug-and-socket outlines
  // with their rings, or the arc.
  int ExportarSVG(CString& salida, const CString& estilo, const double* matriz = nullptr) const override;
  // The same outlines, rings and arc as entities of the connector's properties.
  int ExportarConversor(CConversorDibujo& conversor) const override;
  // A route of eight points with the context's pen and brush.
  int Trazar(CDC* dc, const Ruta& ruta) const;
  // One plug-and-socket end from its connection point A to the end of its stub B (extremo 0 the
  // origin's socket, 1 the destination's plug): drawn on dc, added to extension, or hit by punto,
  // for whichever is given; true when punto hits it.
  virtual bool TrazarExtremoClavija(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& b, int extremo,
                                    double* extension, const cad::PuntoMundo* punto) const;
  virtual bool TrazarBarraClavija(CDC* dc, const cad::PuntoMundo& a, const cad::PuntoMundo& m, double* extension,
                                  const cad::PuntoMundo* punto) const;
  virtual bool TrazarCuerpoClavija(CDC* dc, const cad::PuntoMundo& m, const cad::PuntoMundo& b, int extremo,
                                   double* extension, const cad::PuntoMundo* punto) const;

  DWORD m_idOrigen = 0;
  DWORD m_idDestino = 0;
  // Not owned: a cache of the ends, refreshed from the ids.
  mutable CEntidad* m_origen = nullptr;
  mutable CEntidad* m_destino = nullptr;
  Ruta m_puntos{};
  int m_indiceOrigen = 0;
  int m_indiceDestino = 0;
  double m_longitudTramo = 0;
  int m_forma = kFormaFlechas;

 private:
  // The route as the ends stand now (points 0 and 4 re-read by index); false when an end is missing.
  bool RutaActual(Ruta& ruta) const;
  // The box of a route for the current shape; false for shapes that have none.
  bool ExtensionDeRuta(const Ruta& ruta, double extension[4]) const;
  // The pick tolerance in drawing units.
  double Apertura() const;
  // What the current shape is drawn with, handed over in drawing order: outlines (a closed one is
  // filled), the plug's rings by centre and radius, the arc. 0 for a shape that draws nothing.
  struct Trazos {
    std::function<void(const std::vector<cad::PuntoMundo>&, bool)> contorno;
    std::function<void(const cad::PuntoMundo&, double)> anillo;
    std::function<int(std::unique_ptr<CCurva>)> arco;
  };
  int RecorrerTrazos(const Trazos& trazos) const;
};

namespace cad {

// The notch of an arrow: the middle of its barbs moved toward its tip (the plain middle when the
// tip lies on the connection point).
PuntoMundo PuntoMuescaFlecha(const PuntoMundo& conexion, const PuntoMundo& punta, const PuntoMundo& barba1,
                             const PuntoMundo& barba2);

}  // namespace cad
