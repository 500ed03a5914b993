// The model as a KML 2.0 document placed on the Earth through the site: the styles of the colours
// used, the camera, and one folder per exported entity, which writes its own placemarks.
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ShownEntities.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SelectExportFile.h"
#include "Platform/Ui/App.h"

namespace {

constexpr int kLineStyle = 1, kPolygonStyle = 2;
constexpr const char* kNoViewer = "No hay ninguna aplicación asociada con el fichero '%s'";

// The site's UTM place is worked out once for the whole file.
class CKmlSite : public IKmlSiteLocation {
 public:
  explicit CKmlSite(const CWorldLocation& site) : m_origin(site.m_latitude, site.m_longitude) {}
  void ModelToGeographic(const CVector& point, double& longitude, double& latitude, double& height) const override {
    m_origin.ToLatLong(point.x, point.y, latitude, longitude);
    height = point.z;
  }

 private:
  const CUtmOrigin m_origin;
};

// The lower-case accented vowels of the folder names as plain ones.
CString WithoutAccents(CString text) {
  static constexpr char kAccented[] = "áéíóú", kPlain[] = "aeiou";
  for (int i = 0; i < text.GetLength(); ++i)
    for (int v = 0; v < 5; ++v)
      if (text[i] == kAccented[v]) text.SetAt(i, kPlain[v]);
  return text;
}

}  // namespace

void CIGDoc::WriteKMLStyles(CKmlWriter& file, int colour, int flag) {
  const COLORREF rgb = m_colours.GetRGB(short(colour));
  const bool polygon = flag == kPolygonStyle;
  CString text;
  text.Format(" <Style id=\"ostrela_%d%s\">\r\n", colour, polygon ? "S" : "");
  file.Write(text.GetString());
  text.Format(polygon ? "  <PolyStyle id=\"%d1\">\r\n" : "  <LineStyle id=\"%d2\">\r\n", colour);
  file.Write(text.GetString());
  text.Format("   <color>ff%02x%02x%02x</color>\r\n", unsigned(GetBValue(rgb)), unsigned(GetGValue(rgb)),
              unsigned(GetRValue(rgb)));
  file.Write(text.GetString());
  file.Write(polygon ? "   <fill>1</fill>\r\n   <outline>0</outline>\r\n  </PolyStyle>\r\n" : "  </LineStyle>\r\n");
  file.Write(" </Style>\r\n");
}

BOOL CIGDoc::WriteKML(const CString& path) {
  CWaitCursor wait;
  std::vector<CEntity*> entities = CollectShownEntities(*this);
  // Neither a style nor a folder for what the export does not take.
  std::erase_if(entities, [](const CEntity* entity) { return !entity->IsExportable(); });

  CKmlStyles styles;
  for (const CEntity* entity : entities) entity->CollectKMLStyles(styles);

  // North of the site turned to +Y, after moving the host's reference mark to the origin.
  CMat4x4 transform;
  transform.SetRotationZ(-m_location.m_northAngle * M_PI / 180);
  if (const CEntity* mark = GetMainDocument()->GetReferenceMark()) {
    CVector at;
    if (mark->GetPoint(0, at)) {
      CMat4x4 shift;
      shift.m[3][0] = -at.x;
      shift.m[3][1] = -at.y;
      transform = shift * transform;
    }
  }

  CAtomicFile out(path);
  CArchive ar(&out, CArchive::store, 4096);
  const CKmlSite site(m_location);
  // Each kind is written as the pane the user works in shows it (solid or as its sheet).
  CKmlWriter file(ar, &site, GetPaneFlags(kActivePane));
  file.Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
  file.Write("<kml xmlns=\"http://earth.google.com/kml/2.0\">\r\n");
  file.Write("<Document>");
  file.TextElement("name", path.GetString());
  for (std::size_t i = 0; i < styles.keys.size(); ++i) {
    if (styles.flags[i] & kLineStyle) WriteKMLStyles(file, styles.keys[i], kLineStyle);
    if (styles.flags[i] & kPolygonStyle) WriteKMLStyles(file, styles.keys[i], kPolygonStyle);
  }
  file.Write(" <LookAt>\r\n");
  for (const auto& [name, value] : {std::pair{"longitude", m_location.m_longitude}, {"latitude", m_location.m_latitude},
                                    {"range", 150.0}, {"tilt", 45.0}, {"heading", 0.0}}) {
    file.Write(std::string("  <") + name + ">" + FormatFixedC(value, 14) + "</" + name + ">\r\n");
  }
  file.Write(" </LookAt>\r\n");
  for (const CEntity* entity : entities) {
    CString name = GetHostName(entity->GetHandle());
    if (name.IsEmpty()) name.Format("%d", entity->GetHandle());
    CString description = GetHostDescription(entity->GetHandle());
    if (description.IsEmpty()) description = entity->GetTypeName();
    file.Write(" <Folder>");
    file.TextElement("name", WithoutAccents(description + ": " + name).GetString());
    entity->WriteKML(file, &transform);
    file.Write(" </Folder>\r\n");
  }
  file.Write("</Document>\r\n</kml>\r\n");
  ar.Close();
  out.Commit();
  return TRUE;
}

BOOL CIGDoc::ExportKML(const CString& path, CWnd* parent) {
  CString target = path;
  int type = kv::kTipoKML;
  if (target.IsEmpty() &&
      !kv::SelectExportFile(parent, kv::kFamiliaKML, CString(), model_ids::kExport, target, type, m_profile))
    return FALSE;
  return WriteKML(target);
}

BOOL CIGDoc::ViewInKMLViewer() {
  const CString path = kv::CreateTempFile(CString(), "DIrod", ".kml");
  if (path.IsEmpty() || !WriteKML(path)) return FALSE;
  if (!kv::OpenWithDesktop(path)) {
    CString text;
    text.Format(kNoViewer, path.GetString());
    AfxMessageBox(text, MB_OK);
  }
  return TRUE;
}
