/*
 * Holds the Spanish texts of the location features and finds them by id. GeoString asks the
 * module's string resources first and falls back on the table here, so a resource with the same id
 * takes precedence. GeoStringTable hands out the same table as a whole.
 */
#include "OstrelaBIM/Geo/GeoStrings.h"

#include "OstrelaBIM/Geo/res/LocationResources.h"

namespace {
// Entries with % are format strings: the number, order and types of their placeholders must match
// the arguments the callers pass. Service names sit at kFirstServiceName plus the service number,
// so number 7 is Open Street Map, whose name takes one text argument.
const kv::StringEntry kStrings[] = {
    {geo_ids::kNorth, "Norte\nN"},
    {geo_ids::kSouth, "Sur\nS"},
    {geo_ids::kEast, "Este\nE"},
    {geo_ids::kWest, "Oeste\nO"},
    {geo_ids::kLocation, "Localización"},
    {geo_ids::kLatitudeLine, "Latitud: %d° %d' %s'' %s (%s)"},
    {geo_ids::kLongitudeLine, "Longitud: %d° %d' %s'' %s (%s)"},
    {geo_ids::kHourLine, "Hora: %02d:%02d %02d''"},
    {geo_ids::kDateLine, "Fecha: %d/%d/%d"},
    {geo_ids::kSun, "Sol"},
    {geo_ids::kSunPositionLine, "%s: Altitud = %s°, Azimut = %s°."},
    {geo_ids::kImportDateLine, "Fecha:\t%s\r\n"},
    {geo_ids::kImportTimeLine, "Hora:\t%s\r\n"},
    {geo_ids::kFirstServiceName + 1, "ESPAÑA: Catastro"},
    {geo_ids::kFirstServiceName + 2, "ESPAÑA: Cartociudad"},
    {geo_ids::kFirstServiceName + 3, "ESPAÑA: Ortofotos PNOA máxima actualidad"},
    {geo_ids::kFirstServiceName + 4, "ESPAÑA: Cartografía raster (IGN)"},
    {geo_ids::kFirstServiceName + 5, "ESPAÑA: Fototeca del CNIG"},
    {geo_ids::kFirstServiceName + 6, "ESPAÑA: IGN Geofísica"},
    {geo_ids::kFirstServiceName + 7, "GLOBAL: Open Street Map (%s)"},
    {geo_ids::kFirstServiceName + 8, "ESPAÑA: IDENA Navarra"},
    {geo_ids::kFirstServiceName + 9, "ESPAÑA: Modelo Digital del Terreno"},
    {geo_ids::kFindReference, "Busca la referencia catastral en el mapa"},
    {geo_ids::kGetReference, "Obtiene la referencia catastral del mapa"},
    {location_ids::ID_LAYERS, "Capas\nCapas"},
    {location_ids::ID_ZOOM_IN, "Zoom acercar\nZoom acercar"},
    {location_ids::ID_ZOOM_OUT, "Zoom alejar\nZoom alejar"},
    {location_ids::ID_SAVE_MAP, "Guardar mapa\nGuardar mapa"},
    {location_ids::ID_INSERT_INTO_MODEL, "Valida localización y exporta al modelo 3D\nValida localización y exporta al modelo 3D"},
};
}  // namespace

std::span<const kv::StringEntry> GeoStringTable() { return kStrings; }

// The search is linear and the first entry with the id wins. An unknown id gives an empty text,
// never null, so the result can go straight to a formatting call.
const char* GeoString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}
