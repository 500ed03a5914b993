#pragma once
// A control whose window hosts a whole document, frame and view set: its host sites it in a
// parent window; creating the window opens an empty document that fills it, a 300 ms timer keeps
// the command states of the frame and of the floating tool bar current (a control has no idle
// loop of its own), and destroying it closes the document without writing anything.
#include "OstrelaBIM/Control/ActiveXDocTemplate.h"
#include "OstrelaBIM/Render/FrameHost.h"
#include "Platform/Com/Dispatch.h"
#include "Platform/Ui/Window.h"

class CIGDoc;
class CIGFrame;

class CActiveXDocControl : public CWnd,
                           public kv::CDispatchObject,
                           public kv::ISitedControl,
                           public CFrameHost,
                           public kv::IEventSink {
 public:
  // The command-state refresh: its timer id is the message it sends.
  static constexpr UINT_PTR kRefreshTimer = 867;
  static constexpr UINT kRefreshPeriodMs = 300;

  CActiveXDocControl();
  ~CActiveXDocControl() override;

  kv::ISitedControl* Sited() override { return this; }
  bool CreateControlWindow(CWnd* parent, const RECT& rect, UINT id) override;
  CWnd* ControlWindow() const override;
  void DestroyControlWindow() override;

  // The document's events and the frame's go to the host's sink, the frame's in their
  // parameters' kinds as the document's are.
  void OnEvent(DISPID id, std::span<const CComVariant> args) override { FireEvent(id, args); }
  void FireControlEvent(DISPID id, std::span<const CComVariant> args) override;
  void SetFloatingBar(CFloatingBar* bar) override { m_floatingBar = bar; }

  // The frame once the window has opened its document; null before and after.
  CIGFrame* Frame() const { return m_frame; }
  // The frame's document; null without a frame.
  CIGDoc* MainDocument() const;

 protected:
  // The control's own steps around the window's life: the first control of the process makes
  // what all share, the last frees it.
  virtual bool OnControlCreated() { return true; }
  virtual void OnControlDestroyed() {}

  int OnCreate(LPCREATESTRUCT cs);
  void OnSize(UINT type, int cx, int cy);
  void OnTimer(UINT_PTR id);
  void OnDestroy();
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  CActiveXDocTemplate m_template;
  CIGFrame* m_frame = nullptr;
  CFloatingBar* m_floatingBar = nullptr;
  bool m_created = false;
};
