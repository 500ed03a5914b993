#pragma once
// Puts a model archive version in effect for the objects read inside a scope (a block stored by an
// older format reads its entities by that format) and restores the previous one on every path
// out, exceptions included.
#include "OstrelaBIM/Model/ModelDocument.h"

class CArchiveVersionScope {
 public:
  explicit CArchiveVersionScope(int version) : m_previous(g_archiveVersionInEffect) {
    g_archiveVersionInEffect = version;
  }
  ~CArchiveVersionScope() { g_archiveVersionInEffect = m_previous; }
  CArchiveVersionScope(const CArchiveVersionScope&) = delete;
  CArchiveVersionScope& operator=(const CArchiveVersionScope&) = delete;

 private:
  int m_previous;
};
