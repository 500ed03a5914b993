/*
 * Turns text ids of the model into Spanish texts: ModelString asks the module's strings first and
 * then the table kStrings, which ModelStringTable also hands out whole. Both functions read the
 * same constant array, so nothing has to be set up before a call. Neither fills in placeholders;
 * the caller formats the text it gets back.
 */
#include "OstrelaBIM/Model/ModelStrings.h"

namespace {
using namespace model_ids;
// The placeholders are a contract with the code that formats each text: a changed text must keep
// their number, order and type. Lengths and areas come in as finished text, hence %s, while counts
// use %d or %ld. "%%" prints one percent sign, so a shadow of "35" reads "Porcentaje de sombra: 35
// %". The layer texts use the numbered %1 instead. The rows are not in id order (40022 stands
// before 32033), so a search has to walk them.
const kv::StringEntry kStrings[] = {
    {kYes, "Si"},
    {kNewLayerName, "Capa %1"},
    {kLayerNameTaken, "Ya existe una capa con nombre '%1'. Debe elegir un nombre diferente."},
    {kExistingLayersDeleted,
     "Atención, ha eliminado una o varias capas. Si continua, todas las entidades pertenecientes a ellas quedarán "
     "permanentemente eliminadas.\n¿ Desea continuar ?"},
    {kNameColumn, "Nombre"},
    // The layer manager's commands: the status text, then the tip.
    {32024, "Crea una capa nueva\nNueva"},
    {32025, "Elimina las capas seleccionadas\nEliminar"},
    {40022, "Cambia el nombre de la capa seleccionada\nCambiar nombre"},
    {32033, "Selecciona todas las capas de la lista\nSelecionar todo"},
    {40024, "Convierte la capa seleccionada en capa actual\nCapa actual"},
    {32026, "Hace visibles las capas seleccionadas\nHacer visible"},
    {32381, "Oculta las capas seleccionadas\nOcultar"},
    {32027, "Bloquea las capas seleccionadas\nBloquear"},
    {32383, "Desbloquea las capas seleccionadas\nDesbloquear"},
    {32028, "Activa la característica de cálculo de las capas seleccionadas\nActivar cálculo"},
    {32385, "Desactiva la característica de cálculo de las capas seleccionadas\nDesactivar cálculo"},
    {32029, "Cambia el color de las capas seleccionadas\nColor"},
    {kNo, "No"},
    {kState, "Estado"},
    {kContainer, "Contenedor: «%s»"},
    {kIfcGuid, "IfcGUID"},
    {kShadowPercent, "Porcentaje de sombra: %s %%"},
    {kMemoryBytes, "Espacio en memoria: %s Bytes"},
    {kGeometry, "Geometría"},
    {kNormalVector, "Vector normal"},
    {kOriginDistance, "Distancia al origen = %s"},
    {kContour2D, "Contorno 2D (%d puntos)"},
    {kArea, "Área = %s"},
    {kClockwise, "Sentido a favor de las agujas del reloj"},
    {kCounterClockwise, "Sentido contrario a las agujas del reloj"},
    {kLength, "Longitud = %s"},
    {kContour3D, "Contorno 3D (%d puntos)"},
    {kCoordinates, "Coordenadas"},
    {kSurfaceOfLoad, "Superficie asociada = %d"},
    {kModulus1, "Módulo 1 = %s"},
    {kModulus2, "Módulo 2 = %s"},
    {kModulus3, "Módulo 3 = %s"},
    {kPointOutsidePlane, "El punto no es válido pues no se encuentra en el plano de la superficie."},
    {kVertexOnAnother, "No es posible mover el vértice a la posición de otro ya existente"},
    {kExport, "Exportar"},
    {kBlockSheetQuestion, "¿Desea dibujar en el modelo una tabla con todos los símbolos disponibles?"},
    {kBlockReference, "Referencia: "},
    {kBlockDescription, "Descripción: "},
    {kConnectionPointCount, "%d Puntos de conexión"},
    {kBasePoint, "Base"},
    {kInsertionPoint, "Inserción"},
    {kConnectionPoint, "Conexión %d"},
    {kParametricConnectionPoint, "Conexión paramétrica %d"},
    {kBlockVersion, "Versión: %s"},
    {kEntityCount, "%ld entidades."},
    {kLayerTable, "Tabla de capas (%d)"},
    {kLayerItem, "«%s» (%d)"},
    {kCurrent, "Actual: %s"},
    {kVisible, "Visible: %s"},
    {kLocked, "Bloqueada: %s"},
    {kCalculation, "De cálculo: %s"},
    {kColor, "Color: %d."},
    {kProperties, "Propiedades"},
    {kMemoryKB, "Espacio en memoria: %s kB"},
    {kBlockTable, "Tabla de bloques (%d)"},
    {kCurrentMark, "o"},
    {kFlagMark, "x"},
    {kNoMark, ""},
    {13039, "EG01\nVértices coincidentes en un mismo elemento."},
    {13040, "EG02\nIntersección entre aristas de un mismo elemento."},
    {kOverlappingElements, "EG03\nElementos solapados"},
    {13042, "EG04\nVértice a %s mm de otro vértice"},
    {13043, "EG05\nVértice a %s mm de una arista"},
    {kNodeWithoutElement, "G01\nNudo sin referencia a elemento lineal. Referencia perdida"},
    {kElementWithoutNode, "G02\nElemento lineal sin referencia a nudo. Referencia perdida"},
    {kOverlappingEntities, "G03\nDos entidades solapadas. Error de conexión."},
    {kNodeInsideElement, "G04\nEl nudo apoya en un punto intermedio del elemento lineal. No se consideran conexiones."},
    {kElementJoiningOneSymbol, "G05\nDos nudos de un mismo símbolo unidos por un elemento lineal. Error de conexión."},
};
}  // namespace

// The span points at the static array, so it stays valid for the whole run and the caller frees
// nothing.
std::span<const kv::StringEntry> ModelStringTable() { return kStrings; }

const char* ModelString(UINT id) {
  // A module string wins over the table's row of the same id; the table is the fallback.
  if (const char* text = kv::LoadModuleString(id)) return text;
  // The first row with the id ends the search, so a second row with that id would be out of reach.
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  // An id found in neither place gives an empty text and not null, so the result can be used as a
  // C string without a check.
  return "";
}
