// The selection tool and the copy-properties tool driven through the view: clicks, windows and
// crossings, Shift, grips, the context menus as the popup hook sees them and the listings.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/PointProjection.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Tools/ToolSel.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"
#include "Platform/Ui/MenuHighlight.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The text has to match in full, with its ampersand. Items are read by position because a submenu
// has no command of its own to look it up by. Null when no item has the name, so callers check
// before use.
CMenu* SubMenuNamed(const CMenu& menu, const char* name) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    CString text;
    menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
    if (text == name) return menu.GetSubMenu(i);
  }
  return nullptr;
}

// Fixture of the selection and copy-properties tests: it adds to the scene a pane for picking, a
// host that names the entities, and helpers that send mouse messages to the view in the order a
// user's hand would.
class SelectionToolTest : public ToolScene {
 protected:
  void SetUp() override {
    ToolScene::SetUp();
    // A skip in the base SetUp returns from that function alone; without this check the set-up
    // below would go on with a scene that is not ready.
    if (IsSkipped()) return;
    // Picks draw the model's names as the document does, through the pane's zoom: the same
    // box as the scene's projection.
    doc.drawNamed = [this](CIGView& shown, int kind) { doc.CIGDoc::DrawNamed(shown, kind); };
    CIGPane& pane = doc.m_panes[0];
    CZoom zoom;
    // The centre is the middle of the view in metres, with y half a pixel higher. At the 10 pixels
    // per metre that the tests below count with, that is 0.05 m.
    zoom.m_centre = CVector(kSide / kPixelsPerMetre / 2, kSide / kPixelsPerMetre / 2 + 0.5 / kPixelsPerMetre, 0);
    zoom.m_height = kSide / kPixelsPerMetre;
    zoom.m_depth = 100;
    pane.SetCurrentZoom(zoom);
    pane.m_aspectRatio = 1;
    // The host names every entity "E<handle>" and describes it as "Barra".
    host.onEvent = [this](DISPID id, std::span<const CComVariant> args) {
      if (id != host_event::kHostText) return;
      const int handle = int(args[0].Long());
      // Returning without filling the buffer leaves the entity with no name, which is what keeps
      // it out of the listings.
      if (nameless.count(handle)) return;
      CString name;
      name.Format("E%d", handle);
      // The second argument tells the two questions apart: 1 asks for the name, another value for
      // the description.
      doc.SetStringBuffer(args[1].Long() == 1 ? name : CString("Barra"));
    };
  }
  // The popup hook is global and refers to locals of the helper that set it, so it is removed here
  // as well, in case a test ended halfway.
  void TearDown() override {
    kv::SetPopupMenuHook(nullptr);
    ToolScene::TearDown();
  }
  int AddLine(CVector a, CVector b, CLayer* layer = nullptr) { return doc.AddEntity(new CLine(a, b), false, layer, 0); }
  // The listings pick the calculation model: circles on a calculation layer.
  CLayer* CalculationLayer() {
    return doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  }
  int AddCircle(CVector centre, double radius, CLayer* layer) {
    return doc.AddEntity(new CCircle(centre, radius, CVector(0, 0, 1), 0, 24), false, layer, 0);
  }
  // Reaches the selection tool by its number, whichever tool is current; the cast relies on that
  // number belonging to a CToolSel.
  CToolSel& Selection() { return static_cast<CToolSel&>(*doc.GetTool(tool_ids::kSelection)); }
  std::vector<int> Selected() const { return doc.m_selection.GetSelectionOrder(); }
  // The cursor is moved there first, with the button still up, so the tool knows the position
  // before the press arrives.
  void Press(double x, double y, UINT flags = 0) {
    Move(x, y, flags);
    view.OnLButtonDown(flags | MK_LBUTTON, Pixel(x, y));
  }
  // Takes a pixel and not metres so that a test can release outside the view. The last move still
  // carries the button, as in a real drag, and the button-up follows at the same place.
  void Release(CPoint at, UINT flags = 0) {
    view.OnMouseMove(flags | MK_LBUTTON, at);
    view.OnLButtonUp(flags, at);
  }
  void Drag(double x0, double y0, double x1, double y1, UINT flags = 0) {
    Press(x0, y0, flags);
    Release(Pixel(x1, y1), flags);
  }
  // The menu a right click at the point opens, as lines; the hook's answer is the command chosen,
  // which the view then routes.
  std::vector<CString> RightClickMenu(double x, double y, const std::function<UINT(CMenu&)>& choose = nullptr) {
    std::vector<CString> lines;
    UINT chosen = 0;
    // The lines are read while the menu is open. The hook itself answers 0, so the menu closes
    // without a choice, and the command picked is kept for later.
    kv::SetPopupMenuHook([&](CMenu& menu, CPoint) -> UINT {
      lines = MenuLines(menu);
      chosen = choose ? choose(menu) : 0;
      return 0u;
    });
    Move(x, y);
    view.OnRButtonDown(MK_RBUTTON, Pixel(x, y));
    kv::SetPopupMenuHook(nullptr);
    // Routed once the menu is closed and the hook is gone, so a command that opens another menu
    // would not run into this hook. 0 stands for a dismissed menu.
    if (chosen) doc.RouteViewCommand(view, chosen, nullptr, false);
    return lines;
  }

  // Handles for which the host gives no name; a test fills it before it opens the menu.
  std::set<int> nameless;
};

TEST_F(SelectionToolTest, ClicksWindowsAndCrossings) {
  // The window used below runs from (1, 1) to (8, 7). This line ends at x = 6, inside it; the next
  // starts at x = 4 and leaves it at x = 8 on its way to 14.
  const int a = AddLine({2, 2, 0}, {6, 2, 0});   // wholly inside the window below
  const int b = AddLine({4, 5, 0}, {14, 5, 0});  // only crossed by it
  struct Case {
    const char* what;
    std::vector<int> before;
    std::function<void()> act;
    std::vector<int> after;
  } const cases[] = {
      {"a click on nothing clears", {a, b}, [&] { Click(10, 15); }, {}},
      {"a Shift click on nothing keeps", {a, b}, [&] { Click(10, 15, MK_SHIFT); }, {a, b}},
      {"a move under 2 pixels is a click", {a}, [&] { Drag(10, 15, 10.1, 15.1); }, {}},
      {"a click picks", {}, [&] { Click(4, 2); }, {a}},
      {"a click on another replaces", {a}, [&] { Click(10, 5); }, {b}},
      {"a click on a selected one keeps the rest", {a, b}, [&] { Click(4, 2); }, {a, b}},
      {"Shift toggles off", {a, b}, [&] { Click(4, 2, MK_SHIFT); }, {b}},
      {"Shift toggles on", {b}, [&] { Click(4, 2, MK_SHIFT); }, {b, a}},
      {"left to right takes what lies inside", {}, [&] { Drag(1, 1, 8, 7); }, {a}},
      {"right to left takes what it touches", {}, [&] { Drag(8, 7, 1, 1); }, {a, b}},
      {"a window of nothing clears", {a}, [&] { Drag(1, 10, 8, 14); }, {}},
      {"Shift adds a window", {b}, [&] { Drag(1, 1, 8, 7, MK_SHIFT); }, {b, a}},
  };
  // The cases share the two lines, but each sets up its own selection, so none depends on the one
  // before it.
  for (const Case& c : cases) {
    doc.ClearSelection(0);
    for (int handle : c.before) doc.SelectEntityByHandle(&handle);
    c.act();
    std::vector<int> selected = Selected();
    std::vector<int> expected = c.after;
    // Both sides are sorted because the cases are about which entities are selected, not in what
    // order they were picked.
    std::sort(selected.begin(), selected.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(selected, expected) << c.what;
    // Each case has to leave the tool at rest: a band still active would turn the next click into
    // the end of a window.
    EXPECT_FALSE(Selection().IsRubberBandActive()) << c.what;
  }
}

TEST_F(SelectionToolTest, AReleaseOutsideTheViewIsClampedToIt) {
  const int a = AddLine({15, 15, 0}, {19, 15, 0});
  Press(12, 12);
  // Far beyond the right and top edges: clamped, the window ends at the view's corner.
  Release(CPoint(kSide + 500, -400));
  // Pixel rows grow downwards, so -400 is above the view. The drag goes to the right and so takes
  // just what lies wholly inside: the clamped corner has to be beyond (19, 15) for the line to
  // count.
  EXPECT_EQ(Selected(), std::vector<int>{a});
}

TEST_F(SelectionToolTest, EscapeDropsTheBandOrTheSelection) {
  const int a = AddLine({2, 2, 0}, {6, 2, 0});
  doc.SelectEntityByHandle(&a);
  // Nothing lies at (10, 15), so the press starts a band. The button is not released, which leaves
  // the band open for Escape.
  Press(10, 15);
  ASSERT_TRUE(Selection().IsRubberBandActive());
  Key(VK_ESCAPE);
  EXPECT_FALSE(Selection().IsRubberBandActive());
  EXPECT_EQ(Selected(), std::vector<int>{a}) << "the band went, the selection stays";
  // With no band left to drop, the same key now clears the selection.
  Key(VK_ESCAPE);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(SelectionToolTest, AGripDragMovesTheVertexAndSpaceTogglesTheProjection) {
  const int a = AddLine({2, 2, 0}, {6, 2, 0});
  doc.SelectEntityByHandle(&a);
  // A press and release on the end vertex of a selected line picks up its grip. The drag then goes
  // on with the button up, until a click puts the vertex down.
  Press(6, 2);
  view.OnLButtonUp(0, Pixel(6, 2));
  CToolSel& tool = Selection();
  ASSERT_TRUE(tool.IsDraggingGrip());
  EXPECT_EQ(tool.GripGroup().Entities().size(), 1u);
  // Read before the first Space and compared after the second, which also leaves the mode as it
  // was found.
  const UINT projection = PointProjectionMode();
  Key(VK_SPACE);
  EXPECT_NE(PointProjectionMode(), projection) << "Space switches the grip projection";
  EXPECT_TRUE(tool.IsDraggingGrip()) << "and does nothing else";
  Key(VK_SPACE);
  EXPECT_EQ(PointProjectionMode(), projection);
  host.events.clear();
  Click(8, 5);
  EXPECT_FALSE(tool.IsDraggingGrip());
  // Vertex 1 is the second end, the one picked up at (6, 2).
  ExpectNear(Vertices(*doc.FindEntity(a))[1], CVector(8, 5, 0));
  EXPECT_NE(std::find(ToolEvents().begin(), ToolEvents().end(), 22), ToolEvents().end());
}

TEST_F(SelectionToolTest, AGripDragHighlightsUnderTheCursorForAGroupableEntityOfTheCalculationModel) {
  // Both conditions are needed: the surface on a plain layer and the line on the calculation layer
  // each fail one of them.
  static constexpr struct {
    bool surface, calculation, highlights;
  } kCases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  CLayer* plain = doc.m_layers.GetCurrentLayer();
  CLayer* calculation = CalculationLayer();
  double x = 3;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "surface " << c.surface << ", calculation " << c.calculation);
    CLayer* layer = c.calculation ? calculation : plain;
    const int handle =
        c.surface ? doc.AddEntity(new CSurface(std::vector<CVector>{{x, 10, 0}, {x + 2, 10, 0}, {x + 2, 12, 0}}), false,
                                  layer, 0)
                  : AddLine({x, 10, 0}, {x + 2, 10, 0}, layer);
    // The entities of earlier passes stay in the document. With x at 3, 8 and 13 and a width of 2
    // they keep 3 m apart, so the press meets the grip of this pass's entity.
    x += 5;
    CVector grip;
    ASSERT_TRUE(doc.FindEntity(handle)->GetVertex(0, grip));
    doc.ClearSelection(0);
    int selected = handle;
    doc.SelectEntityByHandle(&selected);
    Press(grip.x, grip.y);
    view.OnLButtonUp(0, Pixel(grip.x, grip.y));
    ASSERT_TRUE(Selection().IsDraggingGrip());
    EXPECT_EQ(Selection().HighlightsEntityUnderCursor(), c.highlights);
    Key(VK_ESCAPE);
    // Fatal, because a grip still held would take the next pass's press as the end of this drag.
    ASSERT_FALSE(Selection().IsDraggingGrip());
  }
}

TEST_F(SelectionToolTest, TheApertureFollowsTheSelectionCursorSetting) {
  // Modes 0 to 2 have a cursor each, counting down from 500; 7 is outside that range and gives the
  // cursor of mode 0.
  struct Case {
    int mode, cursor, side;
  } const cases[] = {{0, 500, 8}, {1, 499, 12}, {2, 498, 16}, {7, 500, 8}};
  for (const Case& c : cases) {
    doc.SetSelectionCursor(c.mode);
    EXPECT_EQ(Selection().GetCursorId(), c.cursor) << c.mode;
  }
  // A click 5 pixels off a line finds it with the large aperture only.
  const int a = AddLine({2, 10, 0}, {8, 10, 0});
  // 0.5 m off the line is 5 pixels: out of reach in mode 0, within reach in mode 2, with the same
  // click both times.
  doc.SetSelectionCursor(0);
  Click(5, 10.5);
  EXPECT_TRUE(Selected().empty());
  doc.SetSelectionCursor(2);
  Click(5, 10.5);
  EXPECT_EQ(Selected(), std::vector<int>{a});
  doc.SetSelectionCursor(0);
}

TEST_F(SelectionToolTest, TheGripMenuInItsOrderWithAndWithoutASurface) {
  const int a = AddLine({2, 2, 0}, {6, 2, 0});
  doc.SelectEntityByHandle(&a);
  Press(6, 2);
  view.OnLButtonUp(0, Pixel(6, 2));
  ASSERT_TRUE(Selection().IsDraggingGrip());
  // MenuLines writes a separator as "-" and ends an item that opens a submenu with ">". The whole
  // list is compared, so a new, missing or moved item fails.
  const std::vector<CString> plain = {"C&ontinuar", "-", "&Insertar vértice", "&Eliminar vértice", "-",
                                      "&Plano de trabajo>", "&Punto de Referencia>", "Coor&denadas...", "-",
                                      "&Cancelar"};
  EXPECT_EQ(RightClickMenu(6, 2), plain);
  // The right click left the grip held; Escape lets go of it before the surface takes its turn.
  Key(VK_ESCAPE);

  auto* surface = new CSurface(std::vector<CVector>{{10, 10, 0}, {14, 10, 0}, {14, 14, 0}, {10, 14, 0}});
  const int s = doc.AddEntity(surface, false, nullptr, 0);
  doc.ClearSelection(0);
  doc.SelectEntityByHandle(&s);
  Press(14, 14);
  view.OnLButtonUp(0, Pixel(14, 14));
  ASSERT_TRUE(Selection().IsDraggingGrip());
  std::vector<CString> withSurface = plain;
  // Index 2 is just after "C&ontinuar" and its separator; the two new lines make 12 out of 10 and
  // the rest keeps its order.
  withSurface.insert(withSurface.begin() + 2, {"Proyectar punto>", "-"});
  EXPECT_EQ(RightClickMenu(14, 14), withSurface);
}

TEST_F(SelectionToolTest, ListingsSelectWhatIsHighlightedAndGiveTheStatesBack) {
  CLayer* calculation = CalculationLayer();
  // All three circles pass through (5, 5): this one with its top, the next with its bottom and the
  // third with its right side. A right click there finds them together.
  const int a = AddCircle({5, 3, 0}, 2, calculation);
  const int b = AddCircle({5, 7, 0}, 2, calculation);
  const int c = AddCircle({3, 5, 0}, 2, calculation);
  nameless.insert(c);
  doc.SelectEntityByHandle(&a);
  std::vector<CString> listed;
  const auto lines = RightClickMenu(5, 5, [&](CMenu& menu) -> UINT {
    CMenu* select = SubMenuNamed(menu, "Seleccionar");
    EXPECT_NE(select, nullptr);
    // A check and an early return, since the fatal ASSERT macros cannot be used in a lambda that
    // returns a value.
    if (!select) return 0;
    listed = MenuLines(*select);
    // Hovering the second entry selects that one alone, for the moment (the off-screen view has
    // no window to hear the notice: the tool is told as the view would tell it).
    Selection().OnMenuSelect(view, CToolSel::kSelectListed + 1, MF_MOUSESELECT | MF_HILITE, select);
    EXPECT_EQ(Selected().size(), 1u);
    // 0 dismisses the menu, so the selection made by hovering has to be undone by the tool.
    return 0;
  });
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Propi&edades de>"), lines.end());
  ASSERT_EQ(listed.size(), 2u) << "the nameless entity is not listed";
  for (const CString& entry : listed) EXPECT_EQ(entry.Left(7), "Barra:\t");
  EXPECT_EQ(Selected(), std::vector<int>{a}) << "dismissed, the selection is as before";

  // Choosing an entry selects that entity alone.
  RightClickMenu(5, 5, [&](CMenu&) { return CToolSel::kSelectListed + 1; });
  const std::vector<int> chosen = Selected();
  ASSERT_EQ(chosen.size(), 1u);
  // The distance from kSelectListed is the index in the listing, so + 1 is the second entry. The
  // line after it accepts a or b, leaving the order of the listing open.
  EXPECT_EQ(chosen.front(), Selection().ListedHandles()[1]);
  EXPECT_TRUE(chosen.front() == a || chosen.front() == b);
}

TEST_F(SelectionToolTest, AListingStopsAtNinetyNine) {
  CLayer* calculation = CalculationLayer();
  // The lowest points lie at y = 6 to 6.119, little more than one pixel apart in all, so the click
  // at (5, 6) reaches more circles than a listing takes.
  for (int i = 0; i < 120; ++i) AddCircle({5, 10 + 0.001 * i, 0}, 4, calculation);
  std::size_t entries = 0;
  RightClickMenu(5, 6, [&](CMenu& menu) -> UINT {
    // Without the submenu the count stays 0 and the comparison below fails.
    if (CMenu* select = SubMenuNamed(menu, "Seleccionar")) entries = std::size_t(select->GetMenuItemCount());
    return 0;
  });
  EXPECT_EQ(entries, std::size_t(CToolSel::kMaxListed));
}

TEST_F(SelectionToolTest, TheHostMenusComeFirstUnderTheirNames) {
  // No menu is opened over this line; it is there to be selected later, which menu 1 waits for.
  AddLine({2, 5, 0}, {8, 5, 0});
  doc.ResetPopupMenu(0);
  doc.SetPopupMenuName(0, "Del programa");
  doc.AddPopupMenuItem(0, 0, 0, "Uno", 0, 0);
  doc.ResetPopupMenu(1);
  doc.SetPopupMenuName(1, "De la selección");
  doc.AddPopupMenuItem(1, 0, 0, "Dos", 0, 0);
  // Filling the menus is not enough: each is offered once its flag is set. The flags are taken
  // back at the end.
  doc.SetDocFlags(kDocHostMenu0 | kDocHostMenu1, true);
  auto lines = RightClickMenu(15, 15);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Del programa>");
  EXPECT_EQ(lines[1], "-") << "menu 1 needs a selection";
  int handle = Entities().front()->GetHandle();
  doc.SelectEntityByHandle(&handle);
  lines = RightClickMenu(15, 15);
  const auto host0 = std::find(lines.begin(), lines.end(), "Del programa>");
  ASSERT_NE(host0, lines.end());
  // Fatal, because the entry after the first host menu is read next.
  ASSERT_NE(host0 + 1, lines.end());
  EXPECT_EQ(*(host0 + 1), "De la selección>");
  doc.SetDocFlags(kDocHostMenu0 | kDocHostMenu1, false);
}

TEST_F(SelectionToolTest, TheFileViewAndDrawSubmenusListTheirCommands) {
  static constexpr struct {
    const char* submenu;
    UINT command;
    const char* name;
  } kCases[] = {
      {"&Archivo", 33001, "Importar DXF/DWG"},
      {"&Ver", 33201, "Zoom todo"},
      {"&Ver", 33228, "Fondo degradado"},
      {"&Dibujar", 33302, "Línea"},
      {"&Dibujar", 33322, "Superficies"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CString named;
    UINT offeredBy = 0;
    RightClickMenu(15, 15, [&](CMenu& menu) -> UINT {
      CMenu* submenu = SubMenuNamed(menu, c.submenu);
      // A missing submenu leaves offeredBy at 0, so the case fails in the comparison after the
      // menu has closed.
      if (!submenu) return 0u;
      for (int i = 0; i < submenu->GetMenuItemCount(); ++i)
        if (submenu->GetMenuItemID(i) == c.command) {
          submenu->GetMenuString(UINT(i), named, MF_BYPOSITION);
          offeredBy = c.command;
        }
      return 0u;
    });
    EXPECT_EQ(offeredBy, c.command);
    EXPECT_EQ(named, c.name);
  }
  // A drawing command chosen there starts its tool.
  RightClickMenu(15, 15, [](CMenu&) { return 33302u; });
  // The command went through the view's routing, as a choice in the menu does, and it is tool 4
  // that must be current afterwards.
  EXPECT_EQ(Current()->GetToolNumber(), 4);
}

using CopyPropertiesToolTest = SelectionToolTest;

TEST_F(CopyPropertiesToolTest, NeedsOneSourceAndReportsTheTargets) {
  const int a = AddLine({2, 2, 0}, {6, 2, 0});
  const int b = AddLine({2, 8, 0}, {6, 8, 0});
  const int c = AddLine({12, 2, 0}, {16, 2, 0});
  // No source and two sources are refused, one is accepted. The accepted attempt comes last
  // because the rest of the test goes on with the tool it starts.
  struct Attempt {
    std::vector<int> selected;
    bool starts;
  } const attempts[] = {{{}, false}, {{a, b}, false}, {{a}, true}};
  kv::MessageBoxScript boxes;
  // One answer for each of the two refusals; the third attempt must open no box, which the
  // comparison with exactly two texts confirms.
  boxes.Answer(IDOK).Answer(IDOK);
  for (const Attempt& s : attempts) {
    doc.ClearSelection(0);
    for (int handle : s.selected) doc.SelectEntityByHandle(&handle);
    host.events.clear();
    Start(tool_ids::kCopyProperties);
    EXPECT_EQ(Current()->GetToolNumber() == tool_ids::kCopyProperties, s.starts) << s.selected.size();
    EXPECT_EQ(host.Last(15), nullptr);
  }
  EXPECT_EQ(boxes.Texts(), (std::vector<CString>(2, "No se han encontrado elementos para copiar sus propiedades")));
  // The cast holds because the last attempt left the copy-properties tool current.
  auto& tool = static_cast<CToolCopyProperties&>(*Current());
  EXPECT_EQ(tool.GetSourceId(), a);
  EXPECT_TRUE(tool.IsSourceAnEntity());
  Click(4, 2);
  EXPECT_EQ(host.Last(15), nullptr) << "the source is no target";
  Click(4, 8);
  Click(14, 2);
  // The events were cleared before the last start, so this gathers what the clicks caused: one
  // report for each target, in the order clicked.
  std::vector<std::vector<int>> reported;
  for (const CRecordedEvent& event : host.events)
    if (event.id == 15) reported.push_back(event.handles);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0], std::vector<int>{b});
  EXPECT_EQ(reported[1], std::vector<int>{c});
  const CRecordedEvent* last = host.Last(15);
  ASSERT_GE(last->values.size(), 1u);
  EXPECT_EQ(last->values.back(), a) << "the source after the count";
  std::vector<int> selected = Selected();
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (std::vector<int>{a, b, c})) << "targets join the selection, nothing is cleared";
}

}  // namespace
