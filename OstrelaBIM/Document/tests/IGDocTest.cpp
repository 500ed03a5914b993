#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "OstrelaBIM/Render/Scene.h"
#include "Platform/Core/Registry.h"

namespace {

TEST(IGDocTest, NewDocumentHasTheDefaults) {
  CIGDoc doc;
  EXPECT_EQ(doc.m_docFlags, 256u);
  EXPECT_EQ(doc.m_nextEntityHandle, 1000);
  EXPECT_EQ(doc.m_secondHandleCounter, 1000);
  EXPECT_EQ(doc.m_newEntityColour, 256);
  EXPECT_EQ(doc.m_reinforcementColour, 40);
  EXPECT_EQ(doc.m_reinforcementLevel, 4);
  // Read through a free function because the point size is no member of the document: a value set
  // through one document is still there for the next.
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
  // A document that stands alone is its own main and site document. The world location is compared
  // by address: it has to be the member itself, not an equal copy.
  EXPECT_TRUE(doc.IsMainDocument());
  EXPECT_EQ(doc.GetMainDocument(), &doc);
  EXPECT_TRUE(doc.IsSiteDocument());
  EXPECT_EQ(doc.GetSiteDocument(), &doc);
  EXPECT_EQ(&doc.GetWorldLocation(), &doc.m_location);
}

TEST(IGDocTest, ResetDocumentCreatesTheStandardLayersAndResetContentsLeavesNone) {
  CIGDoc doc;
  CRecordingHost host;
  doc.SetEventSink(&host);
  // Each value is moved off its default first, so the expectations after the reset can't pass on
  // what the constructor left.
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
  // The earlier bits 0x4 and 0x40 are dropped, not merged: the flags are rebuilt as 0x100 | 0x8000
  // = 0x8100. A new document has 0x100 alone, so a reset one differs from it by the 0x8000 bit.
  EXPECT_EQ(doc.m_docFlags, 256u | 0x8000u);
  EXPECT_EQ(doc.m_newEntityColour, 256);
  EXPECT_EQ(doc.m_snapMode, 0);
  // The snap settings other than the mode stay.
  EXPECT_EQ(doc.m_snapDistance, 22);
  EXPECT_DOUBLE_EQ(PointSize(), 1.0);
  EXPECT_GT(doc.m_layers.GetLayerCount(), 0);
  EXPECT_NE(doc.m_layers.FindLayerByName("0"), nullptr);
  // Creating the layers counts neither as an edit nor as news for the host: the modified flag
  // stays off and no event is fired.
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(host.events.empty());

  // Runs on the document just reset, so the standard layers are there to be removed. Even layer
  // "0" goes, and the next texture id is 100 again.
  doc.ResetContents();
  EXPECT_EQ(doc.m_layers.GetLayerCount(), 0);
  EXPECT_EQ(doc.m_textures.PeekNextId(), 100);
}

// A host that reads the selection or the collected group after a reset gets nothing of the
// entities the reset deleted.
TEST(IGDocTest, AResetLeavesNoEntityInTheSelectionOrTheCollectedGroup) {
  for (const bool contents : {false, true}) {
    CIGDoc doc;
    // The first reset supplies the current layer that AddEntity needs below; the one under test
    // comes after the line is listed.
    doc.ResetDocument();
    auto* line = new CLine(CVector(0, 0, 0), CVector(1, 0, 0));
    doc.AddEntity(line, false, doc.m_layers.GetCurrentLayer(), 0);
    // Both lists hold the bare pointer of an entity that the reset deletes, so a list that was not
    // emptied would point at freed memory.
    doc.m_selection.AddEntity(line);
    doc.m_collected.Add(line);
    if (contents) doc.ResetContents();
    else doc.ResetDocument();
    // The streamed value tells which pass failed: false stands for ResetDocument, true for
    // ResetContents.
    EXPECT_TRUE(doc.m_selection.IsEmpty()) << contents;
    EXPECT_EQ(doc.m_collected.GetSize(), 0) << contents;
  }
}

TEST(IGDocTest, SetDocFlagsMarksTheDocumentModifiedEvenWithoutChange) {
  CIGDoc doc;
  // Bit 256 is already set in a new document, so the flags come out the same and still the
  // document counts as modified.
  doc.SetDocFlags(256, true);
  EXPECT_EQ(doc.m_docFlags, 256u);
  EXPECT_TRUE(doc.IsModified());
  doc.SetDocFlags(0x8 | 0x2, true);
  // HasDocFlags wants every bit of the mask. With 0x8 and 0x2 set, 0x8 | 0x2 passes, while 0x8 |
  // 0x4 fails for the missing 0x4.
  EXPECT_TRUE(doc.HasDocFlags(0x8 | 0x2));
  EXPECT_FALSE(doc.HasDocFlags(0x8 | 0x4));
  doc.m_infoLabelState = 7;
  doc.m_infoLabelTexts[0] = "a";
  // Clearing 0x8 has a side effect: the info label's state goes back to 0 and its text is emptied.
  // The other bits, such as 0x2, are left alone.
  doc.SetDocFlags(0x8, false);
  EXPECT_EQ(doc.m_infoLabelState, 0);
  EXPECT_TRUE(doc.m_infoLabelTexts[0].IsEmpty());
  EXPECT_TRUE(doc.HasDocFlags(0x2));
}

TEST(IGDocTest, DrawingHelperPolylinesAreKnownByTheirPlaceInTheList) {
  CIGDoc doc;
  // Three doubles per vertex. The count passed with the array is in vertices, so 2 reads the first
  // six values and 4 reads all twelve.
  const double square[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  doc.AddDrawingHelperPolyline(square, 2, false, 0);
  EXPECT_EQ(doc.ClearDrawingHelperEnts(), 1);
  EXPECT_FALSE(doc.HasDrawingHelperEnts());
  // The place in the list is the returned number, and clearing starts it over: this polyline gets
  // 0 although another was added before.
  EXPECT_EQ(doc.AddDrawingHelperPolyline(square, 4, true, 0), 0);
  EXPECT_EQ(doc.AddDrawingHelperPolyline(square, 3, false, 5), 1);
  EXPECT_EQ(doc.AddDrawingHelperPolyline(nullptr, 4, false, 0), 2);  // no points: an empty polyline
  ASSERT_EQ(doc.m_drawingHelpers.size(), 3u);
  EXPECT_TRUE(doc.m_drawingHelpers[0]->IsClosedPolyline());
  EXPECT_EQ(doc.m_drawingHelpers[0]->GetVertexCount(), 4);
  EXPECT_FALSE(doc.m_drawingHelpers[1]->IsClosed());
  EXPECT_EQ(doc.m_drawingHelpers[1]->GetVertexCount(), 3);
  EXPECT_EQ(doc.m_drawingHelpers[2]->GetVertexCount(), 0);
  EXPECT_TRUE(doc.HasDrawingHelperEnts());
}

}  // namespace

namespace {

class DocFlagsTest : public DocumentTest {};

TEST_F(DocFlagsTest, ClearingOneByOneSelectsTheWholeGroupsOfTheSelection) {
  CEntity* members[4];
  CEntsGroup grouped;
  for (int i = 0; i < 4; ++i) grouped.Add(members[i] = Add(2000 + i));
  CEntity* loose = Add(3000);
  CEntity* unselected = Add(3001);
  ASSERT_NE(doc.m_groups.CreateGroup(grouped), nullptr);
  for (int i = 0; i < 3; ++i) doc.m_selection.AddEntity(members[i]);
  doc.m_selection.AddEntity(loose);

  // While the bit is set, a group can be selected in part. Clearing it completes the groups that
  // the selection touches: three of the four members were selected, and the fourth joins them
  // here.
  doc.SetDocFlags(kDocSelectOneByOne, false);
  EXPECT_FALSE(doc.HasDocFlags(kDocSelectOneByOne));
  for (CEntity* member : members) EXPECT_TRUE(member->IsSelected());
  EXPECT_TRUE(loose->IsSelected());
  EXPECT_FALSE(unselected->IsSelected());
  // Three members and the loose entity made 4, the completed group makes 5. Entity 3001 belongs to
  // no selected group and stays out.
  EXPECT_EQ(doc.m_selection.GetCount(), 5);
}

TEST_F(DocFlagsTest, TheFloatingBarFollowsAResetAndTheRestoredSettings) {
  doc.ResetDocument();
  EXPECT_EQ(windows.siteTabRefreshes, 1);
  // The reset hands the lighting tab the state of the shadows, which are off at this point.
  EXPECT_EQ(windows.lightingTab, std::vector<bool>{false});
  doc.m_panes[0].AddFlags(pane_flags::kShadows);
  doc.SaveSettings(0);
  // Turned off again after saving, so the true expected below can only come from the restored
  // settings.
  doc.m_panes[0].RemoveFlags(pane_flags::kShadows);
  doc.RestoreSettings();
  EXPECT_EQ(windows.lightingTab, (std::vector<bool>{false, true}));
  // Without a frame there is no bar to tell.
  windows.frame = false;
  doc.ResetDocument();
  doc.RestoreSettings();
  // Both counts are those reached before the frame went away: one refresh of the site tab and two
  // values for the lighting tab.
  EXPECT_EQ(windows.siteTabRefreshes, 1);
  EXPECT_EQ(windows.lightingTab.size(), 2u);
}

TEST_F(DocFlagsTest, ClearingOneByOneWithAnEmptySelectionOnlyClearsTheBit) {
  CEntsGroup grouped;
  grouped.Add(Add(2000));
  grouped.Add(Add(2001));
  doc.m_groups.CreateGroup(grouped);
  // A group exists but none of its members is selected, so there is nothing to complete and the
  // selection has to stay empty.
  doc.SetDocFlags(kDocSelectOneByOne, false);
  EXPECT_TRUE(doc.m_selection.IsEmpty());
  // The fixture's document starts with this bit alone, which is why clearing it leaves 0.
  EXPECT_EQ(doc.m_docFlags, 0u);
}

TEST_F(DocFlagsTest, OnlyAChangeOfTheFlagsIsFiledForUndo) {
  // Flag changes are filed in the action being recorded, so one has to be open. The item points
  // into that recording and shows what later calls file there.
  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 7));
  const bim::CItemAction* item = bim::CurrentRecordingItem(doc.m_actions);
  ASSERT_NE(item, nullptr);
  doc.SetModifiedFlag(FALSE);
  // The bit is already set, so nothing is filed for undo, yet the document is marked modified.
  doc.SetDocFlags(kDocSelectOneByOne, true);
  EXPECT_EQ(item->GetChangedFlags(), 0u);
  EXPECT_TRUE(doc.IsModified());
  doc.SetDocFlags(kDocMeasureDialogs | kDocSelectOneByOne, true);
  // One new bit is enough to file the whole mask that was passed, including the bit that was set
  // before.
  EXPECT_EQ(item->GetChangedFlags(), DWORD(kDocMeasureDialogs | kDocSelectOneByOne));
}

TEST_F(DocFlagsTest, PointSizeChangesOnlyBeyondTheTolerance) {
  // Set directly and not through the document, so the test starts from 1.0 whatever ran before it.
  PointSize() = 1.0;
  doc.SetModifiedFlag(FALSE);
  // A difference of 1e-9 counts as the same size: the old value stays exactly and the document is
  // not marked modified.
  doc.SetPointSize(1.0 + 1e-9);
  EXPECT_DOUBLE_EQ(CIGDoc::GetPointSize(), 1.0);
  EXPECT_FALSE(doc.IsModified());
  doc.SetPointSize(2.0);
  EXPECT_DOUBLE_EQ(CIGDoc::GetPointSize(), 2.0);
  EXPECT_TRUE(doc.IsModified());
  PointSize() = 1.0;
}

// What the view asks while it routes its input and fits its zooms: the entities its pick records
// name, the host's word on a right click (event 70), which keeps the click from the tool when the
// host clears it, the boxes of what the pane shows and of the selection, and the orbit's centre.
class ViewInputTest : public DocumentTest {
 protected:
  // The corners are written straight into the entity's bounding cube, so the extents under test
  // depend on these numbers and not on any geometry.
  CTestKind* Boxed(int handle, const CVector& low, const CVector& high, CLayer* layer = nullptr) {
    CTestKind* entity = Add(handle, {}, layer);
    entity->GetBoundingCube()->m_min = low;
    entity->GetBoundingCube()->m_max = high;
    return entity;
  }
  // As a vector the six values compare and print in one expectation.
  static std::vector<double> Values(const double box[6]) { return std::vector<double>(box, box + 6); }
};

TEST_F(ViewInputTest, PickedNamesFindTheirEntitiesAndTheHostAnswersARightClick) {
  Add(1005);
  Add(1006, {}, calculation);
  EXPECT_EQ(doc.FindEntity(1006)->GetHandle(), 1006);
  EXPECT_EQ(doc.FindEntity(1005)->GetHandle(), 1005);
  EXPECT_EQ(doc.FindEntity(4242), nullptr);

  std::vector<VARTYPE> kinds;
  // The last argument is a reference to the caller's answer, so writing FALSE through it changes
  // the variable given to FireRightClick. The variant types are noted here, while the arguments
  // are still at hand.
  host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
    if (id != host_event::kViewRightClick) return;
    for (const CComVariant& arg : args) kinds.push_back(arg.vt);
    *static_cast<BOOL*>(args.back().Reference()) = FALSE;
  };
  BOOL answer = TRUE;
  // The return value says that a host was asked, not what it replied; the reply comes back in the
  // last argument.
  EXPECT_TRUE(doc.FireRightClick(120, 45, 2, 7, answer));
  EXPECT_FALSE(answer);
  const CRecordedEvent* event = host.Last(host_event::kViewRightClick);
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->values, (std::vector<double>{120, 45, 2, 7}));
  EXPECT_EQ(kinds, (std::vector<VARTYPE>{VT_I4, VT_I4, VT_I2, VT_I2, VT_I4 | VT_BYREF}));

  // Without a host nothing is fired and the click stays with the tool.
  doc.SetEventSink(nullptr);
  // Set to TRUE again because the handler above left it FALSE, and the call without a host must
  // not touch it.
  answer = TRUE;
  EXPECT_FALSE(doc.FireRightClick(0, 0, 0, 1, answer));
  EXPECT_TRUE(answer);
}

TEST_F(ViewInputTest, ZoomsFitWhatThePaneShowsOrTheSelection) {
  // The box is laid out as pairs: lowest and highest x, then y, then z.
  double box[6] = {};
  EXPECT_FALSE(doc.GetModelExtents(CMat4x4(), 0, box)) << "nothing to fit";
  EXPECT_FALSE(doc.GetSelectionExtents(CMat4x4(), 0, box));

  // Together the two visible boxes span x from -1 to 2, y from -3 to 1 and z from 0 to 4, over two
  // layers. The third, at 50 to 60, would stretch each upper bound if it were counted.
  CTestKind* selected = Boxed(1005, CVector(0, 0, 0), CVector(2, 1, 1));
  Boxed(1006, CVector(-1, -3, 0), CVector(0, 0, 4), calculation);
  Boxed(1007, CVector(50, 50, 50), CVector(60, 60, 60), doc.m_layers.CreateLayer("Oculta", 1, 0));
  ASSERT_TRUE(doc.GetModelExtents(CMat4x4(), 0, box));
  EXPECT_EQ(Values(box), (std::vector<double>{-1, 2, -3, 1, 0, 4}));  // the hidden layer left out

  doc.m_selection.AddEntity(selected);
  ASSERT_TRUE(doc.GetSelectionExtents(CMat4x4(), 0, box));
  EXPECT_EQ(Values(box), (std::vector<double>{0, 2, 0, 1, 0, 1}));
}

TEST_F(ViewInputTest, TheOrbitTurnsAboutTheFirstSelectedEntityAndLetsGoOfTheSelection) {
  CVector centre(7, 7, 7);
  // With nothing selected the call fails and leaves the caller's centre as it was.
  EXPECT_FALSE(doc.TakeOrbitCentre(centre));
  EXPECT_TRUE(centre.IsEqual(CVector(7, 7, 7), 0));

  CTestKind* first = Boxed(1005, CVector(0, 0, 0), CVector(2, 4, 6));
  CTestKind* second = Boxed(1006, CVector(10, 10, 10), CVector(12, 12, 12));
  doc.m_selection.AddEntity(first);
  doc.m_selection.AddEntity(second);
  ASSERT_TRUE(doc.TakeOrbitCentre(centre));
  // The middle of the first box alone: (0 + 2) / 2, (0 + 4) / 2, (0 + 6) / 2. Mixing in the second
  // box would move it towards (11, 11, 11).
  EXPECT_TRUE(centre.IsEqual(CVector(1, 2, 3), 1e-12));
  EXPECT_TRUE(doc.m_selection.IsEmpty());
  EXPECT_FALSE(first->IsSelected());
}

// What the scene reads: whether entities are isolated (the banner, the model drawn without the
// rest), and where the scenery's pictures are read when the texture table lacks them.
TEST_F(ViewInputTest, TheSceneSeesIsolationAndFindsTheSceneryPictures) {
  CTestKind* entity = Add(1005);
  EXPECT_FALSE(doc.IsIsolationActive());
  doc.m_isolated.AddEntity(entity);
  EXPECT_TRUE(doc.IsIsolationActive());
  doc.m_isolated.DetachAll();

  const char* const key = "Software\\Ostrela\\Carpetas";
  // The registry outlives the test, so the value is deleted before the first check and again at
  // the end.
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, key, "Componentes Comunes");
  EXPECT_EQ(doc.TexturesFolder(), "");
  // With or without a closing slash in the registry, the path must come out with exactly one
  // before "Texturas".
  for (const char* folder : {"/opt/comunes", "/opt/comunes/"}) {
    ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, key, "Componentes Comunes", folder));
    EXPECT_EQ(doc.TexturesFolder(), "/opt/comunes/Texturas/") << folder;
  }
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, key, "Componentes Comunes");
}

}  // namespace
