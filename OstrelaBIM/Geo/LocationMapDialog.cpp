/*
 * Runs the modal dialog that shows a downloaded map centred on the site and edits its position,
 * north angle, time zone and cadastral reference. Changes of position, service, layers or scale
 * end in RefreshMap, which starts a worker thread; the picture returns through CDownloadShare and
 * a posted message, and OnMapDone has ComposePicture draw it. The decimal latitude and longitude
 * are the master values: FillDegreeFields derives the degree fields from them and TakeDegreeFields
 * folds edits back. EditLocation, at the end, runs the dialog on copies of the site's values and
 * stores them on OK or on insertion.
 */
#include "OstrelaBIM/Geo/LocationMapDialog.h"

#include <cmath>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "OstrelaBIM/Geo/GeoStrings.h"
#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geo/res/LocationResources.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/WindowPlacement.h"

using namespace location_ids;

namespace {

// Services are numbered from 1 to this count, not from 0.
constexpr int kServiceCount = 9;
// Metres across the picture; at this size or below ZoomInMapSize leaves the size alone.
constexpr double kSmallestMap = 20;
constexpr int kMinimumWidth = 550, kMinimumHeight = 570;
constexpr CImageSize kSavedMapSize{1024, 720};
constexpr char kSaveFilter[] =
    "Mapa de Bits de Windows (*.bmp)|*.bmp|Formato PNG (*.png)|*.png|Formato JPEG (*.jpg)|*.jpg|"
    "Formato GIF (formato de intercambio de gráficos) (*.gif)|*.gif||";
constexpr char kShortReference[] = "Debe introducir una referencia catastral válida de al menos 14 caracteres";
// A reference needs more characters than this once its blanks are gone.
constexpr int kShortestReference = 13;
// The service's layer popups, in the order of the menu.
struct LayerPopup {
  // Command ids of a popup run without gaps from first, so an id's offset from first is its
  // layer's bit in the mask.
  int service;
  UINT first;
  int count;
};
// The row's position is also the position of its submenu in LocationLayerMenu, so the rows and
// that menu must keep the same order.
constexpr LayerPopup kLayerPopups[] = {
    {1, ID_CADASTRE_LAYERS, 12}, {5, ID_FLIGHTS, 9}, {8, ID_NAVARRA_LAYERS, 18}, {9, ID_TERRAIN_LAYERS, 3}};
// The layers of this service exclude one another: its mask is replaced as a whole and its menu
// shows radio marks.
constexpr int kFlightsService = 5;
// Decimal edits and the degree fields, as the map's position is shown in both.
constexpr int kFieldIds[] = {IDC_LATITUDE_DEGREES,  IDC_LATITUDE_MINUTES,  IDC_LATITUDE_SECONDS, IDC_LONGITUDE_DEGREES,
                             IDC_LONGITUDE_MINUTES, IDC_LONGITUDE_SECONDS, IDC_LATITUDE,         IDC_LONGITUDE,
                             IDC_NORTH};

// Null for a service without a layer menu, such as 2; LayerBitOfCommand turns that into -1.
const LayerPopup* PopupOfService(int service) {
  for (const LayerPopup& popup : kLayerPopups)
    if (popup.service == service) return &popup;
  return nullptr;
}

// Window position shared by successive dialogs of the process. Its length stays 0 until a dialog
// first fills it, which OnInitDialog uses to tell the first opening from later ones.
WINDOWPLACEMENT& DialogPlacement() {
  static WINDOWPLACEMENT placement{};
  return placement;
}

// The dialog's number texts: the user's separators, no grouping.
constexpr int kNumberFormat = 2;
CString NumberText(double value, int decimals) { return geo::FormatNumber(value, decimals, kNumberFormat); }

// The parts are magnitudes and the sign comes from the hemisphere alone: 3 degrees 42 minutes 0
// seconds west gives -(3 + 0.7) = -3.7.
double FromDegrees(int degrees, int minutes, double seconds, bool negative) {
  const double value = degrees + minutes / 60.0 + seconds / 3600.0;
  return negative ? -value : value;
}

// Removes spaces within the text as well as at its ends, so a reference typed in groups counts by
// its characters alone.
CString WithoutBlanks(const CString& text) {
  CString result = text;
  result.Remove(' ');
  return result;
}

}  // namespace

// Metres across the picture. The reference lets the zoom commands assign to it, and the scale
// outlives the dialog.
double& LocationMapSize() {
  static double size = 300.0;
  return size;
}

// The step is a tenth of the decade's upper end, and that end belongs to the smaller step: 1000
// goes to 900, 2000 goes to 1000.
double ZoomInMapSize(double size) {
  if (size <= kSmallestMap) return size;
  if (size <= 100) return size - 10;
  if (size <= 1000) return size - 100;
  if (size <= 10000) return size - 1000;
  return size - 10000;
}

// The comparisons are strict where ZoomInMapSize has "or equal", so that a step out undoes a step
// in at a decade's end: 900 goes to 1000, and 1000 goes to 2000.
double ZoomOutMapSize(double size) {
  if (size < kSmallestMap) return size;
  if (size < 100) return size + 10;
  if (size < 1000) return size + 100;
  if (size < 10000) return size + 1000;
  return size + 10000;
}

// Takes offsets in pixels from the picture's centre, y growing downwards. A click straight above
// gives atan2(-10, 0) = -90, so 0; one to the right gives 90 and one to the left 270. Results lie
// between -90 and 270.
double NorthAngleFromClick(double dx, double dy) { return std::atan2(dy, dx) * 180 / M_PI + 90; }

// One hour for each 15 degrees, cut towards zero: 15 gives 1, while -20 gives -1 and not -2.
int TimeZoneHours(double referenceLongitude) { return int(referenceLongitude / 15); }

// The sign is written apart from the number, so zero reads GMT+0 and -3 reads GMT-3.
CString TimeZoneText(int hours) {
  CString text;
  text.Format("GMT%c%d", hours < 0 ? '-' : '+', std::abs(hours));
  return text;
}

// The layer's bit number, or -1 when the command belongs to another service's popup. With service
// 5, ID_FLIGHTS + 3 gives 3; with service 1 the same command gives -1 as long as the id ranges do
// not overlap.
int LayerBitOfCommand(int service, UINT command) {
  const LayerPopup* popup = PopupOfService(service);
  if (!popup || command < popup->first || command >= popup->first + UINT(popup->count)) return -1;
  return int(command - popup->first);
}

// What the worker and the dialog share: the downloaded map waits here until the dialog takes it,
// so a dialog closed meanwhile leaves it to be freed with the share.
struct CLocationMapDialog::CDownloadShare {
  // Held for the moment in which the worker puts the map in or the window's thread takes it out,
  // not during the download.
  std::mutex mutex;
  std::unique_ptr<BTCImageData> map;
};

// Success and failure of a download share one handler, which looks for a waiting map instead of at
// the message. The kill-focus range hands over every id between its two ends; ApplyField ignores
// those it does not know.
BEGIN_MESSAGE_MAP(CLocationMapDialog, CDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DESTROY()
  ON_WM_LBUTTONDOWN()
  ON_WM_SETCURSOR()
  ON_MESSAGE(WM_KICKIDLE, &CLocationMapDialog::OnKickIdle)
  ON_MESSAGE(CLocationMapDialog::kMapReady, &CLocationMapDialog::OnMapDone)
  ON_MESSAGE(CLocationMapDialog::kMapFailed, &CLocationMapDialog::OnMapDone)
  ON_CBN_SELCHANGE(IDC_SERVICE, &CLocationMapDialog::OnServiceChanged)
  ON_CBN_DROPDOWN(IDC_SERVICE, &CLocationMapDialog::OnServiceDropDown)
  ON_CBN_SELCHANGE(IDC_LATITUDE_HEMISPHERE, &CLocationMapDialog::OnHemisphereChanged)
  ON_CBN_SELCHANGE(IDC_LONGITUDE_HEMISPHERE, &CLocationMapDialog::OnHemisphereChanged)
  ON_EN_CHANGE(IDC_CADASTRAL_REFERENCE, &CLocationMapDialog::OnReferenceChanged)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_LATITUDE_DEGREES, IDC_LONGITUDE, &CLocationMapDialog::OnFieldKillFocus)
  ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_NORTH, IDC_NORTH, &CLocationMapDialog::OnFieldKillFocus)
  ON_BN_CLICKED(IDC_FIND_REFERENCE, &CLocationMapDialog::OnFindReference)
  ON_BN_CLICKED(IDC_GET_REFERENCE, &CLocationMapDialog::OnGetReference)
  ON_COMMAND(ID_ZOOM_IN, &CLocationMapDialog::OnZoomIn)
  ON_COMMAND(ID_ZOOM_OUT, &CLocationMapDialog::OnZoomOut)
  ON_COMMAND(ID_SAVE_MAP, &CLocationMapDialog::OnSaveMap)
  ON_COMMAND(ID_INSERT_INTO_MODEL, &CLocationMapDialog::OnInsertIntoModel)
  ON_COMMAND_RANGE(ID_CADASTRE_LAYERS, ID_LAST_LAYER, &CLocationMapDialog::OnLayerCommand)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_IN, &CLocationMapDialog::OnUpdateZoomIn)
  ON_UPDATE_COMMAND_UI(ID_ZOOM_OUT, &CLocationMapDialog::OnUpdateBusyCommand)
  ON_UPDATE_COMMAND_UI(ID_SAVE_MAP, &CLocationMapDialog::OnUpdateBusyCommand)
  ON_UPDATE_COMMAND_UI(ID_INSERT_INTO_MODEL, &CLocationMapDialog::OnUpdateBusyCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_CADASTRE_LAYERS, ID_LAST_LAYER, &CLocationMapDialog::OnUpdateLayer)
END_MESSAGE_MAP()

CLocationMapDialog::CLocationMapDialog(CWnd* parent)
    : CDialog(IDD_LOCATION_MAP, parent),
      layerMask(GetDefaultWmsLayers(SelectedWmsService())),
      m_share(std::make_shared<CDownloadShare>()) {
  // The layer mask was initialised above from the current service, as its bits have a meaning only
  // together with that service.
  SetTemplate(&LocationMapTemplate());
}

CLocationMapDialog::~CLocationMapDialog() = default;

// The order matters: the bars exist before LayOut measures them, the lower controls are recorded
// before LayOut moves them, and the layout is done before RefreshMap reads the picture's size for
// the first download.
BOOL CLocationMapDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_map.SubclassDlgItem(IDC_MAP, this);
  m_serviceCombo.SubclassDlgItem(IDC_SERVICE, this);
  for (int service = 1; service <= kServiceCount; ++service) {
    const int item = m_serviceCombo.AddString(WmsServiceName(service));
    // The service number travels as item data, so the handlers do not depend on the order in which
    // the combo keeps its items.
    m_serviceCombo.SetItemData(item, DWORD_PTR(service));
    if (service == SelectedWmsService()) m_serviceCombo.SetCurSel(item);
  }
  CreateToolBar();
  m_statusBar.Create(this);
  const UINT panes[] = {ID_SEPARATOR};
  m_statusBar.SetIndicators(panes, 1);

  WINDOWPLACEMENT& placement = DialogPlacement();
  // Zero length means no earlier dialog has left a placement, so the one given by the template is
  // taken; otherwise the window goes back to where the last one stood.
  if (placement.length == 0) {
    placement.length = sizeof(WINDOWPLACEMENT);
    ::GetWindowPlacement(m_hWnd, &placement);
  } else {
    ::SetWindowPlacement(m_hWnd, &placement);
  }

  m_icons.Create(16, 16, ILC_COLOR32 | ILC_MASK, 8, 0);
  const auto strip = kv::FindEmbedded("OstrelaBIMUi", "res/images/481.png");
  m_icons.AddStrip(std::vector<BYTE>(strip.begin(), strip.end()), RGB(0, 0, 0));
  m_findReference.SubclassDlgItem(IDC_FIND_REFERENCE, this);
  m_getReference.SubclassDlgItem(IDC_GET_REFERENCE, this);
  for (const int image : {6, 7})
    if (image < m_icons.GetImageCount()) m_referenceIcons.push_back(HICON__{16, 16, m_icons.Image(image)});
  // The buttons get pointers into the vector, so they are taken only after both icons are in: a
  // later push_back could move the elements.
  if (m_referenceIcons.size() == 2) {
    m_findReference.SetIcon(&m_referenceIcons[0]);
    m_getReference.SetIcon(&m_referenceIcons[1]);
  }


  CRect client;
  GetClientRect(&client);
  // The height that goes with the rectangles recorded below; LayOut moves the controls by the
  // difference between the current height and this one.
  m_initialClient = client.Size();
  for (const int id : {IDC_LATITUDE_LABEL, IDC_LATITUDE_DEGREES, IDC_LATITUDE_MINUTES, IDC_LATITUDE_SECONDS,
                       IDC_LATITUDE_HEMISPHERE, IDC_LATITUDE, IDC_LONGITUDE_LABEL, IDC_LONGITUDE_DEGREES,
                       IDC_LONGITUDE_MINUTES, IDC_LONGITUDE_SECONDS, IDC_LONGITUDE_HEMISPHERE, IDC_LONGITUDE,
                       IDC_REFERENCE_LABEL, IDC_CADASTRAL_REFERENCE, IDC_FIND_REFERENCE, IDC_GET_REFERENCE,
                       IDC_NORTH_LABEL, IDC_NORTH, IDC_TIME_ZONE_LABEL, IDC_TIME_ZONE, IDOK, IDCANCEL})
    if (CWnd* control = GetDlgItem(id)) {
      CRect rect;
      control->GetWindowRect(&rect);
      // GetWindowRect gives screen coordinates, while MoveWindow on a child wants those of the
      // dialog's client area.
      ScreenToClient(&rect);
      m_lowerControls.push_back({id, rect});
    }
  LayOut();
  GetDlgItem(IDC_FIND_REFERENCE)->EnableWindow(WithoutBlanks(cadastralReference).GetLength() > kShortestReference);
  RefreshMap();
  // Set last, so that focus changes while the dialog is being built do not reach ApplyField.
  initialised = 1;
  return TRUE;
}

void CLocationMapDialog::CreateToolBar() {
  m_toolBarImages.Create(16, 16, ILC_COLOR32 | ILC_MASK, 5, 0);
  const auto strip = kv::FindEmbedded("OstrelaBIMGeo", "res/images/50009.png");
  m_toolBarImages.AddStrip(std::vector<BYTE>(strip.begin(), strip.end()), RGB(0, 0, 0));
  m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  m_toolBar.LoadToolBar(LocationMapToolBar(), &m_toolBarImages);
  m_toolBar.SetButtonText(m_toolBar.CommandToIndex(ID_LAYERS), "Capas");
  // Comes after LoadToolBar because it looks up the index of the layers button.
  BuildLayerMenu();
}

// Hangs the current service's submenu on the layers button. Service 8 is found at position 2 and
// gets the third submenu; a service that is not in the table runs the search to its end, leaves
// the menu destroyed and gives the button none.
void CLocationMapDialog::BuildLayerMenu() {
  const int index = m_toolBar.CommandToIndex(ID_LAYERS);
  const int service = SelectedWmsService();
  int popup = 0;
  for (; popup < int(std::size(kLayerPopups)) && kLayerPopups[popup].service != service; ++popup) {
  }
  m_layerMenu.DestroyMenu();
  if (popup < int(std::size(kLayerPopups))) m_layerMenu.LoadMenuIndirect(LocationLayerMenu());
  m_toolBar.SetButtonMenu(index, m_layerMenu.GetSafeHmenu() ? m_layerMenu.GetSubMenu(popup)->GetSafeHmenu() : nullptr);
}

// Moves values both ways between members and controls. When saving, latitude and longitude come
// from the decimal edits; the degree fields are read and checked against their ranges but are not
// folded into the position here.
void CLocationMapDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LATITUDE_HEMISPHERE, m_latitudeHemisphere);
  DDX_Control(dx, IDC_LONGITUDE_HEMISPHERE, m_longitudeHemisphere);
  // The combos need their items before DDX_CBIndex selects one. The index doubles as the sign
  // flag: 0 is north or east, 1 is south or west.
  if (!dx->m_bSaveAndValidate && m_latitudeHemisphere.GetCount() == 0) {
    m_latitudeHemisphere.AddString("N");
    m_latitudeHemisphere.AddString("S");
    m_longitudeHemisphere.AddString("E");
    m_longitudeHemisphere.AddString("O");
  }
  DDX_Text(dx, IDC_CADASTRAL_REFERENCE, cadastralReference);
  DDX_INTL_Text(dx, IDC_LATITUDE, latitude, 6, kNumberFormat);
  DDV_MinMaxDouble(dx, latitude, -90, 90);
  DDX_INTL_Text(dx, IDC_LONGITUDE, longitude, 6, kNumberFormat);
  DDV_MinMaxDouble(dx, longitude, -180, 180);
  // Comes before the degree fields are exchanged, so that they show the parts of the current
  // decimal position.
  if (!dx->m_bSaveAndValidate) FillDegreeFields();
  DDX_Text(dx, IDC_LATITUDE_DEGREES, latitudeDegrees);
  DDV_MinMaxInt(dx, latitudeDegrees, 0, 90);
  DDX_Text(dx, IDC_LATITUDE_MINUTES, latitudeMinutes);
  DDV_MinMaxInt(dx, latitudeMinutes, 0, 60);
  DDX_INTL_Text(dx, IDC_LATITUDE_SECONDS, latitudeSeconds, 3, kNumberFormat);
  DDV_MinMaxDouble(dx, latitudeSeconds, 0, 60);
  DDX_CBIndex(dx, IDC_LATITUDE_HEMISPHERE, latitudeSouth);
  DDX_Text(dx, IDC_LONGITUDE_DEGREES, longitudeDegrees);
  DDV_MinMaxInt(dx, longitudeDegrees, 0, 180);
  DDX_Text(dx, IDC_LONGITUDE_MINUTES, longitudeMinutes);
  DDV_MinMaxInt(dx, longitudeMinutes, 0, 60);
  DDX_INTL_Text(dx, IDC_LONGITUDE_SECONDS, longitudeSeconds, 3, kNumberFormat);
  DDV_MinMaxDouble(dx, longitudeSeconds, 0, 60);
  DDX_CBIndex(dx, IDC_LONGITUDE_HEMISPHERE, longitudeWest);
  DDX_INTL_Text(dx, IDC_NORTH, northAngle, 3, kNumberFormat);
  auto* zones = static_cast<CComboBox*>(GetDlgItem(IDC_TIME_ZONE));
  if (!zones) return;
  if (!dx->m_bSaveAndValidate) {
    if (zones->GetCount() == 0)
      for (int hours = -11; hours <= 12; ++hours) zones->SetItemData(zones->AddString(TimeZoneText(hours)), DWORD_PTR(hours));
    // The zone is found by the hours kept as item data. GMT+1 is stored as 15 degrees when saving,
    // and 15 degrees finds GMT+1 again.
    const int wanted = TimeZoneHours(referenceLongitude);
    for (int i = 0; i < zones->GetCount(); ++i)
      if (int(zones->GetItemData(i)) == wanted) zones->SetCurSel(i);
  } else if (const int selected = zones->GetCurSel(); selected >= 0) {
    referenceLongitude = 15.0 * int(zones->GetItemData(selected));
  }
}

// Splits both coordinates into magnitudes and a sign flag; the flags become 0 or 1 so that they
// can serve as the hemisphere combos' indexes.
void CLocationMapDialog::FillDegreeFields() {
  bool south = false, west = false;
  SplitAngleDMS(latitude, south, latitudeDegrees, latitudeMinutes, latitudeSeconds);
  SplitAngleDMS(longitude, west, longitudeDegrees, longitudeMinutes, longitudeSeconds);
  latitudeSouth = south, longitudeWest = west;
}

// Empty until the map control is attached. ComposePicture and ClickMap return on an empty
// rectangle, and RefreshMap asks for at least one pixel each way.
CRect CLocationMapDialog::PictureRect() const {
  CRect rect;
  if (m_map.m_hWnd) m_map.GetClientRect(&rect);
  return rect;
}

// The scale shown is the width of the picture in metres; the address and the map's attribution are
// added only when there is text for them.
void CLocationMapDialog::ShowStatus() {
  CString text;
  text.Format("Escala: %s mts", NumberText(LocationMapSize(), 0).GetString());
  if (!cadastralAddress.IsEmpty()) text += ", Dir: " + cadastralAddress;
  if (const CString attribution = GetWmsAttribution(); !attribution.IsEmpty()) text += " (" + attribution + ")";
  if (m_statusBar.m_hWnd) m_statusBar.SetPaneText(0, text);
}

// Starts a download for the current position, scale, service and layers. It returns at once while
// another is running, which keeps this dialog to one worker at a time. The degree fields are
// written here too, so callers that change the position only have to update the decimal edits.
void CLocationMapDialog::RefreshMap() {
  if (busy) return;
  ShowStatus();
  FillDegreeFields();
  SetDlgItemInt(IDC_LATITUDE_DEGREES, latitudeDegrees, FALSE);
  SetDlgItemInt(IDC_LATITUDE_MINUTES, latitudeMinutes, FALSE);
  SetDlgItemText(IDC_LATITUDE_SECONDS, NumberText(latitudeSeconds, 3));
  SetDlgItemInt(IDC_LONGITUDE_DEGREES, longitudeDegrees, FALSE);
  SetDlgItemInt(IDC_LONGITUDE_MINUTES, longitudeMinutes, FALSE);
  SetDlgItemText(IDC_LONGITUDE_SECONDS, NumberText(longitudeSeconds, 3));
  if (m_latitudeHemisphere.m_hWnd) m_latitudeHemisphere.SetCurSel(latitudeSouth);
  if (m_longitudeHemisphere.m_hWnd) m_longitudeHemisphere.SetCurSel(longitudeWest);

  busy = 1;
  // All the worker needs is read here, in the window's thread. The thread captures copies and the
  // share but not the dialog, which may be closed before the download ends.
  const CRect picture = PictureRect();
  const CImageSize size{std::max(1, picture.Width()), std::max(1, picture.Height())};
  const int service = SelectedWmsService(), mask = layerMask;
  const double lat = latitude, lon = longitude, metres = LocationMapSize();
  const HWND window = m_hWnd;
  std::thread([share = m_share, size, service, mask, lat, lon, metres, window] {
    const CString folder = std::filesystem::temp_directory_path().string().c_str();
    // The picture passes through a temporary file. When none can be made, ok stays false and the
    // failure is still posted, since OnMapDone is what ends the busy state.
    const CString file = kv::CreateTempFile(folder, "Ost", ".png");
    CString error;
    bool ok = !file.IsEmpty() && DownloadWmsMap(service, lat, lon, "EPSG:4326", metres, size, mask, file, 0, error);
    if (ok) {
      BTCImageObject image;
      if (image.Load(file) && image.GetObjectDataPtr()) {
        // The pixels are copied because the image object that owns them ends with this block.
        std::unique_ptr<BTCImageData> map = std::make_unique<BTCImageData>(*image.GetObjectDataPtr());
        if (map->GetBitsPerPixel() != 24) map->ConvertTo24BPP();
        // The copy and the conversion are done by now, so the lock covers just the handover.
        const std::lock_guard lock(share->mutex);
        share->map = std::move(map);
      } else {
        // The service answered with a page in place of the picture: the user reads it.
        std::filesystem::path page(file.GetString());
        // The viewer opens a copy with a web page's extension, because the temporary file itself
        // is removed below, perhaps before the viewer has read it.
        page.replace_extension(".htm");
        std::error_code ignored;
        std::filesystem::copy_file(file.GetString(), page, std::filesystem::copy_options::overwrite_existing, ignored);
        kv::OpenWithDesktop(page.string().c_str());
        ok = false;
      }
      std::error_code ignored;
      std::filesystem::remove(file.GetString(), ignored);
    }
    ::PostMessage(window, ok ? kMapReady : kMapFailed, 0, 0);
  }).detach();
}

// Runs in the window's thread for both outcomes. After a failure the share is empty, so the
// previous map stays and is drawn again; busy is cleared either way, or no further download could
// start.
LRESULT CLocationMapDialog::OnMapDone(WPARAM, LPARAM) {
  {
    const std::lock_guard lock(m_share->mutex);
    if (m_share->map) {
      m_mapImage = std::move(m_share->map);
    }
  }
  busy = 0;
  ComposePicture();
  return 0;
}

// Builds the picture in memory from the map already held, the model's plan and the marks on top.
// It downloads nothing, so a change of the north angle needs only this.
void CLocationMapDialog::ComposePicture() {
  const CRect picture = PictureRect();
  if (picture.IsRectEmpty()) return;
  // The control lets go of the old bitmap before it is deleted.
  m_map.SetBitmap(nullptr);
  m_picture.DeleteObject();
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr) || !m_picture.CreateCompatibleBitmap(&dc, picture.Width(), picture.Height()))
    return;
  CBitmap* previous = dc.SelectObject(&m_picture);
  // The white ground is what remains visible as long as no map has arrived.
  dc.FillSolidRect(picture, RGB(255, 255, 255));
  if (m_mapImage)
    m_mapImage->StretchToDC(dc, CRect(0, 0, m_mapImage->GetWidth(), m_mapImage->GetHeight()), false);
  const double mapSize = LocationMapSize();
  if (document) document->DrawPlanOnMap(&dc, &picture, &mapSize);

  // Screen y grows downwards, so a growing angle turns clockwise. At 0 the red axis points right
  // and the green one, 90 degrees behind, points up; at 90 green points right and red down. After
  // a turning click the green axis therefore points at the place clicked.
  const double cx = picture.Width() / 2.0, cy = picture.Height() / 2.0, a = northAngle * M_PI / 180;
  const auto at = [](double v) { return int(std::lround(v)); };
  const auto axis = [&](COLORREF colour, double angle) {
    CPen pen(PS_SOLID, 2, colour);
    CPen* old = dc.SelectObject(&pen);
    // Each axis runs from 5 to 40 pixels from the centre, leaving the inside of the small circle
    // free.
    dc.MoveTo(at(cx + 5 * std::cos(angle)), at(cy + 5 * std::sin(angle)));
    dc.LineTo(at(cx + 40 * std::cos(angle)), at(cy + 40 * std::sin(angle)));
    dc.SelectObject(old);
  };
  axis(RGB(200, 0, 0), a);
  axis(RGB(0, 200, 0), a - M_PI / 2);
  CPen red(PS_SOLID, 1, RGB(200, 0, 0));
  CPen* oldPen = dc.SelectObject(&red);
  // The arrow points up whatever the north angle is, as the map itself has north at the top. The
  // first point is repeated because Polyline does not close a figure.
  const POINT arrow[] = {{at(cx), at(cy - 80)}, {at(cx - 10), at(cy - 40)}, {at(cx), at(cy - 50)},
                         {at(cx + 10), at(cy - 40)}, {at(cx), at(cy - 80)}};
  dc.Polyline(arrow, int(std::size(arrow)));
  CPen blue(PS_SOLID, 2, RGB(0, 0, 200));
  dc.SelectObject(&blue);
  // An empty brush keeps the map visible inside the circle.
  CBrush* oldBrush = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
  dc.Ellipse(at(cx - 5), at(cy - 5), at(cx + 5), at(cy + 5));
  dc.SelectObject(oldBrush);
  // The original pen goes back before the local ones are destroyed, and the bitmap is released
  // from the device context before the control gets it.
  dc.SelectObject(oldPen);
  dc.SelectObject(previous);
  m_map.SetBitmap(HBITMAP(m_picture.GetSafeHandle()));
}

// With turn the click sets the north angle; without it the clicked point becomes the new centre.
// The point is relative to the map's corner.
void CLocationMapDialog::ClickMap(CPoint point, bool turn) {
  const CRect picture = PictureRect();
  if (picture.IsRectEmpty()) return;
  const double dx = point.x - picture.Width() / 2.0, dy = point.y - picture.Height() / 2.0;
  if (turn) {
    northAngle = NorthAngleFromClick(dx, dy);
    SetDlgItemText(IDC_NORTH, NumberText(northAngle, 3));
    ComposePicture();
    return;
  }
  double easting = 0, northing = 0;
  CString zone;
  LatLongToUtm(easting, zone, latitude, longitude, northing);
  // Metres per pixel, taken from the width and used for both directions. With 300 m on 600 pixels
  // it is 0.5, so a click 100 pixels right of the centre and 40 below moves the site 50 m east and
  // 20 m south.
  const double scale = LocationMapSize() / picture.Width();
  // Northing takes the offset with a minus sign because screen y grows downwards. The zone found
  // on the way in is used on the way back, as the shifted coordinates still belong to it.
  UtmToLatLong(latitude, longitude, northing - scale * dy, easting + scale * dx, zone);
  ShowPosition();
  RefreshMap();
}

void CLocationMapDialog::OnLButtonDown(UINT flags, CPoint point) {
  CRect picture;
  m_map.GetWindowRect(&picture);
  ScreenToClient(&picture);
  if (!picture.PtInRect(point)) return CDialog::OnLButtonDown(flags, point);
  // Shift or Control makes the click turn the axes; OnSetCursor tests the same keys to show which
  // of the two a click would do.
  ClickMap(CPoint(point.x - picture.left, point.y - picture.top), (flags & (MK_SHIFT | MK_CONTROL)) != 0);
}

BOOL CLocationMapDialog::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
  // The wait cursor covers the whole dialog during a download. Returning TRUE keeps the default
  // handling from replacing the cursor set here.
  if (busy) {
    ::SetCursor(StandardCursor(IDC_WAIT));
    return TRUE;
  }
  if (window == &m_map) {
    // The high bit of GetKeyState tells that the key is held down.
    const bool turning = (GetKeyState(VK_SHIFT) | GetKeyState(VK_CONTROL)) & 0x8000;
    ::SetCursor(StandardCursor(turning ? IDC_SIZEALL : IDC_CROSS));
    return TRUE;
  }
  return CDialog::OnSetCursor(window, hitTest, message);
}

// Takes one edit's text into the members if it is in range and differs from the value held. True
// means a new position was taken, which PreTranslateMessage uses to swallow Enter; a refused text
// stays in the edit and changes nothing.
bool CLocationMapDialog::ApplyField(int id) {
  CString text;
  GetDlgItemText(id, text);
  const double value = geo::ParseNumber(text);
  switch (id) {
    case IDC_LATITUDE:
    case IDC_LONGITUDE: {
      double& target = id == IDC_LATITUDE ? latitude : longitude;
      const double limit = id == IDC_LATITUDE ? 90 : 180;
      // The edit shows six decimals, so a difference this small is only rounding: 40.41677512
      // shown as 40.416775 differs by 0.00000012, and leaving the field does not move the site.
      if (std::fabs(value - target) <= 1e-6 || value < -limit || value > limit) return false;
      target = value;
      RefreshMap();
      return true;
    }
    case IDC_LATITUDE_DEGREES:
    case IDC_LATITUDE_MINUTES:
    case IDC_LONGITUDE_DEGREES:
    case IDC_LONGITUDE_MINUTES: {
      BOOL read = FALSE;
      const UINT whole = GetDlgItemInt(id, &read, FALSE);
      const UINT limit = id == IDC_LATITUDE_DEGREES ? 90 : id == IDC_LONGITUDE_DEGREES ? 180 : 60;
      int& target = id == IDC_LATITUDE_DEGREES    ? latitudeDegrees
                    : id == IDC_LATITUDE_MINUTES  ? latitudeMinutes
                    : id == IDC_LONGITUDE_DEGREES ? longitudeDegrees
                                                  : longitudeMinutes;
      // The limit itself is accepted, so 3 degrees 60 minutes passes and becomes 4 degrees in
      // FromDegrees.
      if (!read || whole > limit || int(whole) == target) return false;
      target = int(whole);
      TakeDegreeFields(id == IDC_LATITUDE_DEGREES || id == IDC_LATITUDE_MINUTES);
      return true;
    }
    case IDC_LATITUDE_SECONDS:
    case IDC_LONGITUDE_SECONDS: {
      double& target = id == IDC_LATITUDE_SECONDS ? latitudeSeconds : longitudeSeconds;
      if (std::fabs(value - target) <= 1e-8 || value < 0 || value > 60) return false;
      target = value;
      TakeDegreeFields(id == IDC_LATITUDE_SECONDS);
      return true;
    }
    case IDC_NORTH:
      // The angle changes only the marks, so the picture is composed again without a download, and
      // the result stays false.
      if (std::fabs(value - northAngle) > 1e-8) {
        northAngle = value;
        ComposePicture();
      }
      return false;
  }
  return false;
}

// Writes only the decimal edits; the degree fields follow in RefreshMap.
void CLocationMapDialog::ShowPosition() {
  SetDlgItemText(IDC_LATITUDE, NumberText(latitude, 6));
  SetDlgItemText(IDC_LONGITUDE, NumberText(longitude, 6));
}

// Rebuilds one axis from its degrees, minutes, seconds and hemisphere, leaving the other
// untouched. The decimal edit has to be written here because RefreshMap does not do it.
void CLocationMapDialog::TakeDegreeFields(bool latitudeAxis) {
  if (latitudeAxis) {
    latitude = FromDegrees(latitudeDegrees, latitudeMinutes, latitudeSeconds, latitudeSouth == 1);
    SetDlgItemText(IDC_LATITUDE, NumberText(latitude, 6));
  } else {
    longitude = FromDegrees(longitudeDegrees, longitudeMinutes, longitudeSeconds, longitudeWest == 1);
    SetDlgItemText(IDC_LONGITUDE, NumberText(longitude, 6));
  }
  RefreshMap();
}

void CLocationMapDialog::OnFieldKillFocus(UINT id) {
  if (initialised) ApplyField(int(id));
}

// Serves both combos, so it finds the changed one by comparing with the values held. An index of
// -1, no selection, is passed over.
void CLocationMapDialog::OnHemisphereChanged() {
  const int south = m_latitudeHemisphere.GetCurSel(), west = m_longitudeHemisphere.GetCurSel();
  if (south >= 0 && south != latitudeSouth) {
    latitudeSouth = south;
    TakeDegreeFields(true);
  } else if (west >= 0 && west != longitudeWest) {
    longitudeWest = west;
    TakeDegreeFields(false);
  }
}

// Keeps the find button in step with the check in OnFindReference: 14 characters besides spaces
// enable it, 13 do not.
void CLocationMapDialog::OnReferenceChanged() {
  CString text;
  GetDlgItemText(IDC_CADASTRAL_REFERENCE, text);
  if (CWnd* find = GetDlgItem(IDC_FIND_REFERENCE))
    find->EnableWindow(WithoutBlanks(text).GetLength() > kShortestReference);
}

// Enter in a position field applies the text in place of closing the dialog. When ApplyField takes
// nothing new, the key goes on to the dialog's usual handling.
BOOL CLocationMapDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    const CWnd* focus = GetFocus();
    for (const int id : kFieldIds)
      if (focus && focus == GetDlgItem(id) && ApplyField(id)) return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void CLocationMapDialog::SelectService(int service) {
  if (service == SelectedWmsService()) return;
  CWaitCursor wait;
  // The service is set first because BuildLayerMenu and RefreshMap read it. The mask is replaced
  // with it, as the old bits would stand for other layers in the new service.
  SelectedWmsService() = service;
  layerMask = GetDefaultWmsLayers(service);
  BuildLayerMenu();
  RefreshMap();
}

void CLocationMapDialog::OnServiceChanged() {
  const int item = m_serviceCombo.GetCurSel();
  if (item >= 0) SelectService(int(m_serviceCombo.GetItemData(item)));
}

void CLocationMapDialog::OnServiceDropDown() { AdjustComboDroppedWidth(m_serviceCombo); }

// The mask has one bit for each layer: ID_CADASTRE_LAYERS + 2 under service 1 gives bit 2 and mask
// 4. Commands that are not in the current service's popup are ignored.
void CLocationMapDialog::OnLayerCommand(UINT id) {
  const int service = SelectedWmsService();
  const int bit = LayerBitOfCommand(service, id);
  if (bit < 0) return;
  const int mask = 1 << bit;
  if (service == kFlightsService) {
    // Choosing the layer already shown would only download the same map again.
    if (layerMask == mask) return;
    layerMask = mask;
  } else if (layerMask & mask) {
    RemoveLayers(mask);
  } else {
    AddLayers(mask);
  }
  RefreshMap();
}

// Marks the menu from the same mask that OnLayerCommand changes, with a radio mark where just one
// layer can be on and a check where several can.
void CLocationMapDialog::OnUpdateLayer(CCmdUI* ui) {
  const int bit = LayerBitOfCommand(SelectedWmsService(), ui->m_nID);
  if (bit < 0) return;
  const bool on = (layerMask >> bit) & 1;
  if (SelectedWmsService() == kFlightsService) ui->SetRadio(on);
  else ui->SetCheck(on);
}

void CLocationMapDialog::OnZoomIn() {
  LocationMapSize() = ZoomInMapSize(LocationMapSize());
  RefreshMap();
}

void CLocationMapDialog::OnZoomOut() {
  LocationMapSize() = ZoomOutMapSize(LocationMapSize());
  RefreshMap();
}

// Greyed during a download and once the smallest map is reached: from 30 one step leads to 20, and
// there the command goes off.
void CLocationMapDialog::OnUpdateZoomIn(CCmdUI* ui) { ui->Enable(!busy && LocationMapSize() > kSmallestMap); }

// Shared by zooming out, saving and inserting, which wait until the running download has ended.
void CLocationMapDialog::OnUpdateBusyCommand(CCmdUI* ui) { ui->Enable(!busy); }

// Downloads the map anew at the fixed saved size instead of storing the picture on screen, so the
// axes, the arrow and the plan are not in the file. The call runs in the window's thread and
// returns when it is done.
void CLocationMapDialog::OnSaveMap() {
  CFileDialog dialog(FALSE, "bmp", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kSaveFilter, this);
  if (dialog.DoModal() != IDOK) return;
  // The position is put together from the degree members, not from the decimal ones.
  const double lat = FromDegrees(latitudeDegrees, latitudeMinutes, latitudeSeconds, latitudeSouth == 1);
  const double lon = FromDegrees(longitudeDegrees, longitudeMinutes, longitudeSeconds, longitudeWest == 1);
  CString error;
  if (!DownloadWmsMap(SelectedWmsService(), lat, lon, "EPSG:4326", LocationMapSize(), kSavedMapSize, layerMask,
                      dialog.GetPathName(), 0, error))
    AfxMessageBox(error, MB_ICONSTOP);
}

void CLocationMapDialog::OnInsertIntoModel() {
  // The typed values go to the site as they do on OK.
  if (!UpdateData(TRUE)) return;
  CLocationImportDialog options(LocationImportOptions(), this);
  // Cancelling the options returns to the map. Otherwise the dialog ends with its own result code,
  // by which EditLocation knows to run the import after storing the site.
  if (options.DoModal() == IDOK) EndDialog(int(kInsertIntoModel));
}

void CLocationMapDialog::OnFindReference() {
  CString text;
  // Reads this one edit instead of calling UpdateData, so an unfinished entry in another field
  // does not block the search.
  GetDlgItemText(IDC_CADASTRAL_REFERENCE, text);
  cadastralReference = WithoutBlanks(text);
  if (cadastralReference.GetLength() <= kShortestReference) {
    AfxMessageBox(kShortReference, MB_ICONSTOP);
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(IDC_CADASTRAL_REFERENCE))) {
      edit->SetFocus();
      // Selects the whole text, so that typing replaces it.
      edit->SetSel(0, -1);
    }
    return;
  }
  CCadastreLocation location;
  // In this reference system the centre comes back in degrees, x as longitude and y as latitude,
  // ready for the members below.
  location.srs = "EPSG:4326";
  const bool found = location.QueryByReference(cadastralReference);
  // The message is shown whatever the outcome; only a reference that was not found ends the search
  // here.
  if (!location.errorText.IsEmpty()) AfxMessageBox(location.errorText, MB_ICONSTOP);
  if (!found) return;
  // Set before RefreshMap, whose status line shows the address.
  cadastralAddress = location.address;
  latitude = location.centreY;
  longitude = location.centreX;
  ShowPosition();
  RefreshMap();
}

void CLocationMapDialog::OnGetReference() {
  CCadastreLocation location;
  location.srs = "EPSG:4326";
  // Without an answer the reference already entered stays as it is.
  if (!location.QueryByCoordinates(latitude, longitude)) return;
  cadastralReference = location.reference;
  SetDlgItemText(IDC_CADASTRAL_REFERENCE, cadastralReference);
}

// The modal loop sends this message when it is idle, and the toolbar then runs the
// ON_UPDATE_COMMAND_UI handlers that enable or grey its buttons. FALSE leaves buttons without such
// a handler as they are.
LRESULT CLocationMapDialog::OnKickIdle(WPARAM, LPARAM) {
  if (IsWindowVisible() && m_toolBar.m_hWnd) m_toolBar.OnUpdateCmdUI(this, FALSE);
  return 0;
}

// Places the bars, then the lower controls, then gives the map the space between. A minimised
// window has an empty client area and is left alone.
void CLocationMapDialog::LayOut() {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty() || !m_toolBar.m_hWnd) return;
  // The service's label and combo, then the bar, along the top.
  CRect combo;
  m_serviceCombo.GetWindowRect(&combo);
  ScreenToClient(&combo);
  const int barHeight = m_toolBar.CalcFixedLayout(FALSE, TRUE).cy;
  m_toolBar.MoveWindow(combo.right + 4, 0, std::max(0, client.Width() - combo.right - 4), barHeight);
  int statusHeight = 0;
  if (m_statusBar.m_hWnd) {
    CRect status;
    m_statusBar.GetWindowRect(&status);
    statusHeight = status.Height();
    m_statusBar.MoveWindow(0, client.bottom - statusHeight, client.Width(), statusHeight);
  }
  // The fields keep their distance from the bottom; the map takes what is left above them.
  const int dy = client.Height() - m_initialClient.cy;
  int fieldsTop = client.bottom;
  for (const CPlacedControl& placed : m_lowerControls) {
    // Starts from the recorded rectangle, not from the control's present one, so repeated resizing
    // does not add up the shifts.
    CRect rect = placed.rect;
    rect.OffsetRect(0, dy);
    // Ends as the top of the highest field, which bounds the map from below.
    fieldsTop = std::min(fieldsTop, int(rect.top));
    if (CWnd* control = GetDlgItem(placed.id)) control->MoveWindow(rect);
  }
  const int mapTop = std::max(barHeight, int(combo.bottom)) + 2;
  // The height is kept at one pixel or more, even if the fields leave no room.
  m_map.MoveWindow(0, mapTop, client.Width(), std::max(1, fieldsTop - 6 - mapTop));
}

void CLocationMapDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // Size messages also come before OnInitDialog has recorded the controls; until then there is
  // nothing to lay out.
  if (!m_lowerControls.empty()) LayOut();
}

void CLocationMapDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
  info->ptMinTrackSize = {kMinimumWidth, kMinimumHeight};
  info->ptMaxTrackSize = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// The placement is read while the window still exists and is used by the next dialog of the
// process.
void CLocationMapDialog::OnDestroy() {
  WINDOWPLACEMENT& placement = DialogPlacement();
  placement.length = sizeof(WINDOWPLACEMENT);
  ::GetWindowPlacement(m_hWnd, &placement);
  CDialog::OnDestroy();
}

// Holds a reference to the caller's options and edits them in place, so they must outlive the
// dialog.
CLocationImportDialog::CLocationImportDialog(CLocationImportOptions& options, CWnd* parent)
    : CDialog(IDD_IMPORT_OPTIONS, parent), m_options(options) {
  SetTemplate(&ImportOptionsTemplate());
}

void CLocationImportDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_INTL_Text(dx, IDC_IMPORT_SIZE, m_options.size, 3, kNumberFormat);
  DDV_MinMaxDouble(dx, m_options.size, location_import::kMinimumSize, location_import::kMaximumSize);
  const struct {
    int id;
    unsigned bit;
  } boxes[] = {{IDC_IMPORT_MAP, location_import::kMap},
               {IDC_IMPORT_TERRAIN, location_import::kTerrain},
               {IDC_IMPORT_BUILDING, location_import::kOwnBuilding},
               {IDC_IMPORT_NEIGHBOURS, location_import::kNeighbours}};
  for (const auto& box : boxes) {
    // Each box changes its own bit and keeps the others: with bits 0x1, checking the terrain box
    // gives 0x3, and clearing the map box then gives 0x2.
    int checked = (m_options.bits & box.bit) != 0;
    DDX_Check(dx, box.id, checked);
    if (dx->m_bSaveAndValidate) m_options.bits = checked ? m_options.bits | box.bit : m_options.bits & ~box.bit;
  }
}

// TRUE when the site took the dialog's values, FALSE when it was cancelled and nothing in the site
// changed.
BOOL CWorldLocation::EditLocation(CWnd* parent, ILocationDocument* document) {
  CLocationMapDialog dialog(parent);
  dialog.document = document;
  dialog.latitude = m_latitude;
  dialog.longitude = m_longitude;
  dialog.northAngle = m_northAngle;
  dialog.referenceLongitude = m_referenceLongitude;
  dialog.cadastralReference = m_cadastralReference;
  const INT_PTR result = dialog.DoModal();
  // Insertion counts as acceptance too, so the site is stored first and the import follows.
  if (result != IDOK && result != CLocationMapDialog::kInsertIntoModel) return FALSE;
  m_latitude = dialog.latitude;
  m_longitude = dialog.longitude;
  m_northAngle = dialog.northAngle;
  m_referenceLongitude = dialog.referenceLongitude;
  m_cadastralReference = dialog.cadastralReference;
  // Without a document the insert result still stores the site but imports nothing.
  if (result == CLocationMapDialog::kInsertIntoModel && document) {
    CLocationImportOptions& options = LocationImportOptions();
    document->InsertLocationMap(&SelectedWmsService(), &dialog.layerMask, dialog.cadastralReference, &dialog.latitude,
                                &dialog.longitude, &options.size, &options.bits);
  }
  return TRUE;
}
