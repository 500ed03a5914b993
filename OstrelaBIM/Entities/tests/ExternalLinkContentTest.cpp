// What a link hands to and takes from the content it holds: every output through its placement
// (times the caller's matrix), nothing without a model, exploded and extracted objects given to the
// caller in the link's layer, and the model a link entering a document takes from the same link of
// a parked associated document or from the main document's keeping before reading its file.
#include <gtest/gtest.h>

#include <functional>

#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Model/tests/QuietModelDocument.h"

namespace {

// A model that records the matrix each output was given and answers 7; its explosion gives a
// block, an entity and an object of neither kind.
class CRecordingModel : public CExternalModel {
 public:
  int WriteSKP(CSKP&, int, const ExternalModelColours& colours, const CMat4x4& m) const override {
    return Record(m, colours);
  }
  int AddToProjection(IHiddenLineProjector&, const ExternalModelColours& colours, const CMat4x4& m) const override {
    return Record(m, colours);
  }
  // Shadows and solids carry no colours, so a default set is recorded to keep both vectors the
  // same length.
  int DrawShadowVolume(const CVector&, DWORD, const CMat4x4& m) override { return Record(m, {}); }
  int AddToCSG(std::vector<CCSGPtr>&, const CBoundingCube*, const CMat4x4& m) const override { return Record(m, {}); }
  int WriteFootprint(bim::COpenDWG&, const CString&, int, const ExternalModelColours& colours,
                     const CMat4x4& m) const override {
    return Record(m, colours);
  }
  int Explode(CObArray& blocks, CObArray& entities, const ExternalModelColours&, const CMat4x4& m) override {
    Record(m, {});
    // The matrix is already recorded here; with answer off, nothing is added and 0 is returned.
    if (!answer) return 0;
    blocks.Add(new CBlock);
    entities.Add(new CExternalLink);
    // A filter is neither a block nor an entity, so the link has to leave it out of what it passes
    // to its caller.
    entities.Add(new CExternalModelFilter);
    return 1;
  }
  int ExtractEntities(int selector, CObArray& blocks, CObArray& entities, const ExternalModelColours& colours,
                      const CMat4x4& m) override {
    // Keeps the selector for the test, then shares the explosion so both paths yield the same
    // objects.
    lastSelector = selector;
    return Explode(blocks, entities, colours, m);
  }
  void ReleaseGraphics() override { ++releases; }

  // Const because most outputs are const, hence the mutable vectors. The 7 cannot be mistaken for
  // a 0 or 1 of the link's own.
  int Record(const CMat4x4& m, const ExternalModelColours& colours) const {
    matrices.push_back(m);
    colorModes.push_back(colours.colorMode);
    return 7;
  }

  mutable std::vector<CMat4x4> matrices;
  mutable std::vector<int> colorModes;
  bool answer = true;
  int lastSelector = -1;
  int releases = 0;
};

// The link needs a writer to pass on, but the recording model never calls it, so every operation
// is empty.
class CNullSKP : public CSKP {
 public:
  void WriteFace(const CVector*, DWORD, int, int) override {}
  void WritePolygonSolid(const CVector*, const CVector*, int, COLORREF, int, int) override {}
};

class CNullProjector : public IHiddenLineProjector {
 public:
  void AddPolygon(int, const CVector*, int, const CVector&, short, int) override {}
};

// The library function takes two points; starting from the origin makes the second one the
// displacement.
CMat4x4 Translation(double x, double y, double z) { return own_system::Translation(CVector(), CVector(x, y, z)); }

// A link moved by (1, 2, 3) with colour mode 2 and a recording model. The link owns the model; the
// raw pointer is kept because adoption empties the unique_ptr, and it is valid only while some
// link still holds the model.
struct Placed {
  Placed() {
    link.Transform(Translation(1, 2, 3));
    link.SetColorMode(2);
    auto owned = std::make_unique<CRecordingModel>();
    model = owned.get();
    link.AdoptModel(std::move(owned));
  }
  CExternalLink link{CExternalLink::kModel, "edificio.ifc"};
  CRecordingModel* model = nullptr;
};

TEST(ExternalLinkContent, EveryOutputGoesThroughThePlacement) {
  CNullSKP skp;
  CNullProjector projector;
  bim::COpenDWG writer;
  std::vector<CCSGPtr> solids;
  const struct {
    const char* name;
    // One signature for outputs with different parameters, so the same checks run over each of
    // them.
    std::function<int(CExternalLink&, const CMat4x4*)> output;
  } outputs[] = {
      {"SketchUp", [&](CExternalLink& l, const CMat4x4* m) { return l.WriteSKP(skp, m); }},
      {"projection", [&](CExternalLink& l, const CMat4x4* m) { return l.AddToProjection(projector, m, kViewSolid); }},
      {"shadow", [&](CExternalLink& l, const CMat4x4* m) { return l.DrawAsShadowCaster(CVector(0, 0, 1), 0, m); }},
      {"solids", [&](CExternalLink& l, const CMat4x4* m) { return l.AddToCSG(solids, nullptr, m); }},
      {"footprint", [&](CExternalLink& l, const CMat4x4* m) { return l.WriteFootprint(writer, "storey", 0, m); }},
  };
  const CMat4x4 extra = Translation(10, 0, 0);
  for (const auto& output : outputs) {
    SCOPED_TRACE(output.name);
    // A fresh link for each output, so that exactly two matrices are recorded.
    Placed placed;
    EXPECT_EQ(output.output(placed.link, nullptr), 7);
    EXPECT_EQ(output.output(placed.link, &extra), 7);
    ASSERT_EQ(placed.model->matrices.size(), 2u);
    // Without a caller's matrix the placement must arrive unchanged, hence tolerance 0.
    EXPECT_TRUE(placed.model->matrices[0].IsEqualTol(placed.link.GetPlacement(), 0));
    // (1, 2, 3) plus (10, 0, 0) gives (11, 2, 3). Translations commute, so this value does not
    // depend on the order of the product.
    EXPECT_TRUE(placed.model->matrices[1].IsEqualTol(Translation(11, 2, 3), 1e-12));
    CExternalLink unloaded(CExternalLink::kModel, "edificio.ifc");
    EXPECT_EQ(output.output(unloaded, nullptr), 0) << "nothing without a model";
  }
  Placed placed;
  placed.link.WriteSKP(skp, nullptr);
  EXPECT_EQ(placed.model->colorModes, std::vector<int>{2}) << "the link's colour criterion";
}

TEST(ExternalLinkContent, SolidsOnlyWhereTheClippingBoxMeetsTheLink) {
  Placed placed;
  // Its file is missing, so the box stays where it was put: (1, 2, 3) to (2, 3, 4).
  placed.link.GetBoundingCube()->m_min = CVector(1, 2, 3);
  placed.link.GetBoundingCube()->m_max = CVector(2, 3, 4);
  std::vector<CCSGPtr> solids;
  CBoundingCube away, across;
  // The first box starts at 50, far beyond the link's largest coordinate of 4. The second overlaps
  // it on each axis, for example from 1.5 to 2 in x.
  away.m_min = CVector(50, 50, 50), away.m_max = CVector(60, 60, 60);
  across.m_min = CVector(1.5, 2.5, 3.5), across.m_max = CVector(5, 5, 5);
  // The 0 comes from the clipping test, as this link has a model that would answer 7.
  EXPECT_EQ(placed.link.AddToCSG(solids, &away, nullptr), 0);
  EXPECT_EQ(placed.link.AddToCSG(solids, &across, nullptr), 7);
}

TEST(ExternalLinkContent, ExplodedObjectsGoToTheCallerInTheLinksLayer) {
  // Exploding and extracting must treat the objects alike, so both go through the same checks.
  for (const bool extract : {false, true}) {
    SCOPED_TRACE(extract ? "extract" : "explode");
    Placed placed;
    CLayer layer("Vínculos");
    placed.link.SetOwner(&layer);
    CObArray blocks, entities;
    const auto run = [&] {
      return extract ? placed.link.ExtractEntities(3, blocks, entities) : placed.link.ExplodeContent(blocks, entities);
    };
    ASSERT_EQ(run(), 1);
    ASSERT_EQ(blocks.GetSize(), 1);
    ASSERT_EQ(entities.GetSize(), 1) << "objects of neither kind stay out";
    auto* entity = static_cast<CEntity*>(entities[0]);
    EXPECT_EQ(entity->GetOwner(), &layer);
    // The new entity stands on its own and must not refer back to the link.
    EXPECT_EQ(entity->GetLinkHandle(), 0);
    if (extract) {
      EXPECT_EQ(placed.model->lastSelector, 3);
    }
    // The caller owns the objects now, so the test frees them. They go before the layer, which is
    // their owner, leaves scope.
    delete blocks[0];
    delete entities[0];
    placed.model->answer = false;
    // New arrays, because the first pair still holds the pointers just deleted.
    CObArray noBlocks, noEntities;
    EXPECT_EQ(extract ? placed.link.ExtractEntities(3, noBlocks, noEntities)
                      : placed.link.ExplodeContent(noBlocks, noEntities),
              0);
    EXPECT_EQ(noEntities.GetSize(), 0);
  }
  CExternalLink unloaded(CExternalLink::kModel, "edificio.ifc");
  CObArray blocks, entities;
  EXPECT_EQ(unloaded.ExplodeContent(blocks, entities), 0);
}

TEST(ExternalLinkContent, ReleasingTheDisplayListReleasesTheModelsGraphics) {
  Placed placed;
  // Dropping the link's display list must reach the model exactly once, since the model keeps
  // graphics of its own.
  placed.link.DeleteDisplayList();
  EXPECT_EQ(placed.model->releases, 1);
}

// A document that offers a link of its parked associated documents and a kept model.
struct CAssociatedDocument : CQuietModelDocument {
  bool IsMainDocument() const override { return !associated; }
  // Returns the parked link whatever is asked for, so comparing the files is left to the link that
  // enters.
  CEntity* FindLinkInAssociatedDocs(const CEntity&) override { return parked; }
  // Moving out empties kept, so a second call would give null; takes counts the calls either way.
  std::unique_ptr<CObject> TakeCachedLinkModel(const CEntity&) override {
    ++takes;
    return std::move(kept);
  }
  bool associated = true;
  CEntity* parked = nullptr;
  std::unique_ptr<CObject> kept;
  int takes = 0;
};

// The document keeps no model here, so a loaded link can only have got it from the parked one. The
// first link, with another file, must leave it there; the second takes it, which empties the
// parked link and binds the filter anew, because the old one belongs to the parked link.
TEST(ExternalLinkContent, EnteringADocumentTakesTheParkedLinksModel) {
  Placed parked;
  CExternalModel* model = parked.model;
  CAssociatedDocument document;
  document.parked = &parked.link;
  // Another path: not the same link's file, so its model stays.
  CExternalLink other(CExternalLink::kModel, "otro.ifc");
  other.SetDocument(&document);
  EXPECT_FALSE(other.IsLoaded());
  EXPECT_EQ(parked.link.GetModel(), model);

  CExternalLink link(CExternalLink::kModel, "edificio.ifc");
  link.SetDocument(&document);
  EXPECT_TRUE(link.IsLoaded());
  EXPECT_EQ(link.GetModel(), model) << "the model moved";
  EXPECT_EQ(parked.link.GetModel(), nullptr);
  EXPECT_EQ(model->GetFilter(), &link.GetFilter()) << "bound to this link's filter";
}

TEST(ExternalLinkContent, EnteringAnAssociatedDocumentTakesTheKeptModel) {
  CAssociatedDocument document;
  auto kept = std::make_unique<CExternalModel>();
  // Read before the move below, after which kept is null.
  CExternalModel* model = kept.get();
  document.kept = std::move(kept);
  CExternalLink link(CExternalLink::kModel, "edificio.ifc");
  // No link is parked in this document, so the search goes on to the kept model.
  link.SetDocument(&document);
  EXPECT_TRUE(link.IsLoaded());
  EXPECT_EQ(link.GetModel(), model);
  EXPECT_EQ(model->GetFilter(), &link.GetFilter());

  // The main document keeps nothing for itself, and a loaded link asks for nothing.
  CAssociatedDocument main;
  // A main document with a model on offer: takes staying at 0 shows that it was not even asked.
  main.associated = false;
  main.kept = std::make_unique<CExternalModel>();
  CExternalLink unloaded(CExternalLink::kModel, "no-existe.ifc");
  unloaded.SetDocument(&main);
  EXPECT_EQ(main.takes, 0);
  EXPECT_FALSE(unloaded.IsLoaded()) << "no reader reads the file";
  // The link already has its model, so entering the document again leaves the count at the 1 of
  // the first entry.
  link.SetDocument(&document);
  EXPECT_EQ(document.takes, 1);
}

}  // namespace
