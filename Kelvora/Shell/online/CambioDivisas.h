#pragma once
// The euro reference rates: fetched once at start from the central bank's daily file, kept in a
// cache file for the next start without network, and asked for by currency.
#include "Platform/Core/String.h"

namespace kelvora {

class CCambioDivisas {
 public:
  // Fetches the rates from the machine-wide "URLCambioDivisas" (the central bank's daily file by
  // default; empty turns the fetch off) and caches them: 1. Otherwise the cached rates, when valid,
  // are in force (or none): 0.
  int DescargarCambioDivisas();
  // Units of the currency per euro: 1.0 for "EUR", the published rate + 1e-6, -1.0 when unknown.
  double DameTipoCambioDivisa(const CString& codigo) const;
  // The date of the rates in force as published ("2025-01-31"), or empty.
  CString DameFechaCambioDivisas() const;

  const CString& Texto() const { return m_strCambioDivisas; }
  void AsignarTexto(const CString& texto) { m_strCambioDivisas = texto; }
  bool Frescas() const { return m_bCambioDivisas != 0; }

 private:
  CString m_strCambioDivisas;  // the reply's lines joined, or empty
  int m_bCambioDivisas = 0;    // fetched online at this start
};

// The cache file of the rates, in the user's data folder.
CString RutaCacheCambioDivisas();

}  // namespace kelvora
