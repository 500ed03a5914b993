/*
 * A property page that edits the general properties of one or several entities through its own
 * members and shows information about them in a tree. The caller sets the members, and calls
 * SetSeveral when there are several entities, before the page is created; DoDataExchange moves the
 * values between members and controls. For one entity the tree is filled at once. For several,
 * FillGroups adds a group per type name with a placeholder inside, and FillGroup replaces it with
 * the real items when the group is first expanded. The export writes out the tree's text.
 */
#include "OstrelaBIM/Ui/DlgTabEntityGeneralData.h"

#include <algorithm>
#include <array>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "OstrelaBIM/UiKit/TreeInfoSink.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kNoId = -1;
using Page = CDlgTabEntityGeneralData;
// The options' checks are three-state for several entities.
constexpr auto Items(DWORD check) {
  // The caller passes only the button kind, two-state or three-state; the tab stop is common to
  // both sets.
  check |= WS_TABSTOP;
  return std::array{
      kv::LText("Etiqueta:", kNoId, 7, 9, 40, 8),
      kv::EditText(Page::kLabelId, 50, 7, 193, 12, ES_AUTOHSCROLL | WS_TABSTOP),
      kv::LText("Color:", kNoId, 7, 27, 40, 8),
      kv::Control("", Page::kColorId, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 50, 24, 70, 14),
      kv::Control("Activar la transparencia de las caras:", Page::kTransparentFacesId, WC_BUTTON, check, 7, 45, 150, 10),
      kv::Control("", Page::kTransparencyId, TRACKBAR_CLASS, TBS_HORZ | WS_TABSTOP, 160, 40, 83, 18),
      kv::Control("Resaltar aristas.", Page::kHighlightEdgesId, WC_BUTTON, check, 7, 61, 236, 10),
      kv::Control("Representación siempre sólida.", Page::kAlwaysSolidId, WC_BUTTON, check, 7, 73, 236, 10),
      kv::Control("Representación siempre alámbrica.", Page::kAlwaysWireframeId, WC_BUTTON, check, 7, 85, 236, 10),
      kv::Control("No provocar sombra sobre otros objetos.", Page::kNoShadowId, WC_BUTTON, check, 7, 97, 236, 10),
      kv::Control("No usar en detalles de proyección.", Page::kNoProjectionId, WC_BUTTON, check, 7, 109, 236, 10),
      kv::Control("Dibujar ejes locales.", Page::kLocalAxesId, WC_BUTTON, check, 7, 121, 236, 10),
      kv::LText("Información:", Page::kInfoLabelId, 7, 141, 200, 8),
      kv::PushButton("TXT", Page::kExportId, 213, 137, 30, 14, WS_TABSTOP),
      kv::Control("", Page::kTreeId, WC_TREEVIEW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP,
                  7, 154, 236, 125),
  };
}
constexpr auto kPlainItems = Items(BS_AUTOCHECKBOX);
constexpr auto kThreeStateItems = Items(BS_AUTO3STATE);
constexpr DWORD kPageStyle = DS_SETFONT | WS_CHILD | WS_CAPTION;
constexpr kv::DialogTemplate kPlainTemplate{"General", 0, 0, 250, 286, kPageStyle, 0, "MS Shell Dlg", 8, kPlainItems};
constexpr kv::DialogTemplate kThreeStateTemplate{"General", 0, 0, 250, 286, kPageStyle, 0, "MS Shell Dlg", 8,
                                                 kThreeStateItems};

// Writes each item before its children, one per line, with depth - 1 tabs: depth 1 has none and
// depth 3 has two. A null first item ends the recursion, so leaves and an empty tree add nothing
// more.
void AppendItems(const CTreeCtrl& tree, HTREEITEM first, int depth, CString& text) {
  for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
    for (int i = 1; i < depth; ++i) text += '\t';
    text += tree.GetItemText(item) + "\r\n";
    AppendItems(tree, tree.GetChildItem(item), depth + 1, text);
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabEntityGeneralData, CMFCPropertyPage)
  ON_BN_CLICKED(CDlgTabEntityGeneralData::kTransparentFacesId, &CDlgTabEntityGeneralData::OnTransparentFaces)
  ON_BN_CLICKED(CDlgTabEntityGeneralData::kExportId, &CDlgTabEntityGeneralData::OnExport)
  ON_NOTIFY(TVN_ITEMEXPANDED, CDlgTabEntityGeneralData::kTreeId, &CDlgTabEntityGeneralData::OnItemExpanded)
  ON_MESSAGE(CChooseColorControl::kMsgIndexChanged, &CDlgTabEntityGeneralData::OnColorIndexChanged)
END_MESSAGE_MAP()

CDlgTabEntityGeneralData::CDlgTabEntityGeneralData() : m_colorCtrl(nullptr, 256, TRUE, TRUE, TRUE) {
  SetTemplate(&kPlainTemplate);
}

// The template decides what kind of check boxes are created, so this has an effect only before the
// page has its window.
void CDlgTabEntityGeneralData::SetSeveral(bool several) {
  m_bSeveral = several;
  SetTemplate(several ? &kThreeStateTemplate : &kPlainTemplate);
}

// The order must match kOptionIds: DoDataExchange pairs the two by index, and moving one entry
// alone would tie a check box to another option's member.
std::vector<int*> CDlgTabEntityGeneralData::Options() {
  return {&m_nHighlightEdges, &m_nAlwaysSolid, &m_nAlwaysWireframe, &m_nTransparentFaces,
          &m_nNoShadow,       &m_nNoProjection, &m_nLocalAxes};
}

void CDlgTabEntityGeneralData::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kColorId, m_colorCtrl);
  DDX_Control(dx, kTreeId, m_tree);
  DDX_Text(dx, kLabelId, m_strLabel);
  DDX_Slider(dx, kTransparencyId, m_nTransparency);
  const std::vector<int*> options = Options();
  // The pointers lead to the members themselves, so the exchange writes straight into them. With
  // the three-state template a value of 2 shows the undetermined state, for entities that differ.
  for (std::size_t i = 0; i < options.size(); ++i) DDX_Check(dx, kOptionIds[i], *options[i]);
  if (dx->m_bSaveAndValidate) m_nColor = m_colorCtrl.m_nIndex;
  else m_colorCtrl.m_nIndex = m_nColor;
}

BOOL CDlgTabEntityGeneralData::OnInitDialog() {
  // Set before the base call, which creates the link to the controls and does the first transfer.
  m_colorCtrl.m_pColorTable = m_pColorTable;
  CMFCPropertyPage::OnInitDialog();
  if (auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(kTransparencyId))) slider->SetRange(0, 100, TRUE);
  // Repeats the base call's transfer now that the slider has its range, so that its position is
  // set within 0 to 100.
  UpdateData(FALSE);
  ShowTransparency();
  m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 80, 0);
  const auto png = kv::FindEmbedded("OstrelaBIMDocument", "res/images/412.png");
  m_images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  m_tree.SetImageList(&m_images, TVSIL_NORMAL);
  // Without SetSeveral the tree is filled only for exactly one entity; with any other number it
  // stays empty.
  if (!m_bSeveral && m_entities.size() == 1) {
    CTreeInfoSink sink(m_tree);
    if (const InfoTreeItem top = m_entities.front()->GetInfoText(sink, kInfoTreeRoot))
      m_tree.Expand(CTreeInfoSink::Item(top), TVE_EXPAND);
  } else if (m_bSeveral) {
    FillGroups();
  }
  return TRUE;
}

void CDlgTabEntityGeneralData::ShowTransparency() {
  // Only a full check shows the slider: in the undetermined state it is hidden as well.
  if (CWnd* slider = GetDlgItem(kTransparencyId))
    slider->ShowWindow(IsDlgButtonChecked(kTransparentFacesId) == BST_CHECKED ? SW_SHOW : SW_HIDE);
}

void CDlgTabEntityGeneralData::OnTransparentFaces() { ShowTransparency(); }

void CDlgTabEntityGeneralData::FillGroups() {
  long long bytes = 0;
  for (const CEntity* entity : m_entities) bytes += entity->GetMemorySize();
  CString info;
  info.Format("Información (%d entidades, %s kB):", int(m_entities.size()),
              nuConvertFltToIntlStr(double(bytes / 1024), 0, 3).GetString());
  SetDlgItemText(kInfoLabelId, info);
  m_groupTypeNames.clear();
  std::vector<HTREEITEM> groups;
  std::vector<int> counts;
  // An entity whose type name is already known only raises that group's count. The names, items
  // and counts grow together, so one index serves all three.
  for (const CEntity* entity : m_entities) {
    const CString name = entity->GetTypeName();
    const auto found = std::find(m_groupTypeNames.begin(), m_groupTypeNames.end(), name);
    if (found != m_groupTypeNames.end()) {
      ++counts[std::size_t(found - m_groupTypeNames.begin())];
      continue;
    }
    const int image = int(entity->GetEntityType());
    const HTREEITEM group = m_tree.InsertItem(name, image, image);
    // The placeholder gives the group a child, and with it an expand button, before any
    // information is asked of its entities. Its item data is the index the name is about to get: 0
    // for the first type, 1 for the second. Sorting the groups doesn't disturb it.
    const HTREEITEM placeholder = m_tree.InsertItem("", kPlaceholderImage, kPlaceholderImage, group);
    m_tree.SetItemData(placeholder, DWORD_PTR(m_groupTypeNames.size()));
    m_groupTypeNames.push_back(name);
    groups.push_back(group);
    counts.push_back(1);
  }
  for (std::size_t i = 0; i < groups.size(); ++i) {
    CString text;
    text.Format("Entidades de tipo \"%s\" (%d)", m_groupTypeNames[i].GetString(), counts[i]);
    // The text has to wait for the first loop, as the count is final only then. m_groupTypeNames
    // keeps the bare type name, which FillGroup compares with.
    m_tree.SetItemText(groups[i], text);
    m_tree.SortChildren(groups[i]);
  }
  m_tree.SortChildren(TVI_ROOT);
  if (groups.size() == 1) m_tree.Expand(groups.front(), TVE_EXPAND);
}

// Called for any item that expands, so it first makes sure that this is a group not yet filled:
// exactly one child, carrying the placeholder picture. Items inside an entity's information, and
// groups filled before, normally return here unchanged.
void CDlgTabEntityGeneralData::FillGroup(HTREEITEM group) {
  const HTREEITEM child = m_tree.GetChildItem(group);
  if (!child || m_tree.GetNextSiblingItem(child)) return;
  int image = 0, selected = 0;
  if (!m_tree.GetItemImage(child, image, selected) || image != kPlaceholderImage) return;
  const std::size_t index = std::size_t(m_tree.GetItemData(child));
  // Guards the lookup below against item data that is not an index of a known type name.
  if (index >= m_groupTypeNames.size()) return;
  // Removed after its index has been read and before the entities are added, so that it doesn't
  // stay among them.
  m_tree.DeleteItem(child);
  CTreeInfoSink sink(m_tree);
  // Goes through all the entities again and adds those of this type under the group, in the order
  // of m_entities.
  for (const CEntity* entity : m_entities)
    if (entity->GetTypeName() == m_groupTypeNames[index]) entity->GetInfoText(sink, InfoTreeItem(group));
  m_tree.Expand(group, TVE_EXPAND);
}

// The toolkit's tree tells of an expansion after it: the group is filled then, and shown open again.
void CDlgTabEntityGeneralData::OnItemExpanded(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto& change = *reinterpret_cast<const NMTREEVIEW*>(header);
  // A collapse is reported here too; it fills nothing and only changes the folder picture.
  if (change.action == TVE_EXPAND) FillGroup(change.itemNew.hItem);
  ShowFolderState(m_tree, change, kOpenFolder, kClosedFolder);
}

CString CDlgTabEntityGeneralData::TreeText() const {
  CString text;
  AppendItems(m_tree, m_tree.GetRootItem(), 1, text);
  return text;
}

// Returns the path of the file written, or an empty string when no temporary name could be made,
// in which case nothing is written or opened. The file is left in place, since the program opened
// on it still needs it.
CString CDlgTabEntityGeneralData::ExportInformation() {
  const CString path = MakeTempFileName("info", 1, "txt");
  if (path.IsEmpty()) return path;
  CFile file(path, CFile::modeCreate | CFile::modeWrite);
  const CString text = TreeText();
  file.Write(text.GetString(), UINT(text.GetLength()));
  // Closed before it is opened on the desktop, so that the other program finds the complete text
  // and no handle of ours in its way.
  file.Close();
  kv::OpenWithDesktop(path);
  return path;
}
