#pragma once
// The base of every element of a compressed-air network: the engineering object behind one entity
// of the drawing. It keeps the link to that entity, its place in the network tree, its catalogue
// identification, the results of the last calculation, the entities it put on the plan and its
// incidence texts. The calculation reaches every kind only through the virtual operations below.
#include <memory>
#include <new>
#include <span>

#include "Kelvora/Network/ListaDiferida.h"
#include "Kelvora/Network/ListaSiguientes.h"
#include "Platform/Core/Array.h"
#include "Platform/Core/List.h"
#include "Platform/Core/Map.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CElemento;
class CWnd;
class COstrelaBIM;
struct ReglaRotulo;
struct OrdenRecorrido;
class CTreeCtrl;
struct TREEITEM__;
using HTREEITEM = TREEITEM__*;
using CListaElementos = CArray<CElemento*, CElemento*>;
using CMapaEntidades3D = CMap<LONG, LONG, DWORD, DWORD>;

// Element type codes: the symbol category of the element's drawing symbol plus 5001.
enum : int {
  kTipoNoCatalogado = 5001,
  kTipoCompresor = 5002,
  kTipoConducto = 5003,
  kTipoMontante = 5004,
  kTipoAccesorio = 5005,
  kTipoComponente = 5006,
  kTipoValvula = 5007,
  kTipoAparato = 5008,
  kTipoMensaje = 5009,
};
inline constexpr int kPrimeraCategoria = 5001;

// Network types; the text of each is string 4100 plus the type.
enum : int { kRedPrincipal = 0, kRedAnillo = 1, kRedTomas = 2, kRedIndeterminada = 3 };

// Kinds of an incidence: the marker line put before its text.
enum : int { kIncidenciaError = 1, kIncidenciaAviso = 2, kIncidenciaInformacion = 3, kIncidenciaResultado = 4,
             kIncidenciaSeccion = 5 };

// Operation codes of the downstream walk (Recorrer).
enum : DWORD {
  kRecContarTomas = 0x1,
  kRecTipoRed = 0x2,
  kRecPresion = 0x4,
  kRecCaudalTotal = 0x8,
  kRecLimpiarPerdidas = 0x10,
  kRecPerdidaAcumulada = 0x20,
  kRecDiametroMaximo = 0x40,
  kRecConsumo = 0x80,
  kRecDiametroExterior = 0x100,
  kRecCaudalTomas = 0x400,
  kRecAccesoriosUnion = 0x800,
  kRecTuberiasPrincipales = 0x1000,
  kRecMontajePrimero = 0x4000,
  kRecMontajeUltimo = 0x1000000,
  kRecMontanteAguasArriba = 0x2000000,
  kRecCompresores = 0x4000000,
  kRecCompresoresAlimentacion = 0x8000000,
  kRecListadoConducto = 0x20000000,
  kRecListadoBajante = 0x30000000,
  kRecListadoAparato = 0x80000000,
  // Every fixing category (kRecMontajePrimero to kRecMontajeUltimo, one bit each) in one walk, each
  // element taking them in order; the counter holds the bits of the categories whose own walk would
  // have ended at a failing element, which the rest of the walk skips.
  kRecMontajeCategorias = 0x40000000,
};
// Operation codes of the upstream walk (RecorrerAguasArriba) that differ from the downstream ones.
enum : DWORD { kArrRamal = 0x200, kArrTuberiasTomas = 0x2000 };

// Doubles of the network model are equal within this, greater when greater by more than it.
inline constexpr double kTolerancia = 1e-6;
inline bool Iguales(double a, double b) { return (a > b ? a - b : b - a) <= kTolerancia; }

// Aligned to a cache line, so that the first line holds what the tree walks read (see below).
class alignas(64) CElemento : public CObject {
  DECLARE_SERIAL(CElemento)
 public:
  CElemento();
  CElemento(const CString& nombre, DWORD idEntidad);
  ~CElemento() override;
  CElemento(const CElemento&) = delete;
  CElemento& operator=(const CElemento&) = delete;
  // Elements come from blocks of their own (ElementoMemoria.cpp).
  static void* operator new(std::size_t tamano, std::align_val_t alineacion);
  static void operator delete(void* memoria, std::size_t tamano, std::align_val_t alineacion) noexcept;
  // While one lives, the memory of elements freed on its thread goes back a batch at a time, so
  // that a thread freeing many elements and one making many meet at the memory's lock once per
  // batch, not once per element. The rest goes back when it ends.
  class MemoriaPorLotes {
   public:
    MemoriaPorLotes();
    ~MemoriaPorLotes();
    MemoriaPorLotes(const MemoriaPorLotes&) = delete;
    MemoriaPorLotes& operator=(const MemoriaPorLotes&) = delete;
  };

  void Serialize(CArchive& ar) override;

  // Identity and kind.
  virtual BOOL Inicializar();
  virtual void Limpiar() { BorrarEntidades(); }
  virtual void BorrarEntidades();
  virtual BOOL EsElemento() const { return TRUE; }
  virtual BOOL EsCompresor() const { return FALSE; }
  virtual BOOL EsConducto() const { return FALSE; }
  virtual BOOL EsMontante() const { return FALSE; }
  virtual BOOL EsAccesorio() const { return FALSE; }
  virtual BOOL EsComponente() const { return FALSE; }
  virtual BOOL EsAparato() const { return FALSE; }
  virtual BOOL EsTuberia() const { return FALSE; }
  virtual BOOL EsTuboFlexible() const { return FALSE; }
  virtual BOOL EsTuboDobladoS() const { return FALSE; }
  virtual BOOL EsCambioNivelConTe() const { return FALSE; }
  virtual BOOL EsBajante() const { return FALSE; }
  virtual BOOL EsCambioNivel() const { return FALSE; }
  virtual BOOL EsDeposito() const { return FALSE; }
  virtual BOOL EsFiltro() const { return FALSE; }
  virtual BOOL EsPurgador() const { return FALSE; }
  virtual BOOL EsSecador() const { return FALSE; }
  virtual BOOL EsRefrigerador() const { return FALSE; }
  virtual BOOL EsLubricador() const { return FALSE; }
  virtual BOOL EsMedidorCaudal() const { return FALSE; }
  virtual BOOL EsMedidorPresion() const { return FALSE; }
  virtual BOOL EsMedidorTemperatura() const { return FALSE; }
  virtual BOOL EsValvulaCorte() const { return FALSE; }
  virtual BOOL EsValvulaReguladora() const { return FALSE; }
  virtual BOOL EsCompresorPrincipal() const { return FALSE; }
  BOOL TieneSuEntidad() const { return EsSuEntidad(m_idEntidad); }
  // True when the entity is a symbol reference whose category plus 5001 is the element's type.
  BOOL EsSuEntidad(const DWORD& id) const;
  virtual int DameTipoPorSimbolo() const { return 0; }
  virtual BOOL DameTiposCatalogo(int& primero, int& segundo) const;
  // The upstream element, skipping one whose entity is a link.
  CElemento* DameAnterior() const;
  const CString& DameNombre() const { return m_strNombre; }
  void AsignaNombre(const CString& nombre) { m_strNombre = nombre; }
  int DameNombreManual() const { return m_bNombreManual; }
  DWORD DameIdEntidad() const { return m_idEntidad; }
  DWORD DameIdEntidad2() const { return m_idMarca; }
  void AsignaIdEntidad(const DWORD& id) { m_idEntidad = id; }
  // The project's index hears of the change while a calculation keeps one.
  void AsignaIdEntidad2(const DWORD& id);
  int DameTipoElemento() const { return m_nTipo; }
  // The name of the symbol the entity shows; the type's name when the drawing gives none.
  CString DameNombreSimbolo() const;
  CString DameModelo() const { return m_strModelo; }
  void AsignaModelo(const CString& modelo) { m_strModelo = modelo; }
  void AsignaDescripcion(const CString& descripcion) { m_strDescripcion = descripcion; }
  const CString& DameDescripcion() const { return m_strDescripcion; }
  int DameColor() const { return m_nColor; }
  int DameRotular() const { return m_bRotular; }
  // The entity's rotation in degrees, in [0, 360) with values within 1e-6 of 360 folded to about 0.
  double DameRotacion() const;
  // A new object of the element's class with its copied fields; the caller owns it.
  CElemento* Clonar() const;
  virtual void Copiar(const CElemento& otro);
  virtual BOOL Editar(CWnd* padre, int* numero);
  BOOL ActualizarSimbolo();
  virtual CString DameSimboloPropio(CString modelo) const;
  int DamePresupuestar() const { return m_bPresupuestar; }
  double DameCaudal() const { return m_dCaudal; }
  double DamePresion() const { return m_dPresion; }
  double DamePerdidaAcumulada() const { return m_dPerdidaAcumulada; }
  void AsignaCaudalTotal(double caudal) { m_dCaudalTotal = caudal; }
  // The nearest pipe run or compressor up the chain of DameAnterior.
  CElemento* DameConductoAnterior() const;
  void AsignaReferencia(const CString& referencia) { m_strReferencia = referencia; }
  // The catalogue's pieces-per-box number of the size found.
  double DameValorCatalogo() const { return m_dValorCatalogo; }
  void AsignaValorCatalogo(double valor) { m_dValorCatalogo = valor; }
  virtual CString DameReferencia() const { return m_strReferencia; }
  int DameTipoRed() const { return m_nTipoRed; }
  CString DameNombreTipoRed() const;
  // Appends every project element of the type with a vertex at (x, y), once per such vertex;
  // the number of pointers in the array.
  int BuscarElementosEnPunto(int tipo, double x, double y, CListaElementos& elementos) const;
  BOOL SumarCaudalCompresores(int& compresores, double& caudal);
  int ContarTomas();
  int DameHomogeneizar() const { return m_bHomogeneizar; }
  void AsignaHomogeneizar(int valor) { m_bHomogeneizar = valor; }
  int DameGruposHomogeneizacion() const { return m_nGruposHomogeneizacion; }
  void AsignaGruposHomogeneizacion(int grupos) { m_nGruposHomogeneizacion = grupos; }
  BOOL TieneConexiones() const { return m_pAnterior || !m_lstSiguientes.IsEmpty(); }
  virtual BOOL IniciarArbol() { return TRUE; }
  virtual BOOL TerminarArbol() { return TRUE; }

  // The two tree walks (see the operation codes above). Both use a stack of their own, keep the
  // order and stops of a recursive walk, and end false when they meet an element twice (a cycle).
  BOOL RecorrerAguasArriba(DWORD codigo, double* valor, int* contador, CListaElementos* elementos);
  BOOL Recorrer(DWORD codigo, double* valor1, double* valor2, int* contador, int reservado1, CStringArray* lista,
                int reservado2);
  BOOL DamePresionReguladora(double& presion) const;

  // Joints at the outlet end (pipe runs and fittings).
  virtual BOOL ContarUnionesSalida(int& uniones) { (void)uniones; return TRUE; }
  virtual BOOL DamePuntoUnionSalida(double& x, double& y) { (void)x; (void)y; return TRUE; }
  virtual BOOL ElegirAccesorioUnion(int unidos, CString& simbolo, double& angulo) {
    (void)unidos; (void)simbolo; (void)angulo;
    return TRUE;
  }

  // The calculation passes, in the order of the virtual table.
  virtual BOOL ReiniciarResultados();
  BOOL ComprobarConexiones(CStringArray* lista);
  virtual BOOL ComprobarDatos(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL Orientar() { return TRUE; }
  virtual BOOL CrearRamal(CStringArray* lista) { (void)lista; return TRUE; }
  BOOL ActualizarNumeroTomas();
  virtual BOOL ComprobarTipoRed(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL ComprobarConsumo(CStringArray* lista) { (void)lista; return TRUE; }
  // The error of a consumption that is null, or negative (then naming the value); always FALSE.
  BOOL RechazarConsumo(CStringArray* lista, double consumo);
  virtual BOOL PropagarPresion() { return TRUE; }
  BOOL CalcularCaudalTomas();
  BOOL CalcularCaudal();
  BOOL HeredarCaudal(CStringArray* lista = nullptr);
  virtual BOOL DeterminarTipoRed(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL BuscarConexiones(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL AgruparTubosFlexibles(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL ComprobarSolapes(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL CalcularPerdidaAcumulada(CStringArray* lista, int* cambiado);
  CElemento* DameElementoAnteriorCalculo() const { return m_pAnteriorCalculo; }
  virtual BOOL DameDiametrosUnion(double diametros[3], int* numero);
  // The series of the pipe run that feeds the element, whose fittings and adapters are of it;
  // the project's series when no run feeds it or the run names none.
  CString DameSerieConducto() const;
  // The series of a pipe run: the forced one or the project's (runs answer; others have none).
  virtual CString DameSerieTuberia() const { return CString(); }
  // The outer diameters of the first two pipe runs, other than the one named, with a vertex at the
  // symbol's insertion point, into diametros[1] and [2]; each one found counts.
  void DiametrosConductosEnPunto(const CElemento* salvo, double diametros[3], int* numero) const;
  // The diameters of the two runs meeting a two-way element (the upstream one first; the same
  // twice with one run). FALSE after the first error: the connection count's (the element then
  // leaves the budget when asked) or the dimensions' when a run has none.
  BOOL DameDiametrosDosConexiones(CStringArray* lista, UINT errorConexiones, UINT errorDimensiones,
                                  BOOL fueraDePresupuesto, double diametros[2]);
  double DameDiametroMaximo();
  double DameDiametroHomogeneizacion() const;
  virtual BOOL DimensionarAccesorio(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL DimensionarAparato(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL DimensionarValvula(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL ComprobarCaudalSecado(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL ComprobarCompresor(CStringArray* lista) { (void)lista; return TRUE; }
  virtual BOOL AnadirAccesoriosMontaje(DWORD codigo, CStringArray* lista, double* valor1, double* valor2) {
    (void)codigo; (void)lista; (void)valor1; (void)valor2;
    return TRUE;
  }
  virtual BOOL DimensionarBajante(CStringArray* lista) { (void)lista; return TRUE; }
  BOOL ComprobarPresiones(CStringArray* lista);
  virtual BOOL InsertarAccesorios(CStringArray* lista) { (void)lista; return TRUE; }
  // The next automatic name from the kind's counter of the project (counters[index]).
  virtual BOOL Numerar(int* contadores) { (void)contadores; return FALSE; }
  BOOL AnadirAdaptadores(double dimensionA, double dimensionB, CStringArray* lista, CString familia, int tipoAccesorio);
  virtual BOOL DameLineasPresupuesto(int) { return TRUE; }
  virtual BOOL EscribirListadoConducto(int* contador) { (void)contador; return TRUE; }
  virtual BOOL EscribirListadoBajante(int* contador) { (void)contador; return TRUE; }
  virtual BOOL EscribirListadoAparato(int* contador) { (void)contador; return TRUE; }
  BOOL EscribirIncidencias(int* contador);
  // One listing row: the values to the listing document from the first value id on, and one CSV
  // line of the project's listing text whose first `textos` fields are texts; counts the row.
  BOOL EscribirFilaListado(LONG primerValor, std::span<const CString> valores, int textos, int* contador);
  // The share of the outlets' flow the element carries: 1 off outlet networks or without installed flow.
  double DameFraccionTomas() const;
  virtual CString DameTextoResultados() const { return m_strNombre; }
  virtual BOOL Rotular(double* altura) { (void)altura; return TRUE; }
  BOOL DamePuntoExtension(int indice, double& x, double& y) const;
  double DameRotacionGrados(double* radianes) const;
  // Places the text as the symbol's label by the rule (ReglaRotulo.h), when the element is labelled.
  BOOL RotularPorCuadrante(const ReglaRotulo& regla, const CString& texto, double* altura);
  BOOL MoverRotulos();
  BOOL BorrarRotulos();
  BOOL ColorearRotulos();
  // The pen colour of the element's labels, by its network type; their pen style is kEstiloRotulos.
  short DameColorRotulos() const;
  static constexpr short kEstiloRotulos = 0;
  // The words that make an incidence text an error or a warning, in the current language.
  struct PalabrasIncidencia {
    CString error, aviso;
  };
  static PalabrasIncidencia DamePalabrasIncidencia();
  // Marks the element with "ERROR" or "AVISO" by its worst incidence; FALSE when it has none.
  BOOL MarcarIncidencias(const PalabrasIncidencia& palabras);
  virtual BOOL DibujarTablaResultados(double alto, double ancho, double* x, double* y) {
    (void)alto; (void)ancho; (void)x; (void)y;
    return TRUE;
  }
  // The format of a string-table text with the element's name.
  CString TextoConNombre(UINT id) const;
  // Appends the text to the calculation's list (once per text and entity) and to the element's own.
  BOOL AnadirIncidencia(CStringArray* lista, const CString& texto, DWORD idEntidad, int tipo);
  int QuitarIncidenciasRepetidas();
  // The results text's tail: a rule and each incidence numbered from 1, when any is left.
  void AnadirTextoIncidencias(CString& texto);
  // The element's entry, last under the parent: its name, the first catalogue type as its icon,
  // its entity as the item's data.
  virtual HTREEITEM InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre);
  HTREEITEM InsertarEnArbolComo(CTreeCtrl& arbol, HTREEITEM padre, const CString& texto);
  virtual BOOL Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) {
    (void)control; (void)cota; (void)mapa;
    return FALSE;
  }
  virtual BOOL AjustarCota(COstrelaBIM& control, double* cota) { (void)control; (void)cota; return FALSE; }
  BOOL RotarVectores3D(COstrelaBIM& control, double u[3], double v[3], double* angulo);
  LONG InsertarBloque3D(COstrelaBIM& control, const CString& bloque, double insercion[3], double ejeZ[3],
                        double ejeY[3], double* angulo);
  // The block at the symbol's first vertex and the caller's elevation, turned as the symbol and
  // entered in the map with the element's entity; 0 when the control refuses it.
  LONG InsertarBloqueEnSimbolo(COstrelaBIM& control, const CString& bloque, double* cota, CMapaEntidades3D& mapa);
  // A tube along the line p0-p1 (radii in m, ends pulled back by the offsets), entered in the map
  // with the element's entity.
  struct Tubo3D {
    double exterior, interior;
    double retranqueos[2];
    short color;
  };
  void CrearTubo3D(COstrelaBIM& control, double p0[3], double p1[3], const Tubo3D& tubo, CMapaEntidades3D& mapa);

  // What the walks and checks read of the kinds: none of it in the base.
  virtual double DameDiametroInterior() const { return 0; }
  virtual double DameDiametroExterior() const { return 0; }
  virtual int DameTipoRedPropio() const { return m_nTipoRed; }
  // A consumer's or drop line's flow (outlet flows), and whether its consumption data are set.
  virtual BOOL DameConsumoTomas(double& consumo) const { (void)consumo; return FALSE; }
  virtual BOOL DameConsumoDatos(double& consumo) const { (void)consumo; return FALSE; }
  virtual double DameCaudalAportado() const { return 0; }
  // Maximum working pressure of the element's catalogue item; FALSE when it has none.
  virtual BOOL DamePresionMaximaCatalogo(double& presion) const { (void)presion; return FALSE; }
  // Working pressure a drop line or consumer needs; FALSE for the other kinds.
  virtual BOOL DamePresionRequerida(double& presion) const { (void)presion; return FALSE; }
  virtual double DamePresionRegulacion() const { return 0; }
  // A pipe run notes that a level change hangs below it.
  virtual void MarcarMontanteAguasArriba() {}

  // What a walk reads of an element, first: its stamp, the drops the walks clear and the
  // downstream list, whose first two entries still fall in the element's first cache line. The
  // kind fills the stamp's padding there: a search of the elements at a point reads it of each
  // element found, most of which it then passes over.
 private:
  unsigned m_nMarcaRecorrido = 0;  // the last walk that met the element

 public:
  int m_nTipo = 0;  // stored
  double m_dPerdidaAcumulada = 0;
  double m_dPerdidaAnterior = 0;
  double m_dPerdida = 0;
  CListaSiguientes m_lstSiguientes;
  CElemento* m_pAnterior = nullptr;
  CListaDiferida<CListaElementos> m_arrAuxiliares;  // owned
  int m_nVerticeEntrada = 0;
  int m_nVerticeSalida = 0;
  CListaDiferida<CListaElementos> m_arrCompresores;
  CElemento* m_pAnteriorCalculo = nullptr;
  // Identification (stored).
  CString m_strNombre;
  int m_bNombreManual = 0;
  DWORD m_idEntidad = 0;
  DWORD m_idMarca = 0;
  int m_nReservado = 0;
  int m_nColor = 150;
  int m_nOpcionDimensionado1 = 0;
  int m_nOpcionDimensionado2 = 0;
  int m_idTextoModelo = 0;
  CString m_strSerie;
  CString m_strModelo;
  CString m_strReferencia;
  // Results.
  CString m_strDescripcion;
  double m_dValorCatalogo = 0;
  int m_nTipoRed = kRedIndeterminada;
  int m_bHomogeneizar = 0;
  int m_nGruposHomogeneizacion = 0;
  double m_dCaudal = 0;
  double m_dCaudalTomas = 0;
  double m_dCaudalInstalado = 0;
  double m_dCaudalTotal = 0;
  double m_dVelocidad = 0;
  double m_dPresion = 0;
  int m_nNumeroTomas = 0;
  int m_bPresupuestar = 1;
  CListaDiferida<CDWordArray> m_arrRotulos;
  int m_bRotular = 1;
  int m_nPosicionRotulo = 0;
  CListaDiferida<CStringArray> m_arrIncidencias;

 protected:
  // Each kind's Serialize after the base record: its own header, then (on success) its fields,
  // then the model text from the string table.
  void AplicarTextoModelo();
  // The kind's one action of a downstream walk; FALSE stops the walk. Sets seguir to FALSE when
  // the walk must not go below the element.
  BOOL AccionRecorrido(DWORD codigo, double* valor1, double* valor2, int* contador, CStringArray* lista, BOOL& seguir);
  // The preorder below the element, when walks from it repeat over unchanged lists; else nullptr.
  std::shared_ptr<const OrdenRecorrido> OrdenDesdeAqui();
  BOOL InsertarAccesorioUnion(CStringArray* lista);
};

// The string-table text, cut to 255 characters as the resource loader does.
CString CargarCadena(UINT id);

// The variables of the units library the elements show their values in.
inline constexpr const char* kVarCaudal = "Caudal";
inline constexpr const char* kVarPresion = "Presión";
inline constexpr const char* kVarDimensiones = "Dimensiones";
inline constexpr const char* kVarPerdidas = "Pérdidas";
inline constexpr const char* kVarLongitud = "Longitud";
inline constexpr const char* kVarVelocidad = "Velocidad";
inline constexpr const char* kVarPotencia = "Potencia eléctrica";
inline constexpr const char* kVarTemperatura = "Temperatura";
// A value in base units as the user reads it: display unit, its symbol, the variable's decimals.
CString TextoMagnitud(double valor, const char* variable);
