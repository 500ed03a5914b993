#include "Kelvora/Catalogues/catalogues/AtributosXML.h"

#include <cstdlib>

#include "OstrelaXML/XMLNode.h"

void EscribeAtributo(CXMLNode& nodo, const char* atributo, int valor) {
  if (!nodo.FindAttribute(atributo)) nodo.SetAttribute(atributo, "");
  nodo.FindAttribute(atributo)->SetValue(LONG(valor));
}

void EscribeAtributo(CXMLNode& nodo, const char* atributo, double valor) {
  if (!nodo.FindAttribute(atributo)) nodo.SetAttribute(atributo, "");
  nodo.FindAttribute(atributo)->SetValue(valor);
}

void EscribeAtributo(CXMLNode& nodo, const char* atributo, const CString& valor) {
  nodo.SetAttribute(atributo, valor);
}

void LeeAtributo(const CXMLNode& nodo, const char* atributo, int& valor) { valor = atoi(nodo.GetAttribute(atributo)); }
void LeeAtributo(const CXMLNode& nodo, const char* atributo, double& valor) {
  valor = atof(nodo.GetAttribute(atributo));
}
void LeeAtributo(const CXMLNode& nodo, const char* atributo, CString& valor) { valor = nodo.GetAttribute(atributo); }
