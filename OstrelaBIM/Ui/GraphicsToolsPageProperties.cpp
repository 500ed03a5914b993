/*
 * Fills a property grid from the document's selection and turns edits of its lines into calls on
 * the document. BuildGrid makes the lines once and keeps pointers to them; Refresh then reads the
 * document into them, but only when the page is marked pending, its windows exist and a document
 * is set. In the other direction the grid's change notice reaches OnPropertyChanged, and
 * ApplyChange finds out which line it was, by pointer or by the line's data number. The tables at
 * the top tie names, bits and data numbers together by position, so filling and applying must read
 * the same rows.
 */
#include "OstrelaBIM/Ui/GraphicsToolsPageProperties.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/SnapSearch.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geometry/EulerAngles.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/UiKit/BoundedNumberSubProp.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

using Page = CGraphicsToolsPageProperties;
// The second item is only a placeholder: OnInitDialog takes its rectangle for the grid.
constexpr kv::DialogItem kItems[] = {
    kv::ComboBox(Page::kCaptionId, 0, 0, 150, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::LText("", Page::kGridPlaceId, 0, 15, 150, 205),
};
constexpr kv::DialogTemplate kTemplate{"Propiedades", 0, 0, 150, 220, DS_SETFONT | WS_CHILD, 0, "MS Shell Dlg", 8, kItems};
// A drop-down combo box counts its open list in its height, so the caption is sized 200 high while
// the grid starts only 24 below the top.
constexpr int kCaptionDropped = 200, kCaptionHeight = 24;
constexpr UINT kGridId = 802;
// The grid's notice of a changed line, registered at start.
const UINT kPropertyChanged = AFX_WM_PROPERTY_CHANGED;

// The lines the grid's owner tells apart by their data.
constexpr DWORD_PTR kColorData = 904, kFirstAngleData = 910, kFirstCaptureData = 920, kFirstOptionData = 930;

// The position is the representation's number: ShowClouds selects the row by GetRepresentation and
// ApplyChange sends the chosen row back, so reordering the names would change what they select.
constexpr const char* kRepresentations[] = {"Color", "Intensidad", "Elevación", "Clasificación"};
constexpr int kWmsServices = 9;

struct Angle {
  const char* name;
  int bound;
  const char* description;
};
// The row number is the axis number: it indexes the angles GetEulerAngles writes and is passed to
// ChangeSelectionAngle.
constexpr Angle kAngles[] = {{"OX (-180° a 180°)", 180, "Rotación con respecto al eje OX"},
                             {"OY (-90° a 90°)", 90, "Rotación con respecto al eje OY"},
                             {"OZ (-180° a 180°)", 180, "Rotación con respecto al eje OZ"}};

// One checkbox line and the document flag it switches; captures go through the snap mode bits,
// options through the reference point options.
struct Capture {
  const char* name;
  WORD bit;
  const char* description;
};
// The bits are not evenly spaced, 32 being followed by 128, so a bit has to be read from its row
// and not worked out from the index. Data 926, for instance, is row 6 and gives bit 128.
constexpr Capture kCapturesTable[] = {
    {"Final", 1, "Activa o desactiva la captura de puntos finales"},
    {"Medio", 2, "Activa o desactiva la captura de puntos medios"},
    {"Centro", 4, "Activa o desactiva la captura de centros de arcos y circunferencias"},
    {"Inserción", 8, "Activa o desactiva la captura de puntos de inserción"},
    {"Conexión", 16, "Activa o desactiva la captura de puntos de conexión"},
    {"Intersección", 32, "Activa o desactiva la captura de puntos de intersección"},
    {"Perpendicular", 128, "Activa o desactiva la captura de puntos perpendiculares"},
};
constexpr Capture kOptionsTable[] = {
    {"Sólo capas de cálculo", WORD(kRefCalculationLayersOnly), "Busca sólo en capas de cálculo"},
    {"Sólo modo alámbrico", WORD(kRefWireModel), "Busca sólo en modelo alámbrico"},
    {"Dentro de bloques", WORD(kRefInsideBlocks), "Activa la búsqueda en el interior de bloques"},
};
// The loops run over the member arrays, whose sizes come from the header, and index these tables;
// with a row too few they would read past the end.
static_assert(std::size(kCapturesTable) == Page::kCaptures && std::size(kOptionsTable) == Page::kOptions);

// A group and every line below it.
void EnableAll(CMFCPropertyGridProperty& property, bool enable) {
  property.Enable(enable);
  // The recursion matters for the drawing aids, where the options group lies inside the captures
  // group.
  for (int i = 0; i < property.GetSubItemsCount(); ++i) EnableAll(*property.GetSubItem(i), enable);
}

// Degrees of an angle, half away from zero; within 1e-8 of zero counts as not positive. An angle
// read back from a rotation lies a rounding step off its half degree, which still counts as the half.
LONG RoundedDegrees(double radians) {
  // With the extra 1e-9, 44.4999999999 becomes 45.0000000009 and floors to 45; a plain 0.5 would
  // leave 44.9999999999 and give 44. For -44.5 the sum is -45.000000001, whose ceiling is -45.
  constexpr double kHalf = 0.5 + 1e-9;
  const double degrees = radians * 180 / M_PI;
  return LONG(degrees > 1e-8 ? std::floor(degrees + kHalf) : std::ceil(degrees - kHalf));
}

std::vector<CEntity*> SelectedEntities(const CIGDoc& document) {
  CPtrArray selected;
  document.m_selection.GetEntities(selected);
  std::vector<CEntity*> entities;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) entities.push_back(static_cast<CEntity*>(selected[i]));
  return entities;
}

}  // namespace

BEGIN_MESSAGE_MAP(CGraphicsToolsPageProperties, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_REGISTERED_MESSAGE(kPropertyChanged, &CGraphicsToolsPageProperties::OnPropertyChanged)
  ON_MESSAGE(WM_FILL_PROPERTY_COMBO, &CGraphicsToolsPageProperties::OnFillPropertyCombo)
END_MESSAGE_MAP()

CGraphicsToolsPageProperties::CGraphicsToolsPageProperties() : CMFCPropertyPage(kTemplateId) { SetTemplate(&kTemplate); }

void CGraphicsToolsPageProperties::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Control(dx, kCaptionId, m_caption);
}

BOOL CGraphicsToolsPageProperties::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_caption; until then OnSize skips the
  // caption.
  CMFCPropertyPage::OnInitDialog();
  const CRect place = TakePlaceOf(*this, kGridPlaceId);
  m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, place, this, kGridId);
  m_grid.EnableHeaderCtrl(FALSE, "Property", "Value");
  m_grid.EnableDescriptionArea();
  m_grid.SetVSDotNetLook(FALSE);
  BuildGrid();
  CRect client;
  GetClientRect(&client);
  // A size message that came before the grid existed could not place it, so the layout is done
  // once by hand.
  OnSize(0, client.Width(), client.Height());
  // Set only after BuildGrid, because Refresh uses the line pointers without testing them.
  m_ready = true;
  // Forces the first fill. With no document yet, Refresh returns early and the mark stays for a
  // later call.
  m_pending = true;
  Refresh(m_document);
  return TRUE;
}

// Lines are handed to their group and groups to the grid, which delete them as MFC does; the
// page's pointers only refer to them and must not be deleted.
void CGraphicsToolsPageProperties::BuildGrid() {
  auto* general = new CMFCPropertyGridProperty(CString("General"));
  m_layer = new CPropertyComboBoxEx("Capa", 0);
  general->AddSubItem(m_layer);
  m_color = new bimui::CPropertyColor("Color", 256, m_document ? m_document->GetColorTable() : nullptr);
  m_color->SetData(kColorData);
  general->AddSubItem(m_color);
  m_grid.AddProperty(general);

  m_clouds = new CMFCPropertyGridProperty(CString("Nubes de puntos de scanner"));
  m_representation = new CPropertyComboBox("Representación por:", 0, "Modo de representación", kRepresentationData);
  for (const char* text : kRepresentations) m_representation->AddOption(text);
  m_clouds->AddSubItem(m_representation);
  m_wms = new CPropertyComboBox(
      "Mapear Servicio WMS:", 0,
      "Aplica un mapa descargado desde un servicio WMS sobre una nube de puntos LIDAR georreferenciada en coordenadas "
      "UTM (Zona UTM determinada por la ubicación actual)",
      kWmsData);
  m_wms->AddOption("--Seleccionar--");
  // Row 0 is the prompt, so service n lands on row n and the selected row is the service number
  // itself.
  for (int service = 1; service <= kWmsServices; ++service)
    m_wms->AddOption(WmsServiceName(service), FALSE);
  m_clouds->AddSubItem(m_wms);
  m_grid.AddProperty(m_clouds);

  m_euler = new CMFCPropertyGridProperty(CString("Ángulos de euler"));
  for (std::size_t axis = 0; axis < m_angles.size(); ++axis) {
    const Angle& angle = kAngles[axis];
    m_angles[axis] = new CBoundedNumberSubProp(angle.name, 0, -angle.bound, angle.bound, angle.description);
    // 910, 911 and 912 mark OX, OY and OZ; ApplyChange subtracts 910 to get the axis back.
    m_angles[axis]->SetData(kFirstAngleData + axis);
    m_euler->AddSubItem(m_angles[axis]);
  }
  m_grid.AddProperty(m_euler);

  m_aids = new CMFCPropertyGridProperty(CString("Ayudas al dibujo"));
  auto* captures = new CMFCPropertyGridProperty(CString("Capturas automáticas de puntos"));
  for (std::size_t i = 0; i < m_captures.size(); ++i) {
    m_captures[i] = new CCheckBoxProp(kCapturesTable[i].name, false, kCapturesTable[i].description, kFirstCaptureData + i);
    captures->AddSubItem(m_captures[i]);
  }
  auto* options = new CMFCPropertyGridProperty(CString("Opciones"));
  for (std::size_t i = 0; i < m_options.size(); ++i) {
    m_options[i] = new CCheckBoxProp(kOptionsTable[i].name, false, kOptionsTable[i].description, kFirstOptionData + i);
    options->AddSubItem(m_options[i]);
  }
  captures->AddSubItem(options);
  m_aids->AddSubItem(captures);
  m_grid.AddProperty(m_aids);
}

void CGraphicsToolsPageProperties::OnSize(UINT, int cx, int cy) {
  if (m_caption.m_hWnd) m_caption.MoveWindow(0, 0, cx, kCaptionDropped);
  // A page 300 high leaves the grid 276; the lower limit of 1 keeps the height positive on a page
  // shorter than the caption.
  if (m_grid.m_hWnd) m_grid.MoveWindow(0, kCaptionHeight, cx, std::max(cy - kCaptionHeight, 1));
}

void CGraphicsToolsPageProperties::Refresh(CIGDoc* document) {
  // A null document keeps the one already set.
  if (document) m_document = document;
  if (!m_pending || !m_ready || !m_document) return;
  m_document->GetPropertiesCaption(m_caption);
  // With no layer to show, the line gets handle 0 and no text; ApplyChange passes on only handles
  // above 0, so that state is not sent back as a layer.
  if (const CLayer* layer = m_document->GetPropertiesLayer())
    m_layer->SetValueText(layer->GetHandle(), layer->GetName(), layer->GetListImage());
  else
    m_layer->SetValueText(0, CString(), -1);
  m_color->SetIndex(m_document->GetPropertiesColor());
  ShowClouds();
  ShowEulerAngles();
  ShowCaptures();
  m_grid.Invalidate();
  m_pending = false;
}

void CGraphicsToolsPageProperties::ShowClouds() {
  int shown = -1;
  // Comparing with the previous cloud is enough, since same never turns true again: 0, 2, 2 counts
  // as mixed and shows -1, while 2, 2 shows 2. Mixed clouds still enable the group.
  bool any = false, same = true;
  for (const CEntity* entity : SelectedEntities(*m_document)) {
    if (!entity->IsScannerPointsCloud()) continue;
    const int representation = entity->GetRepresentation();
    if (any && representation != shown) same = false;
    shown = representation;
    any = true;
  }
  m_representation->SetValue(CComVariant(LONG(any && same ? shown : -1)));
  // The document is not asked for a service: choosing one is an action, so the line returns to its
  // prompt at each fill.
  m_wms->SetValue(CComVariant(LONG(0)));
  EnableAll(*m_clouds, any);
}

void CGraphicsToolsPageProperties::ShowEulerAngles() {
  // Exactly one entity must be selected; two block references leave the group disabled with three
  // zeros.
  const std::vector<CEntity*> selected = SelectedEntities(*m_document);
  // Block references are the kind placed by Euler angles, the one ChangeSelectionAngle turns.
  const auto* reference = selected.size() == 1 ? dynamic_cast<const CBlockRef*>(selected.front()) : nullptr;
  double angles[3] = {};
  if (reference) GetEulerAngles(reference->GetInsertion(), angles);
  const bool shown = reference != nullptr;
  for (std::size_t axis = 0; axis < m_angles.size(); ++axis)
    m_angles[axis]->SetValue(CComVariant(shown ? RoundedDegrees(angles[axis]) : LONG(0)));
  EnableAll(*m_euler, shown);
}

void CGraphicsToolsPageProperties::ShowCaptures() {
  const bool captures = m_document->m_currentTool && m_document->m_currentTool->UsesReferencePoints();
  // Without such a tool the checkboxes keep their last marks and are only disabled.
  if (captures) {
    for (std::size_t i = 0; i < m_captures.size(); ++i)
      m_captures[i]->SetChecked((m_document->GetSnapTypes() & kCapturesTable[i].bit) != 0);
    for (std::size_t i = 0; i < m_options.size(); ++i)
      m_options[i]->SetChecked(m_document->HasRefPointOptions(kOptionsTable[i].bit));
  }
  EnableAll(*m_aids, captures);
}

LRESULT CGraphicsToolsPageProperties::OnPropertyChanged(WPARAM, LPARAM lParam) {
  if (auto* property = reinterpret_cast<CMFCPropertyGridProperty*>(lParam)) ApplyChange(*property);
  return 0;
}

LRESULT CGraphicsToolsPageProperties::OnFillPropertyCombo(WPARAM data, LPARAM combo) {
  if (data == CPropertyComboBoxEx::kCurrentLayerData && m_document)
    m_document->m_layers.FillComboBox(dynamic_cast<CComboBoxEx*>(reinterpret_cast<CComboBox*>(combo)));
  return 0;
}

void CGraphicsToolsPageProperties::ApplyChange(CMFCPropertyGridProperty& property) {
  if (!m_document) return;
  // Single lines are told by pointer, the repeated ones by data range. The ranges end at the array
  // sizes, so 927 to 929 match nothing.
  const DWORD_PTR data = property.GetData();
  if (&property == m_layer) {
    if (m_layer->GetValue().Long() > 0) m_document->ChangeLayer(int(m_layer->GetValue().Long()));
  } else if (&property == m_color) {
    m_document->ChangeColor(m_color->Index());
  } else if (&property == m_representation) {
    const int index = int(m_representation->GetValue().Long());
    // A negative row stands for clouds that differ and is not sent.
    if (index >= 0) m_document->ChangeSelectionRepresentation(&index);
  } else if (&property == m_wms) {
    const int service = int(m_wms->GetValue().Long());
    if (service <= 0) return;
    m_document->ColorSelectedCloudsFromMap(&service);
    // The clouds have just been coloured from the map, so the line turns to row 0, "Color",
    // without waiting for a Refresh.
    m_representation->SetValue(CComVariant(LONG(0)));
  } else if (data >= kFirstAngleData && data < kFirstAngleData + m_angles.size()) {
    // The grid works in whole degrees and the document in radians: 90 goes out as about 1.5708.
    const double radians = double(property.GetValue().Long()) * M_PI / 180;
    const int axis = int(data - kFirstAngleData);
    m_document->ChangeSelectionAngle(&radians, &axis);
  } else if (data >= kFirstCaptureData && data < kFirstCaptureData + m_captures.size()) {
    // The cast holds because BuildGrid gives data in this range only to CCheckBoxProp lines; the
    // same goes for the options below.
    m_document->SetSnapModeBit(kCapturesTable[data - kFirstCaptureData].bit,
                               static_cast<CCheckBoxProp&>(property).IsChecked());
  } else if (data >= kFirstOptionData && data < kFirstOptionData + m_options.size()) {
    m_document->SetRefPointOptions(kOptionsTable[data - kFirstOptionData].bit,
                                   static_cast<CCheckBoxProp&>(property).IsChecked());
  }
}
