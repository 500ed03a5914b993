/*
 * Draws the view's scene into a 24-bit picture of a chosen size, and saves such a picture or fits
 * it onto a canvas. RenderImage holds back painting, then tries a frame buffer in the view's own
 * context and, if that cannot be had, a separate offscreen context. Both roads borrow shared state
 * (the document's background colour, the display lists, the pane's aspect ratio) and must put it
 * back before they return.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/App.h"

namespace {

constexpr DWORD kPaneFog = 0x20000;

void SetClearColour(COLORREF colour) {
  glClearColor(GetRValue(colour) / 255.0f, GetGValue(colour) / 255.0f, GetBValue(colour) / 255.0f, 0);
}

// The picture read back becomes the image as 24-bit colour; false when there is none.
bool TakePicture(BTCImageObject& image, std::unique_ptr<BTCImageData> picture) {
  // Attach comes last, so a picture that fails a check leaves image as it was.
  if (!picture || !picture->IsLoaded() || !picture->ConvertTo24BPP()) return false;
  image.Attach(std::move(picture));
  return true;
}

// The pane's projection and camera in the current context for a picture of that shape.
void LoadPaneCamera(CIGPane* pane, double aspectRatio) {
  if (!pane) return;
  // The ratio is stored in the pane and stays there, so whoever loads a picture's camera has to
  // load the view's own again afterwards.
  pane->m_aspectRatio = aspectRatio;
  pane->LoadProjection();
  pane->LoadModelView();
}

bool HasPicture(const BTCImageObject& image) {
  const BTCImageData* data = image.GetObjectDataPtr();
  return data && data->IsLoaded();
}

}  // namespace

SIZE ImageSizeForAspect(double aspectRatio, int longestSide) {
  if (IsNearZero(aspectRatio - 1) || aspectRatio < 1) return {LONG(longestSide * aspectRatio), longestSide};
  return {longestSide, LONG(longestSide / aspectRatio)};
}

bool CIGView::RenderImage(BTCImageObject& image, int longestSide, COLORREF background) {
  if (longestSide <= 0) return false;
  std::vector<CIGView*> views = DocumentViews(GetDocument());
  if (views.empty()) views.push_back(this);
  // Stays in scope until the return, so it also covers the time in which lists and colours are put
  // back.
  ViewsPaintSuspension suspension(views, 1);
  CWaitCursor wait;
  const SIZE size = ImageSizeForAspect(m_aspectRatio, longestSide);
  if (size.cx <= 0 || size.cy <= 0) return false;
  CViewDocument* document = ViewDocument();
  // True only with a document, which is why both roads use document under recolour without testing
  // it again.
  const bool recolour = document && document->GetBackgroundColour() != background;
  // Once the frame-buffer road returns true the bitmap road is not tried, even if the read-back
  // brought nothing; HasPicture then decides the result.
  if (GlCapabilities().FrameBufferAvailable &&
      RenderThroughFrameBuffer(image, int(size.cx), int(size.cy), background, recolour))
    return HasPicture(image);
  return RenderThroughBitmap(image, int(size.cx), int(size.cy), background, recolour) && HasPicture(image);
}

// False only when the frame buffer cannot be had at that size, for the bitmap road to take over.
bool CIGView::RenderThroughFrameBuffer(BTCImageObject& image, int width, int height, COLORREF background,
                                       bool recolour) {
  CMakeCurrent guard(m_dc, RenderingContext());
  if (!m_frameBuffer.Prepare(width, height, 1, CFrameBufferObject::kMultisampled)) return false;
  CViewDocument* document = ViewDocument();
  const COLORREF former = document ? document->GetBackgroundColour() : background;
  // The model's lists are compiled in the picture's colours: they are marked again afterwards, so
  // the screen does not keep showing them.
  const DWORD modelLists = kModelListDirty | (PaneHas(pane_flags::kVisibleEdgesStyle) ? kVisibleEdgesDirty : 0);
  // Runs once before the drawing and once after it. Without recolour it does nothing, and the
  // lists of the screen are used as they are.
  const auto paintIn = [&](COLORREF colour) {
    if (!recolour) return;
    document->SetBackgroundColour(colour);
    document->RebuildViewResources(false);
    ViewListsDirty() |= modelLists;
  };
  paintIn(background);
  FrameBufferEntryPoints().BindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer.FrameBuffer());
  // Keeps the view's viewport and clear colour, both changed below, for glPopAttrib to bring back.
  glPushAttrib(GL_VIEWPORT_BIT | GL_COLOR_BUFFER_BIT);
  glViewport(0, 0, width, height);
  SetClearColour(background);
  if (document) document->SetupLights(m_paneIndex);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawScene(0);
  glFinish();
  glPopAttrib();
  auto picture = std::make_unique<BTCImageData>();
  // A failed read does not return early, because the frame buffer must still be unbound and the
  // former colour restored.
  if (m_frameBuffer.ReadPicture(0, *picture)) TakePicture(image, std::move(picture));
  m_frameBuffer.Unbind();
  glDisable(GL_TEXTURE_2D);
  paintIn(former);
  return true;
}

// A context of its own on a picture of the size, sharing nothing with the view's: the shared lists,
// the work plane's and the document's lists and textures are made in it and again in the view's.
bool CIGView::RenderThroughBitmap(BTCImageObject& image, int width, int height, COLORREF background,
                                  bool recolour) {
  CViewDocument* document = ViewDocument();
  const COLORREF former = document ? document->GetBackgroundColour() : background;
  CMakeCurrent guard(m_dc, RenderingContext());
  // Display lists belong to a context, so the view's are deleted while its own context is current,
  // before the offscreen one is created.
  DeleteViewLists();
  if (document) document->ReleaseViewResources();
  if (recolour) document->SetBackgroundColour(background);
  {
    // The block ends the offscreen context's life before the view's context is made current again.
    kv::gl::COffscreenContext picture;
    if (picture.Create(width, height)) {
      RebuildContextResources();
      InitializeRenderState(background, GL_NICEST, GL_FLAT, document);
      if (m_pane && m_pane->HasFlags(kPanePerspective | kPaneFog)) EnableFog();
      glViewport(0, 0, width, height);
      LoadPaneCamera(m_pane, double(width) / double(height));
      RenderScene(0);
      auto read = std::make_unique<BTCImageData>();
      if (picture.ReadPixels(*read)) TakePicture(image, std::move(read));
      // Deletes what RebuildContextResources made for the picture while that context still exists.
      DeleteViewLists();
      if (document) document->ReleaseViewResources();
    }
  }
  // Comes before the rebuild below, so that the screen's resources are not made while the
  // picture's background is set.
  if (recolour) document->SetBackgroundColour(former);
  // RebuildContextResources makes its lists in whichever context is current, so the view's has to
  // be back first.
  wglMakeCurrent(m_dc, RenderingContext());
  RebuildContextResources();
  // Undoes the picture's ratio: a 1200 x 800 picture had left 1.5 in the pane.
  LoadPaneCamera(m_pane, m_aspectRatio);
  if (document) document->UpdateAllViews(this);
  return true;
}

// Serves both contexts, the one current at the call. The view lists come first because the grid's
// list number is counted from ViewListBase().
void CIGView::RebuildContextResources() {
  CreateViewLists();
  if (m_pane) {
    m_pane->m_workPlane.m_gridList = ViewListBase() + kWorkPlaneList;
    m_pane->m_workPlane.RebuildGridListIfShown();
  }
  if (CViewDocument* document = ViewDocument()) document->RebuildViewResources(true);
}

bool CIGView::SaveViewImage(const CString& path, int longestSide, COLORREF background) {
  BTCImageObject image;
  return RenderImage(image, longestSide, background) && SaveImageFile(image, path);
}

bool SaveImageFile(const BTCImageObject& image, const CString& path) {
  if (!HasPicture(image)) return false;
  // A dot counts only after the last slash: "plans.v2/view" has its dot at 5 and its slash at 8,
  // so it has no extension. With neither found both are -1, and the extension is empty as well.
  const int dot = path.ReverseFind('.'), slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  CString extension = dot > slash ? path.Mid(dot + 1) : CString();
  extension.MakeLower();
  int codec = BTCImageObject::GetCodecIdFromExtension(extension);
  // The path is not changed, so an unknown extension ends up on a file with PNG data.
  if (codec == BTCODEC_UNKNOWN) codec = BTCODEC_PNG;
  std::vector<BYTE> bytes;
  // The picture is encoded in memory first, so a failed encoding never reaches the file.
  return image.SaveToMemory(bytes, codec) && kv::WriteFileAtomically(path, bytes);
}

// Scales the picture, up or down, to the largest size that keeps its shape, and centres it on a
// canvas filled with fill. A 400 x 200 picture for 300 x 300 gets scale 0.75, becomes 300 x 150
// and lies 75 rows down.
bool FitImage(BTCImageObject& image, SIZE size, COLORREF fill) {
  BTCImageData* source = image.GetObjectDataPtr();
  if (size.cy == 0 || size.cx <= 0 || size.cy < 0 || !source || !source->IsLoaded()) return false;
  const double scale = std::min(double(size.cx) / source->GetWidth(), double(size.cy) / source->GetHeight());
  // The lower bound keeps a thin picture from vanishing: 1000 x 1 scaled by 0.1 would round to no
  // rows. The upper bound keeps the copy below inside the canvas.
  const int width = std::clamp(int(std::lround(source->GetWidth() * scale)), 1, int(size.cx));
  const int height = std::clamp(int(std::lround(source->GetHeight() * scale)), 1, int(size.cy));
  // Works on the picture inside image, so a failure further down leaves it already scaled.
  if (!source->Resize(width, height) || !source->ConvertTo24BPP()) return false;
  auto fitted = std::make_unique<BTCImageData>();
  if (!fitted->Create(int(size.cx), int(size.cy), 24)) return false;
  fitted->Fill(0, 0, int(size.cx), int(size.cy), fill);
  const int left = width < size.cx ? (int(size.cx) - width) / 2 : 0;
  // At most one direction has a margin: if the width falls short, the height fills the canvas.
  const int top = width < size.cx ? 0 : (int(size.cy) - height) / 2;
  // Copied row by row because the two pictures have line lengths of their own; the factor 3 relies
  // on both being 24-bit.
  for (int y = 0; y < height; ++y)
    std::memcpy(fitted->GetBits() + std::size_t(y + top) * std::size_t(fitted->GetBytesPerLine()) + std::size_t(left) * 3,
                source->GetBits() + std::size_t(y) * std::size_t(source->GetBytesPerLine()), std::size_t(width) * 3);
  image.Attach(std::move(fitted));
  return true;
}
