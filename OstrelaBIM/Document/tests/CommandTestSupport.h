#pragma once
// Doubles for the command and tool tests: a host that records the events it receives and answers
// their by-reference shorts, and a document with a layer to put test entities in and a view on
// its first pane (no window: the commands only read and change its pane).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Com/Dispatch.h"

class CAnsweringHost : public kv::IEventSink {
 public:
  void OnEvent(DISPID id, std::span<const CComVariant> args) override {
    ids.push_back(id);
    std::vector<long> values;
    for (const CComVariant& arg : args) {
      if (arg.vt == (VT_I2 | VT_BYREF)) {
        auto* answer = static_cast<SHORT*>(arg.Reference());
        values.push_back(*answer);
        if (answers.count(id)) *answer = answers[id];
      } else if (!(arg.vt & VT_BYREF)) {
        values.push_back(arg.Long());
      }
    }
    arguments.push_back(values);
  }

  std::vector<DISPID> ids;
  std::vector<std::vector<long>> arguments;
  // The answer the host puts in an event's by-reference short.
  std::map<DISPID, SHORT> answers;
};

class CommandTest : public ::testing::Test {
 protected:
  CommandTest() {
    doc.m_layers.Reset();
    layer = doc.m_layers.GetCurrentLayer();
    view.SetPane(&doc.m_panes[0], 0);
    doc.SetEventSink(&host);
  }
  ~CommandTest() override { doc.m_selection.Clear(); }

  CTestKind* Add(int handle, DWORD kind) {
    CTestKind* entity = NewKind(handle, {CVector(handle, 0, 0)}, kind);
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  CTestKind* Select(int handle, DWORD kind) {
    CTestKind* entity = Add(handle, kind);
    doc.m_selection.AddEntity(entity);
    return entity;
  }
  BOOL Enabled(UINT id) { return doc.CanExecuteCommand(id, &view); }
  BOOL Checked(UINT id) { return doc.IsCommandChecked(id, &view); }
  BOOL Run(UINT id) { return doc.ExecuteCommand(id, &view); }
  void SetPerspective(bool on) { doc.m_panes[0].SetFlag(kPanePerspective, on); }

  CIGDoc doc;
  CIGView view;
  CAnsweringHost host;
  CLayer* layer = nullptr;
};
