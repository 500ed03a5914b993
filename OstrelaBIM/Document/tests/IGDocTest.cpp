#include <gtest/gtest.h>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/NodeSymbols.h"

namespace {

TEST(IGDocTest, NewDocumentHasTheDefaults) {
  CIGDoc doc;
  EXPECT_EQ(doc.m_docFlags, 256u);
  EXPECT_EQ(doc.m_nextEntityHandle, 1000);
  EXPECT_EQ(doc.m_secondHandleCounter, 1000);
  EXPECT_EQ(doc.m_newEntityColour, 256);
  EXPECT_EQ(doc.m_reinforcementColour, 40);
  EXPECT_EQ(doc.m_reinforcementLevel, 4);
  EXPECT_DOUBLE_EQ(PointSize(), 1.0);
  EXPECT_EQ(doc.m_drawColourOverride, -1);
  EXPECT_EQ(doc.m_selectionCheckState, -1);
  EXPECT_EQ(doc.m_snapDistance, 10);
  EXPECT_EQ(doc.m_autoRefTypes, 145);
  EXPECT_EQ(doc.m_refPointOptions, 6);
  EXPECT_EQ(doc.m_light.GetLightId(), CLight::kSceneLight);
  EXPECT_DOUBLE_EQ(doc.m_paneColumnShare, 0.3);
  EXPECT_DOUBLE_EQ(doc.m_paneRowShare, 0.5);
  EXPECT_EQ(doc.m_groups.GetNextHandle(), 1000);
  EXPECT_EQ(doc.m_textures.PeekNextId(), 100);
  EXPECT_EQ(doc.m_layers.GetLayerCount(), 0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(doc.IsMainDocument());
  EXPECT_EQ(doc.GetMainDocument(), &doc);
  EXPECT_TRUE(doc.IsSiteDocument());
  EXPECT_EQ(doc.GetSiteDocument(), &doc);
  EXPECT_EQ(&doc.GetWorldLocation(), &doc.m_location);
}

TEST(IGDocTest, ResetDocumentCreatesTheStandardLayersAndResetContentsLeavesNone) {
  CIGDoc doc;
  doc.m_nextEntityHandle = 2500;
  doc.m_secondHandleCounter = 1700;
  doc.m_docFlags = 0x4 | 0x40;
  doc.m_newEntityColour = 3;
  doc.m_snapMode = 5;
  doc.m_snapDistance = 22;
  PointSize() = 3.5;

  doc.ResetDocument();
  EXPECT_EQ(doc.m_nextEntityHandle, 1000);
  EXPECT_EQ(doc.m_secondHandleCounter, 1000);
  EXPECT_EQ(doc.m_docFlags, 256u | 0x8000u);
  EXPECT_EQ(doc.m_newEntityColour, 256);
  EXPECT_EQ(doc.m_snapMode, 0);
  // The snap settings other than the mode stay.
  EXPECT_EQ(doc.m_snapDistance, 22);
  EXPECT_DOUBLE_EQ(PointSize(), 1.0);
  EXPECT_GT(doc.m_layers.GetLayerCount(), 0);
  EXPECT_NE(doc.m_layers.FindLayerByName("0"), nullptr);
  EXPECT_FALSE(doc.IsModified());

  doc.ResetContents();
  EXPECT_EQ(doc.m_layers.GetLayerCount(), 0);
  EXPECT_EQ(doc.m_textures.PeekNextId(), 100);
}

TEST(IGDocTest, SetDocFlagsMarksTheDocumentModifiedEvenWithoutChange) {
  CIGDoc doc;
  doc.SetDocFlags(256, true);
  EXPECT_EQ(doc.m_docFlags, 256u);
  EXPECT_TRUE(doc.IsModified());
  doc.SetDocFlags(0x8 | 0x2, true);
  EXPECT_TRUE(doc.HasDocFlags(0x8 | 0x2));
  EXPECT_FALSE(doc.HasDocFlags(0x8 | 0x4));
  doc.m_infoLabelState = 7;
  doc.m_infoLabelTexts[0] = "a";
  doc.SetDocFlags(0x8, false);
  EXPECT_EQ(doc.m_infoLabelState, 0);
  EXPECT_TRUE(doc.m_infoLabelTexts[0].IsEmpty());
  EXPECT_TRUE(doc.HasDocFlags(0x2));
}

}  // namespace
