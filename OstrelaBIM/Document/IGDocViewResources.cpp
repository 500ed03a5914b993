#include "OstrelaBIM/Document/IGDoc.h"

#include "OstrelaBIM/Render/ViewLists.h"

void CIGDoc::SetBackgroundColour(COLORREF colour) { ApplyBackgroundColor(colour); }

void CIGDoc::ReleaseViewResources() {
  ReleaseDisplayLists();
  m_textures.DeleteGLTextures();
  ResetAssociatedDocsTextures();
}

void CIGDoc::RebuildViewResources(bool textures) {
  RebuildDisplayLists();
  if (!textures) return;
  m_textures.CreateGLTextures();
  RecreateAssociatedDocsTextures();
}

void CIGDoc::OnViewContextReady(CIGView& view) {
  // Only pane 0's work plane is given its list here; an image of another pane gives its own.
  CWorkPlane& plane = GetMainDocument()->m_panes[0].m_workPlane;
  plane.m_gridList = ViewListBase() + kWorkPlaneList;
  plane.RebuildGridListIfShown();
  ExportCommandImagesFor3DMouse(&view);
}
