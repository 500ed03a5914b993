#include "OstrelaBIM/Render/Primitives/ListReplay.h"

#include "Platform/Gl/PixelFormat.h"

namespace {

thread_local bool t_replaying = false;

// Without a renderer's name nothing tells the lists are safe.
bool CurrentRendererIsSoftware() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return !renderer || kv::gl::IsSoftwareRenderer(renderer);
}

// The replay state of the pass while it runs, the caller's again after it, however it ends.
class CReplayScope {
 public:
  explicit CReplayScope(bool replay) : m_previous(t_replaying) { t_replaying = m_previous || replay; }
  ~CReplayScope() { t_replaying = m_previous; }
  CReplayScope(const CReplayScope&) = delete;
  CReplayScope& operator=(const CReplayScope&) = delete;

 private:
  bool m_previous;
};

}  // namespace

bool ListsReplayed() { return t_replaying; }

GLint RunSelectOrFeedbackPass(GLenum mode, const std::function<void()>& draw) {
  const CReplayScope scope(CurrentRendererIsSoftware());
  glRenderMode(mode);
  draw();
  return glRenderMode(GL_RENDER);
}
