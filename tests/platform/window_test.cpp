// Windows on the offscreen platform: paint requests, message order, timers, surfaces reaching the
// screen, destroyed windows and the message box.
#include <QAbstractButton>
#include <QApplication>
#include <QExposeEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegion>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/testing/platform_testing.h"
#include "platform/wnd.h"

namespace {

constexpr UINT kProbe = 0x8000;  // a message of the test's own
constexpr UINT_PTR kTimer = 7;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;

// A message written out: "message wParam lParam", message and lParam in hexadecimal.
QString Line(UINT message, WPARAM wParam, LPARAM lParam) {
  return QStringLiteral("%1 %2 %3").arg(message, 0, 16).arg(wParam).arg(lParam, 0, 16);
}

struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Records every message. Paints with a CPaintDC unless told to paint nothing; runs onProbe for kProbe.
class RecordingWnd : public CWnd {
 public:
  std::vector<Received> received;
  bool paintsWithDC = true;
  std::function<void(WPARAM)> onProbe;

  int Count(UINT message) const {
    int count = 0;
    for (const Received& r : received) count += r.message == message ? 1 : 0;
    return count;
  }
  // The messages of these kinds, in order, written out and joined by "; ".
  QString Trace(std::initializer_list<UINT> kinds) const {
    QStringList lines;
    for (const Received& r : received) {
      if (std::find(kinds.begin(), kinds.end(), r.message) == kinds.end()) continue;
      lines << Line(r.message, r.wParam, r.lParam);
    }
    return lines.join(QStringLiteral("; "));
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    received.push_back({message, wParam, lParam});
    if (message == WM_PAINT && paintsWithDC) CPaintDC dc(this);
    if (message == kProbe && onProbe) onProbe(wParam);
    return 0;
  }
};

// A pixel as the screen shows it: from what the window system was given for the window (a child
// window's own, or its top-level's), not a fresh render.
QRgb ScreenPixel(const CWnd& wnd, int x, int y) {
  QWidget* widget = WidgetOf(wnd);
  QWidget* shown = widget->windowHandle() != nullptr ? widget : widget->window();
  const QPoint at = widget->mapTo(shown, QPoint(x, y));
  QWindow* window = shown->windowHandle();
  return window->screen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
}

// Makes a shown top-level window whose first paint is over and forgotten.
bool ShowSettled(RecordingWnd& wnd, const CRect& rect = CRect(0, 0, 200, 100)) {
  if (!wnd.Create("test", WS_VISIBLE, rect, nullptr) || !QTest::qWaitForWindowExposed(WidgetOf(wnd))) {
    return false;
  }
  if (!DrainMessages()) return false;
  wnd.received.clear();
  return true;
}

void SendKey(QWidget* widget, int key, bool autoRepeat) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
  QCoreApplication::sendEvent(widget, &press);
}

enum class Reappear { AfterHide, AfterMinimise, AfterCover };
enum class AtBacklogEnd { Kill, RestartSlow };

}  // namespace

Q_DECLARE_METATYPE(Reappear)
Q_DECLARE_METATYPE(AtBacklogEnd)

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // One WM_PAINT for the first show, its resize and its expose; UpdateWindow hands it over now.
  void firstShowPaintsOnce_data() {
    QTest::addColumn<bool>("updateAtOnce");
    QTest::newRow("queued") << false;
    QTest::newRow("UpdateWindow") << true;
  }
  void firstShowPaintsOnce() {
    QFETCH(bool, updateAtOnce);
    RecordingWnd wnd;
    QVERIFY(wnd.Create("first", 0, CRect(0, 0, 200, 100), nullptr));
    wnd.ShowWindow(SW_SHOW);
    if (updateAtOnce) {
      wnd.UpdateWindow();
      QCOMPARE(wnd.Count(WM_PAINT), 1);
    }
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(wnd)));
    QVERIFY(DrainMessages());
    QCOMPARE(wnd.Count(WM_PAINT), 1);
  }

  // Requests coalesce, and a handler that paints nothing is not asked again.
  void paintRequestsCoalesce() {
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    wnd.paintsWithDC = false;
    wnd.Invalidate();
    wnd.Invalidate();
    QVERIFY(DrainMessages());
    QCOMPARE(wnd.Count(WM_PAINT), 1);
  }

  // A window seen again is painted again; showing its surface is not a reason to paint.
  void reappearingPaintsButShowingTheSurfaceDoesNot_data() {
    QTest::addColumn<Reappear>("how");
    QTest::newRow("hidden") << Reappear::AfterHide;
    QTest::newRow("minimised") << Reappear::AfterMinimise;
    QTest::newRow("covered") << Reappear::AfterCover;
  }
  void reappearingPaintsButShowingTheSurfaceDoesNot() {
    QFETCH(Reappear, how);
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    switch (how) {
      case Reappear::AfterHide:
        wnd.ShowWindow(SW_HIDE);
        QVERIFY(DrainMessages());
        wnd.ShowWindow(SW_SHOW);
        break;
      case Reappear::AfterMinimise:
        wnd.ShowWindow(SW_SHOWMINIMIZED);
        QVERIFY(DrainMessages());
        wnd.ShowWindow(SW_SHOWNORMAL);
        break;
      case Reappear::AfterCover: {  // the window system exposes the part that was covered
        QWindow* handle = WidgetOf(wnd)->windowHandle();
        QExposeEvent uncovered(QRegion(0, 0, 50, 50));
        QCoreApplication::sendEvent(handle, &uncovered);
        break;
      }
    }
    QVERIFY(DrainMessages());
    QCOMPARE(wnd.Count(WM_PAINT), 1);

    wnd.received.clear();
    {
      CClientDC dc(&wnd);
      dc.SetPixel(1, 1, RGB(255, 0, 0));
    }
    QVERIFY(DrainMessages());
    QCOMPARE(wnd.Count(WM_PAINT), 0);
  }

  // A child is a window of its own in the window system: uncovered alone, it alone asks for paint;
  // the expose that first puts it on the screen asks for nothing beyond its show's one paint.
  void uncoveredChildPaintsItself() {
    RecordingWnd top;
    QVERIFY(ShowSettled(top, CRect(0, 0, 300, 200)));
    RecordingWnd child;
    QVERIFY(child.Create("child", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &top));
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(child)->windowHandle()));
    QVERIFY(DrainMessages());
    QCOMPARE(child.Count(WM_PAINT), 1);
    child.received.clear();
    top.received.clear();

    QExposeEvent uncovered(QRegion(0, 0, 20, 20));
    QCoreApplication::sendEvent(WidgetOf(child)->windowHandle(), &uncovered);
    QVERIFY(DrainMessages());
    QCOMPARE(child.Count(WM_PAINT), 1);
    QCOMPARE(top.Count(WM_PAINT), 0);
  }

  // A new client size remakes the surface (what fits kept, the rest white) and asks for paint;
  // a move alone does not; an empty client area draws nothing and breaks nothing.
  void resizingFollowsTheClientArea() {
    RecordingWnd top;
    QVERIFY(ShowSettled(top, CRect(0, 0, 300, 200)));
    RecordingWnd child;
    QVERIFY(child.Create("child", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &top));
    QVERIFY(DrainMessages());
    {
      CClientDC dc(&child);
      dc.SetPixel(5, 5, RGB(255, 0, 0));
    }
    child.received.clear();

    child.MoveWindow(CRect(20, 20, 220, 120));
    CRect client;
    child.GetClientRect(&client);
    QCOMPARE(client, CRect(0, 0, 200, 100));
    QVERIFY(DrainMessages());
    QCOMPARE(child.Count(WM_PAINT), 1);
    QCOMPARE(ScreenPixel(child, 5, 5), kRed);
    QCOMPARE(ScreenPixel(child, 150, 80), kWhite);

    child.received.clear();
    child.MoveWindow(CRect(30, 30, 230, 130));
    QVERIFY(DrainMessages());
    QCOMPARE(child.Count(WM_PAINT), 0);

    child.MoveWindow(CRect(30, 30, 30, 30));
    child.GetClientRect(&client);
    QCOMPARE(client, CRect(0, 0, 0, 0));
    {
      CClientDC dc(&child);
      CBrush brush;
      brush.CreateSolidBrush(RGB(0, 0, 255));
      CRect all(0, 0, 10, 10);
      dc.FillRect(&all, &brush);
      dc.SetPixel(0, 0, RGB(255, 0, 0));
      dc.DrawText("text", -1, &all, DT_CENTER);
    }
    child.Invalidate();
    QVERIFY(DrainMessages());
    QVERIFY(child.Count(WM_PAINT) >= 1);
  }

  // Input that has come goes before a paint request raised earlier, and that before a timer
  // expiry that is due.
  void inputGoesBeforePaintAndPaintBeforeADueExpiry() {
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    QCOMPARE(wnd.SetTimer(kTimer, 1), kTimer);
    wnd.Invalidate();
    QThread::msleep(20);  // the timer is due, its expiry not yet seen
    QTest::mouseClick(WidgetOf(wnd), Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 34));
    QTest::keyClick(WidgetOf(wnd), Qt::Key_End);
    QVERIFY(QTest::qWaitFor([&] { return wnd.Count(WM_TIMER) > 0; }));
    wnd.KillTimer(kTimer);
    const QStringList expected{Line(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(12, 34)),
                               Line(WM_KEYDOWN, VK_END, 1), Line(WM_PAINT, 0, 0), Line(WM_TIMER, kTimer, 0)};
    QVERIFY(wnd.Trace({WM_LBUTTONDOWN, WM_KEYDOWN, WM_PAINT, WM_TIMER}).startsWith(expected.join("; ")));
  }

  // Left presses (the second of a double click too) with the keys held; other buttons are not told.
  void leftPressesBecomeButtonDowns() {
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    QWidget* widget = WidgetOf(wnd);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(3, 4));
    QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    QVERIFY(DrainMessages());
    const QStringList expected{Line(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT | MK_CONTROL, MAKELPARAM(3, 4)),
                               Line(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, 8))};
    QCOMPARE(wnd.Trace({WM_LBUTTONDOWN}), expected.join("; "));
  }

  void keysBecomeVirtualKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QString>("expected");  // empty: not told
    const auto down = [](UINT vk, LPARAM data = 1) { return Line(WM_KEYDOWN, vk, data); };
    QTest::newRow("End") << int(Qt::Key_End) << false << down(VK_END);
    QTest::newRow("Home repeated") << int(Qt::Key_Home) << true << down(VK_HOME, 1 | (LPARAM{1} << 30));
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << false << down(VK_PRIOR);
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << false << down(VK_NEXT);
    QTest::newRow("Left") << int(Qt::Key_Left) << false << down(VK_LEFT);
    QTest::newRow("Down") << int(Qt::Key_Down) << false << down(VK_DOWN);
    QTest::newRow("Insert") << int(Qt::Key_Insert) << false << down(VK_INSERT);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << false << down(VK_DELETE);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << down(VK_BACK);
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false << down(VK_TAB);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false << down(VK_RETURN);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false << down(VK_ESCAPE);
    QTest::newRow("Space") << int(Qt::Key_Space) << false << down(VK_SPACE);
    QTest::newRow("F1") << int(Qt::Key_F1) << false << down(VK_F1);
    QTest::newRow("F12") << int(Qt::Key_F12) << false << down(VK_F1 + 11);
    QTest::newRow("Q") << int(Qt::Key_Q) << false << down('Q');
    QTest::newRow("0") << int(Qt::Key_0) << false << down('0');
    QTest::newRow("9") << int(Qt::Key_9) << false << down('9');
    QTest::newRow("Shift") << int(Qt::Key_Shift) << false << down(VK_SHIFT);
    QTest::newRow("Control") << int(Qt::Key_Control) << false << down(VK_CONTROL);
    QTest::newRow("Alt") << int(Qt::Key_Alt) << false << down(VK_MENU);
    QTest::newRow("F13") << int(Qt::Key_F13) << false << QString();
    QTest::newRow("percent") << int(Qt::Key_Percent) << false << QString();
  }
  void keysBecomeVirtualKeys() {
    QFETCH(int, key);
    QFETCH(bool, autoRepeat);
    QFETCH(QString, expected);
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    SendKey(WidgetOf(wnd), key, autoRepeat);
    QVERIFY(DrainMessages());
    QCOMPARE(wnd.Trace({WM_KEYDOWN}), expected);
  }

  // An expiry waits behind posted messages that keep the thread busy beyond the timer's period:
  // one is pending at most however often the timer fires, and KillTimer drops it.
  void expiryPendingBehindABacklog_data() {
    QTest::addColumn<AtBacklogEnd>("action");
    QTest::addColumn<int>("expiriesAfter");
    QTest::newRow("killed") << AtBacklogEnd::Kill << 0;
    QTest::newRow("restarted slow") << AtBacklogEnd::RestartSlow << 1;
  }
  void expiryPendingBehindABacklog() {
    QFETCH(AtBacklogEnd, action);
    QFETCH(int, expiriesAfter);
    constexpr WPARAM kBacklog = 6;
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    wnd.onProbe = [&](WPARAM index) {
      QThread::msleep(3);  // beyond the period: the timer fires again before the next message
      if (index + 1 < kBacklog) return;
      if (action == AtBacklogEnd::Kill) {
        QVERIFY(wnd.KillTimer(kTimer));
      } else {
        QCOMPARE(wnd.SetTimer(kTimer, 60'000), kTimer);  // no further period within the test
      }
    };
    QCOMPARE(wnd.SetTimer(kTimer, 1), kTimer);
    QThread::msleep(5);
    for (WPARAM i = 0; i < kBacklog; ++i) QVERIFY(wnd.PostMessage(kProbe, i));
    QVERIFY(QTest::qWaitFor([&] { return wnd.Count(kProbe) == int(kBacklog); }));
    QVERIFY(DrainMessages());
    QCOMPARE(wnd.Count(WM_TIMER), expiriesAfter);
    QVERIFY(wnd.Trace({kProbe, WM_TIMER}).startsWith(wnd.Trace({kProbe})));  // posted ones first
    wnd.KillTimer(kTimer);
  }

  void setTimerAnswersZeroWhenTheStartFails() {
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    SetTimerStartFails(kTimer, true);
    QCOMPARE(wnd.SetTimer(kTimer, 1), UINT_PTR{0});
    QCOMPARE(wnd.SetTimer(kTimer + 1, 1), kTimer + 1);
    QCOMPARE(wnd.KillTimer(kTimer), FALSE);
    QCOMPARE(wnd.KillTimer(kTimer + 1), TRUE);
    SetTimerStartFails(kTimer, false);
    QCOMPARE(wnd.SetTimer(kTimer, 1), kTimer);
    QCOMPARE(wnd.KillTimer(kTimer), TRUE);
    CWnd none;
    QCOMPARE(none.SetTimer(kTimer, 1), UINT_PTR{0});
  }

  // The title is the top-level's window title; reading it back copies what fits and terminates it.
  void windowTextIsCopiedToFit_data() {
    QTest::addColumn<int>("room");
    QTest::addColumn<QByteArray>("copied");
    QTest::newRow("ample") << 64 << QByteArray("Quickspy");
    QTest::newRow("just enough") << 9 << QByteArray("Quickspy");
    QTest::newRow("one short") << 8 << QByteArray("Quicksp");
    QTest::newRow("terminator only") << 1 << QByteArray();
  }
  void windowTextIsCopiedToFit() {
    QFETCH(int, room);
    QFETCH(QByteArray, copied);
    RecordingWnd wnd;
    QVERIFY(wnd.Create("first", 0, CRect(0, 0, 50, 50), nullptr));
    wnd.SetWindowText("Quickspy");
    QCOMPARE(WidgetOf(wnd)->windowTitle(), QStringLiteral("Quickspy"));
    std::vector<char> buffer(static_cast<std::size_t>(room) + 1, '#');
    QCOMPARE(wnd.GetWindowText(buffer.data(), room), copied.size());
    QCOMPARE(QByteArray(buffer.data()), copied);
    QCOMPARE(buffer[static_cast<std::size_t>(room)], '#');  // nothing written beyond the room given
  }

  // A window no CDC has drawn on (a frame under its view) is shown white without pixels of its
  // own; the first CDC finds a white surface of the client size and asks for no paint.
  void undrawnWindowShowsWhiteUntilDrawnOn() {
    RecordingWnd wnd;
    wnd.paintsWithDC = false;
    QVERIFY(ShowSettled(wnd, CRect(0, 0, 300, 200)));
    QCOMPARE(ScreenPixel(wnd, 150, 100), kWhite);
    {
      CClientDC dc(&wnd);
      dc.SetPixel(299, 199, RGB(255, 0, 0));
    }
    QVERIFY(DrainMessages());
    QCOMPARE(wnd.Count(WM_PAINT), 0);
    QCOMPARE(ScreenPixel(wnd, 299, 199), kRed);
    QCOMPARE(ScreenPixel(wnd, 150, 100), kWhite);
  }

  // The screen shows the surface as the outermost surface is released, not an inner one.
  void surfaceReachesTheScreenWhenTheOutermostIsReleased() {
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    {
      CClientDC outer(&wnd);
      {
        CClientDC inner(&wnd);
        inner.SetPixel(3, 4, RGB(255, 0, 0));
      }
      QCOMPARE(ScreenPixel(wnd, 3, 4), kWhite);
    }
    QCOMPARE(ScreenPixel(wnd, 3, 4), kRed);
  }

  // Destroying a window drops its queued messages and ends its timers, and those of its children;
  // surfaces still open on it and calls on the emptied CWnd break nothing.
  void destroyedWindowsHearNothingMore() {
    RecordingWnd top;
    QVERIFY(ShowSettled(top));
    RecordingWnd child;
    QVERIFY(child.Create("child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top));
    QCOMPARE(child.SetTimer(kTimer, 1), kTimer);
    QThread::msleep(5);
    QVERIFY(top.PostMessage(kProbe));
    QVERIFY(child.PostMessage(kProbe));
    child.Invalidate();
    {
      CClientDC open(&child);
      QVERIFY(top.DestroyWindow());
      open.SetPixel(1, 1, RGB(255, 0, 0));
    }
    QVERIFY(!child.HasWindow());
    QVERIFY(DrainMessages());
    QVERIFY(top.received.empty());
    QVERIFY(child.received.empty());

    QCOMPARE(child.PostMessage(kProbe), FALSE);
    QCOMPARE(child.SetTimer(kTimer, 1), UINT_PTR{0});
    child.Invalidate();
    CRect client(1, 2, 3, 4);
    child.GetClientRect(&client);
    QCOMPARE(client, CRect(0, 0, 0, 0));
    CClientDC nothing(&child);
    nothing.SetPixel(0, 0, RGB(0, 0, 0));
  }

  // A message box opened by a handler is owned by the top-level window, shows its text, caption
  // and icon, and lets timers and paint requests go on until it is closed.
  // A box opened by a handler once it has drawn shows, behind it, what was drawn.
  void messageBoxShowsWhatTheHandlerDrew() {
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    QRgb behindTheBox = 0;
    QTimer::singleShot(0, [&] {
      auto* box = WidgetOf(wnd)->findChild<QMessageBox*>();
      QVERIFY(box != nullptr);
      behindTheBox = ScreenPixel(wnd, 3, 4);
      box->button(QMessageBox::Ok)->click();
    });
    {
      CClientDC dc(&wnd);
      dc.SetPixel(3, 4, RGB(255, 0, 0));
    }
    wnd.MessageBox("No timer available", "SDI:Quickspy", MB_ICONWARNING);
    QCOMPARE(behindTheBox, kRed);
  }

  void messageBoxKeepsTheWindowGoing_data() {
    QTest::addColumn<QByteArray>("caption");  // null: none given
    QTest::addColumn<UINT>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("warning") << QByteArray("Quickspy") << MB_ICONWARNING << "Quickspy"
                             << QMessageBox::Warning;
    QTest::newRow("no caption") << QByteArray() << MB_OK << "Error" << QMessageBox::NoIcon;
  }
  void messageBoxKeepsTheWindowGoing() {
    QFETCH(QByteArray, caption);
    QFETCH(UINT, type);
    QFETCH(QString, title);
    QFETCH(QMessageBox::Icon, icon);
    RecordingWnd wnd;
    QVERIFY(ShowSettled(wnd));
    QCOMPARE(wnd.SetTimer(kTimer, 5), kTimer);

    int answer = 0;
    wnd.onProbe = [&](WPARAM) {
      const char* given = caption.isNull() ? nullptr : caption.constData();
      answer = wnd.MessageBox("Cannot read the pictures.", given, type);
    };
    // Looks at the open box until timers and a paint request have been handled meanwhile (or it
    // has waited long enough), then closes it; the findings are checked once it is closed.
    bool opened = false;
    int timersAtOpen = 0;
    int paintsAtOpen = 0;
    int polls = 0;
    QString seenTitle;
    QString seenText;
    QMessageBox::Icon seenIcon = QMessageBox::Question;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      auto* box = WidgetOf(wnd)->findChild<QMessageBox*>();
      if (box == nullptr || !box->isVisible()) return;
      if (!opened) {
        opened = true;
        timersAtOpen = wnd.Count(WM_TIMER);
        paintsAtOpen = wnd.Count(WM_PAINT);
        wnd.Invalidate();
      }
      const bool goingOn = wnd.Count(WM_TIMER) >= timersAtOpen + 3 && wnd.Count(WM_PAINT) > paintsAtOpen;
      if (!goingOn && ++polls < 1000) return;
      seenTitle = box->windowTitle();
      seenText = box->text();
      seenIcon = box->icon();
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    QVERIFY(wnd.PostMessage(kProbe));
    QVERIFY(QTest::qWaitFor([&] { return answer != 0; }, 10'000));
    QCOMPARE(answer, IDOK);
    QVERIFY(wnd.Count(WM_TIMER) >= timersAtOpen + 3);
    QVERIFY(wnd.Count(WM_PAINT) > paintsAtOpen);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, QStringLiteral("Cannot read the pictures."));
    QCOMPARE(seenIcon, icon);
    wnd.KillTimer(kTimer);
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
