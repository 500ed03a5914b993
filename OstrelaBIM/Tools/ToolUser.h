#pragma once
// CToolUser (60): the tool the host makes current to drive the input itself: the base's cursor,
// snapping, keys and host events, without distance label or ortho.
#include "OstrelaBIM/Document/Tool.h"

class CToolUser : public CTool {
 public:
  explicit CToolUser(const ToolIdentity& identity) : CTool(identity) {}
  bool ShowsDistanceLabel() const override { return false; }
  bool UsesOrthoMode() const override { return false; }
};
