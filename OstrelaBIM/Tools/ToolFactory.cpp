// The class of each tool of the document's table.
#include <memory>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Tools/InstallTools.h"
#include "OstrelaBIM/Tools/ToolDialogs.h"
#include "OstrelaBIM/Tools/ToolPolyline.h"
#include "OstrelaBIM/Tools/ToolUser.h"

namespace {

template <class T>
std::unique_ptr<CTool> Make(const ToolIdentity& identity) {
  return std::make_unique<T>(identity);
}

using Maker = std::unique_ptr<CTool> (*)(const ToolIdentity&);
struct ToolClass {
  int number;
  Maker make;
};

constexpr ToolClass kToolClasses[] = {
    {4, Make<CToolDrawLine>},
    {5, Make<CToolPolyline>},
    {60, Make<CToolUser>},
};

std::unique_ptr<CTool> MakeTool(const ToolIdentity& identity) {
  for (const ToolClass& row : kToolClasses)
    if (row.number == identity.number) return row.make(identity);
  return nullptr;
}

}  // namespace

void InstallTools() {
  ToolFactory() = &MakeTool;
  static CToolDialogs dialogs;
  if (!DocumentDialogs()) DocumentDialogs() = &dialogs;
}
