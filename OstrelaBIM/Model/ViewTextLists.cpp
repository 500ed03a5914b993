/*
 * Keeps one unowned pointer to the view's text lists, null until SetViewTextLists stores one.
 */
#include "OstrelaBIM/Model/ViewTextLists.h"

#include <utility>

namespace {
IViewTextLists* g_viewTextLists = nullptr;
}  // namespace

IViewTextLists* SetViewTextLists(IViewTextLists* lists) { return std::exchange(g_viewTextLists, lists); }

IViewTextLists* GetViewTextLists() { return g_viewTextLists; }
