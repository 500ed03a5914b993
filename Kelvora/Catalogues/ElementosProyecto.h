#pragma once
// What the element dialogs ask the project about the element of a drawing entity, found again by
// the entity's id. The network implements it; the dialogs only call it. Without one set, every
// question answers that there is no such element.
#include "Platform/Core/String.h"

class CMontanteBajante;

// The kinds of element, in the order the selection summary lists them.
enum ClaseElemento {
  kClaseNinguna = -1,
  kClaseCompresor = 0,
  kClaseTuboFlexible,
  kClaseTuberia,
  kClaseBajante,
  kClaseCambioNivel,
  kClaseDeposito,
  kClaseSecador,
  kClaseComponente,
  kClaseValvulaCorte,
  kClaseValvulaReguladora,
  kClaseAparato,
  kClaseAccesorio,
  kClasesElemento
};

// The kinds of in-line component, in the order the component dialog tests them.
enum TipoComponente {
  kComponenteNinguno = -1,
  kComponenteDeposito = 0,
  kComponenteFiltro,
  kComponentePurgador,
  kComponenteSecador,
  kComponenteRefrigerador,
  kComponenteLubricador,
  kComponenteMedidorCaudal,
  kComponenteMedidorPresion,
  kComponenteMedidorTemperatura,
};

class CElementosProyecto {
 public:
  virtual ~CElementosProyecto() = default;
  // The element's kind; kClaseNinguna when the entity is no element.
  virtual ClaseElemento DameClase(DWORD idEntidad) const = 0;
  // The component's kind; kComponenteNinguno when the entity is no component.
  virtual TipoComponente DameTipoComponente(DWORD idEntidad) const = 0;
  // The element's two pictures in the element image list; FALSE when there is no element.
  virtual BOOL DameTiposCatalogo(DWORD idEntidad, int& primero, int& segundo) const = 0;
  // The pictures of a valve of that model, made for the question and discarded.
  virtual BOOL DameTiposValvula(const CString& modelo, int& primero, int& segundo) const = 0;
  // The riser of the entity; null when the entity is no riser.
  virtual CMontanteBajante* DameMontante(DWORD idEntidad) const = 0;
};

CElementosProyecto* DameElementosProyecto();
void AsignaElementosProyecto(CElementosProyecto* elementos);
