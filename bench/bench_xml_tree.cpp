// The tree editor's fill of a 5,000-record database against reading the same records into the
// model without a tree (the fill should cost at most twice as much), and a filter that empties 500
// of its 1,000 groups against the unfiltered fill (at most twice as much again).
#include <benchmark/benchmark.h>

#include <string>

#include "OstrelaXML/Loader.h"
#include "OstrelaXML/TreeItems.h"
#include "OstrelaXML/XMLDocument.h"

namespace {

constexpr int kGroups = 1000;
constexpr int kRecordsPerGroup = 5;

// 1,000 groups of 5 records; odd groups hold "Secador" records with a "Punto", the others
// "Compresor" records with a "Potencia".
const pugi::xml_document& Database() {
  static pugi::xml_document document = [] {
    pugi::xml_document built;
    pugi::xml_node base = built.append_child("Base");
    base.append_attribute("id") = "BENCH";
    for (int g = 0; g < kGroups; ++g) {
      pugi::xml_node group = base.append_child("Grupo");
      group.append_attribute("Nombre") = ("G" + std::to_string(g)).c_str();
      for (int r = 0; r < kRecordsPerGroup; ++r) {
        pugi::xml_node record = group.append_child(g % 2 ? "Secador" : "Compresor");
        record.append_attribute("Codigo") = ("K-" + std::to_string(g * kRecordsPerGroup + r)).c_str();
        record.append_attribute(g % 2 ? "Punto" : "Potencia") = std::to_string(r * 10).c_str();
        record.append_attribute("Marca") = "Atlas";
      }
    }
    return built;
  }();
  return document;
}

struct Tree {
  Tree() {
    frame.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0);
    tree.Create(WS_CHILD, CRect(0, 0, 300, 300), &frame, 2255);
  }
  CWnd frame;
  CTreeCtrl tree;
};

void ModelWithoutTree(benchmark::State& state) {
  CXMLDocument database;
  for (auto _ : state) {
    database.AttachDocument(&Database());
    benchmark::DoNotOptimize(database.ReadDocument(nullptr, nullptr, false));
  }
}
BENCHMARK(ModelWithoutTree)->Unit(benchmark::kMillisecond);

void Fill(benchmark::State& state, const char* filter) {
  Tree tree;
  CXMLDocument database;
  database.m_filter = filter;
  for (auto _ : state) {
    database.AttachDocument(&Database());
    benchmark::DoNotOptimize(xml::FillRecordTree(tree.tree, database, nullptr, "Base", false));
  }
}

void TreeFill(benchmark::State& state) { Fill(state, ""); }
BENCHMARK(TreeFill)->Unit(benchmark::kMillisecond);

// Every "Secador" fails its condition, so the 500 odd groups are emptied and removed.
void TreeFillFilterEmptyingGroups(benchmark::State& state) { Fill(state, "Compresor#Potencia>-1|Secador#Punto>1000"); }
BENCHMARK(TreeFillFilterEmptyingGroups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
