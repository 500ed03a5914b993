#pragma once
// Doubles for the document's tests: a host that records the events it receives (with the handle
// arrays copied while the event lasts), windows that record the panel work, a document with a
// plain and a calculation layer to put test entities in, and one shown by a view off screen.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/tests/TempConfigHome.h"
#include "Platform/Com/Dispatch.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"

struct CRecordedEvent {
  DISPID id = 0;
  // Plain values in order; a by-reference array followed by its count is copied into handles.
  std::vector<double> values;
  std::vector<int> handles;
  std::vector<CString> texts;
};

class CRecordingHost : public kv::IEventSink {
 public:
  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    CRecordedEvent event{id, {}, {}, {}};
    for (std::size_t i = 0; i < args.size(); ++i) {
      const CComVariant& arg = args[i];
      if (arg.vt == (VT_I4 | VT_BYREF) && i + 1 < args.size() && args[i + 1].vt == VT_I4) {
        const auto* array = static_cast<const LONG*>(arg.Reference());
        if (array) event.handles.assign(array, array + args[i + 1].Long());
      } else if (arg.vt == (VT_I2 | VT_BYREF)) {
        auto* answer = static_cast<SHORT*>(arg.Reference());
        event.values.push_back(*answer);
        if (answers.count(id)) *answer = answers[id];
      } else if (arg.vt == (VT_R8 | VT_BYREF)) {
        // A matrix in the transform event, a point (three doubles) in the others.
        const auto* values = static_cast<const double*>(arg.Reference());
        const int count = id == host_event::kEntitiesTransformed ? 16 : 3;
        if (values) event.values.insert(event.values.end(), values, values + count);
      } else if (arg.vt == VT_R8) {
        event.values.push_back(arg.Double());
      } else if (arg.vt == VT_BSTR) {
        event.texts.push_back(arg.Text());
      } else if (!(arg.vt & VT_BYREF)) {
        event.values.push_back(arg.Long());
      }
    }
    events.push_back(event);
    if (onEvent) onEvent(id, args);
  }
  std::vector<DISPID> Ids() const {
    std::vector<DISPID> ids;
    for (const auto& event : events) ids.push_back(event.id);
    return ids;
  }
  const CRecordedEvent* Last(DISPID id) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->id == id) return &*it;
    return nullptr;
  }

  std::vector<CRecordedEvent> events;
  // The answer the host puts in an event's by-reference short.
  std::map<DISPID, SHORT> answers;
  // What the host does while it handles an event (calls back into the document).
  std::function<void(DISPID, std::span<const CComVariant>)> onEvent;
};

// A document whose every pane is shown by one view over an off-screen context.
class CViewedDocument : public CIGDoc {
 public:
  CIGView* GetPaneView(short) override { return shown; }
  CIGView* GetView() override { return shown; }
  void DrawNamed(CIGView& view, int kind) override {
    if (drawNamed) drawNamed(view, kind);
  }
  CIGView* shown = nullptr;
  // What the picks draw, as the entity kinds will.
  std::function<void(CIGView&, int)> drawNamed;
};

class CRecordingWindows : public IDocumentWindows {
 public:
  bool HasToolsPanel() const override { return panel; }
  void MarkPanelPages(DWORD pages) override { marked |= pages; }
  void ShowLayerSelected(int layerHandle) override { shownLayers.push_back(layerHandle); }
  void RedrawLayerItem(int layerHandle) override { redrawnLayers.push_back(layerHandle); }
  bool HasFrame() const override { return frame; }
  int UpdatePropertiesFromSelection(int) override { return ++propertyUpdates, 1; }
  void RefreshSiteTabs() override { ++siteTabRefreshes; }
  void RefreshLightingTab(bool sunLighting) override { lightingTab.push_back(sunLighting); }
  int RefreshPropertiesPage() override { return panel ? ++propertiesPageRefills, 1 : 0; }

  bool panel = true;
  bool frame = true;
  DWORD marked = 0;
  int propertyUpdates = 0;
  int siteTabRefreshes = 0;
  int propertiesPageRefills = 0;
  std::vector<bool> lightingTab;
  std::vector<int> shownLayers;
  std::vector<int> redrawnLayers;
};

class DocumentTest : public ::testing::Test {
 protected:
  DocumentTest() {
    doc.m_layers.Reset();
    plain = doc.m_layers.GetCurrentLayer();
    calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    doc.SetEventSink(&host);
    doc.SetDocumentWindows(&windows);
  }
  // A test entity in the layer (the plain one by default) with its points.
  CTestKind* Add(int handle, std::vector<CVector> points = {}, CLayer* layer = nullptr, DWORD code = CTestKind::kCode) {
    CTestKind* entity = NewKind(handle, std::move(points), code);
    layer = layer ? layer : plain;
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  std::vector<int> SelectionOrder() const { return doc.m_selection.GetSelectionOrder(); }

  // The document reads and writes its settings in a folder of its own.
  CTempConfigHome home;
  CIGDoc doc;
  CRecordingHost host;
  CRecordingWindows windows;
  CLayer* plain = nullptr;
  CLayer* calculation = nullptr;
};

// A document whose panes one view shows over an off-screen context of the size, current; the
// test is skipped on a machine without off-screen GL. A listed view is among the document's views,
// as a view of a frame is, so the document's updates reach it.
class OffScreenViewTest : public ::testing::Test {
 protected:
  OffScreenViewTest(int width, int height, bool listed = false)
      : m_width(width), m_height(height), m_listed(listed), dc(width, height) {}
  void SetUp() override {
    doc.m_layers.Reset();
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    if (!context->Create(m_width, m_height)) GTEST_SKIP() << "no off-screen GL";
    view.InitializeOpenGL(dc, std::move(context), profile);
    view.SetPane(&doc.m_panes[0], 0);
    view.MakeCurrentRC({&view});
    view.OnSize(0, m_width, m_height);
    doc.shown = &view;
    if (m_listed) doc.AddView(&view);
  }
  void TearDown() override {
    if (m_listed) doc.RemoveView(&view);
    doc.shown = nullptr;
  }

  int m_width, m_height;
  bool m_listed;
  CTempConfigHome home;
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CImageDC dc;
  CIGView view;
  CViewedDocument doc;
};
