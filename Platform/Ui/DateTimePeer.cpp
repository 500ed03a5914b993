// The date picker on the toolkit's (a drop-down calendar). The time picker is a field of its own:
// the toolkit's time control carries spin buttons wider than the template's control.
#include <wx/datectrl.h>
#include <wx/dateevt.h>

#include <cstdio>

#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/DateTimeCtrl.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

// wxDateTime counts months from 0, so December goes over as 11. A value that isn't valid becomes
// an invalid wxDateTime, which stands for "no date" in the rest of the peer.
wxDateTime ToWxDate(const COleDateTime& value) {
  if (value.GetStatus() != COleDateTime::valid) return wxDateTime();
  return wxDateTime(wxDateTime::wxDateTime_t(value.GetDay()), wxDateTime::Month(value.GetMonth() - 1), value.GetYear(),
                    wxDateTime::wxDateTime_t(value.GetHour()), wxDateTime::wxDateTime_t(value.GetMinute()),
                    wxDateTime::wxDateTime_t(value.GetSecond()));
}

wxString TimeText(const wxDateTime& time) { return time.IsValid() ? time.Format("%H:%M:%S") : wxString(); }

// Links one picker window to its toolkit widget, either a wxDatePickerCtrl or a wxTextCtrl for
// times. User input goes through the picked lambda to PickDateTime, and Refresh brings the stored
// value back to the widget.
class DateTimePeer : public WxPeer {
 public:
  DateTimePeer(HWND hwnd, wxWindow* picker, bool isTime) : WxPeer(hwnd, picker, false), m_isTime(isTime) {
    auto picked = [this](const wxDateTime& shown) {
      Guarded([&] {
        // Changes that Refresh itself makes must not come back as picks, and a late event may
        // arrive after the window is gone.
        if (m_refreshing || !IsWindow(m_hwnd)) return;
        // The picker changes only its part (the date or the time); the other part stays.
        COleDateTime value = DateTimeStateOf(m_hwnd).value;
        // Taken before the status changes below. Without an earlier value a time gets the OLE zero
        // day and a date gets midnight.
        const bool had = value.GetStatus() == COleDateTime::valid;
        if (!shown.IsValid()) {
          value.SetStatus(COleDateTime::null);
        } else if (m_isTime) {
          value.SetDateTime(had ? value.GetYear() : 1899, had ? value.GetMonth() : 12, had ? value.GetDay() : 30,
                            shown.GetHour(), shown.GetMinute(), shown.GetSecond());
        } else {
          value.SetDateTime(shown.GetYear(), int(shown.GetMonth()) + 1, shown.GetDay(), had ? value.GetHour() : 0,
                            had ? value.GetMinute() : 0, had ? value.GetSecond() : 0);
        }
        PickDateTime(m_hwnd, value);
      });
    };
    picker->Bind(wxEVT_DATE_CHANGED, [picked](wxDateEvent& e) { picked(e.GetDate()); });
    if (auto* field = dynamic_cast<wxTextCtrl*>(picker)) {
      // A typed time counts when the field is left or Enter is pressed; a text that is no time
      // goes back to the value.
      auto typed = [this, field, picked]() {
        int hour = 0, minute = 0, second = 0;
        char rest = 0;
        const CString text = FromWx(field->GetValue());
        // The ranges are checked before the wxDateTime is built from these numbers; the %c refuses
        // trailing characters, as in "10:20:30x".
        if (std::sscanf(text.GetString(), "%d:%d:%d%c", &hour, &minute, &second, &rest) == 3 && hour >= 0 &&
            hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60) {
          // This constructor fills in today's date, but picked takes only the time from it.
          const wxDateTime shown{wxDateTime::wxDateTime_t(hour), wxDateTime::wxDateTime_t(minute),
                                 wxDateTime::wxDateTime_t(second)};
          // Leaving the field unedited, or after Enter has already stored the time, gives equal
          // texts and so no second notice to the parent.
          if (TimeText(shown) != TimeText(ToWxDate(DateTimeStateOf(m_hwnd).value))) picked(shown);
        }
        // Runs in every case: it restores the value over a refused text and rewrites "9:5:0" as
        // "09:05:00".
        Refresh();
      };
      field->Bind(wxEVT_TEXT_ENTER, [typed](wxCommandEvent&) { typed(); });
      field->Bind(wxEVT_KILL_FOCUS, [typed](wxFocusEvent& e) {
        // Skip lets the toolkit do its own focus handling, which a text control needs.
        e.Skip();
        typed();
      });
    }
    Refresh();
  }

  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    m_refreshing = true;
    const wxDateTime shown = ToWxDate(DateTimeStateOf(m_hwnd).value);
    if (auto* date = dynamic_cast<wxDatePickerCtrl*>(m_widget)) {
      // A date picker without wxDP_ALLOWNONE can't show an empty date, so it keeps the one it has.
      if (shown.IsValid() || date->HasFlag(wxDP_ALLOWNONE)) date->SetValue(shown);
    } else if (auto* field = dynamic_cast<wxTextCtrl*>(m_widget)) {
      // ChangeValue, unlike SetValue, sends no text event.
      field->ChangeValue(shown.IsValid() ? TimeText(shown) : wxString());
    }
    m_refreshing = false;
  }

 private:
  bool m_isTime;
  bool m_refreshing = false;
};

}  // namespace

std::unique_ptr<WindowPeer> MakeDateTimePeer(HWND hwnd, const WindowRecord& r, wxWindow* parent) {
  const wxPoint at(r.rect.left, r.rect.top);
  const wxSize size(r.rect.Width(), r.rect.Height());
  // The time style is tested first because it includes the DTS_UPDOWN bit that picks spin buttons
  // below. Without wxTE_PROCESS_ENTER the field would send no wxEVT_TEXT_ENTER.
  if ((r.style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT)
    return std::make_unique<DateTimePeer>(hwnd, new wxTextCtrl(parent, wxID_ANY, wxString(), at, size, wxTE_PROCESS_ENTER), true);
  long flags = wxDP_SHOWCENTURY | ((r.style & DTS_UPDOWN) ? wxDP_SPIN : wxDP_DROPDOWN);
  if (r.style & DTS_SHOWNONE) flags |= wxDP_ALLOWNONE;
  return std::make_unique<DateTimePeer>(hwnd, new wxDatePickerCtrl(parent, wxID_ANY, wxDefaultDateTime, at, size, flags), false);
}

}  // namespace kv
