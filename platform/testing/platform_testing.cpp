// The test interface of the layer: its seams filled in, and the window's private state read.
#include "platform/testing/platform_testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <set>
#include <utility>

#include "platform/qt/message_queue_p.h"
#include "platform/qt/test_seams_p.h"
#include "platform/qt/window_p.h"

namespace {

class RecordingSeams final : public TestSeams {
 public:
  bool TimerStartFails(UINT_PTR nIDEvent) const override { return failingTimers.contains(nIDEvent); }
  std::time_t FixedNow() const override { return fixedNow; }
  void TextDrawn(const char* text, std::size_t length, const RECT& rect, UINT format, COLORREF color,
                 int fontHeight) override {
    if (recording) texts.push_back(DrawnText{std::string(text, length), rect, format, color, fontHeight});
  }

  std::set<UINT_PTR> failingTimers;
  std::time_t fixedNow = 0;
  bool recording = false;
  std::vector<DrawnText> texts;
};

RecordingSeams& Seams() {
  static RecordingSeams seams;
  g_pTestSeams = &seams;
  return seams;
}

}  // namespace

void SetTimerStartFails(UINT_PTR nIDEvent, bool fails) {
  if (fails) {
    Seams().failingTimers.insert(nIDEvent);
  } else {
    Seams().failingTimers.erase(nIDEvent);
  }
}

void SetCurrentTimeForTests(std::time_t now) { Seams().fixedNow = now; }

void RecordDrawnTexts(bool record) { Seams().recording = record; }

std::vector<DrawnText> TakeDrawnTexts() { return std::exchange(Seams().texts, {}); }

std::uint32_t SurfacePixel(const CWnd& wnd, int x, int y) {
  const CWnd::Window* window = wnd.GetWindow();
  if (window == nullptr || !window->surface.valid(x, y)) return 0;
  return window->surface.pixel(x, y);
}

bool TimerRunning(const CWnd& wnd, UINT_PTR nIDEvent) {
  const CWnd::Window* window = wnd.GetWindow();
  return window != nullptr && window->timers.contains(nIDEvent);
}

bool TakeNonClientPassed(const CWnd& wnd) {
  CWnd::Window* window = wnd.GetWindow();
  return window != nullptr && std::exchange(window->nonClientPassed, false);
}

QWidget* WidgetOf(const CWnd& wnd) {
  const CWnd::Window* window = wnd.GetWindow();
  return window != nullptr ? window->widget : nullptr;
}

bool DrainMessages() {
  constexpr qint64 kPatienceMs = 5000;
  QElapsedTimer clock;
  clock.start();
  do {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (message_queue::Empty()) {
      // What was handled may have queued more with the window system: look once more.
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      if (message_queue::Empty()) return true;
    }
  } while (clock.elapsed() < kPatienceMs);
  return false;
}
