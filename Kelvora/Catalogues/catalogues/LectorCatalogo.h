#pragma once
// How a catalogue turns the elements of its file into objects. A reader lives for one file and
// keeps one variable per attribute: an element without an attribute takes the value read last
// (the model's and the size's "ref" share one variable).
#include <memory>

#include "Kelvora/Catalogues/catalogues/FamiliaCatalogo.h"
#include "Platform/Core/Types.h"

class CLectorCatalogo {
 public:
  virtual ~CLectorCatalogo() = default;
  virtual std::unique_ptr<CFamiliaCatalogo> CreaFamilia() const = 0;
  virtual std::unique_ptr<CModeloCatalogo> LeeModelo(DWORD nodo) = 0;
  // Adds the size of a Diametro element to its model.
  virtual void LeeDiametro(DWORD nodo, CModeloCatalogo& modelo) = 0;

 protected:
  // An attribute into its variable, which a missing attribute leaves as it was. Numbers follow
  // atof and atoi in the C format.
  static void Lee(DWORD nodo, const char* atributo, CString& valor);
  static void Lee(DWORD nodo, const char* atributo, double& valor);
  static void Lee(DWORD nodo, const char* atributo, int& valor);

  CString m_strReferencia;
};

class CModeloEquipo;

// The compressor, dryer and tank readers: models without sizes, and the dimensions, weight,
// colour and price code every piece of equipment has.
class CLectorEquipo : public CLectorCatalogo {
 public:
  void LeeDiametro(DWORD, CModeloCatalogo&) override {}

 protected:
  void LeeModeloEquipo(DWORD nodo, CModeloEquipo& modelo);

 private:
  double m_dLargo = 0, m_dAncho = 0, m_dAlto = 0, m_dPeso = 0;
  int m_nColor = 0;
  CString m_strCodigoPrecio;
};

// The fitting and valve readers share the model's names, standard, type and colour, and the size's
// diameters, figure, pressure, box count and price code.
class CLectorFiguras : public CLectorCatalogo {
 protected:
  void LeeModeloFiguras(DWORD nodo, CModeloFiguras& modelo);
  void LeeDiametroFigura(DWORD nodo, CDiametroFigura& diametro);

 private:
  CString m_strNombres[CModeloFiguras::kIdiomas];
  CString m_strNormativa;
  int m_nTipo = 0;
  int m_nColor = 0;
  double m_dDint1 = 0;
  double m_dDint2 = 0;
  double m_dPresionMaxima = 0;
  double m_dUnidadesCaja = 0;
  CString m_strFigura;
  CString m_strCodigoPrecio;
};
