// The About box on dialog template 100, on the offscreen platform: its texts and control
// rectangles in pixels from the dialog units, the four ways to end it, and the main window's
// timers and blocked input while it is open.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "app/about_dialog.h"
#include "platform/testing/platform_testing.h"
#include "platform/winapp.h"

namespace {

// A main window that counts its timer expiries and keys.
class MainWindow : public CWnd {
 public:
  void OnTimer(UINT_PTR /*nIDEvent*/) { ++expiries; }
  void OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { ++keys; }
  int expiries = 0;
  int keys = 0;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MainWindow, CWnd)
ON_WM_TIMER()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// Runs the About box; while it is open, `inside` looks at it and ends it. Answers DoModal's result.
INT_PTR RunAboutBox(const std::function<void(QDialog&)>& inside) {
  QTimer::singleShot(0, [inside] {
    QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr);
    const QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const auto closeAnyway = qScopeGuard([box] {  // a failed check inside must not leave it open
      if (!box.isNull() && box->isVisible()) box->reject();
    });
    QVERIFY(QTest::qWaitForWindowExposed(box));
    inside(*box);
  });
  CAboutDialog about;
  return about.DoModal();
}

QLabel* LabelSaying(const QDialog& box, const QString& text) {
  for (QLabel* label : box.findChildren<QLabel*>()) {
    if (label->text() == text) return label;
  }
  return nullptr;
}

}  // namespace

class DialogTest : public QObject {
  Q_OBJECT

  CWinApp m_app{"Quickspy"};
  MainWindow m_main;

 private slots:
  void initTestCase() {
    QVERIFY(m_main.Create("Quickspy", WS_VISIBLE, CRect(0, 0, 1000, 760), nullptr));
    m_app.m_pMainWnd = &m_main;
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(m_main)));
  }
  void cleanupTestCase() { m_app.m_pMainWnd = nullptr; }

  // Liberation Sans at 16 pixels (12 points) has an average letter width of 9 and a line height
  // of 18 pixels: one dialog unit across is 9/4 pixel, one down 18/8 pixel, rounded to the nearest.
  void controlsInPixelsFromDialogUnits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("version") << "Quickspy Version LR608" << QRect(101, 27, 225, 18);
    QTest::newRow("notice") << "Find the dot, fast." << QRect(101, 61, 225, 18);
    QTest::newRow("screen size") << "If you experience difficulties seeing the dot, try a different screen size "
                                    "and/or a different dot color."
                                 << QRect(32, 115, 522, 40);
    QTest::newRow("control panel") << "To change the screen size go to the Control Panel, double click on the "
                                      "Display item, click on the Settings tab and change the setting."
                                   << QRect(32, 164, 522, 43);
    QTest::newRow("dot color") << "To change the dot color, click on the Dot Color menu on the Menu Bar near the "
                                  "top of your screen. The three black items are other available colors."
                               << QRect(32, 216, 522, 56);
    QTest::newRow("difficulty") << "This game can be played at one of two difficulty levels: Normal or Hard. Click "
                                   "on the Game Difficulty menu on the Menu Bar to change this setting. This can "
                                   "only be done between games."
                                << QRect(32, 281, 522, 57);
    QTest::newRow("hard game") << "When you are playing the Hard game, the color of the dot is muted and "
                                  "therefore more difficult to see. The scores are six times those of the Normal "
                                  "game."
                               << QRect(32, 347, 522, 58);
    QTest::newRow("past scores") << "At the end of each game you'll see a colored rectangle next to each past "
                                    "score listed. This tells you the dot color and game difficulty that were in "
                                    "effect during that game."
                                 << QRect(32, 414, 522, 56);
  }
  void controlsInPixelsFromDialogUnits() {
    QFETCH(QString, text);
    QFETCH(QRect, pixels);
    RunAboutBox([&](QDialog& box) {
      QLabel* label = LabelSaying(box, text);
      QVERIFY2(label != nullptr, qPrintable(text));
      QCOMPARE(label->geometry(), pixels);
      QVERIFY(label->wordWrap());
      // Wrapped between words, the text fits its rectangle.
      QVERIFY2(label->heightForWidth(pixels.width()) <= pixels.height(),
               qPrintable(QString::number(label->heightForWidth(pixels.width()))));
      box.reject();
    });
  }

  // The box itself, its icon and its default button.
  void boxIconAndButton() {
    RunAboutBox([&](QDialog& box) {
      QCOMPARE(box.windowTitle(), QStringLiteral("About Quickspy"));
      QCOMPARE(box.size(), QSize(585, 497));
      const QPoint mainCentre = WidgetOf(m_main)->geometry().center();
      QVERIFY2((box.geometry().center() - mainCentre).manhattanLength() <= 2, "centred over the main window");
      QLabel* icon = nullptr;
      for (QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) icon = label;
      }
      QVERIFY(icon != nullptr);
      QCOMPARE(icon->geometry(), QRect(25, 29, 32, 32));
      const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
      QCOMPARE(buttons.size(), 1);
      QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
      QVERIFY(buttons[0]->isDefault());
      QCOMPARE(buttons[0]->geometry(), QRect(394, 36, 112, 32));
      QCOMPARE(box.findChildren<QLabel*>().size(), 9);
      box.reject();
    });
  }

  void endsByOkEnterEscOrCloseBox_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << 0 << IDOK;
    QTest::newRow("Enter") << 1 << IDOK;
    QTest::newRow("Esc") << 2 << IDCANCEL;
    QTest::newRow("close box") << 3 << IDCANCEL;
  }
  void endsByOkEnterEscOrCloseBox() {
    QFETCH(int, way);
    QFETCH(int, result);
    const INT_PTR answer = RunAboutBox([way](QDialog& box) {
      switch (way) {
        case 0: QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton); break;
        case 1: QTest::keyClick(box.windowHandle(), Qt::Key_Return); break;
        case 2: QTest::keyClick(box.windowHandle(), Qt::Key_Escape); break;
        default: box.windowHandle()->close(); break;
      }
    });
    QCOMPARE(answer, INT_PTR{result});
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // While the box is open the main window's timers fire, and its keys go nowhere.
  void mainWindowTimesButTakesNoInput() {
    QVERIFY(m_main.SetTimer(1, 20) != 0);
    const int keys = m_main.keys;
    RunAboutBox([&](QDialog& box) {
      const int expiries = m_main.expiries;
      QTRY_VERIFY(m_main.expiries >= expiries + 3);
      QTest::keyClick(WidgetOf(m_main)->windowHandle(), Qt::Key_End);
      QVERIFY(DrainMessages());
      box.reject();
    });
    m_main.KillTimer(1);
    QCOMPARE(m_main.keys, keys);
  }
};

QTEST_MAIN(DialogTest)
#include "dialog_test.moc"
