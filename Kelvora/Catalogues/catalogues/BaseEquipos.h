#pragma once
// What the compressor, dryer and tank catalogues share: families of models without sizes, a
// model's family, its dimensions and the model chosen last in the catalogue editor.
#include "Kelvora/Catalogues/catalogues/BaseXML.h"
#include "Kelvora/Catalogues/catalogues/ModeloEquipo.h"

class CXMLNode;

class CBaseEquipos : public CBaseXML {
  DECLARE_DYNAMIC(CBaseEquipos)
 public:
  // Every family at the root, expanded, with its models below it.
  void LlenarArbol(CTreeCtrl& arbol, int tipo = -1) override;

  // The first model of that name (families in file order) and its family's name; null and the
  // name untouched when there is none.
  CModeloEquipo* BuscarModeloYFamilia(const CString& modelo, CString& familia) const;
  CString DameFamiliaDeModelo(const CString& modelo) const;
  // Dimensions, weight and colour of the model; FALSE and nothing set when there is none.
  BOOL DameDimensionesModelo(const CString& modelo, double& largo, double& ancho, double& alto, double& peso,
                             int& color) const;

  // The model chosen last through the editor's choosing mode.
  CString m_strModeloSeleccionado;

 protected:
  // How a catalogue is shown in the XML editor.
  struct Editor {
    const char* archivo;  // relative to the data folders
    UINT imagenes;        // family and model pictures
    UINT titulo;          // caption string
    int ordenar;
    int (*modificar)(CXMLNode*);
    int (*nuevo)(CXMLNode*);
  };
  // Edits the catalogue file in the XML editor (elegir 0), in the user's copy, seeded whole from
  // the shipped file, and reloads it on OK; or lets the user choose a model (elegir non-zero) into
  // seleccion ("family#model"). See EditarCatalogo of each catalogue.
  BOOL EditarCatalogoEquipo(const Editor& editor, BOOL elegir, CString& seleccion);

  template <typename Modelo>
  Modelo* BuscarModeloDe(const CString& referencia) const {
    return static_cast<Modelo*>(BuscarModeloCatalogo(referencia));
  }
};

// True when a choice of the catalogue editor names a family and a model, "family#model" (the
// model's name may be empty).
bool EsEleccionDeModelo(const CString& seleccion);

// The part of the text after its first "#"; empty when it has none.
CString DameTextoTrasAlmohadilla(const CString& texto);
