#pragma once
// A parameter table of (name, expression) pairs for the tests, not yet recalculated.
#include <initializer_list>
#include <memory>
#include <utility>

#include "OstrelaBIM/Model/ParamTable.h"

inline CParamTable ParamTableOf(std::initializer_list<std::pair<const char*, const char*>> list) {
  CParamTable table;
  for (const auto& [name, expression] : list) table.Add(std::make_unique<CItemParam>("", name, expression));
  return table;
}
