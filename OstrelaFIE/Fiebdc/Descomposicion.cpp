/*
 * Holds the children of a concept as parallel lists, where one index names the same child in each
 * of them. Lee cuts the lists out of a record, in groups of three parts or of four when percentage
 * codes are present, and Texto writes them back in the matching shape. The optional lists can be
 * shorter than hijos or empty, so code that goes by index has to check each length.
 */
#include "OstrelaFIE/Fiebdc/Descomposicion.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CDescomposicion, CObject, 1)

using namespace fie;

static constexpr double kFactorPorDefecto = 1.0;

static CString TomaSubcampo(std::string_view& field) { return ATexto(CortaORestante(field, '\\')); }

// Adds nothing to codigosPorcentaje, so a caller that changes a list holding percentage codes has
// to bring it to the new length itself.
void CDescomposicion::AnadeHijo(const CString& code, DWORD category, const CString& factor, const CString& yield) {
  hijos.push_back(code);
  categoriasHijos.push_back(category);
  factores.push_back(factor);
  rendimientos.push_back(yield);
}

// Only a blank entry gives 1: "  " yields 1.0, while "0" yields 0.
double CDescomposicion::Factor(std::size_t i) const {
  const CString& factor = Entrada(factores, i);
  return Recorta(factor.str()).empty() ? kFactorPorDefecto : std::atof(factor.GetString());
}

void CDescomposicion::QuitaHijo(std::size_t index) {
  if (index >= hijos.size()) return;
  hijos.erase(hijos.begin() + std::ptrdiff_t(index));
  // Each list is checked on its own because Serialize does not store the categories or percentage
  // codes, which leaves them empty beside a filled hijos.
  if (index < categoriasHijos.size()) categoriasHijos.erase(categoriasHijos.begin() + std::ptrdiff_t(index));
  if (index < factores.size()) factores.erase(factores.begin() + std::ptrdiff_t(index));
  if (index < rendimientos.size()) rendimientos.erase(rendimientos.begin() + std::ptrdiff_t(index));
  if (index < codigosPorcentaje.size()) codigosPorcentaje.erase(codigosPorcentaje.begin() + std::ptrdiff_t(index));
}

void CDescomposicion::Reserva(std::size_t groups) {
  hijos.reserve(groups);
  categoriasHijos.reserve(groups);
  factores.reserve(groups);
  rendimientos.reserve(groups);
}

void CDescomposicion::TomaGrupo(std::string_view& field) {
  hijos.push_back(TomaSubcampo(field));
  // The mark is stripped from the code just stored, so this has to follow the push; whatever
  // nonzero value comes back is kept as 1.
  categoriasHijos.push_back(QuitaMarca(hijos.back()) ? 1 : 0);
  factores.push_back(TomaSubcampo(field));
  rendimientos.push_back(TomaSubcampo(field));
}

void CDescomposicion::Lee(std::string_view texto) {
  // The groups are appended, so everything from an earlier parse has to go first.
  codigo.Empty();
  hijos.clear();
  categoriasHijos.clear();
  factores.clear();
  rendimientos.clear();
  codigosPorcentaje.clear();
  QuitaEtiqueta(texto);
  std::string_view field;
  if (CortaCampo(texto, field)) codigo = ATexto(Recorta(field));
  std::string_view first;
  if (CortaCampo(texto, first)) {
    Reserva(CuentaGrupos(first, 3));
    while (!first.empty()) TomaGrupo(first);
  }
  std::string_view second;
  // A filled second list replaces the first instead of adding to it; an empty one leaves the
  // children already taken.
  if (CortaCampo(texto, second) && !second.empty()) {
    hijos.clear();
    categoriasHijos.clear();
    factores.clear();
    rendimientos.clear();
    std::size_t groups = CuentaGrupos(second, 4);
    Reserva(groups);
    codigosPorcentaje.reserve(groups);
    while (!second.empty()) {
      TomaGrupo(second);
      codigosPorcentaje.push_back(TomaSubcampo(second));
    }
  }
  categoria = QuitaMarca(codigo);
}

CString CDescomposicion::Texto(int formatNumber) const {
  auto group = [this](std::size_t i) {
    CString text = hijos[i];
    if (!categoriasHijos.empty()) text = ConMarca(text, i < categoriasHijos.size() ? int(categoriasHijos[i]) : 0);
    return text + "\\" + Entrada(factores, i) + "\\" + Entrada(rendimientos, i) + "\\";
  };
  CString text = "~D|" + ConMarca(codigo, categoria) + "|";
  // Percentage codes only fit in the second list, so every edition number writes it when they
  // are held (two-digit ones such as 98 too); only a database without a format number does not.
  if (formatNumber >= 12 && !codigosPorcentaje.empty()) {
    // Closes the first list empty, which puts the groups of four in the second field:
    // ~D|A||B\1\2\P\| for one child B with percentage code P.
    text += "|";
    for (std::size_t i = 0; i < hijos.size(); ++i) text += group(i) + Entrada(codigosPorcentaje, i) + "\\";
  } else {
    for (std::size_t i = 0; i < hijos.size(); ++i) text += group(i);
  }
  text += "|\r\n";
  return text;
}

void CDescomposicion::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << codigo;
  } else {
    ar >> codigo;
  }
  SerializaLista(ar, hijos);
  SerializaLista(ar, factores);
  SerializaLista(ar, rendimientos);
}
