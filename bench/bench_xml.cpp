// OstrelaXML through its handle interface: opening a catalogue-like file of 5,000 and 50,000 records
// and reading every attribute, against pugixml doing the same; the cost of one handle look-up as the
// document grows; and update merges against plain loads of the same files.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Ui/MessageBox.h"
#include "bench/MemoriaRetenida.h"
#include "bench/RatioToFloor.h"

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

// The floor: pugixml loading the same file with the options the library opens documents with,
// and the same walk reading every attribute's value.
std::int64_t PugixmlOpenAndRead(const std::string& path) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str(), pugi::parse_full | pugi::parse_ws_pcdata)) return 0;
  std::int64_t values = 0;
  for (pugi::xml_node serie = document.document_element().first_child(); serie; serie = serie.next_sibling())
    for (pugi::xml_node record = serie.first_child(); record; record = record.next_sibling())
      for (const char* attribute : kAttributes) {
        const pugi::xml_attribute value = record.attribute(attribute);
        values += value ? 1 : 0;
        benchmark::DoNotOptimize(value.value());
      }
  return values;
}

void BM_OpenCatalogueAndReadEveryAttribute(benchmark::State& state) {
  std::string path = Catalogue(int(state.range(0)));
  std::int64_t values = 0;
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      if (!xmlOpenDocument(path.c_str(), 0)) state.SkipWithError("the catalogue did not open");
      CString value;
      for (DWORD serie = xmlGetFirstChildNode(xmlGetFirstChildNode(0)); serie; serie = xmlGetNextSiblingNode(serie)) {
        for (DWORD record = xmlGetFirstChildNode(serie); record; record = xmlGetNextSiblingNode(record)) {
          for (const char* attribute : kAttributes) values += xmlGetTextAttribute(record, attribute, value);
        }
      }
    });
    ratio.Floor(state, [&] {
      if (PugixmlOpenAndRead(path) != state.range(0) * std::int64_t(std::size(kAttributes)))
        state.SkipWithError("pugixml read other values");
    });
  }
  ratio.Report(state);
  state.SetItemsProcessed(values);
}
BENCHMARK(BM_OpenCatalogueAndReadEveryAttribute)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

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

// Update merges against a plain load of the same two files, as xmlOpenDocument(..., 1) merges
// before it loads. Flat: 100,000 records into a sorted catalogue of 100,000, one in ten of them
// replacing a record. Nested to the limit: an update 1,000 levels deep over a target holding its
// upper half, both indented as merged files are. Nested 10,000 deep, written on one line as a
// hostile file would be: refused, as its plain load is.
struct MergeFiles {
  const char* name;
  std::string target;
  std::string update;
};

std::string Nested(int levels, int version, bool indented) {
  auto line = [indented](int level, const std::string& tag) {
    return indented ? std::string(std::size_t(2 * level), ' ') + tag + "\r\n" : tag;
  };
  std::string xml = line(0, "<Arbol version=\"" + std::to_string(version) + "\">");
  for (int i = 0; i < levels; ++i) xml += line(i + 1, "<Nivel Codigo=\"" + std::to_string(i) + "\" Valor=\"x\">");
  for (int i = levels; i-- > 0;) xml += line(i + 1, "</Nivel>");
  return xml + line(0, "</Arbol>");
}

std::string Flat(int records, int first, int step, int version, bool markEvery10th) {
  std::string xml = "<Compresores version=\"" + std::to_string(version) + "\" sort=\"Compresor/Codigo/N\">\n";
  for (int i = 0; i < records; ++i) {
    int code = first + i * step;
    bool marked = markEvery10th && i % 10 == 0;
    xml += "  <Compresor Codigo=\"" + std::to_string(marked ? code - 1 : code) + "\" Marca=\"Norte\" Caudal=\"" +
           std::to_string(1000 + i) + ".5\" Precio=\"" + std::to_string(4200 + i) + ".00\"" +
           (marked ? " update_node=\"1\"" : "") + "/>\n";
  }
  return xml + "</Compresores>\n";
}

const MergeFiles& Scenario(int which) {
  static const MergeFiles scenarios[] = {
      {"flat 100,000 into 100,000", Flat(100000, 0, 2, 1, false), Flat(100000, 1, 2, 2, true)},
      {"nested 1,000 deep", Nested(500, 1, true), Nested(1000, 2, true)},
      {"nested 10,000 deep", Nested(500, 1, true), Nested(10000, 2, false)},
  };
  return scenarios[which];
}

// The bytes reach the disk before the timing resumes: a merge's own flush of the file it writes
// would otherwise also wait for these, which the file system writes out in the same commit.
std::string WriteFile(const std::string& name, const std::string& bytes) {
  std::string path = (std::filesystem::temp_directory_path() / ("kvbench_merge_" + std::to_string(::getpid()) + name)).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  if (int fd = ::open(path.c_str(), O_RDONLY); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  if (std::find(g_written.paths.begin(), g_written.paths.end(), path) == g_written.paths.end()) g_written.paths.push_back(path);
  return path;
}

void BM_PlainLoad(benchmark::State& state) {
  const MergeFiles& files = Scenario(int(state.range(0)));
  std::string target = WriteFile(".xml", files.target);
  std::string update = WriteFile(".upd", files.update);
  kv::MessageBoxScript boxes;
  boxes.onUnexpected = [](const kv::MessageBoxRequest&) {};
  for (auto _ : state) {
    benchmark::DoNotOptimize(xmlOpenDocument(target.c_str(), 0));
    benchmark::DoNotOptimize(xmlOpenDocument(update.c_str(), 0));
  }
  state.SetLabel(files.name);
}
BENCHMARK(BM_PlainLoad)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_UpdateMerge(benchmark::State& state) {
  const MergeFiles& files = Scenario(int(state.range(0)));
  std::string update = WriteFile(".upd", files.update);
  std::string backup = WriteFile(".bak", "");
  kv::MessageBoxScript boxes;
  boxes.onUnexpected = [](const kv::MessageBoxRequest&) {};
  for (auto _ : state) {
    state.PauseTiming();
    std::string target = WriteFile(".xml", files.target);
    std::filesystem::remove(backup);
    state.ResumeTiming();
    benchmark::DoNotOptimize(xmlChangeDocument(target.c_str(), update.c_str()));
  }
  state.SetLabel(files.name);
}
BENCHMARK(BM_UpdateMerge)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

KV_BENCHMARK_MAIN_MEMORIA_RETENIDA()
