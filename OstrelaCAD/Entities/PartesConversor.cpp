/*
 * Hands the parts an entity is drawn with to the converter in list order, skipping null and empty
 * ones.
 */
#include "OstrelaCAD/Entities/PartesConversor.h"

int ExportarPartes(const CEntidad& origen, const ListaEntidades& partes, CConversorDibujo& conversor) {
  for (const auto& parte : partes) {
    if (!parte || parte->EsNula()) continue;
    parte->m_motor = origen.m_motor;
    parte->m_capa = origen.m_capa;
    parte->ExportarConversor(conversor);
  }
  return 1;
}
