#include "OstrelaBIM/Geo/GeoStrings.h"

namespace {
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
};
}  // namespace

std::span<const kv::StringEntry> GeoStringTable() { return kStrings; }

const char* GeoString(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  for (const kv::StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}
