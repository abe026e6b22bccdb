// The main frame's menu bar and accelerators on the offscreen platform: the menu of resource 128
// item by item, availability asked when a popup opens and again before a command runs, keys with
// exact modifiers, and the exposes that the program's own menus cause.
#include <QAction>
#include <QApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "platform/document.h"
#include "platform/frame.h"
#include "platform/view.h"
#include "platform/testing/platform_testing.h"
#include "platform/winapp.h"

namespace {

std::vector<std::string> g_log;

QString LogText() {
  QStringList entries;
  for (const std::string& entry : g_log) entries << QString::fromStdString(entry);
  return entries.join(QStringLiteral(", "));
}

constexpr UINT kColorRed = 32771;  // the view answers for it as g_bRedAvailable says

bool g_bRedAvailable = true;
int g_nRedAsked = 0;

class MenuDoc : public CDocument {
 public:
  DECLARE_DYNCREATE(MenuDoc)
};
IMPLEMENT_DYNCREATE(MenuDoc)

// Logs its commands, keys, timers and paints.
class MenuView : public CView {
 public:
  DECLARE_DYNCREATE(MenuView)
  void OnDraw(CDC* /*pDC*/) override { ++paints; }
  void OnCommand(UINT nID) { g_log.push_back("cmd " + std::to_string(nID)); }
  void OnUpdateRed(CCmdUI* pCmdUI) {
    ++g_nRedAsked;
    pCmdUI->Enable(g_bRedAvailable);
  }
  void OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) { g_log.push_back("key " + std::to_string(nChar)); }
  void OnTimer(UINT_PTR /*nIDEvent*/) { ++expiries; }
  int paints = 0;
  int expiries = 0;
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(MenuView)
BEGIN_MESSAGE_MAP(MenuView, CView)
ON_COMMAND_RANGE(ID_FILE_NEW, ID_FILE_SAVE, OnCommand)
ON_COMMAND_RANGE(ID_FILE_PRINT, ID_FILE_PRINT, OnCommand)
ON_COMMAND_RANGE(kColorRed, kColorRed, OnCommand)
ON_UPDATE_COMMAND_UI(kColorRed, OnUpdateRed)
ON_WM_KEYDOWN()
ON_WM_TIMER()
END_MESSAGE_MAP()

// The key going down with the modifiers held already (their own presses are no concern here).
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
  QApplication::sendEvent(widget, &press);
}

// The main frame of resource 128 over the logging view, shown; its profile in a folder of its own.
struct Program {
  Program() {
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    app.SetRegistryKey("Menu Tests");
    app.LoadStdProfileSettings(4);
    app.AddDocTemplate(
        new CSingleDocTemplate(128, RUNTIME_CLASS(MenuDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(MenuView)));
    shown = app.OpenDocumentFile(nullptr) != nullptr && QTest::qWaitForWindowExposed(WidgetOf(*Frame()));
    QVERIFY(DrainMessages());
  }
  CFrameWnd* Frame() const { return static_cast<CFrameWnd*>(app.m_pMainWnd); }
  MenuView* View() const { return static_cast<MenuView*>(Frame()->GetActiveView()); }
  QMenuBar* MenuBar() const { return WidgetOf(*Frame())->findChild<QMenuBar*>(); }
  QMenu* Popup(int index) const { return MenuBar()->actions().at(index)->menu(); }
  // Opens the popup as a click on its title does.
  QMenu* Open(int index) const {
    QMenu* popup = Popup(index);
    QTest::mouseClick(MenuBar(), Qt::LeftButton, {}, MenuBar()->actionGeometry(MenuBar()->actions().at(index)).center());
    return QTest::qWaitFor([popup] { return popup->isVisible(); }) ? popup : nullptr;
  }

  QTemporaryDir config;
  CWinApp app{"Quickspy"};
  bool shown = false;
};

// "id text" for each item of the popup, "-" for a separator line; a grayed item ends in " (grayed)".
QStringList ItemsOf(const QMenu& popup) {
  QStringList items;
  for (const QAction* action : popup.actions()) {
    if (action->isSeparator()) {
      items << QStringLiteral("-");
    } else {
      items << QStringLiteral("%1 %2%3")
                   .arg(action->data().toUInt())
                   .arg(action->text(), action->isEnabled() ? QString() : QStringLiteral(" (grayed)"));
    }
  }
  return items;
}

QAction* ItemOf(const QMenu& popup, UINT nID) {
  for (QAction* action : popup.actions()) {
    if (!action->isSeparator() && action->data().toUInt() == nID) return action;
  }
  return nullptr;
}

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    g_log.clear();
    g_bRedAvailable = true;
    g_nRedAsked = 0;
  }

  // Popups, items, ids, texts and separators as the resource has them; on first opening, what
  // the view, the application and nobody handle.
  void menuBarOfResource128() {
    Program program;
    QVERIFY(program.shown);
    QStringList titles;
    for (const QAction* title : program.MenuBar()->actions()) titles << title->text();
    QCOMPARE(titles, QStringList({"&File", "Dot Color", "Game Difficulty", "&Statistics", "&Help"}));
    const QStringList expected[] = {
        {"-", "57607 &Print...\tCtrl+P", "57609 Print Pre&view (grayed)", "57606 P&rint Setup... (grayed)", "-", "57616 Recent File (grayed)", "-",
         "57665 E&xit"},
        {"32771 Red (Normal)", "32772 Blue (Normal) (grayed)", "32773 Purple (Normal) (grayed)",
         "32774 Black (Normal) (grayed)", "-", "32777 Orange (Hard) (grayed)", "32778 Light Blue (Hard) (grayed)",
         "32779 Lilac (Hard) (grayed)", "32780 Gray (Hard) (grayed)"},
        {"32775 Normal (grayed)", "32776 Hard (grayed)"},
        {"32781 &Show Statistics...\tCtrl+T (grayed)", "32782 &Export Record... (grayed)", "32783 &Reset Record... (grayed)"},
        {"57664 &About Quickspy... (grayed)"},
    };
    for (int i = 0; i < 5; ++i) {
      QMenu* popup = program.Open(i);
      QVERIFY(popup != nullptr);
      QCOMPARE(ItemsOf(*popup), expected[i]);
      if (i == 0) QVERIFY2(popup->actionGeometry(popup->actions().front()).height() > 0, "the leading separator shows");
      popup->close();
    }
  }

  // Availability is asked each time the popup opens, and asked again before the chosen item runs.
  void availabilityAskedOnOpenAndBeforeRunning() {
    Program program;
    QVERIFY(program.shown);
    QMenu* popup = program.Open(1);
    QVERIFY(popup != nullptr);
    QCOMPARE(g_nRedAsked, 1);
    QAction* red = ItemOf(*popup, kColorRed);
    QVERIFY(red->isEnabled());
    popup->close();
    g_bRedAvailable = false;
    popup = program.Open(1);
    QCOMPARE(g_nRedAsked, 2);
    QVERIFY(!red->isEnabled());
    popup->close();

    g_bRedAvailable = true;
    popup = program.Open(1);
    QVERIFY(red->isEnabled());
    g_bRedAvailable = false;  // it changed while the popup was open
    red->trigger();
    QVERIFY(DrainMessages());
    QCOMPARE(LogText(), QString());
    g_bRedAvailable = true;
    popup = program.Open(1);
    red->trigger();
    QVERIFY(DrainMessages());
    QCOMPARE(LogText(), QStringLiteral("cmd 32771"));
  }

  // The accelerator table reaches the frame before the view; only the exact modifiers match.
  void acceleratorsWithExactModifiers_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("log");
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("Ctrl+N") << int{Qt::Key_N} << ctrl << "cmd 57600";
    QTest::newRow("Ctrl+O") << int{Qt::Key_O} << ctrl << "cmd 57601";
    QTest::newRow("Ctrl+S") << int{Qt::Key_S} << ctrl << "cmd 57603";
    QTest::newRow("Ctrl+P") << int{Qt::Key_P} << ctrl << "cmd 57607";
    QTest::newRow("Ctrl+Shift+P is no accelerator") << int{Qt::Key_P} << (ctrl | shift) << "key 80";
    QTest::newRow("Ctrl+Alt+N is no accelerator") << int{Qt::Key_N} << (ctrl | alt) << "key 78";
    QTest::newRow("N alone") << int{Qt::Key_N} << 0 << "key 78";
    QTest::newRow("End") << int{Qt::Key_End} << 0 << "key 35";
    QTest::newRow("Ctrl+End") << int{Qt::Key_End} << ctrl << "key 35";
    for (const auto& [name, key, held] :
         {std::tuple{"Ctrl+Z", Qt::Key_Z, ctrl}, {"Ctrl+X", Qt::Key_X, ctrl}, {"Ctrl+C", Qt::Key_C, ctrl},
          {"Ctrl+V", Qt::Key_V, ctrl}, {"Alt+Backspace", Qt::Key_Backspace, alt},
          {"Shift+Delete", Qt::Key_Delete, shift}, {"Ctrl+Insert", Qt::Key_Insert, ctrl},
          {"Shift+Insert", Qt::Key_Insert, shift}, {"F6", Qt::Key_F6, 0}, {"Shift+F6", Qt::Key_F6, shift}}) {
      QTest::addRow("%s does nothing", name) << int{key} << held << "";
    }
  }
  void acceleratorsWithExactModifiers() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, log);
    Program program;
    QVERIFY(program.shown);
    PressKey(WidgetOf(*program.View()), key, Qt::KeyboardModifiers(modifiers));
    QVERIFY(DrainMessages());
    QCOMPARE(LogText(), log);
  }

  // F10 selects the first title of the menu bar, and Down then opens its menu; the view hears
  // nothing of either key.
  void f10EntersTheMenuBar() {
    Program program;
    QVERIFY(program.shown);
    PressKey(WidgetOf(*program.View()), Qt::Key_F10, {});
    QCOMPARE(program.MenuBar()->activeAction(), program.MenuBar()->actions().front());
    QTest::keyClick(program.MenuBar(), Qt::Key_Down);
    QTRY_VERIFY(program.Popup(0)->isVisible());
    program.Popup(0)->close();
    QVERIFY(DrainMessages());
    QCOMPARE(LogText(), QString());
  }

  // Held down, an accelerator key repeats its command with every repeat of the key.
  void heldAcceleratorRepeats() {
    Program program;
    QVERIFY(program.shown);
    QWidget* view = WidgetOf(*program.View());
    for (bool repeat : {false, true, true}) PressKey(view, Qt::Key_N, Qt::ControlModifier, repeat);
    QVERIFY(DrainMessages());
    QCOMPARE(LogText(), QStringLiteral("cmd 57600, cmd 57600, cmd 57600"));
  }

  // Where one of our own popups lay, an expose only shows the surface again; elsewhere, or after
  // that part has been shown again, it is a paint request.
  void exposesOfOurOwnMenus() {
    Program program;
    QVERIFY(program.shown);
    QWindow* window = WidgetOf(*program.Frame())->windowHandle();
    QMenu* popup = program.Open(1);
    QVERIFY(popup != nullptr);
    const QRect area(WidgetOf(*program.Frame())->mapFromGlobal(popup->geometry().topLeft()), popup->size());
    popup->close();
    const int paints = program.View()->paints;
    const auto expose = [window](const QRect& rect) {
      QExposeEvent event{QRegion(rect)};
      QApplication::sendEvent(window, &event);
      QVERIFY(DrainMessages());
    };
    expose(area.adjusted(2, 2, -2, -2));
    QCOMPARE(program.View()->paints, paints);
    expose(area.translated(area.width(), 0));  // another window's, beside the menu
    QCOMPARE(program.View()->paints, paints + 1);
    expose(area.adjusted(2, 2, -2, -2));  // shown again already: this one is not the menu's
    QCOMPARE(program.View()->paints, paints + 2);
  }

  // While a popup is open the view's timers go on.
  void timersRunWhileAPopupIsOpen() {
    Program program;
    QVERIFY(program.shown);
    QVERIFY(program.View()->SetTimer(1, 20) != 0);
    QMenu* popup = program.Open(2);
    QVERIFY(popup != nullptr);
    QTRY_VERIFY(program.View()->expiries >= 3);
    QVERIFY(popup->isVisible());
    popup->close();
  }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
