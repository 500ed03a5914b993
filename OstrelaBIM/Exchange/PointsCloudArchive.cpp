/*
 * Keeps a per-thread table from an archive's address to the cloud version in effect for it. Each
 * scope overwrites its archive's entry and restores the earlier state on destruction, so nested
 * scopes on one archive must end in reverse order.
 */
#include "OstrelaBIM/Exchange/PointsCloudArchive.h"

#include <unordered_map>

namespace points_cloud {
namespace {
// Archives in use on this thread and the cloud version each carries.
std::unordered_map<const CArchive*, int>& Versions() {
  thread_local std::unordered_map<const CArchive*, int> versions;
  return versions;
}
}  // namespace

int RecordVersion(const CArchive& ar) {
  const auto found = Versions().find(&ar);
  return found == Versions().end() ? kRecordVersion : found->second;
}

RecordVersionScope::RecordVersionScope(const CArchive& ar, int version) : m_archive(ar) {
  auto& versions = Versions();
  const auto found = versions.find(&ar);
  m_hadPrevious = found != versions.end();
  // The flag tells a missing entry apart; the 0 is never restored.
  m_previous = m_hadPrevious ? found->second : 0;
  versions[&ar] = version;
}

RecordVersionScope::~RecordVersionScope() {
  if (m_hadPrevious) Versions()[&m_archive] = m_previous;
  else Versions().erase(&m_archive);
}

}  // namespace points_cloud
