// The test interface of the layer: its seams filled in, and the window's private state read.
#include "platform/testing/platform_testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPicture>
#include <set>
#include <string>
#include <utility>

#include "platform/qt/message_queue_p.h"
#include "platform/qt/printer_p.h"
#include "platform/qt/surface_p.h"
#include "platform/qt/test_seams_p.h"
#include "platform/qt/window_p.h"

namespace {

// Gathers what the layer reports while a test runs, feeds it faked answers, and reads window,
// printer and queue state directly. The setters and takers below share one static object of this
// type, reached through Seams(), whose first use also hooks it into the layer. From then on the
// layer's calls land in the overrides: a failing timer id, a fixed time, a drawn text, an
// announced change. The window readers need none of that and answer a neutral value when the CWnd
// has no window.
class RecordingSeams final : public TestSeams {
 public:
  bool TimerStartFails(UINT_PTR nIDEvent) const override { return failingTimers.contains(nIDEvent); }
  std::time_t FixedNow() const override { return fixedNow; }
  void TextDrawn(const char* text, std::size_t length, const RECT& rect, UINT format, COLORREF color,
                 int fontHeight, SIZE extent) override {
    if (recording) texts.push_back(DrawnText{std::string(text, length), rect, format, color, fontHeight, extent});
  }
  void AccessibleChangeAnnounced(const char* what) override { announced.emplace_back(what); }

  std::set<UINT_PTR> failingTimers;
  std::time_t fixedNow = 0;
  bool recording = false;
  std::vector<DrawnText> texts;
  std::vector<std::string> announced;
};

// Until something here first calls this, the layer has no pointer to the object, so nothing drawn
// or announced earlier is kept. Later calls set the same pointer again.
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

// The record is swapped for an empty one, and recording stays as it was, so texts drawn afterwards
// start a new record.
std::vector<DrawnText> TakeDrawnTexts() { return std::exchange(Seams().texts, {}); }

std::vector<std::string> TakeAnnouncedChanges() { return std::exchange(Seams().announced, {}); }

std::string DescribeDrawnTexts(const std::vector<DrawnText>& texts) {
  std::string lines;
  for (const DrawnText& text : texts) {
    lines += "'" + text.text + "' (" + std::to_string(text.rect.left) + "," + std::to_string(text.rect.top) + "," +
             std::to_string(text.rect.right) + "," + std::to_string(text.rect.bottom) + ") format " +
             std::to_string(text.format) + " colour " + std::to_string(text.color) + " font " +
             std::to_string(text.fontHeight) + "\n";
  }
  return lines;
}

std::uint32_t SurfacePixel(const CWnd& wnd, int x, int y) {
  const CWnd::Window* window = wnd.GetWindow();
  if (window == nullptr || x < 0 || y < 0 || x >= window->clientSize.width() || y >= window->clientSize.height()) {
    return 0;
  }
  const qreal ratio = window->surface.devicePixelRatio();
  // x and y count client units while the surface is stored in device pixels, so the bounds check
  // uses the client size and the lookup a converted point. That point is checked again before the
  // image is read.
  const QPoint device(DevicePixelStart(x, ratio), DevicePixelStart(y, ratio));
  return window->surface.valid(device) ? window->surface.pixel(device) : 0;
}

QImage SurfaceDeviceImage(const CWnd& wnd) {
  const CWnd::Window* window = wnd.GetWindow();
  if (window == nullptr) return {};
  QImage image = window->surface.copy();
  // Only the copy's ratio changes; the window's surface keeps its own.
  image.setDevicePixelRatio(1);
  return image;
}

bool TimerRunning(const CWnd& wnd, UINT_PTR nIDEvent) {
  const CWnd::Window* window = wnd.GetWindow();
  return window != nullptr && window->timers.contains(nIDEvent);
}

bool TakeNonClientPassed(const CWnd& wnd) {
  CWnd::Window* window = wnd.GetWindow();
  // Reading also resets the mark, so a second call answers false until another press sets it.
  return window != nullptr && std::exchange(window->nonClientPassed, false);
}

QWidget* WidgetOf(const CWnd& wnd) {
  const CWnd::Window* window = wnd.GetWindow();
  return window != nullptr ? window->widget : nullptr;
}

// The time limit is checked only between rounds: at least one round runs, and a slow handler can
// stretch the wait past the limit.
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

void ChoosePrintFileForTests(const char* lpszPdfPath, int nDotsPerInch) {
  // Forgetting comes first for both cases: a null path stops there, and a real path configures a
  // printer chosen afresh, through a reference, so that later printing sees the settings.
  printing::ForgetPrinterChoice();
  if (lpszPdfPath == nullptr) return;
  QPrinter& printer = printing::ChosenPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromLocal8Bit(lpszPdfPath));
  printer.setResolution(nDotsPerInch);
}

namespace {

// A page surface over a picture that is never shown.
class CRecordingDC final : public CDC {
 public:
  CRecordingDC(std::unique_ptr<QPicture> picture, std::unique_ptr<Surface> surface)
      : CDC(std::move(surface)), m_pPicture(std::move(picture)) {}
  // The painter must end here, while the picture it draws on still exists: m_pPicture is destroyed
  // before the base class's surface.
  ~CRecordingDC() override { GetSurface().painter.end(); }

 private:
  std::unique_ptr<QPicture> m_pPicture;
};

}  // namespace

std::unique_ptr<CDC> MakeRecordingDC(int nWidth, int nHeight) {
  auto picture = std::make_unique<QPicture>();
  picture->setBoundingRect(QRect(0, 0, nWidth, nHeight));
  // The surface takes the plain pointer before the picture is moved; moving the owner leaves the
  // picture at the same address.
  auto surface = std::make_unique<CDC::Surface>(static_cast<QPaintDevice*>(picture.get()));
  return std::make_unique<CRecordingDC>(std::move(picture), std::move(surface));
}

int PdfPageCount(const char* lpszPdfPath) {
  QFile file(QString::fromLocal8Bit(lpszPdfPath));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray pdf = file.readAll();
  // The first pattern also matches the page tree's "/Type /Pages", so those are taken off: three
  // pages under one tree node count 4 - 1 = 3.
  return static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}
