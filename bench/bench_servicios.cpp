// The online services' bulk work. A 200 MB update package from a server on 127.0.0.1, through the
// signed manifest, hashed as it streams, against `curl -o` fetching the same bytes (the download
// should keep at least 0.8 of curl's speed); and a 50,000-line price list loaded into records,
// against a getline-and-split loop over the same file (at most 3 times as long).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Shell/online/DescargaActualizacion.h"
#include "Kelvora/Shell/online/ListaPrecios.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Platform/Core/Registry.h"
#include "Platform/Core/Shell.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Net/tests/TestSigner.h"

namespace {

namespace fs = std::filesystem;

// 200 shifted left by 20 bits is 209,715,200 bytes; the body served, the manifest's size field and
// both throughput figures use this one constant.
constexpr std::size_t kBytesPaquete = 200u << 20;
constexpr int kLineasLista = 50000;
constexpr const char* kPaquete = "kelvora_9.9.9.0_amd64.deb";

// Shared by the four benchmarks. The members exist before the constructor body runs, so the
// server's address and the signer's key can be read there.
struct Entorno {
  Entorno() {
    // The process id keeps two runs at the same time out of each other's folder.
    carpeta = fs::temp_directory_path() / ("kv_bench_servicios_" + std::to_string(::getpid()));
    fs::create_directories(carpeta / "config");
    ::setenv("OSTRELA_CONFIG_HOME", (carpeta / "config").c_str(), 1);
    ::setenv("OSTRELA_DATA_HOME", (carpeta.string() + "/").c_str(), 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
    AsignaAplicacion(&aplicacion);

    std::string paquete(kBytesPaquete, '\0');
    // Each byte is bits 24 to 31 of the product, so the content varies but is the same on every
    // run: byte 1 is 0x9E, byte 2 is 0x3C.
    for (std::size_t i = 0; i < paquete.size(); ++i) paquete[i] = char(i * 2654435761u >> 24);
    kv::net::Sha256 resumen;
    resumen.Update(reinterpret_cast<const BYTE*>(paquete.data()), paquete.size());
    const auto digest = resumen.Final();
    // The signature covers exactly these four lines, the last newline included, so "firma=" is
    // appended only after signing.
    const std::string campos = std::string("paquete=") + kPaquete + "\ntamano=" + std::to_string(paquete.size()) +
                               "\nsha256=" + kv::net::ToHex(digest.data(), digest.size()) + "\nversion=9.9.9.0\n";
    servidor.RespondTo("/Updates/Actualizacion", {200, {}, campos + "firma=" + firmante.SignHex(campos)});
    // The package is moved away here, so its size and digest have to be taken before this line.
    servidor.RespondTo(std::string("/Updates/") + kPaquete, {200, {}, std::move(paquete)});
    kv::Registry::WriteString(kv::Hive::LocalMachine, kelvora::kClaveMaquina, "ServidorActualizaciones",
                              ("http://" + servidor.HostAndPort()).c_str());
    kv::Registry::WriteString(kv::Hive::LocalMachine, kelvora::kClaveMaquina, "ClaveActualizaciones",
                              firmante.PublicKeyHex().c_str());

    std::ofstream lista(carpeta / kelvora::kListaPrecios, std::ios::binary);
    lista << "Codigo;CodigoNPT;ESN;ENG;FRA;ITA;DEU;PTB;Precio;PrecioNPT;C10;C11\r\n";
    // Row 12 ends in "12,50;1.224,5;;": a price, a second price with a thousands point, then C10
    // and C11 empty, twelve fields in all like the header.
    for (int i = 0; i < kLineasLista; ++i)
      lista << "'A" << i << "`;N" << i << ";Tubo de aluminio " << i << ";Aluminium pipe;Tube;Tubo;Rohr;Tubo;" << i % 997
            << ",50;1.2" << i % 10 << "4,5;;\r\n";
  }
  ~Entorno() {
    // The destructor body runs before the members are destroyed, so the pointer is cleared while
    // the application still exists.
    AsignaAplicacion(nullptr);
    fs::remove_all(carpeta);
  }

  fs::path carpeta;
  CContextoAplicacion aplicacion;
  kv::net::TestHttpServer servidor;
  kv::net::TestSigner firmante;
};

Entorno& DameEntorno() {
  // Built on the first call, which each benchmark makes before its loop, so the set-up stays out
  // of the timings.
  static Entorno entorno;
  return entorno;
}

void BM_DescargaActualizacion(benchmark::State& state) {
  // Called for its effects alone: the settings, the manifest and the running server.
  DameEntorno();
  const std::atomic<bool> detener{false};
  for (auto _ : state) {
    CString ruta, error;
    if (!kelvora::DescargarActualizacion("Kelvora", "1.0.0.0", "KELVARO", "id", ruta, error, detener, {}))
      state.SkipWithError(error.GetString());
    ::unlink(ruta.GetString());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytesPaquete));
}
// Wall time, because a transfer is largely waiting, which CPU time would leave out.
BENCHMARK(BM_DescargaActualizacion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlO(benchmark::State& state) {
  Entorno& entorno = DameEntorno();
  const std::string destino = (entorno.carpeta / "curl.deb").string();
  const std::string url = entorno.servidor.Url(std::string("/Updates/") + kPaquete);
  for (auto _ : state) {
    // The time of starting a curl process is part of every pass.
    if (kv::RunProcess({"curl", "-s", "-o", destino.c_str(), url.c_str()}, true).exitCode != 0)
      state.SkipWithError("curl failed");
    ::unlink(destino.c_str());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytesPaquete));
}
BENCHMARK(BM_CurlO)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CargarListaPrecios(benchmark::State& state) {
  DameEntorno();
  // One object takes every load, so the count checked after the loop also shows that repeated
  // loads do not pile up records.
  kelvora::CListaPrecios lista;
  for (auto _ : state) {
    lista.CargarListaPrecios(kelvora::kListaPrecios);
    benchmark::DoNotOptimize(lista.Registros().size());
  }
  if (lista.Registros().size() != std::size_t(kLineasLista)) state.SkipWithError("records lost");
}
BENCHMARK(BM_CargarListaPrecios)->Unit(benchmark::kMillisecond);

// The floor: every line read and split at ";" into strings.
void BM_GetlineYPartir(benchmark::State& state) {
  const fs::path ruta = DameEntorno().carpeta / kelvora::kListaPrecios;
  for (auto _ : state) {
    std::ifstream entrada(ruta, std::ios::binary);
    std::vector<std::vector<std::string>> lineas;
    std::string linea;
    // Drops the header row.
    std::getline(entrada, linea);
    while (std::getline(entrada, linea)) {
      std::vector<std::string> campos;
      std::size_t inicio = 0;
      for (std::size_t fin; (fin = linea.find(';', inicio)) != std::string::npos; inicio = fin + 1)
        campos.push_back(linea.substr(inicio, fin - inicio));
      // The text after the last ";" has no separator to end it. The file is read as binary, so
      // here it is the "\r" of the line ending.
      campos.push_back(linea.substr(inicio));
      lineas.push_back(std::move(campos));
    }
    benchmark::DoNotOptimize(lineas.size());
  }
}
BENCHMARK(BM_GetlineYPartir)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
