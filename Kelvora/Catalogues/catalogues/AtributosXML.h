#pragma once
// Values of a record node of the XML editor: written in place when the node has the attribute,
// appended after its others when it has not; integers as "%d", reals as "%f".
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Platform/Core/String.h"

class CXMLNode;

void EscribeAtributo(CXMLNode& nodo, const char* atributo, int valor);
void EscribeAtributo(CXMLNode& nodo, const char* atributo, double valor);
void EscribeAtributo(CXMLNode& nodo, const char* atributo, const CString& valor);

// The attribute's value as the C library reads it; 0 or empty when the node lacks it.
void LeeAtributo(const CXMLNode& nodo, const char* atributo, int& valor);
void LeeAtributo(const CXMLNode& nodo, const char* atributo, double& valor);
void LeeAtributo(const CXMLNode& nodo, const char* atributo, CString& valor);

// The member of an object that holds one attribute of a "Modelo": text, integer or real.
template <typename Clase>
struct CampoAtributo {
  const char* atributo;
  CString Clase::*texto = nullptr;
  int Clase::*entero = nullptr;
  double Clase::*real = nullptr;
};

