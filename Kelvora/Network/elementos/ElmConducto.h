#pragma once
// The pipe run: one straight run between two points of the plan, a rigid pipe (TUBnn, drawn as a
// pipe-length symbol whose name gives its length) or a flexible hose (TFXnn). It keeps what the
// user chose (series, model, size, each forced or left to the calculation, the run type, a forced
// length, the fixing system) and the results of its sizing.
#include "Kelvora/Network/Elemento.h"

class CBaseTuberia;
class CBaseTuberiaModelo;
class CProntuario;
class CRamalTFlex;

class CElmConducto : public CElemento {
  DECLARE_SERIAL(CElmConducto)
 public:
  // At the values Inicializar gives (ElmConducto.cpp).
  CElmConducto();
  CElmConducto(const CString& nombre, DWORD idEntidad) : CElmConducto() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  void Serialize(CArchive& ar) override;
  BOOL Inicializar() override;
  BOOL EsConducto() const override { return TRUE; }
  BOOL EsTuberia() const override { return !m_bFlexible; }
  BOOL EsTuboFlexible() const override { return m_bFlexible; }
  BOOL DameTiposCatalogo(int& primero, int& segundo) const override;
  void Copiar(const CElemento& otro) override;
  // The rigid pipe's or the hose's dialog; TRUE when the user accepts.
  BOOL Editar(CWnd* padre, int* numero) override;
  CString DameReferencia() const override { return m_bFlexible ? m_strTamanoFlexible : m_strReferencia; }
  BOOL Numerar(int* contadores) override;
  double DameDiametroInterior() const override { return m_dDi; }
  double DameDiametroExterior() const override { return m_dDi + 2 * m_dEspesor; }
  int DameTipoRedPropio() const override { return m_nTipoRedTramo; }
  BOOL DamePresionMaximaCatalogo(double& presion) const override;
  void MarcarMontanteAguasArriba() override { m_bMontanteAguasArriba = 1; }

  // Place in the network: flow direction, neighbours, network type, overlaps, hose chains and
  // the fitting at the outlet joint.
  BOOL Orientar() override;
  BOOL BuscarConexiones(CStringArray* lista) override;
  BOOL DeterminarTipoRed(CStringArray* lista) override;
  BOOL ComprobarTipoRed(CStringArray* lista) override;
  BOOL AgruparTubosFlexibles(CStringArray* lista) override;
  BOOL AgregarFlexiblesContiguos(CRamalTFlex& cadena);
  BOOL ComprobarSolapes(CStringArray* lista) override;
  BOOL ContarUnionesSalida(int& uniones) override;
  BOOL DamePuntoUnionSalida(double& x, double& y) override;
  BOOL ElegirAccesorioUnion(int unidos, CString& simbolo, double& angulo) override;
  // Direction from the inlet vertex to the outlet vertex, degrees in (-180, 180].
  double DameAngulo() const;
  BOOL EsPuntoEntrada(double x, double y) const;
  BOOL EsPuntoSalida(double x, double y) const;

  // Outputs: results text, size label, budget items and the level the 3D walk climbs back.
  CString DameTextoResultados() const override;
  BOOL Rotular(double* altura) override;
  BOOL DameLineasPresupuesto(int) override;
  BOOL EscribirListadoConducto(int* contador) override;
  BOOL AjustarCota(COstrelaBIM& control, double* cota) override;
  // A run that changes level shows the change, in bold.
  HTREEITEM InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) override;
  // The 3D tube at its level, with the vertical piece of a level change; the second form for a run
  // between risers at both ends, climbing each end's own height.
  BOOL Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) override;
  BOOL Construir3DPorTramos(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa);

  // Sizing and pressure drop.
  BOOL ReiniciarResultados() override;
  BOOL CalcularPerdidaAcumulada(CStringArray* lista, int* cambiado) override;
  BOOL AnadirAccesoriosMontaje(DWORD categoria, CStringArray* lista, double* acumulada, double* cubierta) override;
  BOOL DimensionarTuberia(CStringArray* lista, int* cambiado);
  BOOL DimensionarTuboFlexible(CStringArray* lista, int* cambiado);

  // Length in metres: the stored one for a hose or a forced length, else the one the pipe-length
  // symbol's name gives (0 for a name of neither table).
  double DameLongitud() const;
  // The length a placed run takes from its symbol: nn / 10 m for "KVRF_TUBnn_01M", 1 or 0.5 m for
  // the hose symbols (flexible then 1), else 0.
  static double LongitudDeSimbolo(const CString& simbolo, int& flexible);
  void AsignaLongitud(double longitud) { m_dLongitud = longitud; }
  // The length a rigid pipe's pressure drop is worked out over.
  double DameLongitudEquivalente() const { return DameLongitud() * 1.2; }
  // Series, model and model name: the forced ones, else the project's default series and its
  // first pipe model (for a hose, the fittings catalogue's hose model of that family).
  CString DameSerie() const;
  CString DameSerieTuberia() const override { return DameSerie(); }
  CString DameModeloSerie() const;
  CString DameNombreModelo() const;
  int DameTipoTramo() const { return m_nTipoTramo; }
  void AsignaTipoTramo(int tipo) { m_nTipoTramo = tipo; }
  int DameTipoRedTramo() const { return m_nTipoRedTramo; }
  void AsignaTipoRedTramo(int tipo) { m_nTipoRedTramo = tipo; }
  void AsignaFlexible(int flexible) { m_bFlexible = flexible; }
  void AsignaModeloFlexible(const CString& modelo) { m_strModeloFlexible = modelo; }
  void AsignaCabezaFlexibles(int cabeza) { m_bCabezaFlexibles = cabeza; }
  int DameSerieForzada() const { return m_bSerieForzada; }
  int DameTamanoForzado() const { return m_bTamanoForzado; }
  int DameLongitudForzada() const { return m_bLongitudForzada; }
  int DameSistemaFijacion() const { return m_bSistemaFijacion; }
  const CStringArray& DameListaFijaciones() const { return m_arrFijaciones; }
  // Takes another run's identification and choices, as the calculation does when it splits or
  // joins runs.
  BOOL CopiarDatosTramo(const CElmConducto& otro);

  // Stored.
  int m_bLongitudForzada = 0;
  double m_dLongitud = 0;
  int m_nTipoTramo = 0;  // 0 automatic, 1 main, 2 main in a ring, 3 to outlets
  int m_nMontaje = 0;    // hoses: 0 straight, 1 curved right, 2 curved left, 3 curved 180°
  int m_bSerieForzada = 0;
  int m_bTamanoForzado = 0;
  // Kept in the record and copied; nothing reads them.
  double m_dReservadoA = 10.0;
  int m_nReservadoB = 0;
  double m_dReservadoC = 8.0;
  int m_nReservadoD = 0;
  int m_bSistemaFijacion = 0;
  CListaDiferida<CStringArray> m_arrFijaciones;  // field texts: f2 spacing (m), f3 model, f5 price code
  int m_bFlexible = 0;
  CString m_strSerieFlexible;
  CString m_strModeloFlexible;
  CString m_strTamanoFlexible;
  // Set by the calculation.
  CListaElementos m_arrVecinos[2];  // not owned: elements with a vertex at each end
  double m_dDesnivel = 0;
  double m_dCotas[2] = {0, 0};
  int m_bMontanteExtremo[2] = {0, 0};
  // Results.
  double m_dDi = 0;
  double m_dEspesor = 0.8;
  double m_dDiV = 0;    // minimum inner diameters: by maximum velocity,
  double m_dDmin = 0;   // set by the project,
  double m_dDJuni = 0;  // by maximum unit pressure drop,
  double m_dDHom = 0;   // by homogenisation,
  double m_dDGrp = 0;   // by loop group
  int m_nTipoRedTramo = kRedIndeterminada;
  int m_bTramoRefMontante = 0;
  int m_bMontanteAguasArriba = 0;
  int m_bCabezaFlexibles = 0;

 private:
  BOOL EditarTuberia(CWnd* padre);
  BOOL EditarTuboFlexible(CWnd* padre);
  Tubo3D DameTubo3D() const;
  const CElemento* DameUnicoSiguiente() const;
  // The pipe model DameModeloSerie names, found without copying names: the sizing asks for it on
  // every pass.
  const CBaseTuberiaModelo* DameModeloTuberia(const CBaseTuberia& base, const CProntuario& proyecto) const;
  void CrearTramoHorizontal3D(COstrelaBIM& control, double z, CMapaEntidades3D& mapa);
  void CrearPiezaVertical3D(COstrelaBIM& control, const CElemento* junto, double cota, double altura,
                            CMapaEntidades3D& mapa);

  // The no-size warning and designation of the last drop pass, kept while the required bore and
  // the name stay the same: the passes repeat them, and formatting them was most of a pass's cost.
  // Cleared with the results, so a calculation formats them in the units in force. Made only for a
  // run the catalogue has no size for: every run of a project opened is made and later freed, and
  // its texts held in the run were two of its seventeen cache lines.
  struct SinTamano {
    double requerido;
    CString nombre;
    CString aviso;
    CString designacion;
  };
  std::unique_ptr<SinTamano> m_sinTamano;

  // The smallest inner diameter the project asks of a run of this type; 0 without a project.
  double DameDiametroMinimoProyecto() const;
};
