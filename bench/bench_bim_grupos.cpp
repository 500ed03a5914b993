// The grouped list on 5,000 rows: a heading click that regroups the rows by a column and orders
// the groups, and one that orders the rows of an ungrouped list, each against the list's plain
// SortItems over the same rows with their texts read beforehand (the floor). Every floor moves the
// rows: on the ungrouped list case and floor sort in turn in opposite directions, so each reverses
// the order the other left; on the grouped list the heading click orders the groups and leaves the
// rows where they were, so the floor turns its own direction at every run. Needs a display: the
// list's widget shows every row, and its redraws count too.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "OstrelaBIM/UiKit/GroupsListCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kRows = 5000;
constexpr int kGroups = 40;
constexpr int kGroupColumn = 2;

struct Lista {
  Lista() {
    kv::StartToolkit();
    frame.CreateEx(0, "Frame", "Comandos", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 640, 480, nullptr, nullptr);
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 630, 470), &frame, 1336);
    const char* headings[] = {"Comando", "Descripción", "Grupo", "Usos"};
    for (int c = 0; c < 4; ++c) list.InsertColumn(c, headings[c], LVCFMT_LEFT, 150);
    list.SetRedraw(FALSE);
    for (int row = 0; row < kRows; ++row) {
      CString name, description, group, uses;
      name.Format("Comando %d", (row * 7919) % kRows);
      description.Format("Hace la tarea número %d del grupo", row);
      group.Format("Grupo %02d", (row * 13) % kGroups);
      uses.Format("%d", (row * 31) % 1000);
      list.InsertItem(row, name);
      list.SetItemText(row, 1, description);
      list.SetItemText(row, 2, group);
      list.SetItemText(row, 3, uses);
      list.SetItemData(row, DWORD_PTR(row));
    }
    list.SetRedraw(TRUE);
  }
  ~Lista() { frame.DestroyWindow(); }

  // The plain sort: the texts of the column read once, the rows ordered by their data.
  void PlainSort(int column, bool ascending) {
    struct Context {
      std::vector<CString> texts;
      bool ascending;
    } context{{}, ascending};
    context.texts.resize(std::size_t(kRows));
    for (int row = 0; row < kRows; ++row) context.texts[list.GetItemData(row)] = list.GetItemText(row, column);
    list.CListCtrl::SortItems(
        [](LPARAM first, LPARAM second, LPARAM data) {
          const auto& c = *reinterpret_cast<const Context*>(data);
          const int order = std::strcmp(c.texts[std::size_t(first)].GetString(), c.texts[std::size_t(second)].GetString());
          return c.ascending ? order : -order;
        },
        reinterpret_cast<DWORD_PTR>(&context));
  }

  CWnd frame;
  CGroupsListCtrl list;
};

void HeadingClickGrouped(benchmark::State& state) {
  Lista lista;
  lista.list.GroupByColumn(kGroupColumn);
  bool floorAscending = false;
  lista.PlainSort(kGroupColumn, floorAscending);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { lista.list.SortByColumn(kGroupColumn, true); });
    floorAscending = !floorAscending;
    ratio.Floor(state, [&] { lista.PlainSort(kGroupColumn, floorAscending); });
  }
  if (lista.list.GetGroupCount() != kGroups) state.SkipWithError("the rows were not grouped");
  ratio.Report(state);
}
BENCHMARK(HeadingClickGrouped)->Unit(benchmark::kMillisecond);

void HeadingClickRows(benchmark::State& state) {
  Lista lista;
  lista.PlainSort(0, false);
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] { lista.list.SortByColumn(0, true); });
    ratio.Floor(state, [&] { lista.PlainSort(0, false); });
  }
  ratio.Report(state);
}
BENCHMARK(HeadingClickRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
