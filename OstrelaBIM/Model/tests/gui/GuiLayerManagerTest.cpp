// The 3D layer manager in real widgets on a copy of a table with "0", "Node Layer", "Capa 0" and
// "Capa 2": new layers take the first free "Capa %1", protected layers stay, flags change in the
// dialog's pane only, names are checked, deletions of old layers are asked about, and OK carries
// the copy into the table through the host. Screenshots for a person to look at.
#include <gtest/gtest.h>

#include <wx/listctrl.h>
#include <wx/toolbar.h>

#include <vector>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/LayerManagerDialog.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using bim::CLayerManagerDialog;
using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

class CRecordingHost : public ILayerManagerHost {
 public:
  explicit CRecordingHost(CLayerTable& table) : m_table(table) {}
  CLayerTable& ModelLayers() override { return m_table; }
  void RemoveLayerWithEntities(int handle) override {
    removed.push_back(handle);
    m_table.RemoveLayer(m_table.FindLayer(handle));
  }
  void NoteLayerCalculationChange(CLayer& layer) override { calculation.push_back(layer.GetHandle()); }
  void UnselectEntities(const CEntsGroup&) override { ++unselections; }
  std::vector<int> removed, calculation;
  int unselections = 0;

 private:
  CLayerTable& m_table;
};

class GuiLayerManager : public ::testing::Test {
 protected:
  void SetUp() override {
    m_table.Reset();
    m_table.SetColorTable(&m_colours);
    m_capa0 = m_table.CreateLayer("Capa 0", 1, layer_flags::kVisible)->GetHandle();
    m_capa2 = m_table.CreateLayer("Capa 2", 3, layer_flags::kVisible)->GetHandle();
  }
  static void SelectOnly(CLayerManagerDialog& d, std::initializer_list<const char*> names) {
    for (int item = 0; item < d.m_list.GetItemCount(); ++item) {
      bool chosen = false;
      for (const char* name : names) chosen = chosen || d.LayerOfItem(item)->GetName() == name;
      d.m_list.SetItemState(item, chosen ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
  }
  static int ItemOf(CLayerManagerDialog& d, const char* name) {
    for (int item = 0; item < d.m_list.GetItemCount(); ++item)
      if (d.LayerOfItem(item)->GetName() == name) return item;
    return -1;
  }
  static bool Enabled(CLayerManagerDialog& d, UINT id) {
    d.SendMessage(WM_KICKIDLE, 0, 0);
    auto* buttons = dynamic_cast<wxToolBar*>(d.m_toolBar.GetWidget());
    return buttons && buttons->GetToolEnabled(int(id));
  }
  static void EndEditing(CLayerManagerDialog& d) {
    auto* list = dynamic_cast<wxListCtrl*>(d.m_list.GetWidget());
    if (list && list->GetEditControl()) list->EndEditLabel(true);
    kv::WaitForIdle();
  }

  CColorTable m_colours;
  CLayerTable m_table;
  int m_capa0 = 0, m_capa2 = 0;
};

TEST_F(GuiLayerManager, EditsTheCopyAndCarriesItIntoTheTableOnOk) {
  CRecordingHost host(m_table);
  const int firstNew = m_table.GetHandleCounter();
  int shown = 0;
  ModalHookScope hook([&](CWnd& window) {
    ++shown;
    auto& d = dynamic_cast<CLayerManagerDialog&>(window);
    kv::WaitForIdle();
    EXPECT_EQ(d.m_toolBar.GetCount(), 18);
    ASSERT_EQ(d.m_list.GetItemCount(), 4);
    EXPECT_EQ(d.m_list.GetItemText(0, 0), "0") << "sorted by name";
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("bim-layer-manager.png")));

    // "0" and "Node Layer" alone cannot go; with another layer only that one goes.
    SelectOnly(d, {"0", "Node Layer"});
    EXPECT_FALSE(Enabled(d, CLayerManagerDialog::kDelete));
    SelectOnly(d, {"0", "Node Layer", "Capa 2"});
    EXPECT_TRUE(Enabled(d, CLayerManagerDialog::kDelete));

    // A new layer goes before the first selected one and takes the first free number: Capa 1.
    SelectOnly(d, {"Capa 2"});
    d.NewLayer();
    EndEditing(d);
    const int made = d.m_list.GetNextItem(-1, LVNI_SELECTED);
    ASSERT_GE(made, 0);
    EXPECT_EQ(d.LayerOfItem(made)->GetName(), "Capa 1");
    EXPECT_EQ(made, ItemOf(d, "Capa 2") - 1);

    // Renaming to "0" is refused with 13200; an empty name keeps the old one.
    {
      kv::MessageBoxScript boxes;
      boxes.Answer(IDOK);
      EXPECT_FALSE(d.ApplyName(made, "0"));
      ASSERT_EQ(boxes.Texts().size(), 1u);
      EXPECT_EQ(boxes.Texts()[0], "Ya existe una capa con nombre '0'. Debe elegir un nombre diferente.");
    }
    EXPECT_FALSE(d.ApplyName(made, ""));
    EXPECT_EQ(d.LayerOfItem(made)->GetName(), "Capa 1");

    // Hidden in the dialog's pane (1) only; the locked one too.
    SelectOnly(d, {"Capa 1", "Capa 0"});
    d.LayerOfItem(ItemOf(d, "Capa 0"))->SetFlags(layer_flags::kLocked, true, 1);
    d.SetFlag(layer_flags::kVisible, layer_flags::kVisibilityFixed, false);
    for (const char* name : {"Capa 1", "Capa 0"}) {
      const CLayer* layer = d.LayerOfItem(ItemOf(d, name));
      EXPECT_FALSE(layer->IsVisible(1)) << name;
      EXPECT_TRUE(layer->IsVisible(0)) << name;
      EXPECT_TRUE(layer->IsVisible(2)) << name;
    }
    EXPECT_TRUE(m_table.FindLayer(m_capa0)->IsVisible(1)) << "the model's table waits for OK";
    // A double-click in the calculation column marks both, a second one clears both.
    d.OnColumnDoubleClick(4);
    EXPECT_TRUE(d.LayerOfItem(ItemOf(d, "Capa 0"))->IsCalculationLayer());
    d.OnColumnDoubleClick(4);
    EXPECT_FALSE(d.LayerOfItem(ItemOf(d, "Capa 0"))->IsCalculationLayer());
    d.OnColumnDoubleClick(4);

    // Deleting only a layer made here asks nothing; deleting an old one asks 13201, and No keeps
    // the dialog open with the layer already gone from the list.
    SelectOnly(d, {"Capa 1"});
    d.DeleteLayers();
    EXPECT_FALSE(d.ExistingLayersDeleted());
    d.NewLayer();
    EndEditing(d);
    SelectOnly(d, {"Capa 2"});
    d.DeleteLayers();
    EXPECT_TRUE(d.ExistingLayersDeleted());
    EXPECT_EQ(ItemOf(d, "Capa 2"), -1);
    SelectOnly(d, {"Capa 1"});
    d.OnColumnDoubleClick(2);  // visible everywhere: hidden in pane 1
    d.MakeCurrent();
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("bim-layer-manager-edited.png")));
    {
      kv::MessageBoxScript boxes;
      boxes.Answer(IDNO).Answer(IDYES);
      d.OnOK();
      EXPECT_TRUE(d.IsWindowVisible()) << "No keeps the dialog open";
      d.OnOK();
      ASSERT_EQ(boxes.Texts().size(), 2u);
      EXPECT_EQ(boxes.Texts()[0].Left(46), "Atención, ha eliminado una o varias capas. Si ");
    }
  });
  ASSERT_TRUE(m_table.RunLayerManager(host, nullptr, m_colours, 1));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(host.removed, std::vector<int>{m_capa2});
  EXPECT_EQ(host.calculation, std::vector<int>{m_capa0});
  const CLayer* capa0 = m_table.FindLayer(m_capa0);
  ASSERT_NE(capa0, nullptr);
  EXPECT_FALSE(capa0->IsVisible(1));
  EXPECT_TRUE(capa0->IsVisible(0));
  EXPECT_TRUE(capa0->IsLocked(1));
  EXPECT_FALSE(capa0->IsLocked(0));
  EXPECT_EQ(host.unselections, 0) << "locked in pane 1 only";
  // The new layer has a fresh handle in the model, is current, and takes its pane-0 word for all
  // three panes: hidden in pane 1 in the dialog, it arrives visible everywhere.
  const CLayer* capa1 = m_table.FindLayerByName("Capa 1");
  ASSERT_NE(capa1, nullptr);
  EXPECT_GE(capa1->GetHandle(), firstNew);
  EXPECT_EQ(m_table.GetCurrentLayer(), capa1);
  for (short pane = 0; pane < 3; ++pane) EXPECT_TRUE(capa1->IsVisible(pane)) << pane;
}

TEST_F(GuiLayerManager, CancelLeavesTheTableAsItWas) {
  CRecordingHost host(m_table);
  const int before = m_table.GetLayerCount();
  ModalHookScope hook([&](CWnd& window) {
    auto& d = dynamic_cast<CLayerManagerDialog&>(window);
    kv::WaitForIdle();
    SelectOnly(d, {"Capa 0", "Capa 2"});
    d.DeleteLayers();
    d.NewLayer();
    EndEditing(d);
    d.EndDialog(IDCANCEL);
  });
  EXPECT_FALSE(m_table.RunLayerManager(host, nullptr, m_colours, 0));
  EXPECT_EQ(m_table.GetLayerCount(), before);
  EXPECT_TRUE(host.removed.empty());
}

}  // namespace
