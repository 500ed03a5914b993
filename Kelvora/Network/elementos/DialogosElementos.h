#pragma once
// What the property dialogs of the elements (compressor, valve, consumer, pipe run, hose, fitting,
// level change, drop line) show and give back. The element copies its values in, the dialog module
// edits them, and the element takes back what its dialog may change. The dialog module (or a test)
// installs the dialogs; a dialog not installed counts as cancelled.
#include "Platform/Core/Array.h"
#include "Platform/Core/String.h"

class CWnd;

// The label switches every element dialog carries.
struct CDatosNombreRotulo {
  DWORD idEntidad = 0;  // the element's entity: its picture, and how its dialog finds it again
  CString nombre;
  int nombreManual = 0;
  int rotular = 1;
  int posicionRotulo = 0;
};

struct CDatosCompresor : CDatosNombreRotulo {
  double caudal = 0, potencia = 0, presionMaxima = 0;
  int valoresManuales = 0;
  int contarApoyo = 1;
  double cotaReferencia = 0;
  int principal = 0;
  CStringArray modelos;  // "family#model"
  CDWordArray cantidades;
  CDWordArray caracteres;  // 0 main unit, else support unit
};

struct CDatosValvula : CDatosNombreRotulo {
  double presionRegulacion = 0;
  int modeloManual = 0;
  CString serie, modelo, referencia;
  int montada = 0;
};

struct CDatosAparato : CDatosNombreRotulo {
  int tipoConexion = 20;
  CString serie, modelo, referencia;  // the size is shown, never taken back
  int valoresUsuario = 1;
  double consumo = 0, presionMinima = 0;
};

struct CDatosConducto : CDatosNombreRotulo {
  int tipoTramo = 0;
  int longitudForzada = 0;
  double longitud = 0;  // m, 0 to 200
  int serieForzada = 0;
  int tamanoForzado = 0;
  int opcionDimensionado1 = 0;
  int opcionDimensionado2 = 0;
  CString serie, modelo, referencia;
  int sistemaFijacion = 0;
  CStringArray fijaciones;
  int tramoPorDefecto = 0;  // set by the dialog: the run's type becomes the project's default
};

struct CDatosTuboFlexible : CDatosNombreRotulo {
  CString serie, modelo, tamano;
  int tipoTramo = 0;
  int montaje = 0;
  int tamanoForzado = 0;
  int opcionDimensionado1 = 0;
};

struct CDatosAccesorio : CDatosNombreRotulo {
  int tipo = 0;
  CString serie, modelo, referencia;  // shown, never taken back
  int pasarACapaEsquema = 0;          // set by the dialog: the entity moves to the schema layer
};

// What both riser dialogs carry.
struct CDatosMontante : CDatosNombreRotulo {
  double desnivel = 0;  // m
  int serieForzada = 0;
  int tamanoForzado = 0;
  CString serie, modelo, referencia;
  int sistemaFijacion = 0;
  CStringArray fijaciones;
  // The main fitting: shown, never taken back.
  int tipoAccesorio = 0;
  CString serieAccesorio, modeloAccesorio, tamanoAccesorio;
};

struct CDatosCambioNivel : CDatosMontante {
  int tipoMontante = 0;
  int opcionDimensionado1 = 0;
  int opcionDimensionado2 = 0;
};

struct CDatosBajante : CDatosMontante {
  int tramoHorizontal = 0;
  double longitudHorizontal = 0;  // m
  int horizontalAlInicio = 1;
  int datosConsumo = 1;
  double consumo = 0, presionMinima = 0;
  int configuracionPropia = 0;
  CString configuracion;
};

// An in-line component: its kind (CElmComponente::Clase) chooses the dialog.
struct CDatosComponente : CDatosNombreRotulo {
  int clase = -1;
  double perdida = 0;  // as the user typed it
  CString modelo;      // tanks and dryers: "family#model"
  int color = 0;       // the symbol's fill colour
};

struct CDialogosElementos {
  // Each edits the values in place; false when cancelled.
  bool (*compresor)(CWnd* padre, CDatosCompresor& datos) = nullptr;
  bool (*valvula)(CWnd* padre, CDatosValvula& datos) = nullptr;
  bool (*aparato)(CWnd* padre, CDatosAparato& datos) = nullptr;
  bool (*conducto)(CWnd* padre, CDatosConducto& datos) = nullptr;
  bool (*tuboFlexible)(CWnd* padre, CDatosTuboFlexible& datos) = nullptr;
  bool (*accesorio)(CWnd* padre, CDatosAccesorio& datos) = nullptr;
  bool (*cambioNivel)(CWnd* padre, CDatosCambioNivel& datos) = nullptr;
  bool (*bajante)(CWnd* padre, CDatosBajante& datos) = nullptr;
  bool (*componente)(CWnd* padre, CDatosComponente& datos) = nullptr;
};

CDialogosElementos& DameDialogosElementos();

// Opens the dialog on the element's values: false when it is not installed or the user cancels.
template <typename Datos>
bool AbrirDialogo(bool (*dialogo)(CWnd*, Datos&), CWnd* padre, Datos& datos) {
  return dialogo && dialogo(padre, datos);
}

class CElemento;
// The name and label values between an element and its dialog.
void CopiarNombreRotulo(const CElemento& elemento, CDatosNombreRotulo& datos);
void TomarNombreRotulo(CElemento& elemento, const CDatosNombreRotulo& datos);
