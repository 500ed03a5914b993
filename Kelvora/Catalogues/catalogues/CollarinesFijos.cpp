/*
 * Reads the saddle clamp rows from an XML file into memory and answers searches from them with a
 * linear scan. Cargar walks the children of the root, LeeFila turns each Collarin element into a
 * row, and Buscar loads the data file itself when nothing was read before. Buscar returns a
 * pointer into the row vector, so a later Cargar leaves it dangling.
 */
#include "Kelvora/Catalogues/catalogues/CollarinesFijos.h"

#include <algorithm>
#include <cmath>

#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "OstrelaXML/OstrelaXML.h"

namespace {

constexpr double kTolerancia = 1e-6;

bool EsElemento(DWORD nodo, const char* nombre) {
  CString encontrado;
  return xmlGetNodeName(nodo, encontrado) && encontrado == nombre;
}

void LeePar(DWORD nodo, const char* estandar, const char* npt, std::array<CString, 2>& par) {
  xmlGetTextAttribute(nodo, estandar, par[0]);
  xmlGetTextAttribute(nodo, npt, par[1]);
}

FilaCollarin LeeFila(DWORD nodo) {
  FilaCollarin fila;
  xmlGetIntAttribute(nodo, "tipo", fila.tipo);
  xmlGetFloatAttribute(nodo, "principal", fila.principal);
  xmlGetFloatAttribute(nodo, "montante", fila.montante);
  LeePar(nodo, "ref", "refNPT", fila.collarin);
  xmlGetTextAttribute(nodo, "valvula", fila.valvula);
  LeePar(nodo, "refValvula", "refValvulaNPT", fila.referenciaValvula);
  // The limit counts the parts kept: a Pieza without a model takes no place, and the walk stops
  // once four are held.
  for (DWORD hijo = xmlGetFirstChildNode(nodo); hijo && fila.piezas.size() < CCollarinesFijos::kMaximoPiezas;
       hijo = xmlGetNextSiblingNode(hijo)) {
    if (!EsElemento(hijo, "Pieza")) continue;
    PiezaCollarin pieza;
    xmlGetTextAttribute(hijo, "modelo", pieza.modelo);
    LeePar(hijo, "ref", "refNPT", pieza.referencia);
    if (!pieza.modelo.IsEmpty()) fila.piezas.push_back(pieza);
  }
  return fila;
}

}  // namespace

BOOL CCollarinesFijos::Cargar(const CString& ruta) {
  // Set before the document is opened, so a file that does not open is not tried again at each
  // search.
  m_bLeido = true;
  m_filas.clear();
  if (!xmlOpenDocument(ruta, 0)) return FALSE;
  for (DWORD tabla = xmlGetFirstChildNode(0); tabla; tabla = xmlGetNextSiblingNode(tabla)) {
    if (!EsElemento(tabla, "TablaCollarines")) continue;
    for (DWORD nodo = xmlGetFirstChildNode(tabla); nodo; nodo = xmlGetNextSiblingNode(nodo))
      if (EsElemento(nodo, "Collarin")) m_filas.push_back(LeeFila(nodo));
  }
  return TRUE;
}

const FilaCollarin* CCollarinesFijos::Buscar(int tipo, double principal, double montante) {
  if (!m_bLeido) Cargar(DameRutaDatos(kArchivo));
  const auto fila = std::find_if(m_filas.begin(), m_filas.end(), [&](const FilaCollarin& f) {
    // A row for 63 matches 63.0000005 but not 63.00001; of two matching rows the first in the file
    // wins.
    return f.tipo == tipo && std::fabs(f.principal - principal) <= kTolerancia &&
           std::fabs(f.montante - montante) <= kTolerancia;
  });
  return fila == m_filas.end() ? nullptr : &*fila;
}
