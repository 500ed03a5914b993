/*
 * Keeps the replaceable API as a plain global pointer that it never deletes, so a caller's object
 * must outlive its use.
 */
#include "OstrelaBIM/Exchange/SketchUpApi.h"

namespace sketchup {

namespace {
Api* g_current = nullptr;
}  // namespace

Api& ProductApi() {
  static Api product;
  return product;
}

bool IsProductApi(const Api& api) { return &api == &ProductApi(); }

Api& CurrentApi() { return g_current ? *g_current : ProductApi(); }

void SetCurrentApi(Api* api) { g_current = api; }

}  // namespace sketchup
