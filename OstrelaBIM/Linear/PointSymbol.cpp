/*
 * Keeps one global maker, null until set; setting hands back the previous one for restoring.
 */
#include "OstrelaBIM/Linear/PointSymbol.h"

#include <utility>

namespace {
PointSymbolMaker g_pointSymbolMaker = nullptr;
}  // namespace

PointSymbolMaker SetPointSymbolMaker(PointSymbolMaker maker) { return std::exchange(g_pointSymbolMaker, maker); }
PointSymbolMaker GetPointSymbolMaker() { return g_pointSymbolMaker; }
