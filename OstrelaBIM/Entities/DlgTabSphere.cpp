/*
 * Edits a sphere's centre and radius, as numbers or expression texts, and the connection kind it
 * may stand for. Opening the page runs the base exchange first, then fills the chapter list from
 * the document, and OnChapterChanged fills the two lists that depend on it. A change in the lists
 * passes the chosen kind's colour to the General page through m_setGeneralColour. On saving,
 * DoDataExchange reads the lists' item data back into the members.
 */
#include "OstrelaBIM/Entities/DlgTabSphere.h"

#include "OstrelaBIM/Entities/GeometryPageFields.h"
#include "OstrelaBIM/Model/ConnectionKinds.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr int kNoId = -1;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

using Page = CDlgTabSphere;
using geometry_page::kRemoveTransformationId, geometry_page::kRepetitionsId, geometry_page::kRepetitionsLabelId;
constexpr kv::DialogItem kItems[] = {
    kv::GroupBox("Origen:", kNoId, 7, 7, 236, 30),
    kv::LText("X:", kNoId, 14, 20, 10, 8),
    kv::EditText(Page::kOriginXId, 26, 18, 56, 12, ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP),
    kv::LText("Y:", kNoId, 90, 20, 10, 8),
    kv::EditText(Page::kOriginYId, 102, 18, 56, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("Z:", kNoId, 166, 20, 10, 8),
    kv::EditText(Page::kOriginZId, 178, 18, 56, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("Radio:", kNoId, 7, 46, 80, 8),
    kv::EditText(Page::kRadiusId, 90, 44, 60, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("&Repeticiones (iteración sobre el parámetro predefinido «i»):", kRepetitionsLabelId, 7, 64, 236, 8),
    kv::EditText(kRepetitionsId, 7, 75, 143, 12, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::CheckBox("&Eliminar la transformación debida a operaciones de edición anteriores.", kRemoveTransformationId, 7,
                 93, 236, 10, WS_TABSTOP),
    kv::CheckBox("Considerar como punto de conexión al formar parte de un bloque.", Page::kConnectionId, 7, 113, 236,
                 10, WS_TABSTOP),
    kv::LText("Capítulo:", Page::kChapterLabelId, 14, 131, 50, 8),
    kv::ComboBox(Page::kChapterId, 66, 129, 170, 120, kList),
    kv::LText("Categoría:", Page::kCategoryLabelId, 14, 149, 50, 8),
    kv::ComboBox(Page::kCategoryId, 66, 147, 170, 120, kList),
    kv::LText("Tipo:", Page::kTypeLabelId, 14, 167, 50, 8),
    kv::ComboBox(Page::kTypeId, 66, 165, 170, 120, kList),
};
constexpr kv::DialogTemplate kTemplate{"Geometría", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabSphere, CMFCPropertyPage)
  ON_BN_CLICKED(CDlgTabSphere::kConnectionId, &CDlgTabSphere::OnConnection)
  ON_CBN_SELCHANGE(CDlgTabSphere::kChapterId, &CDlgTabSphere::OnChapterChanged)
  ON_CBN_SELCHANGE(CDlgTabSphere::kCategoryId, &CDlgTabSphere::OnTypeChanged)
  ON_CBN_SELCHANGE(CDlgTabSphere::kTypeId, &CDlgTabSphere::OnTypeChanged)
END_MESSAGE_MAP()

CDlgTabSphere::CDlgTabSphere(bool parametric) : m_bParametric(parametric) { SetTemplate(&kTemplate); }

BOOL CDlgTabSphere::OnInitDialog() {
  m_chapters.SubclassDlgItem(kChapterId, this);
  m_categories.SubclassDlgItem(kCategoryId, this);
  m_types.SubclassDlgItem(kTypeId, this);
  // The base call loads the edits and the checks from the members; the steps below rely on that
  // and on the attached lists.
  CMFCPropertyPage::OnInitDialog();
  geometry_page::ShowParametricControls(*this, m_bParametric);
  if (m_pDocument) m_pDocument->FillComboFromHost(&m_chapters, &m_chapterImages, m_nChapter);
  // Selecting an entry from code sends no change notification, so the dependent lists are filled
  // by a direct call.
  OnChapterChanged();
  // This reads the connection check, which the exchange in the base call has set by now.
  ShowConnectionControls();
  return TRUE;
}

void CDlgTabSphere::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  geometry_page::ExchangeValue(dx, kOriginXId, m_origin.x, m_strOriginX, m_bParametric);
  geometry_page::ExchangeValue(dx, kOriginYId, m_origin.y, m_strOriginY, m_bParametric);
  geometry_page::ExchangeValue(dx, kOriginZId, m_origin.z, m_strOriginZ, m_bParametric);
  geometry_page::ExchangeValue(dx, kRadiusId, m_radius, m_strRadius, m_bParametric);
  if (m_bParametric) {
    DDX_Text(dx, kRepetitionsId, m_strRepetitions);
    DDX_Check(dx, kRemoveTransformationId, m_bRemoveTransformation);
  }
  DDX_Check(dx, kConnectionId, m_bConnection);
  // Loading stops here because OnInitDialog and OnChapterChanged fill the lists from these
  // members. Reading the lists during a load would overwrite the stored choices with those of
  // lists that are still empty.
  if (!dx->m_bSaveAndValidate) return;
  m_nChapter = SelectedData(m_chapters);
  m_nCategory = SelectedData(m_categories);
  m_nType = SelectedData(m_types);
}

void CDlgTabSphere::OnConnection() { ShowConnectionControls(); }

// The lists are only hidden with the check off: what they hold is still given back.
void CDlgTabSphere::ShowConnectionControls() {
  const int show = IsDlgButtonChecked(kConnectionId) == BST_CHECKED ? SW_SHOW : SW_HIDE;
  for (const int id : {kChapterLabelId, kChapterId, kCategoryLabelId, kCategoryId, kTypeLabelId, kTypeId})
    GetDlgItem(id)->ShowWindow(show);
}

// On the first call the category and kind lists are empty, so the stored m_nCategory and m_nType
// are used; later calls use what is selected on screen. Both choices are read before the refills,
// which replace the entries they come from. Without a document the category list is left alone,
// but the kinds are still filled.
void CDlgTabSphere::OnChapterChanged() {
  const int chapter = SelectedData(m_chapters);
  // A list refilled for another chapter keeps the entry last chosen where it has it.
  const int category = m_categories.GetCount() > 0 ? SelectedData(m_categories) : m_nCategory;
  const int type = m_types.GetCount() > 0 ? SelectedData(m_types) : m_nType;
  if (m_pDocument) m_pDocument->FillComboFromHostChapter(chapter, &m_categories, &m_categoryImages, category);
  FillConnectionKindCombo(chapter, &m_types, &m_typeImages, type);
  // The refill may leave another kind selected without any notification, so the colour is passed
  // on again here.
  TakeTypeColour();
}

// The chosen kind's colour for the General page: none when its row has a negative colour, 0 when
// the kind is not in the table.
void CDlgTabSphere::TakeTypeColour() {
  const int selection = m_types.GetCurSel();
  if (selection < 0 || !m_setGeneralColour) return;
  // Only the low 16 bits count, read as a signed number, and the low byte alone is matched with
  // the kind's id. Item data 0x0203 looks for id 3; 0xFFFF becomes -1, skips the table and ends
  // with colour 0.
  const auto data = short(m_types.GetItemData(selection) & 0xFFFF);
  if (data > 0)
    for (const ConnectionKind& kind : ConnectionKinds())
      if (kind.id == (data & 0xFF)) {
        if (kind.colourIndex >= 0) m_setGeneralColour(kind.colourIndex);
        return;
      }
  m_setGeneralColour(0);
}

int CDlgTabSphere::SelectedData(const CComboBoxEx& combo) {
  const int selection = combo.GetCurSel();
  // No selection gives 0, the members' value for none chosen, and item data is never asked for
  // index -1.
  return selection < 0 ? 0 : int(combo.GetItemData(selection));
}
