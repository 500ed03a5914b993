// The statistics of a model in real widgets: the pane and the three tables at the root in bold
// without associated documents, under "Capítulo actual" with one and the other chapters under
// "Capítulos no activos"; a layer's item selects its
// visible entities in the drawing only when the layer has some and is shown and unlocked in pane 0,
// and no other item offers it. Screenshots for a person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/StatisticsDialog.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

class GuiStatistics : public ::testing::Test {
 protected:
  GuiStatistics() {
    m_doc.m_layers.Reset();
    m_full = m_doc.m_layers.CreateLayer("Tuberías", 3, layer_flags::kVisible);
    m_empty = m_doc.m_layers.CreateLayer("Vacía", 4, layer_flags::kVisible);
    for (int handle : {2000, 2001}) {
      CTestKind* entity = NewKind(handle, {CVector(handle, 0, 0)});
      m_full->AddEntity(entity);
      entity->SetOwner(m_full);
    }
  }
  ~GuiStatistics() override { m_doc.m_selection.Clear(); }
  // An item and the siblings after it, in order.
  static std::vector<HTREEITEM> Siblings(const CTreeCtrl& tree, HTREEITEM first) {
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) items.push_back(item);
    return items;
  }
  static std::vector<HTREEITEM> TopItems(const CTreeCtrl& tree) { return Siblings(tree, tree.GetRootItem()); }
  static std::vector<HTREEITEM> Children(const CTreeCtrl& tree, HTREEITEM parent) {
    return Siblings(tree, tree.GetChildItem(parent));
  }
  static HTREEITEM ChildOfLayer(const CStatisticsDialog& d, CLayer* layer) {
    for (HTREEITEM item = d.m_tree.GetChildItem(d.m_layersItem); item; item = d.m_tree.GetNextSiblingItem(item))
      if (d.LayerOfItem(item) == layer) return item;
    return nullptr;
  }

  CIGDoc m_doc;
  CLayer* m_full = nullptr;
  CLayer* m_empty = nullptr;
};

TEST_F(GuiStatistics, WithoutAssociatedDocumentsTheTablesStandAtTheRootInBold) {
  int shown = 0;
  ModalHookScope hook([&](CWnd& window) {
    ++shown;
    auto& d = dynamic_cast<CStatisticsDialog&>(window);
    kv::WaitForIdle();
    ASSERT_NE(d.m_layersItem, nullptr);
    EXPECT_EQ(d.m_tree.GetParentItem(d.m_layersItem), nullptr);
    EXPECT_TRUE(d.m_tree.GetItemState(d.m_layersItem, TVIS_BOLD) & TVIS_BOLD);
    for (HTREEITEM item : TopItems(d.m_tree)) EXPECT_NE(d.m_tree.GetItemText(item), "Capítulo actual");
    // The site's place and sun come first, in bold and open.
    const HTREEITEM site = d.m_tree.GetRootItem();
    EXPECT_EQ(d.m_tree.GetItemText(site), "Localización");
    EXPECT_TRUE(d.m_tree.GetItemState(site, TVIS_BOLD) & TVIS_BOLD);
    EXPECT_TRUE(d.m_tree.GetItemState(site, TVIS_EXPANDED) & TVIS_EXPANDED);
    // Under it the place, the time and the sun now and at every hour of the day.
    const std::vector<HTREEITEM> place = Children(d.m_tree, site);
    ASSERT_EQ(place.size(), 5u);
    const char* const prefixes[] = {"Latitud: ", "Longitud: ", "Hora: ", "Fecha: ", "Sol"};
    for (std::size_t i = 0; i < place.size(); ++i)
      EXPECT_EQ(d.m_tree.GetItemText(place[i]).Find(prefixes[i]), 0) << d.m_tree.GetItemText(place[i]);
    const std::vector<HTREEITEM> sun = Children(d.m_tree, place.back());
    ASSERT_EQ(sun.size(), 2u);
    EXPECT_EQ(d.m_tree.GetItemText(sun[0]).Find("Actual: Altitud = "), 0) << d.m_tree.GetItemText(sun[0]);
    EXPECT_EQ(d.m_tree.GetItemText(sun[1]), "24 horas");
    const std::vector<HTREEITEM> hours = Children(d.m_tree, sun[1]);
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_EQ(d.m_tree.GetItemText(hours.back()).Find("23 h: Altitud = "), 0) << d.m_tree.GetItemText(hours.back());
    EXPECT_TRUE(d.m_tree.GetItemText(d.m_layersItem).Find("Tabla de capas") == 0) << d.m_tree.GetItemText(d.m_layersItem);
    d.m_tree.Expand(d.m_layersItem, TVE_EXPAND);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("bim-statistics.png")));

    // A layer's own item offers the selection when it can be selected; its children and the
    // other items do not.
    const HTREEITEM full = ChildOfLayer(d, m_full), empty = ChildOfLayer(d, m_empty);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(empty, nullptr);
    d.m_tree.SelectItem(d.m_tree.GetChildItem(full));
    EXPECT_EQ(d.SelectableLayer(), nullptr) << "a line under the layer";
    d.m_tree.SelectItem(empty);
    EXPECT_EQ(d.SelectableLayer(), nullptr) << "an empty layer";
    d.m_tree.SelectItem(full);
    m_full->SetFlags(layer_flags::kLocked, true, 0);
    EXPECT_EQ(d.SelectableLayer(), nullptr) << "locked";
    m_full->SetFlags(layer_flags::kLocked, false, 0);
    m_full->SetFlags(layer_flags::kVisible, false, 0);
    EXPECT_EQ(d.SelectableLayer(), nullptr) << "hidden";
    m_full->SetFlags(layer_flags::kVisible, true, 0);
    EXPECT_EQ(d.SelectableLayer(), m_full);
    d.SendMessage(WM_COMMAND, CStatisticsDialog::kSelectInDrawing);
    EXPECT_EQ(m_doc.m_selection.GetCount(), 2);
    EXPECT_TRUE(d.IsWindowVisible()) << "the dialog stays open";
    d.EndDialog(IDOK);
  });
  EXPECT_EQ(m_doc.StatisticsDialog(nullptr), 1);
  EXPECT_EQ(shown, 1);
}

TEST_F(GuiStatistics, WithAnAssociatedDocumentTheChapterHoldsTheTables) {
  auto associated = std::make_unique<CIGDoc>();
  associated->m_layers.Reset();
  associated->SetTitle("Estructura");
  m_doc.m_associatedDocs.push_back(std::move(associated));
  ModalHookScope hook([&](CWnd& window) {
    auto& d = dynamic_cast<CStatisticsDialog&>(window);
    kv::WaitForIdle();
    ASSERT_NE(d.m_root, nullptr);
    EXPECT_EQ(d.m_tree.GetItemText(d.m_root), "Capítulo actual");
    EXPECT_TRUE(d.m_tree.GetItemState(d.m_root, TVIS_BOLD) & TVIS_BOLD);
    EXPECT_EQ(d.m_tree.GetParentItem(d.m_layersItem), d.m_root);
    EXPECT_FALSE(d.m_tree.GetItemState(d.m_layersItem, TVIS_BOLD) & TVIS_BOLD);
    const std::vector<HTREEITEM> top = TopItems(d.m_tree);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(d.m_tree.GetItemText(top.back()), "Capítulos no activos (1)");
    const HTREEITEM chapter = d.m_tree.GetChildItem(top.back());
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(d.m_tree.GetItemText(chapter).Find("Estructura ["), 0) << d.m_tree.GetItemText(chapter);
    EXPECT_NE(d.m_tree.GetChildItem(chapter), nullptr) << "the associated document's own tables";
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("bim-statistics-chapters.png")));
    d.EndDialog(IDOK);
  });
  m_doc.StatisticsDialog(nullptr);
  m_doc.m_associatedDocs.clear();
}

}  // namespace
