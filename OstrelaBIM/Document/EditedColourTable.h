#pragma once
// A colour table the user edited in the chooser becomes the model's: the document is modified and
// the model is drawn again in the new colours.
#include "OstrelaBIM/Document/IGDoc.h"

inline void TakeEditedColourTable(CIGDoc& document) {
  if (!document.m_colours.IsModified()) return;
  document.m_colours.SetModified(false);
  document.SetModifiedFlag();
  document.m_layers.UpdateAllDisplayLists();
  document.UpdateAllViews(nullptr);
}
