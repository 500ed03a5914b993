#pragma once
// The catalogue base: a catalogue read from one XML file into families, models and sizes, kept in
// memory and only queried until it is emptied. Pointers handed out stay valid until the next Vaciar.
#include <memory>
#include <unordered_map>
#include <vector>

#include "Kelvora/Catalogues/catalogues/FamiliaCatalogo.h"
#include "Platform/Ui/Messages.h"

class CLectorCatalogo;

class CBaseXML : public CObject {
  DECLARE_SERIAL(CBaseXML)
 public:
  CBaseXML() = default;
  ~CBaseXML() override;

  // Reads the file (after merging a pending update into it) and appends what it holds; FALSE and
  // an empty path when the document does not open.
  virtual BOOL Cargar(const CString& ruta);
  // Deletes every family. Controls still holding the catalogue's items are emptied first, so none
  // keeps a pointer to a deleted item; the generation tells their owners to fill them again.
  virtual void Vaciar();
  virtual BOOL Validar(WPARAM, LPARAM) { return TRUE; }
  virtual const CString& DameRuta() const { return m_strRuta; }
  virtual void AsignaIndicador(int indicador) { m_nIndicador = indicador; }
  virtual int DameIndicador() const { return m_nIndicador; }
  virtual BOOL CargarXML(const CString& ruta);
  // Families at the root (image 0), their models of the type (-1: all; image 1) and, in the
  // catalogues that show them, the sizes (image 2).
  virtual void LlenarArbol(CTreeCtrl& arbol, int tipo = -1);

  // Cargar of the user's copy of a shipped data file when there is one, else of the shipped file.
  BOOL CargarDatos(const CString& relativo);
  unsigned DameGeneracion() const { return m_nGeneracion; }
  const std::vector<std::unique_ptr<CFamiliaCatalogo>>& Familias() const { return m_familias; }

  CModeloCatalogo* BuscarModeloCatalogo(const CString& referencia) const;
  // The first model with the reference in the families of that name.
  CModeloCatalogo* DameModeloCatalogo(const CString& familia, const CString& referencia) const;
  CFamiliaCatalogo* BuscarFamiliaDeModelo(const CString& referencia) const;
  // At the first size whose price code holds the text: its units per box and TRUE. A budget line
  // without a code matches nothing.
  BOOL DameUnidadesPorCaja(const CString& codigo, double* unidades) const;
  // One row per model that EntraEnListaModelos takes: the text in column 0, the name in the column.
  BOOL LlenarListaModelos(CListCtrl& lista, const CString& texto, int columna, BOOL borrarAntes);
  // The size rows of the model with that reference (the size query's list).
  int LlenarListaDiametros(CListCtrl& lista, const CString& referencia);

 protected:
  // Every Familia, Modelo and Diametro of the file's TablaFamilias, through the reader.
  BOOL LeerArchivo(const CString& ruta, CLectorCatalogo& lector);
  virtual bool EntraEnListaModelos(const CModeloCatalogo&) const { return true; }
  virtual BOOL MuestraDiametros() const { return FALSE; }
  // The control now holds pointers to the catalogue's items (emptied by Vaciar).
  enum class Prestado { kCombo, kLista, kArbol };
  void Presta(HWND control, Prestado clase);
  // Builds the look-ups again from the families held (after a read and after emptying); a kind
  // with look-ups of its own extends it.
  virtual void Indexar();

 private:
  CString m_strRuta;
  int m_nIndicador = 0;
  std::vector<std::unique_ptr<CFamiliaCatalogo>> m_familias;
  // Each reference's first model in file order, with its family: the calculation asks by reference
  // for every element it sizes.
  std::unordered_map<CString, std::pair<CFamiliaCatalogo*, CModeloCatalogo*>> m_porReferencia;
  unsigned m_nGeneracion = 0;
  std::vector<std::pair<HWND, Prestado>> m_prestados;
};
