// Loading the shipped pipe, fitting and valve catalogues, against a bare walk of the same files
// through OstrelaXML reading the same attributes: the catalogue objects should cost little more.
#include <benchmark/benchmark.h>

#include "Kelvora/Catalogues/catalogues/BaseAccesorio.h"
#include "Kelvora/Catalogues/catalogues/BaseTuberia.h"
#include "Kelvora/Catalogues/catalogues/BaseValvula.h"
#include "OstrelaXML/OstrelaXML.h"
#include "bench/MemoriaRetenida.h"

namespace {

// The trailing slash lets the file names below be appended as they are. KV_DATA_DIR has to be a
// string literal, because the two parts are joined at compile time.
const CString kCarpeta = KV_DATA_DIR "/BDatos/";

// The attributes each level of each file is read for, as text ('t'), real ('f') or integer ('i').
struct Atributo {
  const char* nombre;
  char tipo;
};
// The modelo list is read on each Modelo node of the file, and the diametro list on each Diametro
// child of that node.
struct Archivo {
  const char* nombre;
  std::vector<Atributo> modelo;
  std::vector<Atributo> diametro;
};
const std::vector<Atributo> kNombres = {{"ref", 't'},       {"nombre", 't'},    {"nombreENG", 't'}, {"nombreFRA", 't'},
                                        {"nombreITA", 't'}, {"nombrePTB", 't'}, {"nombreDEU", 't'}, {"normativa", 't'},
                                        {"tipo", 'i'},      {"color", 'i'}};
// Takes the first list by value, so the insert works on a copy and the shared kNombres and kFigura
// stay unchanged.
std::vector<Atributo> Mas(std::vector<Atributo> primeros, const std::vector<Atributo>& otros) {
  primeros.insert(primeros.end(), otros.begin(), otros.end());
  return primeros;
}
const std::vector<Atributo> kFigura = {{"ref", 't'},  {"dint1", 'f'}, {"dint2", 'f'},  {"pmax", 'f'},
                                       {"figura", 't'}, {"nbox", 'f'}, {"codpre", 't'}};
// Built at start-up from kNombres and kFigura, which must stay defined above it: globals in one
// source file are initialised in order of definition, so an earlier kArchivos would copy lists not
// yet constructed. For Kelvora04.xml this gives 10 + 2 = 12 attributes per model and 7 + 2 = 9 per
// diameter.
const Archivo kArchivos[] = {
    {"Kelvora02.xml",
     {{"ref", 't'}, {"nombre", 't'}, {"normativa", 't'}, {"ka", 'f'}, {"hw", 'f'}, {"color", 'i'}, {"lambda", 'f'}},
     {{"ref", 't'}, {"dint", 'f'}, {"esp", 'f'}, {"pmax", 'f'}, {"nbox", 'f'}, {"codpre", 't'}}},
    {"Kelvora03.xml", kNombres, Mas(kFigura, {{"dLong", 'f'}})},
    {"Kelvora04.xml", Mas(kNombres, {{"tmax", 'f'}, {"lambda", 'f'}}), Mas(kFigura, {{"kv", 'f'}, {"le", 'f'}})},
};

// A node whose name cannot be read counts as not matching, so the walk passes over it.
bool Nombre(DWORD nodo, const char* esperado) {
  CString nombre;
  return xmlGetNodeName(nodo, nombre) && nombre == esperado;
}

// Picks the reader by type letter; anything other than 't' or 'f' is read as an integer. Values
// overwrite one another, since only the cost of reading them counts.
void Lee(DWORD nodo, const std::vector<Atributo>& atributos, CString& texto) {
  double real = 0;
  int entero = 0;
  for (const Atributo& atributo : atributos) {
    if (atributo.tipo == 't') xmlGetTextAttribute(nodo, atributo.nombre, texto);
    else if (atributo.tipo == 'f') xmlGetFloatAttribute(nodo, atributo.nombre, real);
    else xmlGetIntAttribute(nodo, atributo.nombre, entero);
  }
  benchmark::DoNotOptimize(real + entero);
}

void BM_RecorridoXML(benchmark::State& state) {
  for (auto _ : state) {
    CString valor;
    for (const Archivo& archivo : kArchivos) {
      if (!xmlOpenDocument(kCarpeta + archivo.nombre, 1)) state.SkipWithError("a catalogue did not open");
      // The calls take no document handle, so the walk depends on the open just above it. A
      // returned node of 0 ends each of the nested loops.
      for (DWORD tabla = xmlGetFirstChildNode(0); tabla; tabla = xmlGetNextSiblingNode(tabla)) {
        if (!Nombre(tabla, "TablaFamilias")) continue;
        for (DWORD familia = xmlGetFirstChildNode(tabla); familia; familia = xmlGetNextSiblingNode(familia)) {
          if (!Nombre(familia, "Familia")) continue;
          xmlGetTextAttribute(familia, "nombre", valor);
          for (DWORD modelo = xmlGetFirstChildNode(familia); modelo; modelo = xmlGetNextSiblingNode(modelo)) {
            if (!Nombre(modelo, "Modelo")) continue;
            Lee(modelo, archivo.modelo, valor);
            for (DWORD diametro = xmlGetFirstChildNode(modelo); diametro; diametro = xmlGetNextSiblingNode(diametro))
              if (Nombre(diametro, "Diametro")) Lee(diametro, archivo.diametro, valor);
          }
        }
      }
    }
    benchmark::DoNotOptimize(valor);
  }
}
BENCHMARK(BM_RecorridoXML)->Unit(benchmark::kMillisecond);

void BM_CargarCatalogos(benchmark::State& state) {
  for (auto _ : state) {
    // Declared inside the loop, so every iteration loads into empty catalogues and also pays for
    // destroying them.
    CBaseTuberia tuberias;
    CBaseAccesorio accesorios;
    CBaseValvula valvulas;
    if (!tuberias.Cargar(kCarpeta + "Kelvora02.xml") || !accesorios.Cargar(kCarpeta + "Kelvora03.xml") ||
        !valvulas.Cargar(kCarpeta + "Kelvora04.xml"))
      state.SkipWithError("a catalogue did not load");
    benchmark::DoNotOptimize(valvulas.Familias().size());
  }
}
BENCHMARK(BM_CargarCatalogos)->Unit(benchmark::kMillisecond);

}  // namespace

KV_BENCHMARK_MAIN_MEMORIA_RETENIDA()
