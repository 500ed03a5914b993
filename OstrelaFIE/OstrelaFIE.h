/*
 * Declares the exported functions through which a host program fills, reads and saves the
 * database. No call takes a database handle, so calls affect one another through shared state.
 * Setters and queries for coded records name one by its code or key, queries with an index i pick
 * one entry, and queries without arguments depend on what the library itself holds. Many ~K
 * functions are made by macros that paste their names, so a search for a full name such as
 * FIEBDC_K_DR finds no declaration here.
 */
#pragma once
// OstrelaFIE: one FIEBDC-3 price database in memory, read from and written to .bc3 files,
// archived as an image (.srl), and the measured-element list of a budget. Every function works on
// the library's current database; texts are Windows-1252; results are 1 for done, 0 for not done.
// Returned texts point into the database and stay valid until that record changes or goes.
#include "Platform/Core/Array.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Export.h"
#include "Platform/Core/String.h"

// Database and files.
KV_EXPORT void FIEBDC_ShowProgress(int on);
KV_EXPORT void FIEBDC_Iniciar();
KV_EXPORT void FIEBDC_Cerrar();
KV_EXPORT void FIEBDC_Vaciar();
KV_EXPORT int FIEBDC_Importar();
KV_EXPORT int FIEBDC_Abrir();
KV_EXPORT int FIEBDC_Exportar();
KV_EXPORT int FIEBDC_Asigna_Fichero(const char* path);
KV_EXPORT const char* FIEBDC_Dame_Fichero();
KV_EXPORT const char* FIEBDC_Dame_Fichero_extension();
KV_EXPORT int FIEBDC_Crear_Fichero(int n, const char* name);
KV_EXPORT int FIEBDC_Crear_Fichero2(int n, const char* path);
KV_EXPORT int FIEBDC_CargarFicheros();
// This two-argument form is the exported one. The one-argument overload below is inline, compiled
// into the caller, and passes 0 for progreso.
KV_EXPORT int FIEBDC_CargarFichero(const char* path, int progreso);
KV_EXPORT const char* FIEBDC_DamePath();
// letra is a non-const pointer with no size beside it, so the caller passes writable storage here,
// not a string literal; the exporting counterpart below takes a const text.
KV_EXPORT int FIEBDC_ImportarSiguienteRegistro(char* letra);
KV_EXPORT int FIEBDC_ImportarSiguienteRegistroEnMemoria(char* letra);
KV_EXPORT int FIEBDC_UltimoRegistro();
KV_EXPORT int FIEBDC_ExportarSiguienteRegistro(const char* letra);
// The one-argument form reads without a progress dialog.
inline int FIEBDC_CargarFichero(const char* path) { return FIEBDC_CargarFichero(path, 0); }

// Image archive.
KV_EXPORT int FIEBDC_Archivar();
// An image holds less than a .bc3 file: CVersion archives nothing past juego, so the comment,
// information type, certification fields and base URL do not come back from it.
KV_EXPORT int FIEBDC_Cargar();

// Setters.
KV_EXPORT int FIEBDC_V(const char* propiedad, const char* formato, const char* fecha, const char* programa,
                       const char* cabecera, const char* rotulo, const char* juego);
// CVersion::Texto writes the comment field only when the format number is 2004 or more; under
// "FIEBDC-3/98" it stays out of the ~V text.
KV_EXPORT int FIEBDC_V_Comentario(const char* text);
// The information type starts as "2" in CVersion. It is written together with the certification
// number and date, as one group, from format 2007 on.
KV_EXPORT int FIEBDC_V_Tipo_Informacion(int value);
KV_EXPORT int FIEBDC_V_Numero_Certificacion(int value);
// Takes a COleDateTime by value, so only C++ callers that share that class can use it; CVersion
// keeps the date as text.
KV_EXPORT_CPP int FIEBDC_V_Fecha_Certificacion(COleDateTime date);
// Written last in the ~V text, and only from format 2012 on.
KV_EXPORT int FIEBDC_V_Url_Base(const char* text);
KV_EXPORT int FIEBDC_C(int categoria, const char* codigo, const char* unidad, const char* resumen, double precio,
                       const char* fecha, const char* tipo, int decimales, int conPrecio);
KV_EXPORT int FIEBDC_C_Precio(const char* codigo, double precio, int decimales, int i);
KV_EXPORT int FIEBDC_D(const char* codigo, int categoria, const char* hijo, int hijoCapitulo, double factor,
                       double rendimiento, int decimalesFactor, int conFactor, int decimalesRendimiento,
                       int conRendimiento, const char* codigoPorcentaje);
KV_EXPORT int FIEBDC_T(const char* codigo, int categoria, const char* texto);
KV_EXPORT int FIEBDC_P(const char* codigo, int categoria, const char* descripcion, const char* dll);
KV_EXPORT int FIEBDC_L(const char* codigo, int categoria, const char* seccion, const char* texto);
// Section, paragraph and abbreviation arrive together in one call and are read back by three
// separate queries that take the same kind of index.
KV_EXPORT int FIEBDC_Q(const char* codigo, int categoria, const char* seccion, const char* parrafo,
                       const char* abreviatura);
// The plain and the RTF text are separate fields. The RTF one keeps its braces and control words,
// as in "{\rtf1 El ladrillo}".
KV_EXPORT int FIEBDC_J(const char* codigo, const char* texto, const char* textoRTF);
KV_EXPORT int FIEBDC_W(const char* abreviatura, const char* ambito);
KV_EXPORT int FIEBDC_G(const char* codigo, int categoria, const char* archivo);
KV_EXPORT int FIEBDC_A(const char* codigo, int categoria, const char* clave);
KV_EXPORT int FIEBDC_K2002(const char*, const char*, const char*, const char*);
KV_EXPORT int FIEBDC_K_AmbitosParaDecimales(int n);
// Pastes NAME into the function name: DR gives FIEBDC_K_DR(int ambito, int value). The semicolon
// is part of the macro, so the uses below carry none, and the #undef after them keeps the macro
// from leaking into files that include this header.
#define FIEBDC_K_POR_AMBITO(NAME) KV_EXPORT int FIEBDC_K_##NAME(int ambito, int value);
// DIVISA is not in this list because its value is a text, not an int; it has its own declaration
// after the #undef. A new numeric field needs an entry here and another in the query list.
FIEBDC_K_POR_AMBITO(DR) FIEBDC_K_POR_AMBITO(DP) FIEBDC_K_POR_AMBITO(DM) FIEBDC_K_POR_AMBITO(DRC)
FIEBDC_K_POR_AMBITO(DC) FIEBDC_K_POR_AMBITO(DFS) FIEBDC_K_POR_AMBITO(DRS) FIEBDC_K_POR_AMBITO(DUO)
FIEBDC_K_POR_AMBITO(DI) FIEBDC_K_POR_AMBITO(DES) FIEBDC_K_POR_AMBITO(DN) FIEBDC_K_POR_AMBITO(DD)
FIEBDC_K_POR_AMBITO(DS) FIEBDC_K_POR_AMBITO(DSP) FIEBDC_K_POR_AMBITO(DEC) FIEBDC_K_POR_AMBITO(DRO)
FIEBDC_K_POR_AMBITO(DFO)
#undef FIEBDC_K_POR_AMBITO
KV_EXPORT_CPP int FIEBDC_K_DIVISA(int ambito, CString text);
// These setters take no ambito, unlike the macro-made ones, so there is one value for the whole
// database. They take CString by value, which again limits them to C++ callers sharing that class.
KV_EXPORT_CPP int FIEBDC_K_CI(CString text);
KV_EXPORT_CPP int FIEBDC_K_GG(CString text);
KV_EXPORT_CPP int FIEBDC_K_BI(CString text);
KV_EXPORT_CPP int FIEBDC_K_BAJA(CString text);
KV_EXPORT_CPP int FIEBDC_K_IVA(CString text);
// Set as an int but returned as text by FIEBDC_Dame_K_PG. In the image the ~K part is just its
// letter and this value.
KV_EXPORT int FIEBDC_K_PG(int value);
// The four sin flags are named for absence, while the con flags of FIEBDC_D are named for
// presence; mind the difference when moving arguments from one call to the other.
KV_EXPORT int FIEBDC_M(const char* padre, int categoria, const char* hijo, const char* clave, double total,
                       const char* tipo, const char* comentario, const char* idBIM, double unidades,
                       double longitud, double latitud, double altura, int sinUnidades, int sinLongitud,
                       int sinLatitud, int sinAltura, int decimalesUnidades, int decimalesDimensiones,
                       int decimalesTotal);

// Queries: ~V.
KV_EXPORT const char* FIEBDC_Dame_V_Propiedad();
KV_EXPORT const char* FIEBDC_Dame_V_Formato();
KV_EXPORT const char* FIEBDC_Dame_V_Fecha();
KV_EXPORT const char* FIEBDC_Dame_V_Programa();
KV_EXPORT const char* FIEBDC_Dame_V_Cabecera();
KV_EXPORT const char* FIEBDC_Dame_V_Rotulo(int i);
KV_EXPORT const char* FIEBDC_Dame_V_Juego();
KV_EXPORT const char* FIEBDC_Dame_V_Comentario();
// CVersion holds this as text, so the value is converted on the way out.
KV_EXPORT int FIEBDC_Dame_V_Tipo_Informacion();
// An int cannot show leading zeros: texts "007" and "7" would look the same to the caller.
KV_EXPORT int FIEBDC_Dame_V_Numero_Certificacion();
KV_EXPORT_CPP COleDateTime FIEBDC_Dame_V_Fecha_Certificacion();
KV_EXPORT const char* FIEBDC_Dame_V_Url_Base();

// Queries: ~K and ~W.
KV_EXPORT int FIEBDC_Dame_K_Existe_Decimales_Campo1();
KV_EXPORT int FIEBDC_Dame_K_Existe_Decimales_Campo3();
KV_EXPORT int FIEBDC_Dame_K_CuantosAmbitosParaDecimales();
KV_EXPORT const char* FIEBDC_Dame_K_CI();
KV_EXPORT const char* FIEBDC_Dame_K_GG();
KV_EXPORT const char* FIEBDC_Dame_K_BI();
KV_EXPORT const char* FIEBDC_Dame_K_BAJA();
KV_EXPORT const char* FIEBDC_Dame_K_IVA();
KV_EXPORT const char* FIEBDC_Dame_K_PG();
// Same name pasting as the setter macro, but each query returns text even where its setter takes
// an int, so callers that need a number must convert it. That common return type is also why
// DIVISA can sit in this list.
#define FIEBDC_DAME_K_POR_AMBITO(NAME) KV_EXPORT const char* FIEBDC_Dame_K_##NAME(int ambito);
FIEBDC_DAME_K_POR_AMBITO(DR) FIEBDC_DAME_K_POR_AMBITO(DP) FIEBDC_DAME_K_POR_AMBITO(DM)
FIEBDC_DAME_K_POR_AMBITO(DRC) FIEBDC_DAME_K_POR_AMBITO(DC) FIEBDC_DAME_K_POR_AMBITO(DFS)
FIEBDC_DAME_K_POR_AMBITO(DRS) FIEBDC_DAME_K_POR_AMBITO(DUO) FIEBDC_DAME_K_POR_AMBITO(DI)
FIEBDC_DAME_K_POR_AMBITO(DES) FIEBDC_DAME_K_POR_AMBITO(DN) FIEBDC_DAME_K_POR_AMBITO(DD)
FIEBDC_DAME_K_POR_AMBITO(DS) FIEBDC_DAME_K_POR_AMBITO(DSP) FIEBDC_DAME_K_POR_AMBITO(DEC)
FIEBDC_DAME_K_POR_AMBITO(DIVISA) FIEBDC_DAME_K_POR_AMBITO(DRO) FIEBDC_DAME_K_POR_AMBITO(DFO)
#undef FIEBDC_DAME_K_POR_AMBITO
KV_EXPORT int FIEBDC_Dame_W_Cuantos_Ambitos(int ignored);
KV_EXPORT const char* FIEBDC_Dame_W_Abreviatura(int i);
KV_EXPORT const char* FIEBDC_Dame_W_Ambito(int i);
// The text goes into the caller's buffer, so unlike the const char* results it does not depend on
// a record staying unchanged.
KV_EXPORT int FIEBDC_DameCapituloRaiz(char* buffer, int size);

// Queries: ~C.
KV_EXPORT int FIEBDC_Dame_C_Cuantos();
KV_EXPORT const char* FIEBDC_Dame_C_Inicial();
// Takes no argument, so the position in the walk is kept by the library. Start with
// FIEBDC_Dame_C_Inicial, and do not nest two walks over the concepts, since they would share that
// position.
KV_EXPORT const char* FIEBDC_Dame_C_Siguiente();
KV_EXPORT int FIEBDC_Dame_C_Existe(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_C_Codigo();
// In the sample budget of the image test the root OBRA has category 2, the chapters 01 and 02 have
// 1, and the other seven concepts have 0.
KV_EXPORT int FIEBDC_Dame_C_Categoria(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_C_Unidad(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_C_Resumen(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_C_Tipo(const char* codigo);
// Gives the number of entries that the index i of the price and date queries below selects from.
KV_EXPORT int FIEBDC_Dame_C_Cuantos_Precios(const char* codigo);
KV_EXPORT double FIEBDC_Dame_C_Precio(const char* codigo, int i);
KV_EXPORT_CPP COleDateTime FIEBDC_Dame_C_Fecha(const char* codigo, int i);

// Queries: ~T, ~G, ~A.
KV_EXPORT const char* FIEBDC_Dame_T_Codigo();
KV_EXPORT const char* FIEBDC_Dame_T(const char* codigo);
// The image holds no category for a ~T record: after a reload the text of chapter 01 has category
// 0.
KV_EXPORT int FIEBDC_Dame_T_Categoria(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_G_Codigo();
KV_EXPORT int FIEBDC_Dame_G_Categoria(const char* codigo);
KV_EXPORT int FIEBDC_Dame_G_Cuantos_Graficos(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_G_Archivo(const char* codigo, int i);
KV_EXPORT const char* FIEBDC_Dame_A_Codigo();
KV_EXPORT int FIEBDC_Dame_A_Categoria(const char* codigo);
KV_EXPORT int FIEBDC_Dame_A_Cuantas_Claves(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_A_Clave(const char* codigo, int i);

// Queries: ~D.
KV_EXPORT const char* FIEBDC_Dame_D_Codigo();
KV_EXPORT int FIEBDC_Dame_D_TipoInsertar(const char* codigo);
KV_EXPORT int FIEBDC_Dame_D_Categoria(const char* codigo);
// Counts the children that i selects in the queries below. A record keeps its child data in
// parallel lists of equal length, so one i refers to the same child in each query.
KV_EXPORT int FIEBDC_Dame_D_Cuantos_Hijos(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_D_Codigo_Hijo(const char* codigo, int i);
KV_EXPORT int FIEBDC_Dame_D_Categoria_Hijo(const char* codigo, int i);
KV_EXPORT double FIEBDC_Dame_D_Factor(const char* codigo, int i);
KV_EXPORT double FIEBDC_Dame_D_Rendimiento(const char* codigo, int i);
KV_EXPORT const char* FIEBDC_Dame_D_Codigo_Porcentaje(const char* codigo, int i);

// Queries: ~P, ~L, ~Q, ~J.
KV_EXPORT const char* FIEBDC_Dame_P_Codigo();
KV_EXPORT int FIEBDC_Dame_P_Categoria(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_P_Descripcion(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_P_Global_Descripcion();
KV_EXPORT const char* FIEBDC_Dame_P_Global_DLL();
KV_EXPORT const char* FIEBDC_Dame_L_Codigo();
KV_EXPORT int FIEBDC_Dame_L_Categoria(const char* codigo);
KV_EXPORT int FIEBDC_Dame_L_Cuantas_Secciones(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_L_Seccion(const char* codigo, int i);
KV_EXPORT const char* FIEBDC_Dame_L_Texto(const char* codigo, int i);
KV_EXPORT const char* FIEBDC_Dame_Q_Codigo();
KV_EXPORT int FIEBDC_Dame_Q_Categoria(const char* codigo);
KV_EXPORT int FIEBDC_Dame_Q_Cuantas_Secciones(const char* codigo);
KV_EXPORT const char* FIEBDC_Dame_Q_Seccion(const char* codigo, int i);
KV_EXPORT const char* FIEBDC_Dame_Q_Parrafo(const char* codigo, int i);
KV_EXPORT const char* FIEBDC_Dame_Q_Abreviatura(const char* codigo, int i);
KV_EXPORT const char* FIEBDC_Dame_J_Inicial();
KV_EXPORT const char* FIEBDC_Dame_J_Siguiente();
KV_EXPORT const char* FIEBDC_Dame_J_Codigo();
// The second argument has no effect; callers must still pass one, here and in the RTF query.
KV_EXPORT const char* FIEBDC_Dame_J_Texto(const char* codigo, int ignored);
KV_EXPORT const char* FIEBDC_Dame_J_Texto_RTF(const char* codigo, int ignored);

// Queries: ~M.
KV_EXPORT const char* FIEBDC_Dame_M_Inicial();
KV_EXPORT const char* FIEBDC_Dame_M_Siguiente();
// clave is the key of a measurement, not a price code. The image test finds one under
// "01\E01\1\1\", where each part ends in a backslash.
KV_EXPORT int FIEBDC_Dame_M_Existe(const char* clave);
KV_EXPORT const char* FIEBDC_Dame_M_Clave();
KV_EXPORT int FIEBDC_Dame_M_TipoInsertar(const char* clave);
KV_EXPORT int FIEBDC_Dame_M_Categoria(const char* clave);
KV_EXPORT const char* FIEBDC_Dame_M_Codigo_Padre(const char* clave);
KV_EXPORT const char* FIEBDC_Dame_M_Codigo_Hijo(const char* clave);
KV_EXPORT double FIEBDC_Dame_M_Total(const char* clave);
// Gives the number of lines that i selects from in the line queries below.
KV_EXPORT int FIEBDC_Dame_M_Lineas(const char* clave);
KV_EXPORT const char* FIEBDC_Dame_M_Tipo(const char* clave, int i);
KV_EXPORT const char* FIEBDC_Dame_M_Comentario(const char* clave, int i);
// There is an id for each line even when none was given: a two-line measurement reloaded from an
// image holds two empty ids.
KV_EXPORT const char* FIEBDC_Dame_M_ID_BIM(const char* clave, int i);
// Dimensions come back as text although FIEBDC_M takes doubles, so an empty dimension can be told
// from 0; convert before doing sums.
KV_EXPORT const char* FIEBDC_Dame_M_Unidades(const char* clave, int i);
KV_EXPORT const char* FIEBDC_Dame_M_Longitud(const char* clave, int i);
KV_EXPORT const char* FIEBDC_Dame_M_Latitud(const char* clave, int i);
KV_EXPORT const char* FIEBDC_Dame_M_Altura(const char* clave, int i);

// Budget building: the project, its chapters, their work items with components and measurement
// lines. Work items and components get their price codes from the price-code database.
KV_EXPORT int FIEBDC_MeteExpediente(const char* codigo, const char* resumen, double ignored);
// capitulo is "name[|long text]"; buffer (11 bytes) receives the chapter's code.
KV_EXPORT int FIEBDC_Capitulo(const char* capitulo, const char* padre, char* buffer, double ignored);
// Call this before adding components or measurement lines: the number it stores through posicion
// is what FIEBDC_Descomposicion and FIEBDC_Medicion take, by value, with the chapter to find the
// work item again.
KV_EXPORT int FIEBDC_Partida(const char* texto, unsigned int unidad, double cantidad, const char* capitulo,
                             int* posicion);
KV_EXPORT int FIEBDC_Descomposicion(const char* capitulo, int posicion, const char* texto, unsigned int unidad,
                                    unsigned int tipo, double cantidad);
KV_EXPORT int FIEBDC_Medicion(const char* capitulo, int posicion, const char* tipo, const char* comentario,
                              double unidades, double longitud, double latitud, double altura);

// Measured-element list.
KV_EXPORT int FIEBDC_InicializaLista();
// unidad is an index from 0 into the unit texts: 0 is "m", 1 is "m2", 14 is "ud" and 18 is "año".
// From 19 on the unit text is empty.
KV_EXPORT int FIEBDC_NuevoElemento(const char* descripcion, const char* grupo, unsigned short unidad, double medicion);
// Same as above plus a handle for the element; FIEBDC_DameListaHandle returns handles in an array.
KV_EXPORT int FIEBDC_NuevoElemento2(const char* descripcion, const char* grupo, unsigned short unidad,
                                    double medicion, unsigned long handle);
KV_EXPORT int FIEBDC_PrimerElemento();
// Moves a position kept by the library. The DameDescripcion to DameMedicion calls below name no
// element, so they depend on this position; call FIEBDC_PrimerElemento before them.
KV_EXPORT int FIEBDC_ProximoElemento();
// The caller owns the buffer and gives its size in bytes.
KV_EXPORT void FIEBDC_DameDescripcion(char* buffer, int size);
KV_EXPORT void FIEBDC_DameGrupo(char* buffer, int size);
KV_EXPORT void FIEBDC_DameCategoria(char* buffer, int size);
KV_EXPORT void FIEBDC_DameUnidades(unsigned short* unidad);
KV_EXPORT void FIEBDC_DameMedicion(double* medicion);
// Fills an array object passed by reference, which makes this the one list function limited to C++
// callers.
KV_EXPORT_CPP void FIEBDC_DameListaHandle(CDWordArray& handles);
KV_EXPORT void FIEBDC_UdLiteral(unsigned int unidad, char* buffer, int size);
