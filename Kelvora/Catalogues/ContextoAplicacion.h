#pragma once
// The members of the application object that the catalogues and their dialogs read: the shell
// owns the one object and makes it current; tests fill their own.
#include <memory>
#include <vector>

#include "Kelvora/Catalogues/catalogues/BaseAccesorio.h"
#include "Kelvora/Catalogues/catalogues/BaseCompresores.h"
#include "Kelvora/Catalogues/catalogues/BaseDepositos.h"
#include "Kelvora/Catalogues/catalogues/BaseSecadores.h"
#include "Kelvora/Catalogues/catalogues/BaseTuberia.h"
#include "Kelvora/Catalogues/catalogues/BaseValvula.h"
#include "Kelvora/Catalogues/catalogues/CollarinesFijos.h"
#include "Platform/Core/List.h"
#include "Platform/Core/Profile.h"
#include "Platform/Ui/ListCtrl.h"

class CImagenesElemento;
class CReglasProyecto;
namespace kelvora {
class CCSVRecord;
}

class CContextoAplicacion {
 public:
  CContextoAplicacion() = default;
  CContextoAplicacion(const CContextoAplicacion&) = delete;
  ~CContextoAplicacion();

  CString m_strIdioma = "ESN";  // three-letter language of the program
  CString m_strArchivo;          // the project to open at start, then the open project's file
  CString m_strCSS = "Segoe - Office";  // the documents' style sheet
  CImageList m_ilImagenes;      // pictures of the element kinds, by the indexes the elements give
  CBaseCompresores m_baseCompresores;
  CBaseSecadores m_baseSecadores;
  CBaseDepositos m_baseDepositos;
  CBaseTuberia m_baseTuberia;
  CBaseAccesorio m_baseAccesorios;
  CBaseValvula m_baseValvulas;
  CCollarinesFijos m_collarinesFijos;  // the saddle-clamp rows of riser kinds 7 and 9
  CObList m_lstConfBajantes;       // riser configurations (CItemConfBajante), owned
  CObList m_lstBasesPreciosUser;   // user price bases (CItemBasePreciosUser), owned
  CString m_strConfBajanteProyecto;  // the project's riser configuration
  CString m_strTiposCambio;  // the day's euro reference rates as fetched (or their cached copy)
  // The maker's price list as the shell loaded it; null when there is none.
  const std::vector<std::unique_ptr<kelvora::CCSVRecord>>* m_pListaPrecios = nullptr;
  // The network's answers about element pictures; null until the network is there.
  CImagenesElemento* m_pImagenesElemento = nullptr;
  // The project's fitting rules; null until there is a project.
  CReglasProyecto* m_pReglasProyecto = nullptr;
};

// The current application context; null before the shell (or a test) sets one.
CContextoAplicacion* DameAplicacion();
void AsignaAplicacion(CContextoAplicacion* aplicacion);
// The program language, "ESN" without a context.
CString DameIdiomaPrograma();
// The program's profile: key "Ostrela", section "Settings" for most values.
const kv::Profile& DamePerfilPrograma();
inline constexpr const char* kSeccionPerfil = "Settings";
// Units of the currency per euro: 1 for "EUR" (any case), else the rate of the day's text plus
// 1e-6; -1 when the code or its value is not there.
double DameTipoCambioDivisa(const CString& codigo);
// The date of the rates in force as published ("2025-01-31"), trimmed; empty without rates.
CString DameFechaCambioDivisas();
