/*
 * Gives catalogue equipment one shared base that answers the abstract model interface from the
 * reference alone and holds dimensions, weight, colour and price code. Three concrete classes add
 * their own technical values on top. The fields are public and start at zero or empty, so whoever
 * loads a model writes them directly and readers go through the accessors.
 */
#pragma once
// A model of the two-level catalogues (compressors, dryers, tanks): no sizes, its name is its
// reference, and what every piece of equipment carries for its drawing and its price.
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"

class CModeloEquipo : public CModeloCatalogo {
  DECLARE_DYNAMIC(CModeloEquipo)
 public:
  CString DameNombre() const override { return m_strReferencia; }
  CString DameTextoArbol() const override { return m_strReferencia; }
  // Leaves the list untouched, so a caller showing an equipment model must clear rows left by an
  // earlier model itself.
  void LlenarListaDiametros(CListCtrl&) const override {}

  double DameLargo() const { return m_dLargo; }
  double DameAncho() const { return m_dAncho; }
  double DameAlto() const { return m_dAlto; }
  double DamePeso() const { return m_dPeso; }
  // Overwrites all four arguments in one call, in the order length, width, height, weight; nothing
  // is read from them.
  void DameDimensiones(double& largo, double& ancho, double& alto, double& peso) const {
    largo = m_dLargo;
    ancho = m_dAncho;
    alto = m_dAlto;
    peso = m_dPeso;
  }
  int DameColor() const { return m_nColor; }
  const CString& DameCodigoPrecio() const { return m_strCodigoPrecio; }

  double m_dLargo = 0;
  double m_dAncho = 0;
  double m_dAlto = 0;
  double m_dPeso = 0;
  int m_nColor = 0;
  CString m_strCodigoPrecio;
};

// A compressor: its colour is a 16-bit value.
class CBaseCompresorModelo : public CModeloEquipo {
  DECLARE_SERIAL(CBaseCompresorModelo)
 public:
  // Separate from the inherited EsDeTipo, which is not overridden here: a filter by type takes a
  // compressor only when it asks for -1, whatever this value is.
  int DameTipo() const { return m_nTipo; }
  double DamePresion() const { return m_dPresion; }
  double DameDeposito() const { return m_dDeposito; }
  double DameCaudal() const { return m_dCaudal; }
  double DamePotencia() const { return m_dPotencia; }
  const CString& DameConexion() const { return m_strConexion; }

  int m_nTipo = 0;
  double m_dPresion = 0;
  double m_dDeposito = 0;
  double m_dCaudal = 0;
  double m_dPotencia = 0;
  CString m_strConexion;
};

class CBaseSecadorModelo : public CModeloEquipo {
  DECLARE_SERIAL(CBaseSecadorModelo)
 public:
  const CString& DameRefrigerante() const { return m_strRefrigerante; }
  // The flow is declared here and again in the compressor class, not in the shared base, so code
  // holding only a CModeloEquipo cannot reach it.
  double DameCaudal() const { return m_dCaudal; }
  double DameCaidaPresion() const { return m_dCaidaPresion; }
  int DameFases() const { return m_nFases; }
  double DameTension() const { return m_dTension; }
  const CString& DameFrecuencia() const { return m_strFrecuencia; }

  CString m_strRefrigerante;
  double m_dCaudal = 0;
  double m_dCaidaPresion = 0;
  int m_nFases = 0;
  double m_dTension = 0;
  CString m_strFrecuencia;
};

class CBaseDepositoModelo : public CModeloEquipo {
  DECLARE_SERIAL(CBaseDepositoModelo)
 public:
  double DameCapacidad() const { return m_dCapacidad; }
  double DamePresionMaxima() const { return m_dPresionMaxima; }
  int DameOrientacion() const { return m_nOrientacion; }

  double m_dCapacidad = 0;
  double m_dPresionMaxima = 0;
  int m_nOrientacion = 0;  // 0 vertical, 1 horizontal
};
