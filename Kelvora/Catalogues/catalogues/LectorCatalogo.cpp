/*
 * Reads the attributes of catalogue elements into the reader's variables and copies them from
 * there into the model or size. Reading straight into the new object would lose the carried
 * values: when one size has a pmax of 16 and the next has none, the second gets 16 as well.
 */
#include "Kelvora/Catalogues/catalogues/LectorCatalogo.h"

#include "OstrelaXML/OstrelaXML.h"

void CLectorCatalogo::Lee(DWORD nodo, const char* atributo, CString& valor) { xmlGetTextAttribute(nodo, atributo, valor); }
void CLectorCatalogo::Lee(DWORD nodo, const char* atributo, double& valor) { xmlGetFloatAttribute(nodo, atributo, valor); }
void CLectorCatalogo::Lee(DWORD nodo, const char* atributo, int& valor) { xmlGetIntAttribute(nodo, atributo, valor); }

void CLectorFiguras::LeeModeloFiguras(DWORD nodo, CModeloFiguras& modelo) {
  Lee(nodo, "ref", m_strReferencia);
  for (int i = 0; i < CModeloFiguras::kIdiomas; ++i) Lee(nodo, CModeloFiguras::kAtributosNombre[i], m_strNombres[i]);
  Lee(nodo, "normativa", m_strNormativa);
  Lee(nodo, "tipo", m_nTipo);
  Lee(nodo, "color", m_nColor);
  modelo.m_strReferencia = m_strReferencia;
  for (int i = 0; i < CModeloFiguras::kIdiomas; ++i) modelo.m_strNombres[i] = m_strNombres[i];
  modelo.m_strNormativa = m_strNormativa;
  // The file's type and colour are 16-bit values.
  modelo.m_nTipo = short(m_nTipo);
  // A number beyond the range keeps its low 16 bits: 65537 becomes 1.
  modelo.m_nColor = short(m_nColor);
}

void CLectorFiguras::LeeDiametroFigura(DWORD nodo, CDiametroFigura& diametro) {
  // The first size of a model, when it has no "ref", takes the model's; a later one takes that of
  // the size before.
  Lee(nodo, "ref", m_strReferencia);
  Lee(nodo, "dint1", m_dDint1);
  Lee(nodo, "dint2", m_dDint2);
  Lee(nodo, "pmax", m_dPresionMaxima);
  Lee(nodo, "figura", m_strFigura);
  Lee(nodo, "nbox", m_dUnidadesCaja);
  Lee(nodo, "codpre", m_strCodigoPrecio);
  diametro.m_strReferencia = m_strReferencia;
  diametro.m_dDint1 = m_dDint1;
  diametro.m_dDint2 = m_dDint2;
  diametro.m_dPresionMaxima = m_dPresionMaxima;
  // Set through the method, not the member, so that the mark is settled together with the text.
  diametro.AsignaFigura(m_strFigura);
  diametro.m_dUnidadesCaja = m_dUnidadesCaja;
  diametro.m_strCodigoPrecio = m_strCodigoPrecio;
}
