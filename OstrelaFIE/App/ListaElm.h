#pragma once
// The measured elements of a budget: the host adds what it measured on its drawing (equal
// elements are summed into one), then walks the list to print the budget.
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CElmMedible : public CObject {
 public:
  CString descripcion;
  CString grupo;
  CString categoria;
  WORD unidad = 0;
  double medicion = 0;
  std::vector<DWORD> handles;
};

class CListaElm : public CObject {
 public:
  // Destroys every element; the walk starts again from nothing.
  void Inicializa();
  // Adds an element, or its quantity (and handle) to the first equal one. group may carry a
  // category after its first "|".
  void Nuevo(const char* descripcion, const char* group, WORD unidad, double medicion, DWORD handle);
  bool Primero();
  // Makes the element under the cursor current and moves on; true when another one follows.
  bool Proximo();
  const CElmMedible* Actual() const { return m_actual; }
  std::size_t Cuantos() const { return m_elementos.size(); }

 private:
  using Lista = std::list<std::unique_ptr<CElmMedible>>;
  Lista m_elementos;
  // Each element by its description, group and unit: a budget adds thousands of them.
  std::unordered_map<std::string, CElmMedible*> m_indice;
  Lista::iterator m_cursor = m_elementos.end();
  const CElmMedible* m_actual = nullptr;
};
