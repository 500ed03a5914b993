// Composite entities replaced by their parts.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"

namespace {

using host_event::kEntitiesCreated;
using host_event::kRemovalRequested;

// Falls apart into a line of length 2 and a line of no length on its own layer.
class CCompositeDouble : public CEntity {
 public:
  int Explode(CObArray& out) const override {
    const double lengths[] = {2, 0};
    for (double length : lengths) {
      auto* part = new CLine(CVector(0, 0, 0), CVector(length, 0, 0));
      part->SetOwner(GetOwner());
      out.Add(part);
    }
    return 1;
  }
};

using Explode = NetworkTest;

TEST_F(Explode, PartsReplaceTheEntityAndTheDegenerateOneIsNeitherAddedNorSelected) {
  auto* composite = new CCompositeDouble;
  doc.AddEntity(composite, false, plain, 0);
  const int handle = composite->GetHandle();
  host.events.clear();
  EXPECT_TRUE(doc.ExplodeEntities({nullptr, composite}));
  int lines = 0;
  plain->VisitEntities([&](CEntity* entity) { return lines += dynamic_cast<CLine*>(entity) != nullptr, true; });
  EXPECT_EQ(lines, 1);
  ASSERT_EQ(SelectionOrder().size(), 1u);
  EXPECT_NEAR(doc.m_layers.FindEntity(SelectionOrder()[0])->GetLength(), 2, 1e-9);
  ASSERT_TRUE(host.Last(kEntitiesCreated));
  // The part first, any nodes it made after it.
  EXPECT_EQ(host.Last(kEntitiesCreated)->handles.front(), SelectionOrder()[0]);
  ASSERT_TRUE(host.Last(kRemovalRequested));
  EXPECT_EQ(host.Last(kRemovalRequested)->handles, (std::vector<int>{handle}));
}

TEST_F(Explode, SynchronisedEntitiesStayAsTheyAre) {
  auto* composite = new CCompositeDouble;
  doc.AddEntity(composite, false, plain, 0);
  composite->AddFlags(entity_flags::kSynchronised);
  CLine* selected = Bar({0, 0, 0}, {1, 0, 0});
  doc.SelectEntity(selected);
  host.events.clear();
  EXPECT_FALSE(doc.ExplodeEntities({composite}));
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(SelectionOrder(), (std::vector<int>{selected->GetHandle()}));
}

}  // namespace
