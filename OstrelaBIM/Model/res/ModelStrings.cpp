#include "OstrelaBIM/Model/ModelStrings.h"

namespace {
using namespace model_ids;
const kv::StringEntry kStrings[] = {
    {kYes, "Si"},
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

std::span<const kv::StringEntry> ModelStringTable() { return kStrings; }

const char* ModelString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}
