// The document's operations on external links: the work buffer they fill, reloads of links that
// are not up to date, and their paths and sites; other entities count as not found.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/ExternalLink.h"

namespace {

struct ExternalLinks : DocumentTest {
  CExternalLink* AddLink(int handle, CLayer* layer, const CString& path = "edificio.ifc") {
    auto* link = new CExternalLink(CExternalLink::kModel, path);
    link->SetHandle(handle);
    layer->AddEntity(link);
    link->SetOwner(layer);
    return link;
  }
};

TEST_F(ExternalLinks, CollectingFillsTheWorkBuffer) {
  Add(7);
  doc.m_collected.Add(doc.FindEntity(7));
  EXPECT_EQ(doc.CollectExternalLinks(-1), 0) << "no links";
  EXPECT_EQ(doc.m_collected.GetSize(), 0) << "the previous content is gone";
  AddLink(10, plain);
  AddLink(11, calculation);
  EXPECT_EQ(doc.CollectExternalLinks(-1), 2);
  EXPECT_EQ(doc.CollectExternalLinks(calculation->GetHandle()), 1);
  EXPECT_EQ(doc.CollectExternalLinks(9999), 0) << "a layer that does not exist";
  // Without a reader no model holds a storey.
  EXPECT_EQ(doc.CollectExternalLinksContainingStorey("2O2Fr$t4X7Zf8NOew3FLOH", -1), 0);
  EXPECT_EQ(doc.CreateFootprintFromExternalLink(-1, "2O2Fr$t4X7Zf8NOew3FLOH", "", 0), 0);
  EXPECT_EQ(doc.CreateFootprintFromExternalLink(-1, "2O2Fr$t4X7Zf8NOew3FLOH", "planta.dwg", 0), 0);
  EXPECT_EQ(doc.m_collected.GetSize(), 0);
}

TEST_F(ExternalLinks, AnUnloadedLinkReloadsAndAnswers1) {
  AddLink(10, plain, "no-existe.ifc");
  Add(7);
  EXPECT_EQ(doc.UpdateExternalLink(10), 1) << "even when the reload fails";
  EXPECT_EQ(doc.UpdateExternalLink(7), 0) << "not a link";
  EXPECT_EQ(doc.UpdateExternalLink(12345), 0);
}

TEST_F(ExternalLinks, PathsAndSites) {
  AddLink(10, plain, "..\\modelos\\edificio.ifc");
  Add(7);
  EXPECT_EQ(doc.GetExternalLinkPathName(10), "..\\modelos\\edificio.ifc");
  EXPECT_EQ(doc.GetExternalLinkPathName(7), "");
  double location[3] = {9, 9, 9}, axis[3] = {9, 9, 9}, reference[3] = {9, 9, 9};
  EXPECT_EQ(doc.GetExternalLinkSitePlacement(10, location, axis, reference), 1);
  EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1}));
  EXPECT_EQ(std::vector<double>(reference, reference + 3), (std::vector<double>{1, 0, 0}));
  double untouched[3] = {9, 9, 9};
  EXPECT_EQ(doc.GetExternalLinkSitePlacement(7, untouched, untouched, untouched), 0);
  EXPECT_EQ(untouched[0], 9);
  double north[3] = {9, 9, 9};
  EXPECT_EQ(doc.GetExternalLinkTrueNorth(10, north), 0) << "0 even when it wrote the vector";
  EXPECT_EQ(std::vector<double>(north, north + 3), (std::vector<double>{0, 1, 0}));
  EXPECT_EQ(doc.GetExternalLinkTrueNorth(10, nullptr), 0);
}

}  // namespace

namespace {

TEST_F(ExternalLinks, AModelKeptWhileTheAssociatedDocumentsAreParkedGoesBackToItsLink) {
  doc.m_chapterKind = 5;
  CExternalLink* link = AddLink(10, plain);
  auto owned = std::make_unique<CExternalModel>();
  CExternalModel* model = owned.get();
  link->AdoptModel(std::move(owned));
  doc.ParkAssociatedDocs();
  EXPECT_FALSE(link->IsLoaded()) << "the model is kept by the document";

  CIGAssociatedDoc other(6, 0, "capítulo", &doc), same(5, 0, "capítulo", &doc);
  CExternalLink elsewhere(CExternalLink::kModel, "edificio.ifc"), again(CExternalLink::kModel, "edificio.ifc");
  elsewhere.SetHandle(10);
  again.SetHandle(10);
  elsewhere.SetDocument(&other);
  EXPECT_FALSE(elsewhere.IsLoaded()) << "kept for another document";
  again.SetDocument(&same);
  ASSERT_TRUE(again.IsLoaded());
  EXPECT_EQ(again.GetModel(), model);
  CExternalLink late(CExternalLink::kModel, "edificio.ifc");
  late.SetHandle(10);
  late.SetDocument(&same);
  EXPECT_FALSE(late.IsLoaded()) << "taken once";
}

}  // namespace
