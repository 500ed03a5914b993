#include "OstrelaBIM/Document/IGDoc.h"

void CIGDoc::SetBackgroundColour(COLORREF colour) { ApplyBackgroundColor(colour); }

void CIGDoc::ReleaseViewResources() {
  ReleaseDisplayLists();
  m_textures.DeleteGLTextures();
  for (const auto& associated : m_associatedDocs) associated->m_textures.DeleteGLTextures();
}

void CIGDoc::RebuildViewResources(bool textures) {
  RebuildDisplayLists();
  if (!textures) return;
  m_textures.CreateGLTextures();
  for (const auto& associated : m_associatedDocs) associated->m_textures.CreateGLTextures();
}
