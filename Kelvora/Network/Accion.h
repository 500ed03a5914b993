#pragma once
// The project's undo actions: each pairs with the engine's action of the same number and keeps
// the element copies and flag bits that take the project back or forward with the drawing.
#include <unordered_set>

#include "Kelvora/Network/Elemento.h"
#include "Kelvora/Network/RotulosElementos.h"

class CProntuario;

class CAction : public CObject {
  DECLARE_DYNCREATE(CAction)
 public:
  CAction() = default;
  CAction(DWORD id, const CString& nombre) : m_nId(id), m_strNombre(nombre) {}
  // Removes the engine's action of the same number with the copies.
  ~CAction() override;
  CAction(const CAction&) = delete;
  CAction& operator=(const CAction&) = delete;

  // 0 when the engine refuses; the project is then as it was.
  int Deshacer(CProntuario& proyecto, int& flags);
  int Rehacer(CProntuario& proyecto, int& flags);
  // Files a copy of the element in one of the action's lists unless one with its entity is there
  // already.
  void Archivar(CListaElementos& copias, const CElemento& elemento);

  DWORD m_nId = 0;
  CString m_strNombre;
  CListaElementos m_arrBorrados;     // owned
  CListaElementos m_arrModificados;  // owned
  CListaElementos m_arrCreados;      // owned
  int m_bFlagsGuardados = 0;
  int m_nFlags = 0;
  int m_nMascaraFlags = 0;
  // The elements' label lists when the action began keeping them and when it closed (none taken
  // by an action that deletes no labels).
  CRotulosElementos m_rotulosAntes, m_rotulosDespues;

 private:
  // The entities of a list's copies, read as the list grows, so a large action is not searched
  // copy by copy each time it files one.
  struct Archivadas {
    INT_PTR leidas = 0;
    std::unordered_set<DWORD> entidades;
  };
  Archivadas& DameArchivadas(const CListaElementos& copias);

  // The half shared by undo and redo: vuelven come back, se van go, the modified swap states.
  void Aplicar(CProntuario& proyecto, int& flags, const CListaElementos& vuelven, const CListaElementos& seVan);

  Archivadas m_archivadas[3];  // of m_arrBorrados, m_arrModificados, m_arrCreados
};

class CListaAcciones {
 public:
  CListaAcciones() = default;
  ~CListaAcciones() {
    Vaciar();
    delete m_pAbierta;
  }
  CListaAcciones(const CListaAcciones&) = delete;
  CListaAcciones& operator=(const CListaAcciones&) = delete;

  // The new action's id; 0 (and nothing changed) when one is open.
  DWORD Crear(const CString& nombre);
  // Files the open action after the current one, dropping the redo part and the oldest beyond
  // the limit. Nothing when none is open.
  void Cerrar();
  // Deletes the open action when it has the id.
  void Anular(DWORD id);
  void Vaciar();

  CAction* DameAbierta() const { return m_pAbierta; }
  CAction* DameActual() const { return m_pActual; }
  // The action before the current one (null at the start), and the one redo would take.
  CAction* DameAnterior() const;
  CAction* DameSiguiente() const;
  void AsignaActual(CAction* accion) { m_pActual = accion; }
  const CList<CAction*, CAction*>& DameLista() const { return m_lista; }

  int m_bAbierta = 0;
  DWORD m_nSiguienteId = kPrimeraAccion;
  int m_nLimite = kLimiteAcciones;

  static constexpr DWORD kPrimeraAccion = 1000;
  static constexpr int kLimiteAcciones = 200;

 private:
  CAction* m_pActual = nullptr;
  CAction* m_pAbierta = nullptr;  // owned
  CList<CAction*, CAction*> m_lista;  // owned, oldest first
};
