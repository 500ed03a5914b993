#pragma once
// The riser: level changes (a vertical piece taking a line up or down, joined by a tee, elbow,
// double elbow, saddle clamp or drop fitting) and drop lines (a vertical run down to a point of
// consumption whose parts come from a riser configuration). Its kind follows its drawing symbol.
#include <memory>
#include <span>

#include "Kelvora/Network/elementos/ElmAccesorio.h"

class CDiametroFigura;
class CItemConfBajante;
struct CDatosMontante;
struct CDatosCambioNivel;
struct CDatosBajante;

class CElmMontante : public CElemento {
  DECLARE_SERIAL(CElmMontante)
 public:
  CElmMontante() { CElmMontante::Inicializar(); }
  CElmMontante(const CString& nombre, DWORD idEntidad) : CElmMontante() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  void Serialize(CArchive& ar) override;
  BOOL Inicializar() override;
  BOOL EsMontante() const override { return TRUE; }
  BOOL EsCambioNivelConTe() const override;
  BOOL EsBajante() const override;
  BOOL EsCambioNivel() const override { return !EsBajante(); }
  int DameTipoPorSimbolo() const override;
  BOOL DameTiposCatalogo(int& primero, int& segundo) const override;
  void Copiar(const CElemento& otro) override;
  BOOL Editar(CWnd* padre, int* numero) override;
  CString DameSimboloPropio(CString modelo) const override;
  BOOL ReiniciarResultados() override;
  BOOL ComprobarDatos(CStringArray* lista) override;
  BOOL ComprobarConsumo(CStringArray* lista) override;
  BOOL CrearRamal(CStringArray* lista) override;
  BOOL CalcularPerdidaAcumulada(CStringArray* lista, int* cambiado) override;
  BOOL Numerar(int* contadores) override;
  BOOL DameLineasPresupuesto(int) override;
  BOOL EscribirListadoConducto(int* contador) override;
  BOOL EscribirListadoBajante(int* contador) override;
  CString DameTextoResultados() const override;
  BOOL Rotular(double* altura) override;
  HTREEITEM InsertarEnArbol(CTreeCtrl& arbol, HTREEITEM padre) override;
  BOOL Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) override;
  BOOL AjustarCota(COstrelaBIM&, double*) override { return TRUE; }
  BOOL DameDiametrosUnion(double diametros[3], int* numero) override;
  BOOL DimensionarAccesorio(CStringArray* lista) override;
  // A drop line's configuration parts; other kinds have none.
  BOOL DimensionarBajante(CStringArray* lista) override;
  // Supports along the vertical length only (a drop line's horizontal piece takes none).
  BOOL AnadirAccesoriosMontaje(DWORD categoria, CStringArray* lista, double* acumulada, double* cubierta) override;
  double DameDiametroInterior() const override { return m_dDi; }
  double DameDiametroExterior() const override { return m_dDi + 2 * m_dEspesor; }
  BOOL DameConsumoTomas(double& consumo) const override;
  BOOL DameConsumoDatos(double& consumo) const override;
  BOOL DamePresionRequerida(double& presion) const override;

  BOOL EditarCambioNivel(CWnd* padre);
  BOOL EditarBajante(CWnd* padre);
  BOOL DimensionarTuberiaCambioNivel(CStringArray* lista);
  BOOL DimensionarTuberiaBajante(CStringArray* lista);
  BOOL DimensionarAccesoriosCambioNivel(CStringArray* lista);
  // The kinds joined by a branch fitting: the branch and an elbow, in the order the arrangement
  // of the joined lines asks; a flat riser keeps only its branch.
  BOOL DimensionarTe(CStringArray* lista);
  // The branch fittings of kinds 8, 7 and 9 for the riser's outer diameter and the two joined
  // lines, written into the fitting the arrangement makes the branch.
  BOOL DimensionarConBajante(const double diametros[3], CStringArray* lista);
  BOOL DimensionarConCollarin(const double diametros[3], CStringArray* lista);
  BOOL DimensionarConCollarinValvula(const double diametros[3], CStringArray* lista);
  BOOL DimensionarAccesoriosBajante(CStringArray* lista);
  // A drop line of kind 5: a clamp on its line and a connector sharing its thread.
  BOOL DimensionarCollarinBajante(const double diametros[3], CStringArray* lista);
  // A drop line of kind 6: a drop fitting for its line and its outer diameter.
  BOOL DimensionarBajanteSimple(const double diametros[3], CStringArray* lista);
  // The directions (degrees) of the run upstream and of the first two runs downstream; false for
  // drop lines and without a run upstream. Unset ones hold the largest double.
  BOOL DameAngulosConexion(double angulos[3]);
  // The two elbows of kinds 2 to 4, with adapters to the lines they join.
  BOOL DimensionarCodos(CStringArray* lista);
  // A coupling at every joint of the pipe bars; false when the coupling series has no size for it.
  BOOL AnadirManguitos(CStringArray* lista);
  // A drop line's horizontal piece gets one elbow; false when the series has no size for it.
  BOOL AnadirCodoHorizontal(CStringArray* lista);

  // The diameter a quick coupling takes from the parts listed before it: the outlet of the last
  // distributor or the "le" of the last regulating valve; 0 when none is listed.
  double DameDiametroConfiguracion(std::span<CElemento* const> piezas) const;

  double DameLongitudVertical() const;
  double DameLongitudHorizontal() const;
  double DameLongitudTotal() const { return DameLongitudHorizontal() + DameLongitudVertical(); }
  // The length the pressure drop is taken over.
  double DameLongitudEquivalente() const;
  void AsignaDesnivel(double desnivel) { m_dDesnivel = desnivel; }
  int DameTipoMontante() const { return m_nTipoMontante; }
  void AsignaTipoMontante(int tipo) { m_nTipoMontante = tipo; }
  BOOL EsAscendente() const;
  BOOL EsDescendente() const;
  // The main fitting's kind and series; FALSE for a kind outside the table.
  BOOL DameTipoAccesorioCatalogo(CString& serie, int& tipoAccesorio) const;
  // The kind of the branch fitting that joins a level change to its line; -1 for kinds without one.
  int DameTipoRamal() const;
  CString DameSerieAccesorio() const;
  CString DameSerie() const;
  CString DameModeloSerie() const;
  CString DameNombreModelo() const;
  CString DameModeloAccesorio() const;
  const CString& DameNombreConfiguracion() const;
  // The first configuration of the application bearing the name; null when none does.
  const CItemConfBajante* DameConfiguracion() const;
  // The model names of the main fitting, the valve and the second fitting, in the order they sit.
  CString DameDesignacion() const;
  // The sizes of the fittings and valve, joined by "/".
  CString DameTamanos() const;
  // The level difference as the calculation writes it into the joined runs.
  double DameDesnivelOrientado();

  // The dialogs' values, and taking back those they may change.
  void DameDatosDialogo(CDatosCambioNivel& datos) const;
  void TomarDatosDialogo(const CDatosCambioNivel& datos);
  void DameDatosDialogo(CDatosBajante& datos) const;
  void TomarDatosDialogo(const CDatosBajante& datos);

  // What sizing the parts reads and writes of every riser on every pass, stored values and results
  // alike, leads the riser's own members from a cache line's start: three lines (the kinds and
  // lengths; the main fitting's texts; its code, the second fitting and the configuration) instead
  // of one per field.
  alignas(64) int m_nTipoMontante = 0;  // stored
  int m_nTipoAccesorio = 0;
  int m_nDisposicion = -1;  // tee joints: 0 the line runs straight through, 1 it turns into the riser
  int m_bSerieForzada = 0;  // stored
  double m_dDesnivel = 1.0;  // stored; m: level changes positive ascending; a drop line's vertical run
  double m_dDi = 0;  // mm
  double m_dEspesor = 0;
  double m_dDint1Accesorio = 0;
  double m_dDint2Accesorio = 0;
  double m_dPiezasCajaAccesorio = 0;
  CString m_strModeloAccesorio;  // stored
  CString m_strTamanoAccesorio;  // stored
  CString m_strCodigoAccesorio;
  std::unique_ptr<CElmAccesorio> m_pAccesorio2;  // the second elbow, tee, connector or clamp partner
  int m_bConfiguracionPropia = 0;  // stored
  CString m_strConfiguracion;      // stored

  // Stored.
  int m_bTramoHorizontal = 0;
  double m_dLongitudHorizontal = 0;
  int m_bHorizontalAlInicio = 1;
  int m_bTamanoForzado = 0;
  double m_dReservadoA = 10.0;
  int m_nReservadoB = 0;
  double m_dReservadoC = 8.0;
  int m_nReservadoD = 0;
  CString m_strReservado;
  int m_bSistemaFijacion = 0;
  CStringArray m_arrFijaciones;  // field texts
  int m_bDatosConsumo = 1;
  double m_dCaudalConsumo = 0;
  double m_dPresionMinima = 0;
  // Results.
  CString m_strModeloValvula;
  CString m_strTamanoValvula;
  double m_dDiV = 0, m_dDJuni = 0, m_dDmin = 0, m_dDHom = 0, m_dDGrp = 0;
  CString m_strCodigoValvula;

 private:
  // One fitting of the kind from the coupling series, sized for the riser's outer diameter.
  BOOL AnadirPiezaSerie(int tipo);
  // A catalogue size taken as the main fitting, or into the second one.
  void TomarPrincipal(const CDiametroFigura& tamano, int tipo, const CString& modelo);
  void TomarSegundo(const CDiametroFigura& tamano, const CString& modelo);
  // An error of the parts sizing: the riser leaves the budget.
  void ErrorPiezas(CStringArray* lista, UINT texto);
  void ErrorPiezas(CStringArray* lista, const CString& texto);
  // The fitting a catalogue routine of kinds 7 to 9 fills: the main one straight through, else the second.
  void TomarRamal(const CDiametroFigura& tamano, const CString& modelo);
  // A level change of kind 10: its shut-off valve for the line, with a reducer to the fitting's
  // second diameter and adapters to the riser where the valve is larger.
  void DimensionarValvulaTe(double linea, double segundoAccesorio, CStringArray* lista);
  // Kinds 7 and 9: the clamp, the valve and the part chain of the fixed row of the two diameters.
  BOOL DimensionarCollarinFijo(const double diametros[3], bool conValvula, CStringArray* lista);
  // Adapters from the fitting's diameter down to the line's, when the fitting's is larger.
  void Adaptar(double diametro, double diametroAccesorio, CStringArray* lista, const CString& serie = CString(),
               int tipo = 10);
  void DameDatosComunes(CDatosMontante& datos) const;
  void TomarDatosComunes(const CDatosMontante& datos);
  // Both sizings: a level change continues its upstream element's flow and line type, a drop line
  // sizes for its outlets.
  BOOL DimensionarTuberia(CStringArray* lista, bool cambioNivel);
};
