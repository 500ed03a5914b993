#pragma once
// CTablaEstilosAcotacion: the drawing's dimension styles in creation order, the id counter and the
// current style. Stored in the drawing file and, alone, in dimension-style files (.eac).
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"

class CComboBox;
class CDatosGraficos;
class CListCtrl;

namespace cad {

// The style every drawing holds; it cannot be deleted.
inline constexpr const char* kNombreEstiloEstandar = "Estándar";
inline constexpr int kVersionTablaEstilos = 1;
inline constexpr int kPrimerIdEstiloAcotacion = 100;
// Names of new styles and of copies.
inline constexpr const char* kFormatoNombreEstiloNuevo = "Nuevo %d";
inline constexpr const char* kPrefijoCopiaEstilo = "Copia de ";
// The archive buffer of style files.
inline constexpr int kTamanoBufferEAC = 4096;

}  // namespace cad

class CTablaEstilosAcotacion : public CObject {
  DECLARE_SERIAL(CTablaEstilosAcotacion)
 public:
  CTablaEstilosAcotacion() = default;
  ~CTablaEstilosAcotacion() override;
  CTablaEstilosAcotacion(const CTablaEstilosAcotacion&) = delete;
  CTablaEstilosAcotacion& operator=(const CTablaEstilosAcotacion&) = delete;

  // Deletes every style; the next id and the current style are the caller's to set afterwards.
  void Vaciar();
  // A deep copy of another table: ids, next id and the current style by id.
  virtual void Copiar(const CTablaEstilosAcotacion& otra);
  void Serialize(CArchive& ar) override;

  CEstiloAcotacion* BuscarEstilo(DWORD id) const;
  // The style a dimension or leader of that style id is drawn with: its own, else the current one
  // (none when the table has neither).
  CEstiloAcotacion* EstiloDeEntidad(DWORD id) const;
  CEstiloAcotacion* BuscarEstiloPorNombre(const CString& nombre) const;
  // A default style named "Estándar" with the next id, appended; not made current.
  CEstiloAcotacion* NuevoEstiloEstandar();
  // A drawing's table holds "Estándar" (created when missing) and a current style (the standard
  // one when none resolves).
  void AseguraEstiloEstandar();
  // A style "Nuevo %d" with the next id, or a copy "Copia de ..." of the style idOrigen when it
  // exists; appended. Its id.
  DWORD NuevoEstilo(DWORD idOrigen);
  // Refused (false) for a missing style, the standard style and the current style.
  bool BorrarEstilo(DWORD id);
  // The id of the style after the given one; 0 after the last or for a missing one.
  DWORD DameSiguienteEstilo(DWORD id) const;
  DWORD DamePrimerEstilo() const { return aEstilos.empty() ? 0 : aEstilos.front()->nId; }
  DWORD DameIdActual() const { return pEstiloActual ? pEstiloActual->nId : 0; }
  // Sizes times the factor, the multiplier divided by it: dimensions keep their look and values.
  void Escalar(double factor);

  // Style files: the table's record and nothing else. Both answer 1; file and archive errors
  // reach the caller. An import overwrites the styles of the same name (keeping their ids),
  // appends the others with new ids, and leaves the current style alone.
  int ImportarEAC(const char* ruta);
  int ExportarEAC(const char* ruta);

  // A list control of the styles (rows carry the styles as item data), as the style-table dialog
  // shows it: one row per style in table order. The current style becomes the one selected row's
  // (false unless exactly one row is selected). Deleting the one selected style refuses the
  // standard and the current style with their messages and asks first; true when deleted.
  void LlenarLista(CListCtrl& lista) const;
  bool HacerActualSeleccionado(CListCtrl& lista);
  bool BorrarSeleccionado(CListCtrl& lista);
  // The style of the one selected row and its row; null when none or several rows are selected.
  static CEstiloAcotacion* EstiloSeleccionado(const CListCtrl& lista, int& fila);
  // A style "Nuevo %d" with the next id, or with copiarSeleccionado and one selected row a copy
  // "Copia de ..." of its style, edited in its sheet; after "Aceptar" it is appended, its row added
  // at the end and made the one selected, and the id counter moves on. False after "Cancelar".
  bool NuevoEstiloEnLista(CListCtrl& lista, bool copiarSeleccionado);
  // The sheet on the style of the one selected row, whose row follows; false when none or several
  // are selected or the sheet was cancelled.
  bool EditarSeleccionado(CListCtrl& lista);
  // The management dialog over the engine's frame on a copy of the table, which replaces the
  // table's styles after "Aceptar" (1); 0 after "Cancelar", or when another engine dialog is open
  // (which then gets the focus).
  int EditarEstilos(CDatosGraficos& motor);
  // The style names with their ids as item data; with idSeleccion -1 "Varios" (data -1) first.
  // Selects the item of that id, else the first item.
  void LlenarCombo(CComboBox& combo, int idSeleccion) const;

  int nVersionTabla = cad::kVersionTablaEstilos;
  int nSiguienteId = cad::kPrimerIdEstiloAcotacion;
  using Estilos = std::vector<std::unique_ptr<CEstiloAcotacion>>;
  Estilos aEstilos;
  CEstiloAcotacion* pEstiloActual = nullptr;

 private:
  Estilos::const_iterator Posicion(DWORD id) const;
  // The style's id is the next one; the counter moves on.
  CEstiloAcotacion* Anade(std::unique_ptr<CEstiloAcotacion> estilo);
};
