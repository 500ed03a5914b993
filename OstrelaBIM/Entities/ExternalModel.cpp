/*
 * Copies a linked file's descriptive data between models, shows it in the information tree, and
 * builds the property page on which the link is edited. FillPropertyPage drives the page: it
 * empties the row maps, creates one group, and passes that group to the virtual Add functions,
 * which append their rows in call order. Captions come from string resources that pack a name and
 * a description into one text, split by TextPart. Rows carry link_props identifiers so that a
 * change can be traced to its setting.
 */
#include "OstrelaBIM/Entities/ExternalModel.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/UiKit/CheckBoxProp.h"
#include "OstrelaBIM/UiKit/PropertyComboBox.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/PropertyGridCtrl.h"

IMPLEMENT_DYNCREATE(CExternalModel, CObject)

void CExternalModel::Copy(const CExternalModel& other) {
  if (&other == this) return;
  m_csPathName = other.m_csPathName;
  m_vLocation = other.m_vLocation;
  m_vAxis = other.m_vAxis;
  m_vRefDirection = other.m_vRefDirection;
  m_vRefLLE = other.m_vRefLLE;
  m_vTrueNorth = other.m_vTrueNorth;
  m_Box = other.m_Box;
  m_csVersion = other.m_csVersion;
  m_csMVD = other.m_csMVD;
  m_csApplication = other.m_csApplication;
  m_csProject = other.m_csProject;
  m_csAuthor = other.m_csAuthor;
  // Only the pointer is copied, so both models use one filter until SetFilter gives the copy
  // another. That filter must outlive them both.
  m_pFilter = other.m_pFilter;
}

// The runtime class creates an object of the actual derived class, and the virtual Copy then fills
// it. A derived reader therefore needs its own DYNCREATE macros and a Copy override for the fields
// it adds. The caller owns the result.
CExternalModel* CExternalModel::Clone() const {
  auto* copy = static_cast<CExternalModel*>(GetRuntimeClass()->CreateObject());
  copy->Copy(*this);
  return copy;
}

// Negating x makes the angle grow counter-clockwise from +Y: (0, 1) gives 0, (-1, 0) gives π/2 and
// (1, 0) gives -π/2.
double CExternalModel::GetTrueNorthAngle() const { return std::atan2(-m_vTrueNorth.x, m_vTrueNorth.y); }

InfoTreeItem CExternalModel::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem site = tree.InsertItem("Site", 0, parent);
  CString text;
  // GetString is needed because Format takes variable arguments; the temporary string lives until
  // the call ends.
  text.Format("Latitud: %s", FormatLatitude(false, m_vRefLLE.y).GetString());
  tree.InsertItem(text, 83, site);
  text.Format("Longitud: %s", FormatLongitude(false, m_vRefLLE.x).GetString());
  tree.InsertItem(text, 82, site);
  text.Format("Elevación: %sm", geo::FormatNumber(m_vRefLLE.z, 4, 3).GetString());
  tree.InsertItem(text, 84, site);
  text.Format("Norte: %s°", geo::FormatNumber(GetTrueNorthAngle() * 180 / kPi, 3, 3).GetString());
  tree.InsertItem(text, 81, site);
  const InfoTreeItem placement = tree.InsertItem("Emplazamiento", 80, site);
  m_vLocation.FormatLabeled("Localización", 39, tree, placement);
  m_vAxis.FormatLabeled("Eje OZ", 40, tree, placement);
  m_vRefDirection.FormatLabeled("Dirección OX", 40, tree, placement);
  text.Format("Color: %d / %d", m_colours[0], m_colours[1]);
  tree.InsertItem(text, 64, parent);
  text.Format("Depth: %d", m_depth);
  tree.InsertItem(text, 20, parent);
  // The node returned is the one passed in, not the "Site" node, so whatever a caller adds to it
  // lands beside "Site".
  return parent;
}

// ---- The linked-model page

namespace {

// Part `index` of a text whose parts are separated by line feeds; empty past the last.
CString TextPart(const CString& text, int index) {
  // For "A\nB", index 1 finds the feed at 1, starts at 2 and returns "B"; index 2 finds no further
  // feed and returns an empty text.
  int start = 0;
  for (int i = 0; i < index; ++i) {
    start = text.Find('\n', start);
    if (start < 0) return CString();
    ++start;
  }
  const int end = text.Find('\n', start);
  return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

CCheckBoxProp* NamedCheckBox(UINT textId, bool checked, DWORD_PTR data) {
  const CString text = ModelString(textId);
  return new CCheckBoxProp(TextPart(text, 0), checked, TextPart(text, 1), data);
}

}  // namespace

void CExternalModel::AddInfoProperties(CMFCPropertyGridProperty& group) {
  const struct {
    const char* name;
    const CString& value;
  } rows[] = {{"Versión:", m_csVersion},
              {"MDV:", m_csMVD},
              {"Aplicación:", m_csApplication},
              {"Proyecto:", m_csProject},
              {"Autor:", m_csAuthor}};
  for (const auto& row : rows)
    if (!row.value.IsEmpty()) group.AddSubItem(new CMFCPropertyGridProperty(row.name, CComVariant(row.value), ""));
}

void CExternalModel::AddFileProperties(CMFCPropertyGridProperty& group, int kind, const CString& path, bool relative) {
  // A kind other than 1 or 2 gets no file row, but still gets the relative check box.
  const char* filter = kind == 1 ? "Modelo (*.ifc)|*.ifc||" : kind == 2 ? "Dibujo (*.dwg;*.dxf)|*.dwg;*.dxf||" : nullptr;
  if (filter)
    group.AddSubItem(new CMFCPropertyGridFileProperty("Ubicación:", TRUE, path, nullptr,
                                                      OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter,
                                                      "Seleccione un fichero para vincular", link_props::kFile));
  group.AddSubItem(NamedCheckBox(model_ids::kLinkRelativePath, relative, link_props::kRelative));
}

void CExternalModel::AddOptionsProperties(CMFCPropertyGridProperty& group, int colorMode, int optionCount) {
  auto* options = new CMFCPropertyGridProperty(CString(ModelString(model_ids::kLinkOptions)));
  group.AddSubItem(options);
  // Starts unchecked whatever the link's placement, since it requests a single action and shows no
  // stored state.
  options->AddSubItem(NamedCheckBox(model_ids::kLinkResetTransform, false, link_props::kResetTransform));
  const CString text = ModelString(model_ids::kLinkColorMode);
  auto* combo = new CPropertyComboBox(TextPart(text, 0), colorMode, TextPart(text, 1), link_props::kColorMode);
  combo->AllowEdit(FALSE);
  const CString names = ModelString(model_ids::kLinkColorModes);
  // The limit keeps TextPart within the named criteria: a count of 6 adds 4 options, and the base
  // class's count of 0 leaves the list empty.
  for (int i = 0; i < std::min(optionCount, kColorModeNames); ++i) combo->AddOption(TextPart(names, i));
  options->AddSubItem(combo);
}

int CExternalModel::FillPropertyPage(CMFCPropertyGridCtrl& grid, int kind, const CString& path, bool relative,
                                     int colorMode, CExternalModelFilter& filter) {
  // Must precede the reader groups, which may record their new rows here; entries from an earlier
  // opening would refer to rows of the previous page.
  for (auto& rows : m_pageRows) rows.clear();
  m_pageRowBase = 0xffff;
  auto* group = new CMFCPropertyGridProperty(kv::PathFileName(m_csPathName));
  grid.AddProperty(group, TRUE, TRUE);
  AddInfoProperties(*group);
  AddFileProperties(*group, kind, path, relative);
  AddOptionsProperties(*group, colorMode, GetColorModeCount());
  // The call order, 4, 1, 3, 2, 5, is the order in which the groups appear. They receive the
  // caller's filter, not m_pFilter.
  AddReaderGroup4(*group, filter);
  AddReaderGroup1(*group, filter);
  AddReaderGroup3(*group, filter);
  AddReaderGroup2(*group, filter);
  AddReaderGroup5(*group, filter);
  return 1;
}
