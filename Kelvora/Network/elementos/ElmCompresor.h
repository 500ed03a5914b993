#pragma once
// The compressor room: one or several catalogue compressor models (or values the user typed), drawn
// as KVRF_COMPRESOR. The main compressor is the root of the network tree: every downward walk of a
// calculation starts at it, and it closes the calculation with the air balance.
#include "Kelvora/Network/Elemento.h"

class CBaseCompresorModelo;
struct CDatosCompresor;

class CElmCompresor : public CElemento {
  DECLARE_SERIAL(CElmCompresor)
 public:
  CElmCompresor() { CElmCompresor::Inicializar(); }
  CElmCompresor(const CString& nombre, DWORD idEntidad) : CElmCompresor() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  void Serialize(CArchive& ar) override;
  BOOL Inicializar() override;
  BOOL EsCompresor() const override { return TRUE; }
  BOOL EsCompresorPrincipal() const override { return m_bPrincipal; }
  BOOL DameTiposCatalogo(int& primero, int& segundo) const override;
  void Copiar(const CElemento& otro) override;
  BOOL Editar(CWnd* padre, int* numero) override;
  BOOL ReiniciarResultados() override;
  BOOL ComprobarDatos(CStringArray* lista) override;
  BOOL PropagarPresion() override;
  BOOL ComprobarCompresor(CStringArray* lista) override;
  BOOL InsertarAccesorios(CStringArray* lista) override;
  BOOL Numerar(int* contadores) override;
  BOOL DameLineasPresupuesto(int) override;
  CString DameTextoResultados() const override;
  BOOL Rotular(double* altura) override;
  BOOL DibujarTablaResultados(double alto, double interlinea, double* x, double* y) override;
  BOOL Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) override;
  double DameCaudalAportado() const override { return m_dCaudalAportado; }

  // Setting the flag clears it on every other compressor of the project.
  void AsignaCompresorPrincipal(int principal);
  // The last model entry ("family#model"); empty without models.
  CString DameModeloCompresor() const;
  int AjustarEscalaSimbolo();
  int AjustarColorSimbolo();
  BOOL ReiniciarPerdidas();
  BOOL PropagarTipoRed();
  // One pressure-drop pass down the tree; *iterar is raised when the caller must repeat it.
  BOOL AcumularPerdidas(CStringArray* lista, int* iterar);
  // The eleven mounting-accessory walks, every one run.
  BOOL AnadirAccesoriosMontajeRed(CStringArray* lista);
  BOOL EscribirValoresDocumento();
  BOOL EscribirListadoConductos(int* contador);
  BOOL EscribirListadoBajantes(int* contador);
  BOOL EscribirListadoAparatos(int* contador);

  // The dialog's values, and taking back those it may change.
  void DameDatosDialogo(CDatosCompresor& datos) const;
  void TomarDatosDialogo(const CDatosCompresor& datos);

  int m_bReservado = 1;  // stored and copied, read by nothing
  int m_bValoresManuales = 0;
  double m_dCaudalAportado = 0;  // free air delivered, base flow units
  double m_dPotencia = 0;
  double m_dPresionMaxima = 0;
  int m_bContarApoyo = 1;
  double m_dCotaReferencia = 0;
  int m_bPrincipal = 0;
  CStringArray m_arrModelos;      // "family#model"
  CDWordArray m_arrCantidades;    // units of each model
  CDWordArray m_arrCaracteres;    // 0 main unit, else support unit

 private:
  // The catalogue model of the first entry, when the values come from the catalogue.
  const CBaseCompresorModelo* DameModeloCatalogo() const;
};
