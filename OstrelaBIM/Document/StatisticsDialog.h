#pragma once
// "Estadísticas": what the open model holds, as one tree: the view's pane, and for the current
// chapter and every associated document the blocks, textures and layers with their counts and
// sizes. A layer's item offers to select its visible entities in the drawing.
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/TreeCtrl.h"

class CIGDoc;
class CLayer;

class CStatisticsDialog : public CDialog {
  DECLARE_DYNAMIC(CStatisticsDialog)

 public:
  static constexpr UINT kTemplateId = 146, kTreeId = 1138, kSelectInDrawing = 57642;
  // The tree's pictures: the current chapter, an associated document, an open and a closed folder.
  static constexpr int kChapterImage = 2, kAssociatedImage = 3, kOpenFolder = 4, kClosedFolder = 5;

  explicit CStatisticsDialog(CWnd* parent = nullptr);

  // The layer of an item directly under the layers item; none for any other item.
  CLayer* LayerOfItem(HTREEITEM item) const;
  // The selected item's layer when it can be selected in the drawing: not empty, visible and not
  // locked in pane 0.
  CLayer* SelectableLayer() const;
  void OnSelectInDrawing();

  CIGDoc* m_document = nullptr;
  CTreeCtrl m_tree;
  HTREEITEM m_root = nullptr, m_blocksItem = nullptr, m_texturesItem = nullptr, m_layersItem = nullptr;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnItemExpanded(NMHDR* header, LRESULT* result);
  void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  CImageList m_images;
};
