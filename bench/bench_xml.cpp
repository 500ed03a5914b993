// OstrelaXML through its handle interface: opening a catalogue-like file of 5,000 records and
// reading every attribute, and the cost of one handle look-up as the document grows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OstrelaXML/OstrelaXML.h"

namespace {

const char* const kAttributes[] = {"Codigo", "Marca", "Modelo", "Caudal", "Presion", "Potencia", "Precio", "Peso"};

// The files written by this run, removed when it ends.
struct WrittenFiles {
  ~WrittenFiles() {
    for (const std::string& path : paths) std::filesystem::remove(path);
  }
  std::vector<std::string> paths;
};
WrittenFiles g_written;

// A catalogue of `records` records in groups of 50, written once per size.
std::string Catalogue(int records) {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("kvbench_xml_" + std::to_string(::getpid()) + "_" + std::to_string(records) + ".xml"))
                         .string();
  if (std::filesystem::exists(path)) return path;
  g_written.paths.push_back(path);
  std::ofstream out(path);
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Compresores version=\"12\" id=\"KV01\" sort=\"Compresor/Codigo/A\">\n";
  for (int i = 0; i < records; ++i) {
    if (i % 50 == 0) out << (i ? "  </Serie>\n" : "") << "  <Serie Nombre=\"Serie " << i / 50 << "\">\n";
    out << "    <Compresor Codigo=\"K-" << i << "\" Marca=\"Compresores del Norte\" Modelo=\"Tornillo "
        << i % 37 << "\" Caudal=\"" << 1000 + i << ".5\" Presion=\"" << 7 + i % 6 << ".000000000000000\" Potencia=\""
        << 5.5 + i % 20 << "\" Precio=\"" << 4200 + i * 3 << ".00\" Peso=\"" << 150 + i % 300 << "\"/>\n";
  }
  out << "  </Serie>\n</Compresores>\n";
  return path;
}

void BM_OpenCatalogueAndReadEveryAttribute(benchmark::State& state) {
  std::string path = Catalogue(int(state.range(0)));
  std::int64_t values = 0;
  for (auto _ : state) {
    if (!xmlOpenDocument(path.c_str(), 0)) state.SkipWithError("the catalogue did not open");
    CString value;
    for (DWORD serie = xmlGetFirstChildNode(xmlGetFirstChildNode(0)); serie; serie = xmlGetNextSiblingNode(serie)) {
      for (DWORD record = xmlGetFirstChildNode(serie); record; record = xmlGetNextSiblingNode(record)) {
        for (const char* attribute : kAttributes) values += xmlGetTextAttribute(record, attribute, value);
      }
    }
  }
  state.SetItemsProcessed(values);
}
BENCHMARK(BM_OpenCatalogueAndReadEveryAttribute)->Arg(5000)->Unit(benchmark::kMillisecond);

// One look-up per call on a document whose handle table holds every node: flat as it grows.
void BM_HandleLookup(benchmark::State& state) {
  std::string path = Catalogue(int(state.range(0)));
  xmlOpenDocument(path.c_str(), 0);
  std::vector<DWORD> handles;
  for (DWORD serie = xmlGetFirstChildNode(xmlGetFirstChildNode(0)); serie; serie = xmlGetNextSiblingNode(serie))
    for (DWORD record = xmlGetFirstChildNode(serie); record; record = xmlGetNextSiblingNode(record)) handles.push_back(record);
  std::size_t next = 0;
  CString name;
  for (auto _ : state) {
    benchmark::DoNotOptimize(xmlGetNodeName(handles[next], name));
    next = (next * 7919 + 1) % handles.size();  // jump around the table
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandleLookup)->Arg(500)->Arg(5000)->Arg(50000);

}  // namespace

BENCHMARK_MAIN();
