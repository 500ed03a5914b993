#pragma once
// A control sited in a host window, so that it has its document, frame and view, with a sink
// that records the events it fires; calls go through the dispatch table as a host's do.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/tests/TempConfigHome.h"

namespace bim::test {

// Every event with its arguments as they came (by-reference ones still pointing at the control's
// values while the handler runs), the handles of its first two arguments when they are a list.
struct EventRecorder : kv::IEventSink {
  struct Event {
    DISPID id;
    std::vector<LONG> handles;
    std::vector<CComVariant> args;  // by-reference ones dangle once the event is over
  };
  void OnEvent(DISPID id, std::span<const CComVariant> args) override;
  std::vector<DISPID> Ids() const;
  const Event* Find(DISPID id) const;
  std::vector<Event> events;
};

class SitedControl : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The method's answer; a failed call fails the test.
  CComVariant Call(DISPID id, std::vector<CComVariant> args);
  LONG CallLong(DISPID id, std::vector<CComVariant> args) { return Call(id, std::move(args)).Long(); }
  double CallDouble(DISPID id, std::vector<CComVariant> args) { return Call(id, std::move(args)).Double(); }
  bool CallBool(DISPID id, std::vector<CComVariant> args) { return Call(id, std::move(args)).Long() != 0; }
  CString CallText(DISPID id, std::vector<CComVariant> args) { return Call(id, std::move(args)).Text(); }

  CIGDoc& Document() { return *m_control->MainDocument(); }
  // A straight element from a to b, its nodes made at its ends.
  LONG AddLine(std::vector<double> a, std::vector<double> b);
  // The same reported to the host at once, split where it crosses elements when asked.
  LONG CreateLine(std::vector<double> a, std::vector<double> b, bool split = false);
  // A layer made (or found) by name and made current; new entities go on it.
  LONG CurrentLayer(const char* name, LONG flags);
  // A horizontal slab over the rectangle at the height.
  LONG AddSurface(double x0, double y0, double x1, double y1, double z = 0);
  // The table id of a thumbnail of the entities at scale 1, unturned, in the colours given.
  LONG Thumbnail(LONG width, LONG height, COLORREF background, std::vector<LONG> handles, SHORT* colours = nullptr,
                 LONG options = 0);
  // The model's record as Serialize stores it into a host's descriptor.
  std::vector<char> StoredRecord();

  CTempConfigHome m_home;
  CWnd m_host;
  std::unique_ptr<COstrelaBIMCtrl> m_control;
  EventRecorder m_events;
};

// Values of a method's declared kinds, all zero: handles of no entity, counts of nothing, empty
// texts, references into zeroed room for the largest array a method reads.
struct ZeroArguments {
  explicit ZeroArguments(const kv::DispatchEntry& row);
  std::vector<CComVariant> values;
  std::vector<std::vector<SHORT>> shorts;
  std::vector<std::vector<LONG>> longs;
  std::vector<std::vector<double>> doubles;
  std::vector<CString> texts;
};

// Each method called with zeros: none raises an error, each answers its declared kind and the
// failure value (FALSE, 0, -1 where `minusOne` holds it, 0.0 or an empty text).
void ExpectFailureValues(COstrelaBIMCtrl& control, std::span<const DISPID> ids, std::span<const DISPID> minusOne = {});

}  // namespace bim::test
