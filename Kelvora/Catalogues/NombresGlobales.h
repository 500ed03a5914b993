#pragma once
// The names the program's parts share: a layer made by the project and looked up by a page, or a
// profile value written by one dialog and read by another, carry the same text. Data files are
// relative to the program folder.

// Clipboard format of the network elements.
inline constexpr const char* kFormatoPortapapeles = "OstrelaKelvoraClipboardDataFormat";

// Drawing layers.
inline constexpr const char* kCapaEsquema = "Kelvora. Esquema";
inline constexpr const char* kCapaTuberia = "Kelvora. Esquema_Tuberia";
inline constexpr const char* kCapaCalculo = "Kelvora. Esquema_Calculo";
inline constexpr const char* kCapaApAux = "Kelvora. Esquema_ApAux";
inline constexpr const char* kCapaError = "Kelvora. Esquema_Error";
inline constexpr const char* kCapaTabla = "Kelvora. Esquema_Tabla1";
inline constexpr const char* kCapaPlantilla = "Kelvora. Plantilla";
inline constexpr const char* kCapaRejilla = "Kelvora. Rejilla";
inline constexpr const char* kCapaRotulos = "Kelvora. Rótulos";
inline constexpr const char* kCapaEtiquetas = "Kelvora. Etiquetas";
inline constexpr const char* kCapaDetalle1 = "Kelvora. Det1";
inline constexpr const char* kCapaDetalle2 = "Kelvora. Det2";

// Data files.
inline constexpr const char* kArchivoCompresores = "BDatos\\Kelvora01.xml";
inline constexpr const char* kArchivoTuberias = "BDatos\\Kelvora02.xml";
inline constexpr const char* kArchivoAccesorios = "BDatos\\Kelvora03.xml";
inline constexpr const char* kArchivoValvulas = "BDatos\\Kelvora04.xml";
inline constexpr const char* kArchivoSecadores = "BDatos\\Kelvora05.xml";
inline constexpr const char* kArchivoDepositos = "BDatos\\Kelvora06.xml";
inline constexpr const char* kArchivoConfBajantes = "BDatos\\BDConfBaj.srl";
inline constexpr const char* kArchivoBasePrecios = "BDatos\\Kelvora.bc3";
inline constexpr const char* kArchivoSimbolos = "Simbolos.sbl";
inline constexpr const char* kArchivoDetalles = "Detalles.sbl";
inline constexpr const char* kArchivoFormatos = "Formatos.sbl";
inline constexpr const char* kCarpetaPlantillas = "Plantillas\\";
inline constexpr const char* kPlantillaNoCalculado = "NoCalculado.htm";
inline constexpr const char* kPlantillaPresupuesto = "Presupuesto.htm";
inline constexpr const char* kPlantillaMemoria = "Memoria.htm";
inline constexpr const char* kArchivoVideo = "Media\\Avi\\Video01.avi";

// Profile values, all in the section kSeccionPerfil ("Settings").
inline constexpr const char* kPerfilCodigoIdioma = "LanguageCode";
inline constexpr const char* kPerfilCatalogo = "Catalogo";
inline constexpr const char* kPerfilAutoUpdate = "AutoUpdate";
inline constexpr const char* kPerfilArchivo = "File";
inline constexpr const char* kPerfilCSS = "CSS";
inline constexpr const char* kPerfilBorrarActualizacion = "RemoveUpdFile";
inline constexpr const char* kPerfilSinVideo = "NoShowVideoInfoVersion";
inline constexpr const char* kPerfilLogo = "PathLogo";
inline constexpr const char* kPerfilTema = "Theme";

// The font combo's entry that stands for several fonts.
inline constexpr const char* kVariasFuentes = "Varios";
