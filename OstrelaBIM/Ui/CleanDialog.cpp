/*
 * Shows three lists of entities, which the caller fills before opening, as groups of a tree;
 * nothing is deleted here. OnInitDialog makes the root and calls AddGroup once per list, which
 * totals the entities per owner and writes the item texts when the totals are known. Expanding or
 * collapsing an item later only changes its folder picture.
 */
#include "OstrelaBIM/Ui/CleanDialog.h"

#include <map>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/UiKit/TreeInfoSink.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr kv::DialogItem kItems[] = {
    kv::Control("", CCleanDialog::kTreeId, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7, 286,
                170),
    kv::DefPushButton("&Eliminar entidades detectadas", IDOK, 133, 183, 104, 14),
    kv::PushButton("Cancelar", IDCANCEL, 243, 183, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Limpiar dibujo", 0, 0, 300, 204,
                                       DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                       "MS Shell Dlg", 8, kItems};

struct LayerTotals {
  HTREEITEM item = nullptr;
  CString name;
  int count = 0;
  long long bytes = 0;
};

}  // namespace

// The division drops the remainder: 2047 bytes show as 1 and 1023 as 0.
CString KilobytesText(long long bytes) { return nuConvertFltToIntlStr(double(bytes / 1024), 0, 3); }

BEGIN_MESSAGE_MAP(CCleanDialog, CDialog)
  ON_NOTIFY(TVN_ITEMEXPANDED, CCleanDialog::kTreeId, &CCleanDialog::OnItemExpanded)
END_MESSAGE_MAP()

CCleanDialog::CCleanDialog(CWnd* parent) : CDialog(kTemplateId, parent) { SetTemplate(&kTemplate); }

void CCleanDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kTreeId, m_Tree);
}

BOOL CCleanDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 90, 0);
  const auto png = kv::FindEmbedded("OstrelaBIMDocument", "res/images/412.png");
  m_Images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  m_Tree.SetImageList(&m_Images, TVSIL_NORMAL);
  const HTREEITEM root = m_Tree.InsertItem("Resultados del análisis", kRootImage, kRootImage);
  AddGroup(root, m_Overlapping, "entidades solapadas");
  AddGroup(root, m_Defective, "entidades defectuosas");
  AddGroup(root, m_InvalidIds, "entidades con identificadores no válidos");
  m_Tree.Expand(root, TVE_EXPAND);
  return TRUE;
}

// Goes through the entities once, adding a layer's item when its first entity turns up. The items
// start with a provisional text because counts and sizes are complete only after the loop. An
// empty list still gives a group, with a count of 0.
void CCleanDialog::AddGroup(HTREEITEM root, const std::vector<CEntity*>& entities, const char* label) {
  const HTREEITEM group = m_Tree.InsertItem("", kClosedFolder, kClosedFolder, root);
  int count = 0;
  long long bytes = 0;
  std::map<const CEntitySet*, LayerTotals> layers;
  // The map is ordered by pointer value, so the order in which the layers were first met is kept
  // apart.
  std::vector<const CEntitySet*> order;
  for (const CEntity* entity : entities) {
    if (!entity) continue;
    const int size = entity->GetMemorySize();
    ++count;
    bytes += size;
    const CEntitySet* layer = entity->GetOwner();
    // An entity without an owner counts in the group's totals but under no layer, so the layer
    // counts can add up to less than the group's.
    if (!layer) continue;
    auto [found, isNew] = layers.try_emplace(layer);
    LayerTotals& totals = found->second;
    if (isNew) {
      totals.name = layer->GetName();
      totals.item = m_Tree.InsertItem(totals.name, layer->GetTreeImage(), layer->GetTreeImage(), group);
      order.push_back(layer);
    }
    ++totals.count;
    totals.bytes += size;
  }
  CString text;
  text.Format("%d %s (%s kB)", count, label, KilobytesText(bytes).GetString());
  m_Tree.SetItemText(group, text);
  // Each size is rounded down by itself: layers of 1500 and 1700 bytes show 1 kB each, while their
  // group shows 3 kB.
  for (const CEntitySet* layer : order) {
    const LayerTotals& totals = layers[layer];
    text.Format("%d entidades en capa «%s» (%s kB)", totals.count, totals.name.GetString(),
                KilobytesText(totals.bytes).GetString());
    m_Tree.SetItemText(totals.item, text);
  }
}

void CCleanDialog::OnItemExpanded(NMHDR* header, LRESULT* result) {
  *result = 0;
  ShowFolderState(m_Tree, *reinterpret_cast<const NMTREEVIEW*>(header), kOpenFolder, kClosedFolder);
}
