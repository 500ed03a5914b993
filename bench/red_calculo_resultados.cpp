// What "Calcular" leaves, written out so that a change meant to make it faster can be held to the
// build before it byte for byte: for the benchmark's combs and for networks drawn as the program's
// journeys draw theirs, each calculated twice as the benchmark does, the result, the list the
// results window shows and the project as stored. Usage: red_calculo_resultados <folder> [sizes...]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "bench/RedPeine.h"

namespace {

std::vector<std::string> g_mostrado;

void Mostrar(const CStringArray& lista, UINT imagen) {
  g_mostrado.push_back("imagen " + std::to_string(imagen));
  for (const CString& linea : lista) g_mostrado.emplace_back(linea.GetString());
}

// The shipped pipe series the benchmark's combs are sized with.
void Serie(ProyectoRed& red) { red.proyecto->m_strSerieTuberias = red.aplicacion.m_baseTuberia.DameNombrePrimeraFamilia(); }

CElemento* Colocar(ProyectoRed& red, const char* simbolo, double x, double y) {
  return red.proyecto->BuscarElemento(sgSimbolo(simbolo, x, y, 0, 1.0));
}

void Tramo(ProyectoRed& red, Punto desde, Punto hasta) { DibujarTramoTuberia(*red.proyecto, desde, hasta, kToleranciaTramo); }

// A compressor at the origin given its flow and pressure by hand, as in its dialog.
void Compresor(ProyectoRed& red, double caudal, double presion) {
  auto* compresor = static_cast<CElmCompresor*>(Colocar(red, "KVRF_COMPRESOR", 0, 0));
  compresor->m_bValoresManuales = 1;
  compresor->m_dCaudalAportado = caudal;
  compresor->m_dPresionMaxima = presion;
}

// The first journey's: a compressor given 1,000 l/min and 7 bar, a point of consumption taking 500,
// the runs between them.
void RedPequena(ProyectoRed& red) {
  Serie(red);
  Compresor(red, 1000, 7);
  static_cast<CElmAparato*>(Colocar(red, "KVRF_CONECTOR", 6, -4))->m_dConsumo = 500;
  Tramo(red, {0, 0}, {6, 0});
  Tramo(red, {6, 0}, {6, -4});
}

// The second journey's: one element of each kind in a line from the compressor, a tee to two
// consumers, one of them behind a level change, and a drop line hung on a run.
void RedCompleta(ProyectoRed& red) {
  Serie(red);
  Compresor(red, 2000, 8);
  const struct {
    const char* simbolo;
    Punto punto;
  } kCadena[] = {{"KVRF_DEPOSITO", {3, 0}}, {"KVRF_SECADOR", {6, 0}},        {"KVRF_FILTRO", {9, 0}},
                 {"KVRF_VALVULA_CORTE", {9, -4}}, {"KVRF_ACCES03", {9, -8}}};
  Punto anterior{0, 0};
  for (const auto& eslabon : kCadena) {
    Colocar(red, eslabon.simbolo, eslabon.punto.x, eslabon.punto.y);
    Tramo(red, anterior, eslabon.punto);
    anterior = eslabon.punto;
  }
  static_cast<CElmAparato*>(Colocar(red, "KVRF_CONECTOR", 5, -11))->m_dConsumo = 300;
  Tramo(red, {9, -8}, {5, -8});
  Tramo(red, {5, -8}, {5, -11});
  Colocar(red, "KVRF_MONT03", 13, -8);
  Tramo(red, {9, -8}, {13, -8});
  static_cast<CElmAparato*>(Colocar(red, "KVRF_CONECTOR", 13, -11))->m_dConsumo = 100;
  Tramo(red, {13, -8}, {13, -11});
  if (auto* bajante = static_cast<CElmMontante*>(Colocar(red, "KVRF_BAJA01", 9, -2))) bajante->m_dCaudalConsumo = 200;
}

// Two calculations of the network, each written to <folder>/<name>.<n>.txt and .kvr.
void Volcar(ProyectoRed& red, const std::filesystem::path& carpeta, const std::string& nombre) {
  red.proyecto->m_acciones.Vaciar();
  for (int vuelta = 1; vuelta <= 2; ++vuelta) {
    g_mostrado.clear();
    const int resultado = red.proyecto->Calcular();
    red.proyecto->m_acciones.Vaciar();
    const std::string base = (carpeta / (nombre + "." + std::to_string(vuelta))).string();
    std::ofstream texto(base + ".txt", std::ios::binary);
    texto << "resultado " << resultado << "\nelementos " << red.proyecto->m_arrElementos.GetSize() << '\n';
    for (const std::string& linea : g_mostrado) texto << linea << '\n';
    CString ruta(base.c_str());
    if (!red.proyecto->Guardar(ruta, 0)) std::fprintf(stderr, "%s not stored\n", base.c_str());
  }
  std::printf("%s\n", nombre.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [comb sizes...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path carpeta = argv[1];
  std::filesystem::create_directories(carpeta);
  DameDialogosProyecto().infoResultados = Mostrar;
  {
    ProyectoRed red;
    RedPequena(red);
    Volcar(red, carpeta, "pequena");
  }
  {
    ProyectoRed red;
    RedCompleta(red);
    Volcar(red, carpeta, "completa");
  }
  std::vector<int> tamanos = {1000, 10000, 100000};
  if (argc > 2) tamanos.clear();
  for (int i = 2; i < argc; ++i) tamanos.push_back(std::atoi(argv[i]));
  for (int tamano : tamanos) {
    RedPeine red(tamano);
    Volcar(red, carpeta, "peine" + std::to_string(tamano));
  }
  return 0;
}
