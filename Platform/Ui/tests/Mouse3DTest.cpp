// The 3D mouse through spacenavd's client library, here its stand-in (SpnavStandIn.cpp): the device
// opens for one window at a time, each event the daemon sends reaches the window as the registered
// message and reads back translated, and closing lets go of the daemon.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "Platform/Ui/Mouse3D.h"
#include "Platform/Ui/Window.h"

extern "C" {
void spnav_standin_refuse_open(int refuse);
int spnav_standin_closes();
int spnav_standin_send(int type, int a, int b, int c, int d, int e, int f);
}

namespace {

namespace m3d = kv::mouse3d;

const UINT s_deviceMessage = m3d::DeviceMessage();

// Counts the device's messages and reads the events each one announces.
class CDeviceWindow : public CWnd {
 public:
  int messages = 0;
  std::vector<m3d::DeviceEvent> events;
  m3d::Connection connection = nullptr;

 protected:
  LRESULT OnDevice(WPARAM, LPARAM) {
    ++messages;
    m3d::DeviceEvent event;
    if (m3d::GetDeviceEvent(connection, event)) events.push_back(event);
    return 1;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDeviceWindow, CWnd)
  ON_REGISTERED_MESSAGE(s_deviceMessage, &CDeviceWindow::OnDevice)
END_MESSAGE_MAP()

// The reader thread posts from the daemon's socket: deliver until the window has had `count`.
bool DeliverUntil(CDeviceWindow& window, std::size_t count) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (window.events.size() < count && std::chrono::steady_clock::now() < limit) {
    if (kv::PumpPostedMessages() == 0) std::this_thread::yield();
  }
  return window.events.size() >= count;
}

class Mouse3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::PumpPostedMessages();
    ASSERT_TRUE(m_window.CreateEx(0, "Mouse3D", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  }
  void TearDown() override {
    m3d::CloseDevice(m_window.connection);
    m_window.DestroyWindow();
    spnav_standin_refuse_open(0);
  }
  CDeviceWindow m_window;
};

TEST_F(Mouse3DTest, MotionAndButtonsReachTheWindowTranslated) {
  m_window.connection = m3d::OpenDevice(m_window.m_hWnd);
  ASSERT_NE(m_window.connection, nullptr);
  EXPECT_FALSE(m3d::ShowHint(m_window.connection, m_window.m_hWnd, "Vista #1 salvada", "STR_HINT", 1))
      << "the daemon shows no hints, and the device goes on";
  ASSERT_TRUE(spnav_standin_send(1, 10, -20, 30, -4, 5, -6));  // motion
  ASSERT_TRUE(spnav_standin_send(2, 1, 3, 0, 0, 0, 0));         // button 3 pressed
  ASSERT_TRUE(spnav_standin_send(9, 0, 0, 0, 0, 0, 0));         // a kind the view does not know
  ASSERT_TRUE(spnav_standin_send(2, 0, 0, 0, 0, 0, 0));         // button 0 released
  ASSERT_TRUE(DeliverUntil(m_window, 3));
  kv::PumpPostedMessages();
  EXPECT_EQ(m_window.messages, 3) << "one message per event, none for the unknown kind";
  ASSERT_EQ(m_window.events.size(), 3u);

  EXPECT_EQ(m_window.events[0].type, m3d::kMotionEvent);
  const long motion[6] = {10, -20, 30, -4, 5, -6};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m_window.events[0].motion[i], motion[i]) << i;
  // The daemon counts buttons from 0, the view's codes from 1.
  EXPECT_EQ(m_window.events[1].type, m3d::kButtonPressEvent);
  EXPECT_EQ(m_window.events[1].button, 4);
  EXPECT_EQ(m_window.events[2].type, m3d::kButtonReleaseEvent);
  EXPECT_EQ(m_window.events[2].button, 1);

  m3d::DeviceEvent none;
  EXPECT_FALSE(m3d::GetDeviceEvent(m_window.connection, none));
}

TEST_F(Mouse3DTest, OneWindowHoldsTheDeviceUntilItClosesIt) {
  EXPECT_EQ(m3d::OpenDevice(nullptr), nullptr);
  m_window.connection = m3d::OpenDevice(m_window.m_hWnd);
  ASSERT_NE(m_window.connection, nullptr);
  EXPECT_EQ(m3d::OpenDevice(m_window.m_hWnd), nullptr);

  const int closes = spnav_standin_closes();
  m3d::CloseDevice(m_window.connection);
  EXPECT_EQ(spnav_standin_closes(), closes + 1);
  m_window.connection = m3d::OpenDevice(m_window.m_hWnd);
  EXPECT_NE(m_window.connection, nullptr);
}

// Without the daemon the library's open fails: no device, and the view runs without one.
TEST_F(Mouse3DTest, NoDaemonNoDevice) {
  spnav_standin_refuse_open(1);
  EXPECT_EQ(m3d::OpenDevice(m_window.m_hWnd), nullptr);
  m3d::DeviceEvent event;
  EXPECT_FALSE(m3d::GetDeviceEvent(nullptr, event));
  m3d::CloseDevice(nullptr);
}

}  // namespace
