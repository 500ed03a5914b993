// The snap settings, their profile values and dialog, the explicit and automatic reference-point
// searches over the model, the associated documents and the site's storeys, and the saved view
// settings.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cfloat>
#include <utility>
#include <vector>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/SnapSearch.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/tests/ViewTestDocument.h"
#include "SnapTestScene.h"

namespace {

constexpr char kSection[] = "Settings\\RefPoints";

// Answers the "Referencia automática" dialog with the fields it is given, or cancels.
class CRecordingDialogs : public IDocumentDialogs {
 public:
  // Installs itself in the one slot that DocumentDialogs() returns, and the destructor empties
  // that slot instead of restoring an earlier entry. Only one instance should live at a time, and
  // code that runs before it is constructed finds no dialog.
  CRecordingDialogs() { DocumentDialogs() = this; }
  ~CRecordingDialogs() override { DocumentDialogs() = nullptr; }
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields& fields) override {
    // Copied before the answer overwrites the fields, so shown keeps what the document passed in.
    // On cancel the fields go back unchanged.
    shown = fields;
    if (accept) fields = answer;
    return accept;
  }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }

  CAutoRefPointsFields shown, answer;
  bool accept = true;
};

// Records the pairs of entities asked for their crossings.
class CPairRecorder : public CEntity {
 public:
  // The vector belongs to the test and must outlive the recorder. Several recorders share it, so
  // it also gives the order of the calls across entities.
  CPairRecorder(int handle, std::vector<std::pair<int, int>>& pairs) : m_pairs(pairs) { SetHandle(handle); }
  int CollectPairReferencePoints(void*, const CEntity& other) const override {
    m_pairs.emplace_back(GetHandle(), other.GetHandle());
    return 1;
  }

 private:
  std::vector<std::pair<int, int>>& m_pairs;
};

// An associated document as the loops over them see it: hidden in a pane by its own pane flag.
class CAssociatedDoc : public CIGDoc {
 public:
  explicit CAssociatedDoc(int id = 2) : m_id(id) { ResetDocument(); }
  int GetAssociatedDocId() const override { return m_id; }
  bool IsHiddenInPane(short pane) const override { return m_panes[size_t(pane)].HasFlags(0x80000000); }

 private:
  int m_id;
};

}  // namespace

TEST(IGDocSnapSettings, CursorModeAndOptions) {
  CTempConfigHome home;
  CIGDoc doc;
  EXPECT_EQ(doc.GetSnapCursorId(500), 500);
  // SetSnapMode returns the mode it replaces. The checked cursors follow 609 + mode, so 1 gives
  // 610 and 9 gives 618, while modes 0 and 10 hand back the cursor passed in.
  EXPECT_EQ(doc.SetSnapMode(9), 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.GetSnapCursorId(500), 618);
  doc.SetSnapMode(1);
  EXPECT_EQ(doc.GetSnapCursorId(500), 610);
  doc.SetSnapMode(10);
  EXPECT_EQ(doc.GetSnapCursorId(500), 500);
  doc.SetModifiedFlag(FALSE);
  EXPECT_EQ(doc.SetSnapMode(10), 10);
  EXPECT_FALSE(doc.IsModified());

  // The default types are 145 = 1 + 16 + 128. Every bit asked for must be set, so 1 | 2 fails on
  // the 2 alone.
  EXPECT_TRUE(doc.HasSnapTypes(1 | 16 | 128));
  EXPECT_FALSE(doc.HasSnapTypes(1 | 2));
  EXPECT_EQ(doc.GetRefPointOption1(), 0);
  // The default options are 2 + 4 = 6. Switching option 2 off leaves 4, and switching option 1 on
  // then makes 5, the value that reaches the profile.
  EXPECT_EQ(doc.GetRefPointOption2(), 1);
  EXPECT_EQ(doc.GetRefPointOption4(), 1);

  // Without save the profile keeps nothing; with save "Options" is written.
  doc.SetRefPointOption2(false, false);
  EXPECT_EQ(doc.GetRefPointOptions(), 4u);
  EXPECT_EQ(doc.m_profile.GetProfileInt(kSection, "Options", -1), UINT(-1));
  doc.SetRefPointOption1(true, true);
  EXPECT_EQ(doc.m_profile.GetProfileInt(kSection, "Options", -1), 5u);
  // Adds bits rather than replacing the word: 5 | 3 = 7.
  doc.SetRefPointOptions(0x3, true);
  EXPECT_TRUE(doc.HasRefPointOptions(0x7));

  // The first argument is a bit, not an index: 145 + 2 - 1 = 146.
  doc.SetSnapModeBit(2, true);
  doc.SetSnapModeBit(1, false);
  EXPECT_EQ(doc.GetSnapTypes(), 146);
  EXPECT_EQ(doc.m_profile.GetProfileInt(kSection, "Type", 0), 146u);
}

TEST(IGDocSnapSettings, ChangesRefillTheCommandsPage) {
  CTempConfigHome home;
  CIGDoc doc;
  CRecordingWindows windows;
  doc.SetDocumentWindows(&windows);
  doc.SetSnapMode(0);
  EXPECT_EQ(windows.marked, 0u) << "the mode it had";
  doc.SetSnapMode(3);
  EXPECT_EQ(windows.marked, panel_pages::kCommands);
  windows.marked = 0;
  doc.SetSnapModeBit(2, true);
  EXPECT_EQ(windows.marked, panel_pages::kCommands);
  windows.marked = 0;
  windows.panel = false;
  doc.SetSnapMode(4);
  doc.SetSnapModeBit(4, true);
  EXPECT_EQ(windows.marked, 0u) << "no panel window";
  // The windows object is declared after the document and so destroyed before it; detaching it
  // keeps the document from holding a dead pointer.
  doc.SetDocumentWindows(nullptr);
}

TEST(IGDocSnapSettings, ProfileValuesAreReadAndTheSnapDistanceClamped) {
  CTempConfigHome home;
  CIGDoc doc;
  doc.m_profile.WriteProfileInt(kSection, "Type", 3);
  doc.m_profile.WriteProfileInt(kSection, "Options", 1);
  // Loading clamps the distance to 0 through 100: 500 becomes 100 and -5 becomes 0, while the two
  // limits themselves are kept.
  for (const auto& [stored, kept] : {std::pair{40, 40}, {500, 100}, {-5, 0}, {0, 0}, {100, 100}}) {
    doc.m_profile.WriteProfileInt(kSection, "SnapDist", stored);
    doc.LoadRefPointSettings();
    EXPECT_EQ(doc.GetSnapDistance(), kept) << stored;
  }
  EXPECT_EQ(doc.GetSnapTypes(), 3);
  EXPECT_EQ(doc.GetRefPointOptions(), 1u);

  // ResetDocument takes them again; without stored values the present ones stay.
  CTempConfigHome empty;
  CIGDoc other;
  // 33 is neither the default 10 nor a value stored earlier, so finding it after the reset shows
  // that a missing entry leaves the member alone.
  other.m_snapDistance = 33;
  other.ResetDocument();
  EXPECT_EQ(other.GetSnapDistance(), 33);
  EXPECT_EQ(other.GetSnapTypes(), 145);
}

TEST(IGDocSnapSettings, TheDialogShowsAndStoresTheSettings) {
  CTempConfigHome home;
  CIGDoc doc;
  EXPECT_FALSE(doc.ConfigAutRefPointsDialog(nullptr)) << "no dialog installed";

  CRecordingDialogs dialogs;
  // kinds[i] stands for the bit 1 << i, so the kinds 1 and 5 come back as 2 + 32 = 34. The
  // calculation layers option alone makes the options word 1, and the distance 250 is stored as
  // 100.
  dialogs.answer.kinds[1] = dialogs.answer.kinds[5] = true;
  dialogs.answer.calculationLayersOnly = true;
  dialogs.answer.snapDistance = 250;
  dialogs.accept = false;
  EXPECT_FALSE(doc.ConfigAutRefPointsDialog(nullptr));
  EXPECT_EQ(doc.GetSnapTypes(), 145);
  // The default 145 has bits 0, 4 and 7 set, which are the three kinds shown as chosen.
  const bool shownKinds[9] = {true, false, false, false, true, false, false, true, false};
  EXPECT_TRUE(std::equal(shownKinds, shownKinds + 9, dialogs.shown.kinds));
  EXPECT_FALSE(dialogs.shown.calculationLayersOnly);
  EXPECT_TRUE(dialogs.shown.insideBlocks);
  EXPECT_TRUE(dialogs.shown.wireModel);
  EXPECT_EQ(dialogs.shown.snapDistance, 10);

  dialogs.accept = true;
  EXPECT_TRUE(doc.ConfigAutRefPointsDialog(nullptr));
  EXPECT_EQ(doc.GetSnapTypes(), 2 | 32);
  EXPECT_EQ(doc.GetRefPointOptions(), 1u);
  EXPECT_EQ(doc.GetSnapDistance(), 100);
  EXPECT_EQ(doc.m_profile.GetProfileInt(kSection, "Type", 0), 34u);
  EXPECT_EQ(doc.m_profile.GetProfileInt(kSection, "SnapDist", 0), 100u);
  EXPECT_EQ(doc.m_profile.GetProfileInt(kSection, "Options", 0), 1u);
}

TEST(SnapSearchRules, ToolFilterModeWordAndTolerance) {
  CRecordingTool tool(7);
  tool.refusedSnapKinds = 1 | 256;
  // 0x1FF without bit 1 is 0x1FE; the refused 256 stays because the tool is not consulted about
  // it.
  EXPECT_EQ(FilterSnapKindsByTool(0x1FF, tool), 0x1FE) << "the tangent is never asked";
  tool.refusedSnapKinds = 0xFF;
  EXPECT_EQ(FilterSnapKindsByTool(0x91, tool), 0);

  // The checked words fit 8 + mode with false, so 6 gives 14. With true they fit 24 + (mode - 1),
  // so 7 gives 30.
  EXPECT_EQ(SnapModeWord(0, false), 8);
  EXPECT_EQ(SnapModeWord(6, false), 14);
  EXPECT_EQ(SnapModeWord(1, true), 24);
  EXPECT_EQ(SnapModeWord(7, true), 30);

  constexpr DWORD perspective = 0x400;
  // Results are squared distances. With true the reach is 2048 in perspective and unlimited
  // otherwise. With false, perspective squares the third argument, 10 * 10 = 100, and the other
  // case squares the fourth, 3 * 3 = 9.
  EXPECT_DOUBLE_EQ(SnapSquaredTolerance(perspective, true, 10, 3.0), 2048.0 * 2048.0);
  EXPECT_DOUBLE_EQ(SnapSquaredTolerance(perspective, false, 10, 3.0), 100.0);
  EXPECT_EQ(SnapSquaredTolerance(0, true, 10, 3.0), DBL_MAX);
  EXPECT_DOUBLE_EQ(SnapSquaredTolerance(0, false, 10, 3.0), 9.0);
}

TEST(SnapSearchRules, EveryOrderedPairIncludingEachCandidateWithItself) {
  std::vector<std::pair<int, int>> pairs;
  CPairRecorder a(1, pairs), b(2, pairs), c(3, pairs);
  CFindRefPoint crossings(kSnapIntersectionBit, POINT{0, 0}, 5, CVector(), 8, 0);
  AddSnapCandidates(crossings, {&a});
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 1}}));
  pairs.clear();
  AddSnapCandidates(crossings, {&a, &b, &c});
  // Each candidate is paired with itself and with those after it in the list, so three give 3 + 2
  // + 1 = 6 calls and (2, 1) never follows (1, 2).
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 3}}));
  pairs.clear();
  CFindRefPoint ends(0x1 | 0x80, POINT{0, 0}, 5, CVector(), 8, 0);
  AddSnapCandidates(ends, {&a, &b});
  EXPECT_TRUE(pairs.empty());
}

TEST(SnapSearchRules, TheCursorPointIsCarriedOntoTheWorkPlane) {
  CWorkPlane plane;  // z = 0
  const CVector cursor(5, 5, 0);
  EXPECT_TRUE(IsSnapOnCursor(CVector(5, 5, 0), cursor, nullptr));
  EXPECT_FALSE(IsSnapOnCursor(CVector(5, 5, 3), cursor, nullptr));
  // With a plane the point is first carried along the normal onto z = 0, so (5, 5, 3) becomes (5,
  // 5, 0) and meets the cursor.
  EXPECT_TRUE(IsSnapOnCursor(CVector(5, 5, 3), cursor, &plane));
  EXPECT_FALSE(IsSnapOnCursor(CVector(5, 5.001, 3), cursor, &plane));
  // A normal that runs along the plane (a degenerate plane) compares the point unchanged.
  plane.m_normal = CVector(1, 0, 0);
  EXPECT_FALSE(IsSnapOnCursor(CVector(5, 5, 3), cursor, &plane));
}

TEST_F(CSnapScene, TheExplicitSnapFindsTheModesKindOnly) {
  AddFace(50, 50, 90, 90);
  const CVector cursor(50, 50, 0);
  POINT screen = Pixel(52, 52);
  CVector out;
  // The results seen in this test are 0 when no valid mode is set, 1 for a point found, 2 when the
  // mode's kind finds nothing, and 3 when the point is the cursor point and the last argument asks
  // for that check.
  EXPECT_EQ(m_doc.FindRefPoint(m_view, cursor, screen, out, 0), 0) << "no mode";
  m_doc.SetSnapMode(1);
  EXPECT_EQ(m_doc.FindRefPoint(m_view, cursor, screen, out, 0), 1);
  EXPECT_EQ(out, CVector(50, 50, 0));
  EXPECT_EQ(screen.x, 50);
  EXPECT_EQ(screen.y, 50);
  EXPECT_EQ(m_doc.FindRefPoint(m_view, cursor, screen, out, 1), 3) << "the point is the cursor point";
  m_doc.SetSnapMode(3);
  EXPECT_EQ(m_doc.FindRefPoint(m_view, cursor, screen, out, 0), 2) << "a face has no centre";
  m_doc.SetSnapMode(12);
  EXPECT_EQ(m_doc.FindRefPoint(m_view, cursor, screen, out, 0), 0);
}

TEST_F(CSnapScene, InAParallelPaneOnlyTheExplicitSnapReachesFarPoints) {
  // A long strip under the cursor whose corners are 40 pixels away.
  AddFace(10, 49.5, 90, 60);
  // The cursor lies midway on the lower edge, so the corners at x = 10 and x = 90 are equally
  // near. Either may win, which is why the check takes the absolute distance.
  const CVector cursor(50, 49.5, 0);
  m_doc.SetSnapMode(1);
  POINT screen = Pixel(50, 50);
  CVector out;
  EXPECT_EQ(m_doc.FindRefPoint(m_view, cursor, screen, out, 0), 1);
  EXPECT_DOUBLE_EQ(std::abs(out.x - 50), 40);

  m_doc.SetSnapMode(0);
  m_doc.m_autoRefTypes = 1;
  screen = Pixel(50, 50);
  // 40 pixels exceed the default snap distance of 10, so nothing is found; the corner tried next
  // is under 5 pixels away.
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, cursor, screen, out, nullptr, false), 0);
  // Near a corner the automatic search takes it and moves the screen point onto it.
  screen = Pixel(14, 52);
  int handle = 5;
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(14, 52, 0), screen, out, &handle, false), 1);
  EXPECT_EQ(out, CVector(10, 49.5, 0));
  EXPECT_EQ(screen.x, 10);
  EXPECT_EQ(CIGDoc::LastAutoRefKind(), 1);
  EXPECT_EQ(handle, 0) << "a corner comes with no value";
}

TEST_F(CSnapScene, TheReferenceUnderTheCursorOffersOnlyTheConnectionsTheDocumentAccepts) {
  // A socket of a chapter the document does not know on the cursor, one of its own chapter two
  // units aside.
  const int foreign = CSphere::PackConnectionCode(3, 2, 5), own = CSphere::PackConnectionCode(1, 2, 6);
  CObArray entities;
  for (const auto& [x, key] : {std::pair{0.0, foreign}, std::pair{2.0, own}}) {
    auto* socket = new CSphere(CVector(x, 0, 0), CVector(x + 0.1, 0, 0));
    socket->SetConnectionCode(key);
    socket->AddFlags(kConnectorFlag);
    entities.Add(socket);
  }
  CBlock block("Toma", "", 0, entities, nullptr);
  block.AddConnectionPoint(CVector(30, 0, 0));
  block.RebuildConnectors();
  block.SetDocument(&m_doc);
  m_doc.m_chapterKind = 1;
  CMat4x4 placement;
  // Row 3 holds the translation, so the socket at x = 0 lands on the cursor at (50, 50) and the
  // one at x = 2 on (52, 50).
  placement.m[3][0] = placement.m[3][1] = 50;
  auto* reference = new CBlockRef(block, placement);
  reference->SetHandle(m_doc.m_nextEntityHandle++);
  m_doc.m_layers.GetCurrentLayer()->AddEntity(reference);
  // Kind k has bit k - 1 in the types, so only connections are searched for here.
  m_doc.m_autoRefTypes = 1 << (kRefConnection - 1);
  const struct {
    int underCursor;
    CVector found;
    int key;
  } cases[] = {
      {0, CVector(50, 50, 0), foreign},  // nothing under the cursor: the nearest connection
      {reference->GetHandle(), CVector(52, 50, 0), own},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.underCursor);
    POINT screen = Pixel(50, 50);
    CVector out;
    // The value works both ways: it goes in as the handle of the entity under the cursor and comes
    // back as the connection code.
    int handle = c.underCursor;
    EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 50, 0), screen, out, &handle, false), kRefConnection);
    EXPECT_TRUE(out.IsEqual(c.found, 1e-9));
    EXPECT_EQ(handle, c.key) << "the connection's id comes back for its icon";
  }
  // The reference was built on the block, which is local to this test, while the document outlives
  // both; taking it off the layer leaves no entity tied to a destroyed block.
  m_doc.m_layers.GetCurrentLayer()->RemoveEntity(reference);
}

TEST_F(CSnapScene, TheAutomaticSearchRunsOnlyWithoutASnapMode) {
  AddFace(50, 49.5, 90, 90);
  POINT screen = Pixel(50, 50);
  CVector out;
  m_doc.SetSnapMode(2);
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 0);
  m_doc.SetSnapMode(0);
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 1);
}

// A document tool that refuses some snap kinds.
class CRefusingTool : public CTool {
 public:
  using CTool::CTool;
  bool AcceptsSnapKind(WORD bit) const override { return !(refusedSnapKinds & bit); }
  WORD refusedSnapKinds = 0;
};

TEST_F(CSnapScene, TheCurrentToolRefusesKinds) {
  AddFace(50, 49.5, 90, 90);
  CRefusingTool tool(7);
  tool.refusedSnapKinds = 1;
  m_doc.m_currentTool = &tool;
  m_doc.m_autoRefTypes = 1;
  POINT screen = Pixel(50, 50);
  CVector out;
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 0);
  m_doc.SetSnapMode(1);
  // A refused kind ends the explicit search with 2, the same result as a kind that finds nothing,
  // and not with the 0 of a missing mode.
  EXPECT_EQ(m_doc.FindRefPoint(m_view, CVector(50, 49.5, 0), screen, out, 0), 2);
  // The tool is a local, so the document must let go of it before the test returns.
  m_doc.m_currentTool = nullptr;
}

TEST_F(CSnapScene, ACornerOnTheCursorIsRejectedOnTheWorkPlane) {
  // The corner stands 5 above the cursor point, which lies on the work plane z = 0.
  AddFace(50, 49.5, 90, 90, 5);
  const CVector cursor(50, 49.5, 0);
  POINT screen = Pixel(50, 50);
  CVector out;
  m_doc.m_autoRefTypes = 1;
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, cursor, screen, out, nullptr, true), 1);
  // With this flag the corner is compared after being carried down 5 onto the plane, where it
  // meets the cursor and is rejected. Before, it counted as a separate point; with false as the
  // last argument the comparison is left out.
  m_doc.m_panes[0].m_workPlane.m_flags |= CWorkPlane::kProjectPoints;
  screen = Pixel(50, 50);
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, cursor, screen, out, nullptr, true), 0);
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, cursor, screen, out, nullptr, false), 1);
}

TEST_F(CSnapScene, AssociatedDocumentsAddTheirCandidatesUnlessHidden) {
  auto associated = std::make_unique<CAssociatedDoc>();
  AddFace(*associated, 50, 49.5, 90, 90);
  // Moving the unique_ptr hands over ownership without moving the document, so this reference
  // stays valid afterwards.
  CIGDoc& other = *associated;
  m_doc.m_associatedDocs.push_back(std::move(associated));
  POINT screen = Pixel(50, 50);
  CVector out;
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 1);
  other.m_panes[0].AddFlags(0x80000000);
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 0);
}

TEST_F(CSnapScene, WhileIsolatingTheSitesStoreysAreCandidates) {
  auto site = std::make_unique<CAssociatedDoc>(1);
  const CFace3D* storey = AddFace(*site, 50, 49.5, 90, 90);
  CIGDoc& siteDoc = *site;
  m_doc.m_associatedDocs.push_back(std::move(site));
  ASSERT_FALSE(m_doc.IsSiteDocument());
  // A face far from the cursor is isolated just to switch the search over: a nonempty list makes
  // the site's entities count only if a storey names their handle.
  m_doc.m_isolated.AddEntity(AddFace(0, 0, 5, 5));
  POINT screen = Pixel(50, 50);
  CVector out;
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 0)
      << "the site's entity is no storey";
  CBuildingStoreyPtr added;
  m_doc.m_building.AddStorey(added, storey->GetHandle(), "Planta baja", 0, 3, 0, 0);
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 1);
  siteDoc.m_panes[0].AddFlags(0x80000000);
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 0);
  m_doc.m_isolated.Clear();
}

TEST_F(CSnapScene, IntersectionsOfTheCandidatesAreFound) {
  // Two strips crossing at (50, 49.5); with only one of them its own edges are asked too.
  AddFace(20, 49.5, 80, 60);
  m_doc.m_autoRefTypes = kSnapIntersectionBit;
  POINT screen = Pixel(50, 50);
  CVector out;
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 0);
  AddFace(50, 30, 60, 70);
  screen = Pixel(50, 50);
  // The lower edge of the first strip meets the left edge of the second at (50, 49.5). Alone, the
  // first strip had only its own corners as crossings, 30 units away, so the search before
  // returned 0.
  EXPECT_EQ(m_doc.FindAutoRefPoint(m_view, CVector(50, 49.5, 0), screen, out, nullptr, false), 6);
  EXPECT_EQ(out, CVector(50, 49.5, 0));
}

TEST_F(CSnapScene, SavedSettingsComeBack) {
  // Without a save the defaults come back.
  m_doc.m_docFlags = 0x4;
  m_doc.m_snapDistance = 50;
  EXPECT_EQ(m_doc.RestoreSettings(), 1);
  EXPECT_EQ(m_doc.m_docFlags, 256u);
  EXPECT_EQ(m_doc.GetSnapDistance(), 10);

  m_doc.m_docFlags = 0x40;
  m_doc.SetSnapMode(4);
  m_doc.m_snapDistance = 20;
  m_doc.m_autoRefTypes = 3;
  m_doc.m_refPointOptions = 1;
  m_doc.m_panes[1].AddFlags(0x1000);
  m_doc.m_panes[2].m_workPlane.m_stepX = 7;
  m_doc.m_light.m_diffuse = 0.25f;
  EXPECT_EQ(m_doc.SaveSettings(0), 1);
  // Each value is changed again after the save, mostly to something other than the default too.
  // For the distance, 20 is saved, 30 is present and 10 is the default, so only a real restore
  // gives 20.
  m_doc.m_docFlags = 0;
  m_doc.SetSnapMode(0);
  m_doc.m_snapDistance = 30;
  m_doc.m_autoRefTypes = 145;
  m_doc.m_refPointOptions = 6;
  m_doc.m_panes[1].RemoveFlags(0x1000);
  m_doc.m_panes[2].m_workPlane.m_stepX = 1;
  m_doc.m_light.m_diffuse = 0.9f;
  m_doc.RestoreSettings();
  EXPECT_EQ(m_doc.m_docFlags, 0x40u);
  EXPECT_EQ(m_doc.GetSnapMode(), 4);
  EXPECT_EQ(m_doc.GetSnapDistance(), 20);
  EXPECT_EQ(m_doc.GetSnapTypes(), 3);
  EXPECT_EQ(m_doc.GetRefPointOptions(), 1u);
  EXPECT_TRUE(m_doc.m_panes[1].HasFlags(0x1000));
  EXPECT_DOUBLE_EQ(m_doc.m_panes[2].m_workPlane.m_stepX, 7);
  EXPECT_FLOAT_EQ(m_doc.m_light.m_diffuse, 0.25f);
}

TEST_F(CSnapScene, RestoredSettingsSetTheLightInTheViews) {
  m_doc.AddView(&m_view);
  m_doc.m_light.SetIntensities(0.25f, 0.5f, 0.75f);
  m_doc.SaveSettings(0);
  // The light is darkened and switched off in OpenGL directly, so the 0.25 and the enabled state
  // read at the end must come from RestoreSettings, which reaches the view because it was added
  // first.
  const GLfloat dark[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, dark);
  glDisable(GL_LIGHT0);
  m_doc.RestoreSettings();
  m_doc.RemoveView(&m_view);
  GLfloat ambient[4] = {};
  glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  EXPECT_FLOAT_EQ(ambient[0], 0.25f);
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
}
