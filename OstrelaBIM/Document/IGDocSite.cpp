// The site's setters, the location dialog, the sun and planet textures, the solar-system clock and
// the model's plan on the sun-path chart.
#include <cmath>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/PlanPicture.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

namespace {

constexpr double kYearDays = 365.0;

// The bodies' textures, in the order they are looked for.
struct PlanetTexture {
  const char* name;
  // Points to the model field that receives the texture's id, so one loop can fill the fields of
  // all the bodies.
  int SolarSystemModel::*body;
};
constexpr PlanetTexture kPlanetTextures[] = {
    {"~Sol", &SolarSystemModel::sunTexture},         {"~Venus", &SolarSystemModel::venusTexture},
    {"~Mercurio", &SolarSystemModel::mercuryTexture}, {"~LaTierra", &SolarSystemModel::earthTexture},
    {"~Luna", &SolarSystemModel::moonTexture},       {"~Marte", &SolarSystemModel::marsTexture},
    {"~Jupiter", &SolarSystemModel::jupiterTexture}, {"~Saturno", &SolarSystemModel::saturnTexture},
    {"~AnilloSaturno", &SolarSystemModel::saturnRingTexture}, {"~Urano", &SolarSystemModel::uranusTexture},
    {"~Neptuno", &SolarSystemModel::neptuneTexture}, {"~Pluton", &SolarSystemModel::plutoTexture},
};

// The values of the site the location dialog may change, each with the host event that reports it.
struct SiteValue {
  double CWorldLocation::*value;
  DISPID event;
};
// LocationDialog goes through these rows both to remember the values and to compare them, so a row
// added here is also reported. Events are fired in row order.
constexpr SiteValue kDialogValues[] = {
    {&CWorldLocation::m_northAngle, host_event::kSiteNorthChanged},
    {&CWorldLocation::m_latitude, host_event::kSiteLatitudeChanged},
    {&CWorldLocation::m_longitude, host_event::kSiteLongitudeChanged},
    {&CWorldLocation::m_altitude, host_event::kSiteElevationChanged},
    {&CWorldLocation::m_referenceLongitude, host_event::kSiteTimeZoneChanged},
};

}  // namespace

// Without report, the event passed on is 0, and the change is made without telling the host.
void CIGDoc::SetLatitude(double value, bool report) {
  SetSiteValue(&CWorldLocation::m_latitude, value, report ? host_event::kSiteLatitudeChanged : 0);
}

void CIGDoc::SetLongitude(double value, bool report) {
  SetSiteValue(&CWorldLocation::m_longitude, value, report ? host_event::kSiteLongitudeChanged : 0);
}

void CIGDoc::SetNorth(double value, bool report) {
  SetSiteValue(&CWorldLocation::m_northAngle, value, report ? host_event::kSiteNorthChanged : 0);
}

// Date and hour go through SetSiteMoment, which fires no host event.
void CIGDoc::SetDate(const COleDateTime& value) { SetSiteMoment(GetWorldLocation().m_siteDate, value); }

void CIGDoc::SetHour(const COleDateTime& value) { SetSiteMoment(GetWorldLocation().m_solarTime, value); }

// A value within kEpsilon of the present one changes nothing and causes no redraw or event. The
// event comes after the sun direction has been renewed and carries the old value, then the new.
void CIGDoc::SetSiteValue(double CWorldLocation::*member, double value, DISPID reportEvent) {
  double& present = GetWorldLocation().*member;
  if (std::fabs(value - present) <= kEpsilon) return;
  // Copied because present refers to the site's own field, which the next line overwrites.
  const double old = present;
  present = value;
  AfterSiteChange();
  if (!reportEvent) return;
  const CComVariant args[] = {old, value};
  FireEvent(reportEvent, args);
}

// The first argument refers to the site's own field, so assigning to it changes the site. An equal
// moment returns before any redraw.
void CIGDoc::SetSiteMoment(COleDateTime& present, const COleDateTime& value) {
  if (CWorldLocation::IsSameMoment(present, value)) return;
  present = value;
  AfterSiteChange();
}

// The sun direction is worked out first, so the pages and the view that are refreshed next show
// the new one. Scenery and shadow casters are marked because both depend on it.
void CIGDoc::AfterSiteChange() {
  GetWorldLocation().UpdateSunDirection();
  OnLocationChanged();
  CIGView* view = GetView();
  if (!view) return;
  ViewListsDirty() |= kSceneryDirty | redraw::kShadowCasters;
  view->Invalidate(FALSE);
}

void CIGDoc::OnLocationChanged() {
  MarkPanelPages(m_windows, panel_pages::kView);
  // A document can be without windows or without a frame; then there are no tabs to refresh.
  if (m_windows && m_windows->HasFrame()) m_windows->RefreshSiteTabs();
}

// The editor works on the site itself, so the values are copied beforehand to tell afterwards what
// changed. A latitude taken from 40 to 41.5 with the rest untouched fires one event, with 40 and
// 41.5. Confirming without a change returns false, just as cancelling does.
bool CIGDoc::LocationDialog(CWnd* parent) {
  CWorldLocation& site = GetWorldLocation();
  double before[std::size(kDialogValues)];
  for (std::size_t i = 0; i < std::size(kDialogValues); ++i) before[i] = site.*kDialogValues[i].value;
  const CString place = site.m_cadastralReference;
  // The host's own editor when it set one, else the location map dialog.
  const int answer = m_locationEditor ? m_locationEditor(parent, site) : site.EditLocation(parent, this) ? IDOK : IDCANCEL;
  if (answer != IDOK) return false;
  bool changed = false;
  for (std::size_t i = 0; i < std::size(kDialogValues); ++i) {
    const double now = site.*kDialogValues[i].value;
    // The same threshold as in SetSiteValue, so a tiny difference counts as no change here too.
    if (std::fabs(now - before[i]) <= kEpsilon) continue;
    changed = true;
    const CComVariant args[] = {before[i], now};
    FireEvent(kDialogValues[i].event, args);
  }
  if (site.m_cadastralReference != place) {
    changed = true;
    const CComVariant args[] = {place, site.m_cadastralReference};
    FireEvent(host_event::kSitePlaceChanged, args);
  }
  if (!changed) return false;
  site.UpdateSunDirection();
  OnLocationChanged();
  UpdateAllViews(nullptr);
  SetModifiedFlag();
  return true;
}

// Returns the id of a texture already in the table or loads it from the textures folder; -1 means
// there is none.
int CIGDoc::FindOrLoadTexture(const char* name) {
  const int id = m_textures.GetIdByName(name);
  if (id != -1) return id;
  const CString folder = TexturesFolder();
  // Each name is remembered at its first try, so a missing file is not looked for again at every
  // call. The folder is tested first, so a call made while there is no folder does not use up that
  // try.
  if (folder.IsEmpty() || !m_texturesLookedFor.insert(name).second) return -1;
  CString path;
  // No separator is added between the two parts, so the folder must already end with one.
  path.Format("%s%s.png", LPCTSTR(folder), name);
  return m_textures.AddFromFile(path, name, 0);
}

void CIGDoc::LoadPlanetTextures() {
  for (const PlanetTexture& planet : kPlanetTextures) {
    const int id = FindOrLoadTexture(planet.name);
    // A body whose texture is not found keeps the id it had.
    if (id != -1) m_solarSystem.*planet.body = id;
  }
}

// The orbit time wraps by subtraction, which keeps the overshoot: 364.75 plus a step of 0.5 gives
// 365.25 and wraps to 0.25, where a reset to 0 would lose a little each year. One subtraction is
// enough as long as a step is shorter than a year. The spin time is not wrapped.
void CIGDoc::AdvanceAnimationTime() {
  m_solarSystem.spinTime += m_solarSystem.timeStep;
  m_solarSystem.orbitTime += m_solarSystem.timeStep;
  // A float sum of small steps seldom lands on the year exactly.
  if (m_solarSystem.orbitTime >= float(kYearDays)) m_solarSystem.orbitTime -= float(kYearDays);
}

void CIGDoc::DrawFootprintOnChart(CDC& dc, const CRect& rect, double span, double north) {
  CEntsGroup surfaces;
  if (m_layers.CollectEntitiesOfKind(surfaces, 256) == 0 || span <= 0) return;
  // The site's reference stands where the model's origin would.
  CVector origin;
  // Set back to zero if there is no site reference or it gives no point, so the plan is then
  // placed by the model's origin.
  if (const CBlockRef* site = GetSiteBlockRef(); !site || !site->GetReferencePoint(origin)) origin = CVector();
  const CPlanPicture toChart(rect, span, north, origin);
  CBrush red(RGB(255, 0, 0));
  CBrush* previous = dc.SelectObject(&red);
  std::vector<POINT> outline;
  for (const CEntity* entity : surfaces.Entities()) {
    if (entity->GetToolData() == kSiteFootprintExcluded) continue;
    CPlane plane;
    // A plane with c near zero stands upright and would shrink to a line in plan, so it is
    // skipped, as are entities without a plane.
    if (!entity->GetPlane(plane) || std::fabs(plane.c) <= kEpsilon) continue;
    const int count = entity->GetPointCount();
    // Fewer than three points enclose no area.
    if (count <= 2) continue;
    outline.clear();
    CVector point;
    for (int k = 0; k < count; ++k)
      if (entity->GetPoint(k, point)) outline.push_back(toChart(point));
    dc.Polygon(outline.data(), int(outline.size()));
  }
  // The former brush goes back before red is destroyed at the end of the function, since a GDI
  // object must not be deleted while it is selected into a device context.
  dc.SelectObject(previous);
}
