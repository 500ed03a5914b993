/*
 * Keeps the process's one set of import options, created on first use.
 */
#include "OstrelaBIM/Geo/LocationImport.h"

CLocationImportOptions& LocationImportOptions() {
  static CLocationImportOptions options;
  return options;
}
