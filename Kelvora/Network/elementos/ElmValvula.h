#pragma once
// The valve on a pipe run: shut-off (KVRF_VALVULA_CORTE) or pressure-regulating
// (KVRF_VALVULA_REGULADORA_PRESION). It is sized from the pipes that meet at it with a model of the
// valve catalogue; threaded valves may get adapters, wafer valves their flanges, all of them
// fittings it owns. A regulating valve starts a pressure zone of its own.
#include "Kelvora/Network/Elemento.h"

struct CDatosValvula;

enum : int { kValvulaCorte = 0, kValvulaReguladora = 1 };

class CElmValvula : public CElemento {
  DECLARE_SERIAL(CElmValvula)
 public:
  CElmValvula() { CElmValvula::Inicializar(); }
  CElmValvula(const CString& nombre, DWORD idEntidad) : CElmValvula() {
    m_strNombre = nombre;
    m_idEntidad = idEntidad;
  }

  void Serialize(CArchive& ar) override;
  BOOL Inicializar() override;
  BOOL EsValvulaCorte() const override { return m_nTipoValvula == kValvulaCorte; }
  BOOL EsValvulaReguladora() const override { return m_nTipoValvula == kValvulaReguladora; }
  BOOL DameTiposCatalogo(int& primero, int& segundo) const override;
  void Copiar(const CElemento& otro) override;
  BOOL Editar(CWnd* padre, int* numero) override;
  BOOL ReiniciarResultados() override;
  BOOL CrearRamal(CStringArray* lista) override;
  BOOL Numerar(int* contadores) override;
  BOOL DimensionarValvula(CStringArray* lista) override;
  BOOL DameLineasPresupuesto(int) override;
  CString DameTextoResultados() const override;
  BOOL Rotular(double* altura) override;
  BOOL Construir3D(COstrelaBIM& control, double* cota, CMapaEntidades3D& mapa) override;
  double DamePresionRegulacion() const override { return EsValvulaReguladora() ? m_dPresionRegulacion : 0; }
  BOOL DamePresionMaximaCatalogo(double& presion) const override;

  void AsignaTipoValvula(int tipo) { m_nTipoValvula = tipo; }
  // The user's series, else "Dravenics" for a shut-off valve and "Others" for a regulating one.
  CString DameSerie() const;
  // The user's model, else the catalogue's default model of the kind.
  CString DameModeloValvula() const;
  void AsignaModeloManual(int manual) { m_bModeloManual = manual; }
  // The catalogue model's name in the user's language; empty when the catalogue lacks it.
  CString DameDescripcionModelo() const;
  BOOL DimensionarRoscada(CStringArray* lista);
  BOOL DimensionarBridada(CStringArray* lista);
  // The connection flanges for the connection diameter: the second one only when asked.
  void CrearBridas(double diametro, BOOL segunda, CStringArray* lista);

  // The dialog's values, and taking back those it may change.
  void DameDatosDialogo(CDatosValvula& datos) const;
  void TomarDatosDialogo(const CDatosValvula& datos);

  int m_nTipoValvula = kValvulaCorte;
  double m_dPresionRegulacion = 0;
  int m_bModeloManual = 0;
  int m_bMontada = 0;  // sits on a component: a wafer valve then takes one flange
  double m_dDiametro1 = 18.0;  // connection diameter of the size, mm
  double m_dDiametro2 = 18.0;

 private:
  // The catalogue type of the model (0 to 17); -1 when the catalogue lacks it.
  int DameTipoCatalogo() const;
  // A sizing that cannot go on: the error, and the valve out of the budget.
  BOOL FalloDimensionado(CStringArray* lista, UINT texto);
  // Adapters to the pipe diameter when the valve's connection is larger.
  void AdaptarA(double diametro, CStringArray* lista);
};
