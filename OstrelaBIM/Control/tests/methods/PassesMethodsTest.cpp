// The view's select passes and the feedback pass of the drawings on device contexts, through the
// dispatch table of a control sited on the display (Xvfb: Mesa's software renderer, which ends the
// process when a display list is called in those modes). Each pass draws a model of every kind;
// the pictures are left in bin/screenshots for a person to look at (the metafile through wmf2svg).
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>

#include "OstrelaBIM/Control/tests/methods/EveryKindModel.h"
#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr DISPID kExportLayer = 1002, kDrawIntoDialogControl = 94, kDrawEntsGroup = 102, kDrawEntsGroupEx = 534;
constexpr DISPID kSetPointShape = 83, kCreatePoint3D = 2101, kCreateBlockRef = 2109, kMakeZoom = 1205;
constexpr DISPID kResetSelection = 1301, kSelectEntity = 1305;
constexpr DISPID kSelectionCount = 1307, kIsEntitySelected = 1310, kTubeRenderInfo = 2307, kHinges = 2306;
constexpr LONG kWindowsMetafile = 19;
// Symbols GL draws as polygons, which the device contexts take from a feedback pass.
constexpr SHORT kSupportShape = 415, kPinShape = 416, kHingeShape = 420;
constexpr int kSide = 240;
// Windows metafile records.
constexpr WORD kMetaPolygon = 0x0324, kMetaPolyline = 0x0325;

std::vector<BYTE> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How many records of each function the placeable metafile holds after its two headers.
std::map<WORD, int> MetafileRecords(const std::vector<BYTE>& bytes) {
  const auto word = [&](std::size_t at) { return WORD(bytes[at] | bytes[at + 1] << 8); };
  std::map<WORD, int> records;
  for (std::size_t at = 22 + 18; at + 6 <= bytes.size();) {
    const std::size_t words = std::size_t(word(at)) | std::size_t(word(at + 2)) << 16;
    if (words < 3) break;
    ++records[word(at + 4)];
    at += 2 * words;
  }
  return records;
}

// The pixels of the picture that are neither the gradient's green-to-white nor the control's edge.
int DrawnPixels(CImageDC& dc, COLORREF pen) {
  cairo_surface_t* surface = cairo_get_target(dc.GetCairo());
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  int count = 0;
  for (int y = 3; y < kSide - 3; ++y)
    for (int x = 3; x < kSide - 3; ++x) {
      const unsigned char* p = data + y * stride + x * 4;
      if (p[2] == GetRValue(pen) && p[1] == GetGValue(pen) && p[0] == GetBValue(pen)) ++count;
    }
  return count;
}

class PassesMethods : public bim::test::EveryKindControl {
 protected:
  void SetUp() override {
    EveryKindControl::SetUp();
    UseLayer("Calculo", layer_flags::kVisible | layer_flags::kCalculation);
  }

  // A rendered element between two nodes whose symbols GL draws, hinged at both ends, with its
  // local axes shown, and a point with the pin symbol beside it.
  void BuildLineAndNodes() {
    m_line = CreateLine({0, 0, 0}, {4, 0, 0});
    ASSERT_NE(m_line, 0);
    ASSERT_TRUE(CallBool(kTubeRenderInfo, {CComVariant(m_line), CComVariant(0.2), CComVariant(0.0),
                                           CComVariant(SHORT(1)), CComVariant(LONG(0))}));
    ASSERT_TRUE(CallBool(kHinges, {CComVariant(m_line), CComVariant(SHORT(1)), CComVariant(SHORT(2))}));
    CEntity* line = Document().FindEntity(m_line);
    ASSERT_NE(line, nullptr);
    line->SetFlags(entity_flags::kDrawLocalAxes, true);
    for (int end = 0; end < 2; ++end) {
      const LONG node = line->LineQuery15(end);
      ASSERT_NE(node, 0);
      ASSERT_TRUE(CallBool(kSetPointShape, {CComVariant(node), CComVariant(end ? kHingeShape : kSupportShape)}));
      m_nodes.push_back(node);
    }
    std::vector<double> at{2, 2, 0};
    m_point = CallLong(kCreatePoint3D, {CComVariant(at.data()), CComVariant(kPinShape), CComVariant(LONG(0)),
                                        CComVariant::Bool(false)});
    ASSERT_NE(m_point, 0);
  }

  // The kinds the drawing walk leaves out as well: texts, labels, lights, loads, camera paths and
  // the parametric circle and sphere; the element selected.
  void BuildEveryKindAndTheLineAndNodes() {
    BuildLineAndNodes();
    BuildEveryKind();
    auto* text = new CText("Válvula", CVector(1, -2, 0), CVector(0, 0, 1), 0.5, 1, 0, 0);
    Put(text);
    m_text = text->GetHandle();
    Put(new CQ4Label(CVector(3, -3, 0), 0, 0, "Filtro", "F-1", 0));
    auto* light = new CLight;
    light->m_position = CVector(3, 3, 3);
    Put(light);
    Put(new CLoad(CVector(0, 0, 0), CVector(4, 0, 0), CVector(0, 0, -10), CVector(), 0, 0, 4));
    Put(new CCameraPath({CVector(0, -6, 2), CVector(4, -6, 2), CVector(4, -8, 2)}, false));
    Put(new CParamCircle(CVector(12, 0, 0), CVector(0, 0, 1), 100, 1, 0.5));
    Put(new CParamSphere(CVector(14, 0, 0), CVector(14.5, 0, 0), 100));
    std::vector<double> at{5, -4, 0}, up{0, 0, 1};
    for (const CString& name : {CString(kValve), CString("Filtro")}) {
      m_blockRefs.push_back(CallLong(kCreateBlockRef, {CComVariant(name), CComVariant(LONG(0)), CComVariant(at.data()),
                                                       CComVariant(up.data()), CComVariant(0.0), CComVariant(LONG(0)),
                                                       CComVariant::Bool(false)}));
      ASSERT_NE(m_blockRefs.back(), 0) << name.GetString();
      at[0] += 3;
    }
    ASSERT_TRUE(CallBool(kSelectEntity, {CComVariant(m_line)}));
  }

  void ShowTheWholeModel() {
    Call(kMakeZoom, {CComVariant(LONG(1)), CComVariant(LONG(3))});
    ASSERT_TRUE(kv::WaitForIdle());
  }

  CIGView& View() { return *m_control->Frame()->MainView(); }

  bool ExportMetafile(const fs::path& path) {
    return CallBool(kExportLayer, {CComVariant(m_layer), CComVariant(path.c_str()), CComVariant(kWindowsMetafile)});
  }

  // The host's owner-drawn control as a picture the size of kSide.
  void DrawIntoControl(CImageDC& picture, DISPID method, std::vector<LONG> handles = {}) {
    DRAWITEMSTRUCT item{};
    item.hDC = picture.GetSafeHdc();
    item.rcItem = CRect(0, 0, kSide, kSide);
    std::vector<SHORT> colours(handles.size(), 1);
    const CComVariant host = CComVariant::HostPointer(&item);
    if (method == kDrawIntoDialogControl)
      Call(method, {host, CComVariant(0.0), CComVariant(0.0), CComVariant(0.0)});
    else if (method == kDrawEntsGroup)
      Call(method, {host, CComVariant(handles.data()), CComVariant(LONG(handles.size()))});
    else
      Call(method, {host, CComVariant(handles.data()), CComVariant(colours.data()), CComVariant(LONG(handles.size())),
                    CComVariant(LONG(0))});
  }

  // The names the view's select pass of the kind finds over the whole view.
  std::vector<int> PickAll(int kind) {
    CRect client;
    View().GetClientRect(&client);
    std::vector<unsigned> buffer(1 << 16);
    const int hits = View().PickEntities(buffer.data(), int(buffer.size()), client.CenterPoint(), client.Width(),
                                         client.Height(), kind);
    std::vector<int> names;
    for (int i = 0, at = 0; i < hits; ++i) {
      const unsigned count = buffer[std::size_t(at)];
      if (count > 0) names.push_back(int(buffer[std::size_t(at) + 3]));
      at += 3 + int(count);
    }
    return names;
  }

  LONG m_line = 0, m_point = 0, m_text = 0;
  std::vector<LONG> m_nodes, m_blockRefs;
};

bool Holds(const std::vector<int>& names, LONG handle) {
  return std::find(names.begin(), names.end(), int(handle)) != names.end();
}

}  // namespace

// The metafile of a calculation layer's element and its nodes holds their picture: the element's
// polyline and the nodes' symbols as the feedback pass gives their polygons.
TEST_F(PassesMethods, TheMetafileOfAnElementAndItsNodesHoldsTheirPicture) {
  BuildLineAndNodes();
  ShowTheWholeModel();
  const fs::path path = kv::test::ScreenshotPath("methods-passes-line.wmf");
  ASSERT_TRUE(ExportMetafile(path));
  const std::map<WORD, int> records = MetafileRecords(ReadBytes(path));
  EXPECT_GE(records.count(kMetaPolyline) ? records.at(kMetaPolyline) : 0, 1) << "the element";
  EXPECT_GE(records.count(kMetaPolygon) ? records.at(kMetaPolygon) : 0, 3) << "the nodes' and the point's symbols";
  kv::RunProcess({"wmf2svg", "-o", kv::test::ScreenshotPath("methods-passes-line.svg"), path.string()}, true);
}

// The host's owner-drawn control shows the same element and nodes, in the unselected grey.
TEST_F(PassesMethods, TheDialogControlShowsAnElementAndItsNodes) {
  BuildLineAndNodes();
  ShowTheWholeModel();
  CImageDC picture(kSide, kSide);
  DrawIntoControl(picture, kDrawIntoDialogControl);
  ASSERT_TRUE(picture.SaveAsPng(kv::test::ScreenshotPath("methods-passes-control.png").c_str()));
  EXPECT_GT(DrawnPixels(picture, RGB(127, 127, 127)), 40);
}

// Every drawing on a device context that reads the feedback pass, with a model of every kind: the
// owner-drawn control, the listed entities in their pens and the metafile.
TEST_F(PassesMethods, EveryKindThroughTheFeedbackPassOfEachDrawingOnADeviceContext) {
  BuildEveryKindAndTheLineAndNodes();
  ShowTheWholeModel();
  CImageDC whole(kSide, kSide);
  DrawIntoControl(whole, kDrawIntoDialogControl);
  EXPECT_GT(DrawnPixels(whole, RGB(127, 127, 127)), 40) << "the unselected entities";
  EXPECT_GT(DrawnPixels(whole, RGB(255, 0, 0)), 10) << "the selected element";
  ASSERT_TRUE(whole.SaveAsPng(kv::test::ScreenshotPath("methods-passes-every-kind.png").c_str()));

  std::vector<LONG> listed{m_line, m_point, m_text};
  listed.insert(listed.end(), m_nodes.begin(), m_nodes.end());
  listed.insert(listed.end(), m_blockRefs.begin(), m_blockRefs.end());
  for (const DISPID method : {kDrawEntsGroup, kDrawEntsGroupEx}) {
    SCOPED_TRACE(method);
    CImageDC group(kSide, kSide);
    DrawIntoControl(group, method, listed);
    EXPECT_GT(DrawnPixels(group, RGB(255, 0, 0)), 10) << "the listed entities";
  }

  const fs::path path = kv::test::ScreenshotPath("methods-passes-every-kind.wmf");
  ASSERT_TRUE(ExportMetafile(path));
  const std::map<WORD, int> records = MetafileRecords(ReadBytes(path));
  EXPECT_GE(records.count(kMetaPolygon) ? records.at(kMetaPolygon) : 0, 3);
}

// Each kind of pick the view makes, over the whole view of a model of every kind, names the
// entities it draws: the nodes and points through their symbols, the block references, the text.
TEST_F(PassesMethods, EveryKindThroughEachSelectPassOfTheView) {
  BuildEveryKindAndTheLineAndNodes();
  ShowTheWholeModel();
  const struct {
    int kind;
    bool everyKind;  // the editable layers' entities all come; else the calculation model's
  } kinds[] = {{2, true}, {3, false}, {4, false}, {5, false}};
  for (const auto& [kind, everyKind] : kinds) {
    SCOPED_TRACE(kind);
    const std::vector<int> names = PickAll(kind);
    if (kind == 4) continue;  // the host's chapter blocks only: none here, but the pass ran
    EXPECT_TRUE(Holds(names, m_line));
    for (const LONG node : m_nodes) EXPECT_TRUE(Holds(names, node)) << node;
    if (!everyKind) continue;
    EXPECT_TRUE(Holds(names, m_point));
    EXPECT_TRUE(Holds(names, m_text));
    for (const LONG reference : m_blockRefs) EXPECT_TRUE(Holds(names, reference)) << reference;
    EXPECT_GE(names.size(), std::size_t(Document().m_layers.GetEntityCount() / 2));
  }
}

// A crossing band drawn with the selection tool from right to left selects what the pick finds;
// the pointer resting on the model runs the pick of the host's chapter blocks, of which it has none.
TEST_F(PassesMethods, TheSelectionToolsBandAndThePointerPickEveryKind) {
  BuildEveryKindAndTheLineAndNodes();
  ShowTheWholeModel();
  ASSERT_TRUE(CallBool(kResetSelection, {}));
  CRect client;
  View().GetClientRect(&client);
  const CPoint start(client.right - 1, client.bottom - 1), end(client.left + 1, client.top + 1);
  View().OnLButtonDown(MK_LBUTTON, start);
  View().OnMouseMove(MK_LBUTTON, end);
  View().OnLButtonUp(0, end);
  EXPECT_GT(CallLong(kSelectionCount, {}), 10);
  for (const LONG handle : {m_line, m_point, m_text, m_nodes[0], m_nodes[1], m_blockRefs[0], m_blockRefs[1]})
    EXPECT_TRUE(CallBool(kIsEntitySelected, {CComVariant(handle)})) << handle;

  int picked = 0;
  EXPECT_FALSE(View().PickNearestEntity(client.CenterPoint(), picked)) << "no block of the host's chapters here";
}
