#pragma once
// How a catalogue turns the elements of its file into objects. A reader lives for one file and
// keeps one variable per attribute: an element without an attribute takes the value read last
// (the model's and the size's "ref" share one variable).
#include <memory>
#include <span>

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "Kelvora/Catalogues/catalogues/FamiliaCatalogo.h"
#include "Kelvora/Catalogues/catalogues/ModeloEquipo.h"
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

// The compressor, dryer and tank readers: models without sizes. The reader keeps one model whose
// members are the attribute variables: each attribute is read into it (a missing one keeps the
// value read last) and the new model takes its values.
template <typename Familia, typename Modelo>
class CLectorEquipo : public CLectorCatalogo {
 public:
  // The catalogue's own attributes; the reference, dimensions, weight, colour and price code every
  // piece of equipment has are read too.
  explicit CLectorEquipo(std::span<const CampoAtributo<Modelo>> campos) : m_campos(campos) {}

  std::unique_ptr<CFamiliaCatalogo> CreaFamilia() const override { return std::make_unique<Familia>(); }
  std::unique_ptr<CModeloCatalogo> LeeModelo(DWORD nodo) override {
    auto modelo = std::make_unique<Modelo>();
    LeeCampos(nodo, std::span<const CampoAtributo<CModeloEquipo>>(kCamposEquipo), *modelo);
    LeeCampos(nodo, m_campos, *modelo);
    return modelo;
  }
  void LeeDiametro(DWORD, CModeloCatalogo&) override {}

 private:
  template <typename Clase>
  void LeeCampos(DWORD nodo, std::span<const CampoAtributo<Clase>> campos, Modelo& modelo) {
    for (const CampoAtributo<Clase>& campo : campos) {
      if (campo.texto) Lee(nodo, campo.atributo, m_arrastrado.*campo.texto), modelo.*campo.texto = m_arrastrado.*campo.texto;
      if (campo.entero) Lee(nodo, campo.atributo, m_arrastrado.*campo.entero), modelo.*campo.entero = m_arrastrado.*campo.entero;
      if (campo.real) Lee(nodo, campo.atributo, m_arrastrado.*campo.real), modelo.*campo.real = m_arrastrado.*campo.real;
    }
  }

  static constexpr CampoAtributo<CModeloEquipo> kCamposEquipo[] = {
      {"ref", &CModeloEquipo::m_strReferencia},
      {"largo", nullptr, nullptr, &CModeloEquipo::m_dLargo},
      {"ancho", nullptr, nullptr, &CModeloEquipo::m_dAncho},
      {"alto", nullptr, nullptr, &CModeloEquipo::m_dAlto},
      {"peso", nullptr, nullptr, &CModeloEquipo::m_dPeso},
      {"color", nullptr, &CModeloEquipo::m_nColor},
      {"codpre", &CModeloEquipo::m_strCodigoPrecio},
  };
  std::span<const CampoAtributo<Modelo>> m_campos;
  Modelo m_arrastrado;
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
