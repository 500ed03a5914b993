#pragma once
// Magnitudes and their units, read from the conversion file.
#include <memory>
#include <vector>

#include "Platform/Core/String.h"

class CUnidad {
 public:
  CUnidad(CString nombre) : m_nombre(std::move(nombre)) {}
  virtual ~CUnidad() = default;

  CString m_nombre;
  CString m_simbolo;
  double m_offset = 0;
  double m_ratio = 1;  // units of this kind in one reference unit of the magnitude
};

class CMagnitud {
 public:
  explicit CMagnitud(CString tipo) : m_tipo(std::move(tipo)) {}
  virtual ~CMagnitud() = default;

  // The first unit with that symbol (exact, case-sensitive); none when missing.
  CUnidad* BuscaUnidad(const CString& simbolo) const;

  CString m_tipo;
  std::vector<std::unique_ptr<CUnidad>> m_unidades;
};

class CBaseUnidades {
 public:
  virtual ~CBaseUnidades() = default;

  // The first magnitude of that type (exact, case-sensitive); none when missing.
  CMagnitud* BuscaMagnitud(const CString& tipo) const;
  // Appends the symbols of the magnitude's units in file order.
  void ListaUnidades(const CString& tipo, std::vector<CString>& simbolos) const;

  // value in unit `to`; 0 when the magnitude or a unit is not found.
  double Convertir(double value, const CString& from, const CString& to, const CString& tipo) const;
  // -1 when the magnitude or a unit is not found.
  int Decimales(const CString& from, const CString& to, const CString& tipo, int decimals) const;

  // Appends the magnitudes of a conversion file, read through OstrelaXML's current document.
  // False when the file could not be opened (OstrelaXML has shown why).
  bool CargaConversiones(const CString& path);

  std::vector<std::unique_ptr<CMagnitud>> m_magnitudes;
};

// value in unit t when it is in unit f.
double ConvierteUnidad(double value, const CUnidad& f, const CUnidad& t);
// Decimals a value deserves in t when it deserves `decimals` in f; never below 0.
int DecimalesUnidad(const CUnidad& f, const CUnidad& t, int decimals);
