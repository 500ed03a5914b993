/*
 * Measures and paints popup menu items in a flat style, from static tables that map a command id
 * to its text and picture. PrepareOwnerDrawPopup has to run first: it fills those tables from the
 * menu and the registered tool bars and packs each item's size into one data word.
 * GetOwnerMenuItemData hands that word out, MeasureOwnerMenuItem unpacks it, and DrawOwnerMenuItem
 * looks the command up again by id. Image lists and tool bars are held by bare pointer, so they
 * must be taken out of the tables before they are destroyed.
 */
#include "OstrelaBIM/UiKit/OwnerMenus.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "OstrelaBIM/UiKit/SwatchDrawing.h"
#include "Platform/Gdi/BufferDC.h"
#include "Platform/Gdi/Hls.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/ToolBar.h"

namespace {

constexpr int kGutter = 22;  // the picture column, up to its line
constexpr int kLabelLeft = 30;
constexpr int kShortcutRight = 12;
// The label's left margin plus the shortcut's right one, 30 + 12.
constexpr int kExtraWidth = 42;
constexpr int kSmallestItem = 21, kItemRoom = 6, kTallFont = 17;
constexpr int kImageSide = 16;

// Data words of the items made owner-drawn, by popup, position and command (a handle may come
// back for another menu once its own is gone).
using ItemKey = std::tuple<HMENU, int, UINT>;
std::map<ItemKey, DWORD>& ItemData() {
  static std::map<ItemKey, DWORD> data;
  return data;
}

// A colour with its lightness and saturation changed by the rules of the flat style.
COLORREF Adjust(COLORREF color, const std::function<int(int)>& lightness, const std::function<int(int)>& saturation) {
  HlsColor hls = RgbToHls(color);
  hls.lightness = std::clamp(lightness(hls.lightness), 0, 255);
  hls.saturation = std::clamp(saturation(hls.saturation), 0, 255);
  return HlsToRgb(hls);
}
int Same(int value) { return value; }

COLORREF LightHighlight() {
  // Moves the lightness 70 percent of the way to 255, as 17850 is 70 * 255: 120 becomes 120 + 94 =
  // 214.
  return Adjust(::GetSysColor(COLOR_HIGHLIGHT), [](int l) { return l + (17850 - 70 * l) / 100; },
                [](int s) { return s * 93 / 100; });
}
COLORREF LightFace() {
  // The same scheme at 89 percent, so lightness 240 becomes 253; the saturation goes a tenth of
  // the way to 255.
  return Adjust(::GetSysColor(COLOR_BTNFACE), [](int l) { return l + (22695 - 89 * l) / 100; },
                [](int s) { return s + (2550 - 10 * s) / 100; });
}
COLORREF DarkFace(int percent) {
  return Adjust(::GetSysColor(COLOR_BTNFACE), [percent](int l) { return l * percent / 100; }, Same);
}
COLORREF PaleHighlight(int saturationPercent) {
  // Goes halfway to 255, so lightness 120 becomes 187; the caller chooses how much saturation is
  // left.
  return Adjust(::GetSysColor(COLOR_HIGHLIGHT), [](int l) { return l + (12750 - 50 * l) / 100; },
                [saturationPercent](int s) { return s * saturationPercent / 100; });
}

struct OwnerMenuItem {
  UINT id = 0;
  CString text;
  const CImageList* images = nullptr;
  int image = -1;
};

// An id in neither table gives an empty text and image -1, which the drawing code takes as no
// picture. The image list is borrowed, not copied.
OwnerMenuItem FindItem(UINT id) {
  OwnerMenuItem item;
  item.id = id;
  if (const auto text = MenuItemTexts().find(id); text != MenuItemTexts().end()) item.text = text->second;
  if (const auto picture = MenuItemImages().find(id); picture != MenuItemImages().end()) {
    item.images = picture->second.first;
    item.image = picture->second.second;
  }
  return item;
}

// The picture as it is drawn over the gutter, one colour where it is not transparent when a colour
// is given, half faded when `faded`.
void DrawPicture(CDC& dc, const OwnerMenuItem& item, CPoint at, const COLORREF* colour, bool faded) {
  // Checked here because registration accepts any index.
  if (!item.images || item.image < 0 || item.image >= item.images->GetImageCount()) return;
  const CSize size = item.images->GetImageSize();
  std::vector<DWORD> pixels = item.images->Image(item.image);
  for (DWORD& p : pixels) {
    DWORD alpha = p >> 24;
    // The pixel has red in bits 16 to 23 while a COLORREF has it lowest, so the channels are put
    // in one by one; alpha stays, and with it the picture's outline.
    if (colour) p = (p & 0xFF000000) | (DWORD(GetRValue(*colour)) << 16) | (DWORD(GetGValue(*colour)) << 8) | GetBValue(*colour);
    if (faded) p = (p & 0x00FFFFFF) | ((alpha / 2) << 24);
  }
  CImageList one;
  one.Create(size.cx, size.cy, ILC_COLOR32 | ILC_MASK, 1, 0);
  one.Add(pixels);
  one.Draw(&dc, 0, at, 0);
}

// The system's check mark: two strokes in the text colour.
void DrawCheckMark(CDC& dc, CPoint at, COLORREF colour) {
  CPen pen(PS_SOLID, 2, colour);
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(at.x + 2, at.y + 7);
  dc.LineTo(at.x + 5, at.y + 10);
  dc.LineTo(at.x + 11, at.y + 3);
  dc.SelectObject(old);
}

// Paints no background, so callers fill the gutter first. A checked item with a picture shows only
// the box around it; the check mark is for items without one.
void DrawGutter(CDC& dc, const CRect& rect, const OwnerMenuItem& item, UINT state) {
  const bool selected = (state & ODS_SELECTED) != 0, disabled = (state & (ODS_GRAYED | ODS_DISABLED)) != 0;
  const bool checked = (state & ODS_CHECKED) != 0;
  const bool hasImage = item.images && item.image >= 0;
  if (checked) {
    CBrush brush(disabled ? Adjust(::GetSysColor(COLOR_BTNFACE), [](int l) { return l + (18615 - 73 * l) / 100; }, Same)
                 : selected ? PaleHighlight(50)
                            : LightHighlight());
    const ScopedPenAndBrush box(dc, ::GetSysColor(COLOR_HIGHLIGHT), &brush);
    dc.Rectangle(rect.left + 1, rect.top + 1, rect.left + 20, rect.bottom - 1);
  }
  if (hasImage) {
    if (disabled) {
      DrawPicture(dc, item, CPoint(rect.left + 3, rect.top + 3), nullptr, true);
    } else if (selected && !checked) {
      // A selected picture looks lifted: its one-colour shadow lies a pixel right of and below the
      // usual place, and the picture a pixel left and above, drawn second to cover it.
      const COLORREF shadow = PaleHighlight(34);
      DrawPicture(dc, item, CPoint(rect.left + 4, rect.top + 4), &shadow, false);
      DrawPicture(dc, item, CPoint(rect.left + 2, rect.top + 2), nullptr, false);
    } else {
      DrawPicture(dc, item, CPoint(rect.left + 3, rect.top + 3), nullptr, false);
    }
  } else if (checked) {
    DrawCheckMark(dc, CPoint(rect.left + 5, rect.top + 3), ::GetSysColor(COLOR_WINDOWTEXT));
  }
}

void DrawItem(CDC& dc, const CRect& rect, const OwnerMenuItem& item, UINT state) {
  const bool selected = (state & ODS_SELECTED) != 0, disabled = (state & (ODS_GRAYED | ODS_DISABLED)) != 0;
  // A disabled item keeps the plain look even while selected.
  if (selected && !disabled) {
    CBrush brush(LightHighlight());
    const ScopedPenAndBrush frame(dc, ::GetSysColor(COLOR_HIGHLIGHT), &brush);
    dc.Rectangle(&rect);
  } else {
    dc.FillSolidRect(rect.left, rect.top, kGutter, rect.Height(), ::GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(rect.left + kGutter, rect.top, rect.Width() - kGutter, rect.Height(), LightFace());
    CPen line(PS_SOLID, 1, DarkFace(82));
    CPen* old = dc.SelectObject(&line);
    dc.MoveTo(rect.left + kGutter, rect.top);
    dc.LineTo(rect.left + kGutter, rect.bottom);
    dc.SelectObject(old);
  }
  if (item.id == 0) {
    CPen line(PS_SOLID, 1, DarkFace(82));
    CPen* old = dc.SelectObject(&line);
    const int middle = (rect.top + rect.bottom) / 2;
    dc.MoveTo(rect.left + kLabelLeft, middle);
    dc.LineTo(rect.right - 1, middle);
    dc.SelectObject(old);
    return;
  }
  const COLORREF previous = dc.SetTextColor(disabled ? DarkFace(82) : ::GetSysColor(COLOR_WINDOWTEXT));
  const int mode = dc.SetBkMode(TRANSPARENT);
  // A tab parts the label from the shortcut. An ampersand in the label underlines the next letter,
  // while DT_NOPREFIX prints one in the shortcut as it is.
  const int tab = item.text.Find('\t');
  CRect label(rect.left + kLabelLeft, rect.top, rect.right, rect.bottom);
  dc.DrawText(tab < 0 ? item.text : item.text.Left(tab), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (tab >= 0) {
    CRect shortcut(rect.left, rect.top, rect.right - kShortcutRight, rect.bottom);
    dc.DrawText(item.text.Mid(tab + 1), &shortcut, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  dc.SetBkMode(mode);
  dc.SetTextColor(previous);
  DrawGutter(dc, rect, item, state);
}

bool HasPicture(const CImageList* images, int image) { return images && image >= 0 && image < images->GetImageCount(); }

// The first picture a tool bar gives the command, or none.
std::pair<const CImageList*, int> ToolBarPicture(UINT id) {
  for (const CToolBar* bar : MenuImageToolBars()) {
    // A registered bar may have no window at the moment, and then there are no buttons to ask.
    if (!bar || !::IsWindow(bar->m_hWnd)) continue;
    const int index = bar->CommandToIndex(id);
    const kv::ToolBarData& data = kv::ToolBarStateOf(bar->m_hWnd);
    if (index < 0 || !data.images) continue;
    const int image = bar->GetButtonImage(index);
    if (HasPicture(data.images, image)) return {data.images, image};
  }
  return {nullptr, -1};
}

}  // namespace

// Never destroyed: a library's last windows and dialogs forget their pictures here while it
// unloads, after the statics of this file would have gone.
std::map<UINT, CString>& MenuItemTexts() {
  static auto* texts = new std::map<UINT, CString>;
  return *texts;
}

std::map<UINT, std::pair<const CImageList*, int>>& MenuItemImages() {
  static auto* images = new std::map<UINT, std::pair<const CImageList*, int>>;
  return *images;
}

std::vector<const CToolBar*>& MenuImageToolBars() {
  static auto* bars = new std::vector<const CToolBar*>;
  return *bars;
}

void RegisterMenuCommandImage(UINT id, int image, const CImageList* images) {
  if (images) MenuItemImages()[id] = {images, image};
  else MenuItemImages().erase(id);
}

// Has to be called before the image list is destroyed, since HasPicture and DrawPicture call into
// the stored pointer.
void ForgetMenuImages(const CImageList* images) {
  std::erase_if(MenuItemImages(), [images](const auto& entry) { return entry.second.first == images; });
}

void AddMenuImageToolBar(const CToolBar* bar) {
  std::vector<const CToolBar*>& bars = MenuImageToolBars();
  // Adding a bar twice keeps its first place, and the place matters: ToolBarPicture takes the
  // first bar that has a picture for the command.
  if (std::find(bars.begin(), bars.end(), bar) == bars.end()) bars.push_back(bar);
}

void RemoveMenuImageToolBar(const CToolBar* bar) { std::erase(MenuImageToolBars(), bar); }

std::pair<const CImageList*, int> FindMenuCommandImage(UINT id) {
  // An entry in the table wins, but only while its index fits its list; otherwise the tool bars
  // are asked, and {nullptr, -1} means no picture.
  if (const auto picture = MenuItemImages().find(id);
      picture != MenuItemImages().end() && HasPicture(picture->second.first, picture->second.second))
    return picture->second;
  return ToolBarPicture(id);
}

// Takes two passes, because each command's word carries the widest label and shortcut of the whole
// popup, known only after the first pass.
void PrepareOwnerDrawPopup(CMenu& popup) {
  CImageDC dc(1, 1);
  // The same font as DrawOwnerMenuItem starts from, or the measured widths would not match the
  // drawn text.
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  TEXTMETRIC metrics{};
  dc.GetTextMetrics(&metrics);
  // A font 13 high gives 21, one 16 high gives 22.
  const int itemHeight = metrics.tmHeight + 2 > kTallFont ? metrics.tmHeight + kItemRoom : kSmallestItem;
  const int separatorHeight = metrics.tmHeight / 2 + 2;

  int widestLabel = 0, widestShortcut = 0;
  const int count = popup.GetMenuItemCount();
  for (int position = 0; position < count; ++position) {
    const UINT id = popup.GetMenuItemID(position);
    if (id == 0) continue;  // a separator measures nothing
    // The menu's text is read only the first time this popup has this command at this position;
    // later calls keep what the table holds, including a text changed there since.
    if (!ItemData().contains({popup.m_hMenu, position, id})) {
      CString text;
      popup.GetMenuString(UINT(position), text, MF_BYPOSITION);
      MenuItemTexts()[id] = text;
    }
    // A tool bar's picture only fills a gap, so registered pictures are not overwritten.
    if (!MenuItemImages().contains(id))
      if (const auto picture = ToolBarPicture(id); picture.first) MenuItemImages()[id] = picture;
    const CString text = MenuItemTexts()[id];
    const int tab = text.Find('\t');
    CString label = tab < 0 ? text : text.Left(tab);
    if (const int amp = label.Find('&'); amp >= 0) label.Delete(amp);
    widestLabel = std::max(widestLabel, int(dc.GetTextExtent(label).cx));
    if (tab >= 0) widestShortcut = std::max(widestShortcut, int(dc.GetTextExtent(text.Mid(tab + 1)).cx));
  }
  for (int position = 0; position < count; ++position) {
    const UINT id = popup.GetMenuItemID(position);
    // Height in bits 0 to 7, shortcut width in 8 to 15, label width from 16 up: 21, 40 and 100
    // pack into 0x642815.
    const DWORD widths = DWORD(itemHeight & 0xFF) | (DWORD(widestShortcut & 0xFF) << 8) | (DWORD(widestLabel) << 16);
    const DWORD data = id == 0 ? DWORD(separatorHeight) : widths;
    ItemData()[{popup.m_hMenu, position, id}] = data;
    if (id == 0 || !MenuItemImages().contains(id)) continue;
    const OwnerMenuItem item = FindItem(id);
    // The callback holds item by reference, so it may only run before this loop step ends.
    SetMenuItemSwatch(
        popup, id, kGutter,
        [&item](CDC& gutter, const CRect& rect, bool checked) {
          gutter.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
          DrawGutter(gutter, rect, item, checked ? ODS_CHECKED : 0);
        },
        itemHeight);
  }
}

DWORD GetOwnerMenuItemData(const CMenu& popup, int position) {
  // An item that was not prepared answers 0.
  const auto found = ItemData().find({popup.m_hMenu, position, popup.GetMenuItemID(position)});
  return found == ItemData().end() ? 0 : found->second;
}

CSize MeasureOwnerMenuItem(DWORD data) {
  // The word 0x642815 gives 40 + 100 + 42 = 182 wide and 21 high; a separator's word holds only a
  // height and so measures 42 wide.
  return CSize(int((data >> 8) & 0xFF) + int(data >> 16) + kExtraWidth, int(data & 0xFF));
}

void DrawOwnerMenuItem(const DRAWITEMSTRUCT& item) {
  CDC* target = CDC::FromHandle(item.hDC);
  if (!target) return;
  const CRect rect(item.rcItem);
  CBufferDC dc(*target, rect);
  CFont* font = nullptr;
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  CFont bold;
  if (item.itemState & ODS_DEFAULT) {
    LOGFONT description{};
    // The bold font is made from the current one, so that only its weight differs.
    if (CFont* current = dc.GetCurrentFont(); current && current->GetLogFont(&description)) {
      description.lfWeight = FW_BOLD;
      bold.CreateFontIndirect(&description);
      font = dc.SelectObject(&bold);
    }
  }
  DrawItem(dc, rect, FindItem(item.itemID), item.itemState);
  // Declared after dc, bold is destroyed before it and so has to be deselected here.
  if (font) dc.SelectObject(font);
}
