#pragma once
// The catalogue editor's node callbacks for the compressor, dryer and tank models: one value of
// the item dialog per attribute of the "Modelo" node, read from the node and written back on OK.
#include <optional>
#include <span>

#include "Kelvora/Catalogues/catalogues/AtributosXML.h"
#include "OstrelaXML/XMLNode.h"
#include "Platform/Core/Module.h"

// The dialog member of one attribute.
template <typename Dialogo>
using CampoNodo = CampoAtributo<Dialogo>;

// The program module current when the editor was opened: the node dialogs run in it, whichever
// library calls them back.
kv::Module*& ModuloEditorCatalogo();

// Answers 1 when the node was edited, 2 when there is nothing to do or the user cancelled, and 3
// for a family, which the editor edits itself. A new node starts with an empty reference. Every
// value is written back, an attribute the node lacks appended in the table's order.
template <typename Dialogo>
int EditarNodo(CXMLNode* nodo, bool nuevo, std::span<const CampoNodo<Dialogo>> campos) {
  if (!nodo) return 2;
  if (nodo->m_name != "Modelo") return nodo->m_name == "Familia" ? 3 : 2;
  std::optional<kv::ModuleScope> ambito;
  if (kv::Module* modulo = ModuloEditorCatalogo()) ambito.emplace(*modulo);
  Dialogo dialogo;
  for (const CampoNodo<Dialogo>& campo : campos) {
    if (nuevo && CString(campo.atributo) == "ref") continue;
    if (campo.texto) LeeAtributo(*nodo, campo.atributo, dialogo.*campo.texto);
    if (campo.entero) LeeAtributo(*nodo, campo.atributo, dialogo.*campo.entero);
    if (campo.real) LeeAtributo(*nodo, campo.atributo, dialogo.*campo.real);
  }
  if (dialogo.DoModal() != IDOK) return 2;
  for (const CampoNodo<Dialogo>& campo : campos) {
    if (campo.texto) EscribeAtributo(*nodo, campo.atributo, dialogo.*campo.texto);
    if (campo.entero) EscribeAtributo(*nodo, campo.atributo, dialogo.*campo.entero);
    if (campo.real) EscribeAtributo(*nodo, campo.atributo, dialogo.*campo.real);
  }
  return 1;
}
