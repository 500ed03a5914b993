#pragma once
// The fitting: a coupling, tee, elbow or S-bent tube drawn as one of the KVRF_ACCES symbols, or
// one another element makes as an auxiliary sub-element (adapters, clamps, riser parts). It is
// sized from the pipe runs that meet at it and has no pressure drop of its own.
#include "Kelvora/Network/Elemento.h"

// The fitting kind of the S-bent tube, whose axis runs 16.7° off the chord of its two vertices.
inline constexpr int kAccesorioTuboDobladoS = 54;
inline constexpr int kUltimoTipoAccesorio = 54;

// The series of a fitting kind: the project's fitting series, the brand "Dravenics", or empty.
CString SerieDeAccesorio(int tipo);
// The same for a project whose fitting series is `serieProyecto`.
CString SerieDeAccesorio(int tipo, const CString& serieProyecto);
// Whether fittings of the kind are sized by the pipe diameter.
bool EsAccesorioPorDiametro(int tipo);
// One budget item for each fitting among an element's auxiliary sub-elements; FALSE at the first
// one the price library refuses.
BOOL PresupuestarAccesoriosAuxiliares(const CListaElementos& auxiliares);
// The budget text of a fitting kind with its series and size, then "~" and its price code.
CString TextoPresupuestoAccesorio(int tipo, const CString& serie, const CString& referencia, const CString& codigo);
// The project's default model of the fitting kind; empty without a project.
CString ModeloAccesorioProyecto(int tipo);
// The model of the fitting kind in a pipe series: the project's default in the project's series,
// else the catalogue's model of the kind in that series.
CString ModeloAccesorioEnSerie(int tipo, const CString& serie);
class CDiametroFigura;
class CElmAccesorio;
// A fitting sub-element of the kind and catalogue size (designation, price code, pieces per box and
// both diameters) added to an element's auxiliaries; of the pipe series given, else the project's.
CElmAccesorio* AnadirAccesorioAuxiliar(CListaElementos& auxiliares, int tipo, const CDiametroFigura& tamano,
                                       const CString& serie = CString());

class CElmAccesorio : public CElemento {
  DECLARE_SERIAL(CElmAccesorio)
 public:
  // The members start at their reset values; the calculation makes many of these as parts.
  CElmAccesorio() { m_nTipo = kTipoAccesorio; }
  CElmAccesorio(const CString& nombre, DWORD idEntidad) : CElmAccesorio() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  void Serialize(CArchive& ar) override;
  BOOL Inicializar() override;
  BOOL EsAccesorio() const override { return TRUE; }
  BOOL EsTuboDobladoS() const override { return m_nTipoAccesorio == kAccesorioTuboDobladoS; }
  int DameTipoPorSimbolo() const override;
  BOOL DameTiposCatalogo(int& primero, int& segundo) const override;
  void Copiar(const CElemento& otro) override;
  // Only the name, its flag and the label settings come back from the dialog.
  BOOL Editar(CWnd* padre, int* numero) override;
  BOOL Numerar(int* contadores) override;
  BOOL ReiniciarResultados() override;
  BOOL DamePresionMaximaCatalogo(double& presion) const override;
  BOOL DimensionarAccesorio(CStringArray* lista) override;
  CString DameTextoResultados() const override;
  BOOL Rotular(double* altura) override;
  BOOL Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) override;
  BOOL DameLineasPresupuesto(int) override;
  // An S-bent tube joins runs at both ends like a run; the other kinds answer without effect.
  BOOL Orientar() override;
  BOOL BuscarConexiones(CStringArray* lista) override;
  BOOL ContarUnionesSalida(int& uniones) override;
  BOOL DamePuntoUnionSalida(double& x, double& y) override;
  BOOL ElegirAccesorioUnion(int unidos, CString& simbolo, double& angulo) override;
  BOOL EsPuntoEntrada(double x, double y) const;
  BOOL EsPuntoSalida(double x, double y) const;

  int DameTipoAccesorio() const { return m_nTipoAccesorio; }
  void AsignaTipoAccesorio(int tipo) { m_nTipoAccesorio = tipo; }
  // The two inner diameters of the size, mm.
  void AsignaDimensiones(double dimension1, double dimension2) {
    m_dDimension1 = dimension1;
    m_dDimension2 = dimension2;
  }
  // The series of the kind; FALSE for the kinds that have none (51 to 53 and unknown kinds). The
  // kinds of the pipe series take the series of the run the fitting was sized on, else the project's.
  BOOL DameSerie(CString& serie, int& tipo) const;
  CString DameSerieTexto() const;
  // The element's model, else the catalogue's model of the kind in the kind's series.
  CString DameModeloAccesorio() const;
  // The name of the catalogue model, in the user's language; empty when the catalogue lacks it.
  CString DameDescripcionModelo() const;
  // The budget text of the kind with the brand and the size, then "~" and the price code.
  CString DescripcionPresupuesto() const;
  BOOL DimensionarDosConexiones(CStringArray* lista);
  BOOL DimensionarTresConexiones(CStringArray* lista);

  CListaElementos m_arrConexiones[2];  // S-bent tubes: elements touching vertex 0 and vertex 1
  int m_nTipoAccesorio = 0;
  double m_dDimension1 = 18.0;  // connection diameter of the size, mm
  double m_dDimension2 = 18.0;  // its second diameter (a tee's branch), mm

 private:
  // The pipe series the kinds of the project's series take: the run's once sized, else the project's.
  CString SerieTuberias() const;
  // Takes the catalogue size for the largest diameter and adds adapters for each smaller one.
  BOOL Dimensionar(CStringArray* lista, const double* diametros, int numero);
};
