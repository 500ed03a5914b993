#pragma once
// What each element's subtree holds, gathered bottom-up in one walk from a root instead of a walk
// of the subtree per element: the consumers and drop lines it counts, its largest pipe bore, and the
// flows of the consumers that end its branches.
// It answers only for elements below the root, and nothing at all when some element is met twice
// (a walk of the subtree would stop there); the links and bores must not change while it is used.
#include <cmath>
#include <memory>
#include <vector>

#include "Kelvora/Network/calculo/AmbitoIndice.h"
#include "Kelvora/Network/Elemento.h"

class CProntuario;
struct FormaSubarboles;

class CSubarboles {
 public:
  // A walk longer than the limit is taken for one that meets some element twice.
  CSubarboles(CElemento* raiz, INT_PTR limite);
  // What a walk counting the consumers and drop lines of the element's subtree finds.
  bool Tomas(const CElemento& elemento, int& tomas) const;
  // What a walk keeping the largest bore of the element's subtree, run by run, finds: the largest,
  // unless another lies within the tolerance below it (the walk's order then decides).
  bool DiametroMaximo(const CElemento& elemento, double& diametro) const;
  // What a walk adding up the flows of the first consumers down each branch finds (their sum and
  // the largest, at least 0). When the sum cannot depend on the order (flows in steps of 2^-20 whose
  // sizes add up to less than 2^32 leave no rounding to a sum) it is the subtree's kept sum; else the
  // subtree's consumers are added in the walk's order.
  bool CaudalTomas(const CElemento& elemento, double& suma, double& mayor) const;

 private:
  struct Datos {
    int tomas = 0;
    bool consumidor = false;     // ends its branch's walk for flows
    double consumo = 0;          // a consumer's own flow
    double mayor = -HUGE_VAL;    // the largest bore
    double segundo = -HUGE_VAL;  // the largest one below it
    double caudal = 0, caudalMayor = 0;
    double caudalAbsoluto = 0;  // the sizes' sum, HUGE_VAL when a flow is not in the steps
  };
  static void Sumar(Datos& datos, double valor);
  const Datos* Buscar(const CElemento& elemento) const;

  std::shared_ptr<const FormaSubarboles> m_forma;  // null: no answers
  std::vector<Datos> m_datos;  // in the walk's order
};

// The subtrees a calculation step keeps on the current project, or null.
const CSubarboles* DameSubarboles();

// Keeps the subtrees below the main compressor on the project while a step runs, when the project
// uses its indexes.
class CAmbitoSubarboles : public CAmbitoIndice<CSubarboles, const CSubarboles*> {
 public:
  CAmbitoSubarboles(CProntuario& proyecto, CElemento* raiz);
};
