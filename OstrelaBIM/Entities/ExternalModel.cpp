#include "OstrelaBIM/Entities/ExternalModel.h"

#include <cmath>

#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geometry/NumberText.h"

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
  m_pFilter = other.m_pFilter;
}

CExternalModel* CExternalModel::Clone() const {
  auto* copy = static_cast<CExternalModel*>(GetRuntimeClass()->CreateObject());
  copy->Copy(*this);
  return copy;
}

double CExternalModel::GetTrueNorthAngle() const { return std::atan2(-m_vTrueNorth.x, m_vTrueNorth.y); }

InfoTreeItem CExternalModel::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem site = tree.InsertItem("Site", 0, parent);
  CString text;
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
  return parent;
}
