#include "Kelvora/Catalogues/catalogues/BaseEquipos.h"

#include <filesystem>

#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Catalogues/dialogs/EditarNodo.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/ImageListHandle.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TreeCtrl.h"

IMPLEMENT_DYNAMIC(CBaseEquipos, CBaseXML)

void CBaseEquipos::LlenarArbol(CTreeCtrl& arbol, int tipo) {
  CBaseXML::LlenarArbol(arbol, tipo);
  for (const auto& familia : Familias()) arbol.Expand(familia->DameItemArbol(), TVE_EXPAND);
}

CModeloEquipo* CBaseEquipos::BuscarModeloYFamilia(const CString& modelo, CString& familia) const {
  const CFamiliaCatalogo* encontrada = BuscarFamiliaDeModelo(modelo);
  if (!encontrada) return nullptr;
  familia = encontrada->DameNombre();
  return static_cast<CModeloEquipo*>(encontrada->BuscarModelo(modelo));
}

CString CBaseEquipos::DameFamiliaDeModelo(const CString& modelo) const {
  const CFamiliaCatalogo* familia = BuscarFamiliaDeModelo(modelo);
  return familia ? familia->DameNombre() : CString();
}

BOOL CBaseEquipos::DameDimensionesModelo(const CString& modelo, double& largo, double& ancho, double& alto,
                                         double& peso, int& color) const {
  const CModeloEquipo* encontrado = BuscarModeloDe<CModeloEquipo>(modelo);
  if (!encontrado) return FALSE;
  encontrado->DameDimensiones(largo, ancho, alto, peso);
  color = encontrado->DameColor();
  return TRUE;
}

namespace {

constexpr int kLadoImagen = 16;
constexpr int kCamposEleccion = 4;  // a choice is split into at most this many fields

}  // namespace

kv::Module*& ModuloEditorCatalogo() {
  static kv::Module* modulo = nullptr;
  return modulo;
}

BOOL CBaseEquipos::EditarCatalogoEquipo(const Editor& editor, BOOL elegir, CString& seleccion) {
  CString ruta = DameRuta().IsEmpty() ? DameRutaDatos(editor.archivo) : DameRuta();
  // The program folder is read-only: a file edited is the user's copy, made whole first.
  bool sembrada = false;
  if (!elegir) ruta = DameCopiaEditable(ruta, editor.archivo, sembrada);

  CImageList imagenes;
  imagenes.Create(kLadoImagen, kLadoImagen, ILC_COLOR32 | ILC_MASK, 2, 0);
  CString imagen;
  imagen.Format("res/images/%u.png", editor.imagenes);
  const auto png = kv::FindEmbedded("Kelvora", imagen.GetString());
  imagenes.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(192, 192, 192));

  if (seleccion.IsEmpty()) seleccion = DameFamiliaDeModelo(m_strModeloSeleccionado) + "#" + m_strModeloSeleccionado;
  ModuloEditorCatalogo() = kv::CurrentModule();
  CString titulo;
  titulo.LoadString(editor.titulo);
  const int respuesta = xmlViewDocument2(ruta, titulo, titulo, seleccion, nullptr, elegir ? 0 : 1, editor.ordenar,
                                         kv::ImageListHandle(&imagenes), nullptr, nullptr, 0, editor.modificar,
                                         editor.nuevo, nullptr, nullptr);
  if (respuesta != 1 && sembrada) {
    std::error_code error;
    std::filesystem::remove(kv::NativePath(ruta), error);
  }
  if (respuesta == 0) {
    CString mensaje;
    mensaje.Format("Error: No se ha podido abrir el archivo <%s>", ruta.GetString());
    AfxMessageBox(mensaje, MB_ICONERROR);
    return FALSE;
  }
  if (respuesta != 1) return TRUE;
  if (!elegir) {
    Vaciar();
    return Cargar(ruta);
  }
  m_strModeloSeleccionado.Empty();
  if (!EsEleccionDeModelo(seleccion)) {
    AfxMessageBox("¡Atención! Debe elegir un modelo", MB_ICONEXCLAMATION);
    return FALSE;
  }
  m_strModeloSeleccionado = DameTextoTrasAlmohadilla(seleccion);
  return TRUE;
}

bool EsEleccionDeModelo(const CString& seleccion) {
  int campos = 1;  // split at "#", empty fields counted
  for (int i = 0; i < seleccion.GetLength() && campos < kCamposEleccion; ++i)
    if (seleccion[i] == '#') ++campos;
  return campos == 2;
}

CString DameTextoTrasAlmohadilla(const CString& texto) {
  const int almohadilla = texto.Find('#');
  return almohadilla < 0 ? CString() : texto.Mid(almohadilla + 1);
}
