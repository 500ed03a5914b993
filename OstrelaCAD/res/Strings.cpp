/*
 * Supplies the built-in Spanish texts as a constant table of id and string, wrapped in a resource
 * set for whoever loads the library's resources.
 */
#include <iterator>

#include "OstrelaCAD/res/Resources.h"

namespace cad {
namespace {

// Rows are kept in ascending id order without duplicates. Tool names from 2700 are lower case,
// entity type names from 7200 are capitalised. Text 10202 is a format string: its arguments must
// be a string and then an integer, and a translation has to keep %s before %d.
constexpr kv::StringEntry kStrings[] = {
    {2700, "selección"},
    {2701, "vértices"},
    {2702, "línea"},
    {2703, "polilínea"},
    {2704, "rectángulo"},
    {2705, "polígono"},
    {2706, "círculo"},
    {2707, "arco"},
    {2708, "texto"},
    {2709, "imagen"},
    {2710, "zoom"},
    {2711, "distancia"},
    {2712, "símbolo"},
    {2713, "defsimb"},
    {2714, "etiqueta"},
    {2715, "área"},
    {2716, "área de impresión"},
    {2717, "mover"},
    {2718, "duplicar"},
    {2719, "girar"},
    {2720, "escalar"},
    {2721, "simetría"},
    {2722, "ventana"},
    {2723, "partir"},
    {2724, "enlace"},
    {2725, "paralela"},
    {2726, "descomponer"},
    {2727, "prolongar"},
    {2728, "esquina"},
    {2729, "unión paramétrica"},
    {2730, "identificar punto"},
    {2731, "encuadre"},
    {2732, "boceto"},
    {2733, "texto multilínea"},
    {2734, "cota lineal"},
    {2735, "puntero"},
    {2736, "copiar propiedades"},
    {2737, "conectar"},
    {2738, "dividir"},
    {2739, "definir entramado"},
    {2740, "gráfica"},
    {2741, "sombreado"},
    {2742, "esquema"},
    {2743, "vínculo"},
    {3000, "Listo"},
    {7200, "Ninguna"},
    {7201, "Línea"},
    {7202, "Polilínea"},
    {7203, "Círculo"},
    {7204, "Arco"},
    {7205, "Símbolo"},
    {7206, "Texto"},
    {7207, "Etiqueta"},
    {7208, "Mapa de bits"},
    {7209, "Texto multilínea"},
    {7210, "Cota lineal"},
    {7211, "Puntero"},
    {7212, "Gráfica"},
    {7213, "Sombreado"},
    {7214, "Esquema"},
    {7215, "Vínculo"},
    {10202, "No se pudo seguir el hipervínculo \"%s\".\nError %d."},
    {10203, "La entidad seleccionada no tiene asociado ningún hipervínculo."},
    {10506, "OstrelaCAD"},
};

}  // namespace

// Returned by value with its second member empty; the rows themselves stay in static storage.
kv::ResourceSet BuiltinResources() { return kv::ResourceSet{kStrings, {}}; }

}  // namespace cad
