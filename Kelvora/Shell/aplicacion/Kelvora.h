#pragma once
// The application object: starts the libraries, reads the profile and the command line, chooses
// the language library, fetches the euro rates, creates the project and runs the main sheet, and
// writes the settings back when it closes. It is the program's application context.
#include <map>
#include <vector>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Shell/online/ListaPrecios.h"
#include "Platform/Ui/App.h"

class CProntuario;
class CPropSheet;

class CKelvora : public CWinAppEx, public CContextoAplicacion {
 public:
  CKelvora();
  ~CKelvora() override;

  // The arguments of the program (argv[0] its name), read by InitInstance.
  void AsignaArgumentos(int argc, const char* const* argv);
  BOOL InitInstance() override;
  int ExitInstance() override;
  // InitInstance, then ExitInstance whatever it answered: the program's run. Its exit code.
  int Ejecutar();

  // 0 when the program keeps its built-in Spanish, 1 when a language library was loaded.
  BOOL CargarRecursosIdioma();
  BOOL CrearListaImagenes();
  BOOL CargarBases();
  BOOL RecargarBaseCompresores();
  // The project's working folder and scratch files (with no project, a private folder of the run).
  CString DameCarpetaTemporal() const;
  CString DameArchivoTemporal(const CString& extension) const;

  CProntuario* m_pProntuario = nullptr;
  int m_nAutoUpdate = 1;
  CPropSheet* m_pHoja = nullptr;
  double m_dFactorDpiX = 100.0;
  double m_dFactorDpiY = 100.0;
  int m_bCambioDivisas = 0;
  kelvora::CListaPrecios m_listaPrecios;
  // The command line's switches and their values.
  std::map<CString, CString> m_mapParametros;

 private:
  std::vector<CString> m_argumentos;
};

// The running program's application object; null outside one.
CKelvora* DameKelvora();

// The relative names of the files CargarBases reads, in its order: the six catalogues (the
// "_NPT." variants of pipes, fittings and valves when "Catalogo" is 1), the riser configurations
// in the program's language and the user price bases.
std::vector<CString> DameArchivosBases(const CProntuario& proyecto);
