// The listing page's documents: the budget or the calculation report filled into its HTML template
// by the document manager, with the same content as semicolon-separated text.
#include <initializer_list>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "OstrelaUnd/OstrelaUnd.h"

namespace {

constexpr int kDocumentoPresupuesto = 32651, kDocumentoMemoria = 32652;
constexpr const char* kPlantillaNoCalculado = "NoCalculado.htm";
constexpr const char* kPlantillaPresupuesto = "Presupuesto.htm";
constexpr const char* kPlantillaMemoria = "Memoria.htm";
constexpr const char* kIdiomaPropio = "ESN";
constexpr LONG kValorEstilo = 20, kValorVacio = 40, kValorCalculado = 4000;

// One table of the report: the unit symbols of its columns, its row count and its switch.
struct TablaMemoria {
  // GenerarMemoria numbers the symbols upwards from this id, one for each entry of variables, so
  // the first table with its six entries fills 101 to 106. A column added to a table takes the
  // next id, which the template must also use.
  LONG primerSimbolo;
  std::initializer_list<const char*> variables;
  LONG filas, hayFilas;
  BOOL (CElmCompresor::*escribir)(int*);
};
const TablaMemoria kTablasMemoria[] = {
    {101, {kVarDimensiones, kVarLongitud, kVarCaudal, kVarVelocidad, kVarPerdidas, kVarPerdidas}, 3, 1,
     &CElmCompresor::EscribirListadoConductos},
    {1101, {kVarLongitud, kVarDimensiones, kVarCaudal, kVarPresion, kVarPresion}, 1003, 1000,
     &CElmCompresor::EscribirListadoBajantes},
    {2100, {kVarCaudal, kVarPresion, kVarPresion}, 2003, 2000, &CElmCompresor::EscribirListadoAparatos},
};

// The units of the report's text columns after the first two, in order.
constexpr const char* kVariablesCabecera[] = {kVarDimensiones, kVarLongitud, kVarCaudal,
                                              kVarVelocidad,   kVarPerdidas, kVarPerdidas};

}  // namespace

CString CProntuario::DamePlantillaPresupuesto() const {
  CString nombre = kPlantillaPresupuesto;
  // The suffix goes in before the extension, so any number of boxes other than zero turns
  // "Presupuesto.htm" into "PresupuestoNbox.htm". GenerarDocumento then adds the language to this
  // longer name.
  if (m_nNumCajas) nombre.Replace(".", "Nbox.");
  return nombre;
}

CString CProntuario::DamePlantillaMemoria() const { return kPlantillaMemoria; }

BOOL CProntuario::GenerarDocumento(CString& salida) {
  // Emptied before any check, so a call that returns FALSE leaves no text from an earlier
  // document.
  m_strTextoListado.Empty();
  CString nombre;
  // A network that is not calculated gets this page whichever document was asked for. With a
  // calculated one, an unknown document leaves the name empty and the method stops below.
  if (!m_bCalculado) nombre = kPlantillaNoCalculado;
  else if (m_nDocumentoListado == kDocumentoPresupuesto) nombre = DamePlantillaPresupuesto();
  else if (m_nDocumentoListado == kDocumentoMemoria) nombre = DamePlantillaMemoria();
  if (nombre.IsEmpty()) return FALSE;

  // Only the template's name takes the language, never a folder of its path.
  CString nombreIdioma = nombre;
  const CString idioma = DameIdiomaPrograma();
  // With a language code of "ENG", "Memoria.htm" would be looked for as "Memoria-ENG.htm". The
  // output keeps the plain name, so its path does not depend on the language.
  if (idioma != kIdiomaPropio) nombreIdioma.Replace(".htm", "-" + idioma + ".htm");
  const CString plantilla = DameCarpetaPlantillas() + nombreIdioma;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CString carpeta = DameCarpetaTemporal(aplicacion ? aplicacion->m_strArchivo : CString());
  if (carpeta.IsEmpty()) return FALSE;
  salida = carpeta + "/" + nombre;

  COstrelaDoc& documentos = DameControlDocumentos();
  if (!documentos.OpenDocuments(plantilla, salida, FALSE)) return FALSE;
  const CString estilo = aplicacion ? aplicacion->m_strCSS : CString("Segoe - Office");
  documentos.SetString(kValorEstilo, DameCarpetaPlantillas() + "Estilos/" + estilo + ".css");
  documentos.SetString(kValorVacio, "");
  if (m_bCalculado) {
    if (m_nDocumentoListado == kDocumentoPresupuesto) {
      EscribirDatosPresupuesto();
      GenerarPresupuesto();
    } else {
      // This branch can only be the calculation report, since any other document number has
      // already returned with an empty name. GenerarMemoria fetches the document manager again and
      // writes its values into the document opened above.
      GenerarMemoria();
    }
  }
  documentos.BuildDocument();
  documentos.CloseDocuments(FALSE);
  documentos.RemoveAll();
  return TRUE;
}

BOOL CProntuario::GenerarMemoria() {
  CString cabecera = CargarCadena(IDS_MEMORIA_COLUMNAS) + CargarCadena(IDS_MEMORIA_COLUMNAS + 1);
  // The unit index moves on only when a column's text holds "%s". A column without a unit
  // therefore uses up no entry, and kVariablesCabecera must follow the order of the columns that
  // have one.
  for (UINT i = 2, variable = 0; i < 9; ++i) {
    const CString formato = CargarCadena(IDS_MEMORIA_COLUMNAS + i);
    CString columna = formato;
    if (formato.Find("%s") >= 0) columna.Format(formato, cuSimbolo(kVariablesCabecera[variable++]));
    cabecera += columna;
  }
  m_strTextoListado += cabecera + "\n";

  CElmCompresor* compresor = nullptr;
  for (CElemento* elemento : m_arrElementos)
    if (elemento->EsCompresor() && elemento->EsCompresorPrincipal()) {
      compresor = static_cast<CElmCompresor*>(elemento);
      break;
    }
  COstrelaDoc& documentos = DameControlDocumentos();
  // Without a main compressor the report is still built: the tables below keep zero rows and their
  // switches stay off, while their unit symbols are set all the same.
  if (compresor) compresor->EscribirValoresDocumento();
  documentos.SetControl(kValorCalculado, m_bCalculado);
  for (const TablaMemoria& tabla : kTablasMemoria) {
    int filas = 0;
    if (compresor) (compresor->*tabla.escribir)(&filas);
    LONG id = tabla.primerSimbolo;
    for (const char* variable : tabla.variables) documentos.SetString(id++, cuSimbolo(variable));
    documentos.SetLong(tabla.filas, filas);
    documentos.SetControl(tabla.hayFilas, m_bCalculado && filas > 0);
  }
  return TRUE;
}
