/*
 * Shows the document's layer and colour in two controls and passes the user's choice of either
 * back to the document. UpdateFromDocument carries values to the controls; OnLayerChosen and
 * OnColorChosen carry them back through ChangeLayer and ChangeColor. At start-up the page also
 * registers a strip of menu pictures, which it owns and withdraws in its destructor.
 */
#include "OstrelaBIM/Ui/FloatingBarTabProperties.h"

#include <iterator>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

// The command each picture of the menu strip stands for, in strip order.
constexpr UINT kMenuCommands[] = {32031, 40007, 17027, 17028, 17026, 32310, 32311, 32312, 32313, 32314, 32315,
                                  32316, 33731, 40010, 32300, 17024, 17023, 17022, 40008, 32206, 33727, 33728,
                                  33729, 33730, 17029, 17030, 17031, 17032, 17033, 17034, 17020};
// The colour control is built with this index, and m_nIndex is first set from the document in
// UpdateFromDocument, which OnInitDialog does not call.
constexpr short kNoColour = -1;

constexpr kv::DialogItem kItems[] = {
    kv::LText("Capa:", IDC_STATIC, 4, 8, 24, 8),
    kv::ComboBox(CFloatingBarTabProperties::kLayerId, 30, 6, 90, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::LText("Color:", IDC_STATIC, 4, 28, 24, 8),
    kv::Control("", CFloatingBarTabProperties::kColorId, WC_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 30, 25, 90, 14),
};
constexpr kv::DialogTemplate kTemplate{"", 0, 0, 124, 64, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};

}  // namespace

BEGIN_MESSAGE_MAP(CFloatingBarTabProperties, CDialog)
  ON_CBN_SELCHANGE(CFloatingBarTabProperties::kLayerId, &CFloatingBarTabProperties::OnLayerChosen)
  ON_MESSAGE(CChooseColorControl::kMsgIndexChanged, &CFloatingBarTabProperties::OnColorChosen)
END_MESSAGE_MAP()

CFloatingBarTabProperties::CFloatingBarTabProperties(CIGDoc* document)
    : CDialog(kTemplateId, nullptr), m_document(document), m_colour(nullptr, kNoColour, TRUE, TRUE, TRUE) {
  SetTemplate(&kTemplate);
}

// The menus keep no picture of a strip that is gone.
CFloatingBarTabProperties::~CFloatingBarTabProperties() { ForgetMenuImages(&m_menuImages); }

void CFloatingBarTabProperties::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kLayerId, m_layers);
  DDX_Control(dx, kColorId, m_colour);
}

BOOL CFloatingBarTabProperties::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadImageListFromBitmap(m_menuImages, "OstrelaBIMUi", kMenuImagesId);
  // Stops at the shorter of the two, so a strip with 20 pictures registers the first 20 commands.
  // Each registration holds the address of m_menuImages, which must therefore live as long as the
  // page.
  for (std::size_t i = 0; i < std::size(kMenuCommands) && int(i) < m_menuImages.GetImageCount(); ++i)
    RegisterMenuCommandImage(kMenuCommands[i], int(i), &m_menuImages);
  if (m_document) m_colour.m_pColorTable = m_document->GetColorTable();
  LoadImageListFromBitmap(m_layerImages, "OstrelaBIMUi", kLayerImagesId);
  m_layers.SetImageList(&m_layerImages);
  UpdateLayerCombo(true);
  return TRUE;
}

void CFloatingBarTabProperties::UpdateFromDocument(bool refill) {
  UpdateLayerCombo(refill);
  if (!m_document || !m_colour.m_hWnd) return;
  // The index is written straight into the control's field, so the control has to be told to
  // repaint.
  m_colour.m_nIndex = m_document->GetPropertiesColor();
  m_colour.Invalidate();
}

void CFloatingBarTabProperties::UpdateLayerCombo(bool refill) {
  if (!m_document || !m_layers.m_hWnd) return;
  // Without a refill the rows stay and only the selection follows the document.
  if (refill) {
    m_document->m_layers.FillComboBox(&m_layers);
    AdjustComboDroppedWidth(m_layers);
  }
  const CLayer* layer = m_document->GetPropertiesLayer();
  // A missing layer, or one the combo cannot select, leaves the combo blank. Selecting from code
  // sends no CBN_SELCHANGE, so this does not come back as a ChangeLayer.
  if (!layer || !layer->SelectInComboBox(m_layers)) m_layers.SetCurSel(-1);
}

void CFloatingBarTabProperties::OnLayerChosen() {
  const int chosen = m_layers.GetCurSel();
  // The item data, not the row, names the layer, so the combo's order is free to differ from the
  // document's.
  if (m_document && chosen >= 0) m_document->ChangeLayer(int(m_layers.GetItemData(chosen)));
}

LRESULT CFloatingBarTabProperties::OnColorChosen(WPARAM index, LPARAM) {
  if (m_document) m_document->ChangeColor(short(index));
  return 0;
}
