#include "Platform/Ui/ListColumnOrder.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "Platform/Core/SharedState.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/UiState.h"

namespace kv {
namespace {

// By list, shared by every library: the list's own state knows nothing of the order.
std::map<HWND, std::vector<int>>& Orders() { return SharedState<std::map<HWND, std::vector<int>>>("listColumnOrders"); }

std::size_t ColumnCount(HWND list) { return IsWindow(list) ? ListViewStateOf(list).columns.size() : 0; }

}  // namespace

std::vector<int> ListColumnOrder(HWND list) {
  const std::size_t count = ColumnCount(list);
  if (const auto it = Orders().find(list); it != Orders().end() && it->second.size() == count) return it->second;
  std::vector<int> own(count);
  std::iota(own.begin(), own.end(), 0);
  return own;
}

int ShownListColumn(HWND list, int column) {
  const std::vector<int> order = ListColumnOrder(list);
  const auto it = std::find(order.begin(), order.end(), column);
  return it == order.end() ? column : int(it - order.begin());
}

void ForgetListColumnOrder(HWND list) { Orders().erase(list); }

}  // namespace kv

BOOL ListView_SetColumnOrderArray(HWND list, int count, const int* order) {
  if (!order || count <= 0 || std::size_t(count) != kv::ColumnCount(list)) return FALSE;
  std::vector<int> wanted(order, order + count), sorted = wanted;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < count; ++i)
    if (sorted[std::size_t(i)] != i) return FALSE;
  kv::Orders()[list] = std::move(wanted);
  kv::RefreshPeer(list);
  return TRUE;
}

BOOL ListView_GetColumnOrderArray(HWND list, int count, int* order) {
  if (!order || count <= 0 || std::size_t(count) != kv::ColumnCount(list)) return FALSE;
  const std::vector<int> shown = kv::ListColumnOrder(list);
  std::copy(shown.begin(), shown.end(), order);
  return TRUE;
}
