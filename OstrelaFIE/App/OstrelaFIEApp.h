#pragma once
// The library object: the current database, the measured-element list and the price-code
// database, with the services around them (check-list log, host program name, Tarvix).
#include <memory>
#include <vector>

#include "OstrelaFIE/App/ListaElm.h"
#include "OstrelaFIE/Fiebdc/Fiebdc.h"
#include "OstrelaFIE/Fiebdc/ResolutorPrecios.h"

namespace fie {

// File choosers and the export-target dialog, shown by the platform's dialogs when they are
// there; without them every dialog answers Cancel.
class IDialogos {
 public:
  virtual ~IDialogos() = default;
  virtual bool AbrirFicheros(const char* initialName, const char* filter, bool several, std::vector<CString>& paths) = 0;
  virtual bool GuardarFichero(const char* initialName, const char* filter, CString& path) = 0;
  // destino: 1 Tarvix, 0 a .bc3 file; formato: the chosen format version.
  virtual bool TipoPrograma(int& destino, CString& formato) = 0;
};

}  // namespace fie

class COstrelaFIEApp {
 public:
  static COstrelaFIEApp& Get();

  std::unique_ptr<CFiebdc> base;
  CListaElm lista;
  std::unique_ptr<CFiebdc> codigosPrecios;
  CString ultimoFormato;

  int NuevaBase();
  // Opens the check-list log of the current database: 1, or 0 when no folder for it exists.
  // Throws CFileException when the file cannot be created.
  int AbreLog();
  CString RutaLog() const;
  int MuestraLog();
  static CString DameNombreProducto();
  static CString DameNombreInterno();
  static bool LeeVersionFichero(const CString& path, CString& internalName, CString& productName);
  // The host program's name for the ~V program field.
  static CString NombrePrograma();
  CString DameCarpetaTarvix();
  int ArrancaTarvix(const CString& folder);

  // The price-code database image.
  static CString DameCarpetaComponentesComunes();
  static CString DameCarpetaCodigosPrecios();
  // Makes folder the user's own place of the price-code database.
  static bool AsignaCarpetaCodigosPrecios(const CString& folder);
  static CString DameFicheroCodigosPrecios();
  int CargaBaseCodigosPrecios();
  int GuardaBaseCodigosPrecios();
  // The price-code resolution over the price-code database; null without one. Its indexes are
  // built anew whenever that database has been replaced.
  fie::CResolutorPrecios* Resolutor();
  // Puts database in place of the price-code database (an import loaded whole).
  void ReemplazaCodigosPrecios(std::unique_ptr<CFiebdc> database);

  fie::IDialogos& Dialogos();
  void AsignaDialogos(fie::IDialogos* dialogos) { m_dialogos = dialogos; }

 private:
  COstrelaFIEApp();
  fie::IDialogos* m_dialogos = nullptr;
  std::unique_ptr<fie::CResolutorPrecios> m_resolutor;
};

namespace fie {

// The user's local data folder (XDG data home), which stands in for the local application data.
CString CarpetaDatosLocales();
// The user's documents folder (XDG documents folder, else the home folder).
CString CarpetaDocumentos();
// The settings the library reads: where its outside programs are.
inline constexpr const char* kClaveOstrelaFIE = "SOFTWARE\\Ostrela\\Apps\\OSTRELAFIE";
inline constexpr const char* kClaveCarpetas = "Software\\Ostrela\\Carpetas";
inline constexpr const char* kClaveCarpetasOrvandel = "Software\\Orvandel\\Carpetas";
// The log viewer program (a setting of the user hive under kClaveOstrelaFIE), "xdg-open" when unset.
inline constexpr const char* kValorVisorLog = "VisorLog";
// The folder of the price-code database: a user setting, else a machine one, under kClaveOstrelaFIE.
inline constexpr const char* kValorCodigosPrecios = "CodigosPrecios";

// Writes an image of database to path (atomically) or loads one into database.
void GuardaImagen(CFiebdc& database, const CString& path);
void CargaImagen(CFiebdc& database, const CString& path);

}  // namespace fie
