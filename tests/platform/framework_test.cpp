// The application framework on the offscreen platform: message maps, the command route and
// availability, documents opened and made new, the profile, the main frame and the message loop.
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "platform/ctime.h"
#include "platform/document.h"
#include "platform/frame.h"
#include "platform/testing/platform_testing.h"
#include "platform/view.h"
#include "platform/winapp.h"
#include "tests/platform/call_log.h"

namespace {

// Commands of the route table: who handles each command (C) and who answers for it (U+ enables,
// U- disables).
constexpr UINT kAll = 1;           // C: view, document, frame, app
// From here to kApp each command drops the first remaining handler of the one before, so the
// single log entry shows which target the route reached first and that it stopped there.
constexpr UINT kDocFrameApp = 2;   // C: document, frame, app
constexpr UINT kFrameApp = 3;      // C: frame, app
constexpr UINT kApp = 4;           // C: app
constexpr UINT kNobody = 5;        // no handler at all
// The view could run this one, yet the frame's refusal must keep it from running.
constexpr UINT kDisabled = 6;      // C: view; U- frame
constexpr UINT kEnabledOnly = 7;   // U+ view, no command handler
// The view has the handler but no update entry, so the question of availability has to travel on
// to the application while the command itself still stops at the view.
constexpr UINT kEnabledByApp = 8;  // C: view; U+ app

// Document of the route tests. Both of its handlers log the same word, since the log only has to
// tell which target ran.
class TestDoc : public CDocument {
 public:
  DECLARE_DYNCREATE(TestDoc)
  void OnAll() { Log("doc"); }
  void OnDocFrameApp() { Log("doc"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestDoc)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
ON_COMMAND(kAll, OnAll)
ON_COMMAND(kDocFrameApp, OnDocFrameApp)
END_MESSAGE_MAP()

class TestView : public CView {
 public:
  DECLARE_DYNCREATE(TestView)
  ~TestView() override { Log("view destroyed"); }
  // Counted rather than logged, so that a repaint at an unplanned moment cannot disturb a
  // comparison of the log.
  void OnDraw(CDC* /*pDC*/) override { ++paints; }
  void OnAll() { Log("view"); }
  void OnDisabled() { Log("view"); }
  void OnEnabledByApp() { Log("view"); }
  void OnUpdateEnable(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
  int paints = 0;
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestView)
BEGIN_MESSAGE_MAP(TestView, CView)
ON_COMMAND(kAll, OnAll)
ON_COMMAND(kDisabled, OnDisabled)
ON_COMMAND(kEnabledByApp, OnEnabledByApp)
ON_UPDATE_COMMAND_UI(kEnabledOnly, OnUpdateEnable)
END_MESSAGE_MAP()

class TestFrame : public CFrameWnd {
 public:
  DECLARE_DYNCREATE(TestFrame)
  ~TestFrame() override { Log("frame destroyed"); }
  void OnRouted() { Log("frame"); }
  void OnUpdateDisable(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  // Only logs and does not call the base class, so the entry shows that the press arrived and with
  // which hit-test code.
  void OnNcLButtonDown(UINT nHitTest, CPoint /*point*/) { Log("nc press " + std::to_string(nHitTest)); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestFrame)
BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
ON_COMMAND(kAll, OnRouted)
ON_COMMAND(kDocFrameApp, OnRouted)
ON_COMMAND(kFrameApp, OnRouted)
ON_UPDATE_COMMAND_UI(kDisabled, OnUpdateDisable)
ON_WM_NCLBUTTONDOWN()
END_MESSAGE_MAP()

class TestApp : public CWinApp {
 public:
  void OnRouted() { Log("app"); }
  void OnUpdateEnable(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
ON_COMMAND(kAll, OnRouted)
ON_COMMAND(kDocFrameApp, OnRouted)
ON_COMMAND(kFrameApp, OnRouted)
ON_COMMAND(kApp, OnRouted)
ON_UPDATE_COMMAND_UI(kEnabledByApp, OnUpdateEnable)
END_MESSAGE_MAP()

// A base and a derived table: the derived shadows one command and adds a range of its own.
class BaseTarget : public CCmdTarget {
 public:
  void OnOne() { Log("base one"); }
  void OnRange(UINT nID) { Log("base range " + std::to_string(nID)); }
  void OnTimer(UINT_PTR nIDEvent) { Log("base timer " + std::to_string(nIDEvent)); }
  DECLARE_MESSAGE_MAP()
};
// The timer entry carries no id. The timer's number reaches OnTimer as an argument and plays no
// part in the lookup.
BEGIN_MESSAGE_MAP(BaseTarget, CCmdTarget)
ON_COMMAND(100, OnOne)
ON_COMMAND_RANGE(200, 210, OnRange)
ON_WM_TIMER()
END_MESSAGE_MAP()

class DerivedTarget : public BaseTarget {
 public:
  void OnOne() { Log("derived one"); }
  void OnUpdateRange(CCmdUI* pCmdUI) { Log("derived update " + std::to_string(pCmdUI->m_nID)); }
  DECLARE_MESSAGE_MAP()
};
// Ids 205 to 210 lie in this range and in the base's command range as well. The two do not clash
// because an entry must match the notification code as well as the id.
BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
ON_COMMAND(100, OnOne)
ON_UPDATE_COMMAND_UI_RANGE(205, 300, OnUpdateRange)
END_MESSAGE_MAP()

constexpr UINT kTemplate = 128;

// A file that cannot be opened reads as empty, so a check that some text is absent also passes
// when there is no file. Check first for text that must be there.
QByteArray FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Decodes as Latin-1, the same encoding in which openingAFile hands over its path.
QString TitleOf(const CWnd* wnd) {
  char title[256];
  wnd->GetWindowText(title, sizeof title);
  return QString::fromLatin1(title);
}

// Answers the next message box once it opens, with OK; keeps its title and text.
struct MessageBoxAnswer {
  QString title;
  QString text;
  // Call this before the code that opens the box: a modal box holds its caller until it is
  // answered, and the timer fires in the box's own event loop. The object must outlive the pending
  // timer, which keeps a pointer to it.
  void Arm() {
    QTimer::singleShot(10, [this] {
      // Gives null both when no modal widget is open and when the open one is not a message box.
      // Either way the lambda arms the timer again and looks 10 ms later.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        Arm();
        return;
      }
      // Title and text are copied before the click, because the click closes the box. Both stay
      // empty if no box ever came up, which the comparisons in the test then catch.
      title = box->windowTitle();
      text = box->text();
      box->button(QMessageBox::Ok)->click();
    });
  }
};

// An application with the test classes' template, its profile in a folder of its own.
struct Program {
  // TestFrame logs its part of the route. Tests of the real main frame's title, style, clicks or
  // showing pass CMainFrame instead.
  explicit Program(const CRuntimeClass* frameClass = RUNTIME_CLASS(TestFrame)) {
    app.AddDocTemplate(new CSingleDocTemplate(kTemplate, RUNTIME_CLASS(TestDoc), frameClass, RUNTIME_CLASS(TestView)));
  }
  // Null until a document has been opened and again once the main frame is gone. View and Document
  // go through this pointer unchecked, so tests open a document first and look at m_pMainWnd
  // directly where it may be null.
  CFrameWnd* Frame() const { return static_cast<CFrameWnd*>(app.m_pMainWnd); }
  // The unchecked cast holds because the template above names TestView as its view class.
  TestView* View() const { return static_cast<TestView*>(Frame()->GetActiveView()); }
  CDocument* Document() const { return Frame()->GetActiveDocument(); }

  TestApp app;
};

}  // namespace

// Qt Test calls each private slot as a test, once per row of the _data slot of the same name.
// Tests build their applications as locals, so no frame or document carries over; what they share
// is the log, the environment and the test clock.
class FrameworkTest : public QObject {
  Q_OBJECT

 private:
  // Default profile folder for the whole run. A test that points XDG_CONFIG_HOME at a folder of
  // its own sets it back to this one at its end, as its own folder is deleted on return.
  QTemporaryDir m_config;

 private slots:
  void initTestCase() {
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
  }
  // Runs before every row. It also discards what destructors logged when the previous row's
  // program went out of scope.
  void init() { g_log.clear(); }

  void messageMapFindsThroughBasesAndRanges_data() {
    QTest::addColumn<UINT>("message");
    QTest::addColumn<int>("code");
    QTest::addColumn<UINT>("id");
    QTest::addColumn<QString>("called");
    // Id 100 is in both tables, so this row fails if the base table were searched first.
    QTest::newRow("derived shadows base") << WM_COMMAND << CN_COMMAND << 100u << "derived one";
    QTest::newRow("base range, first id") << WM_COMMAND << CN_COMMAND << 200u << "base range 200";
    QTest::newRow("base range, last id") << WM_COMMAND << CN_COMMAND << 210u << "base range 210";
    QTest::newRow("past the range") << WM_COMMAND << CN_COMMAND << 211u << "";
    QTest::newRow("update range") << WM_COMMAND << CN_UPDATE_COMMAND_UI << 300u << "derived update 300";
    // Both tables have a command entry for 100 but neither has an update entry, so nothing may be
    // found.
    QTest::newRow("update is not command") << WM_COMMAND << CN_UPDATE_COMMAND_UI << 100u << "";
    QTest::newRow("window message of base") << WM_TIMER << 0 << 0u << "base timer 7";
    QTest::newRow("unmapped message") << WM_PAINT << 0 << 0u << "";
  }
  void messageMapFindsThroughBasesAndRanges() {
    QFETCH(UINT, message);
    QFETCH(int, code);
    QFETCH(UINT, id);
    QFETCH(QString, called);
    DerivedTarget target;
    const AFX_MSGMAP* map = static_cast<const CCmdTarget&>(target).GetMessageMap();
    // An entry in the base table is found by following the chain from the derived table, which is
    // where the search starts.
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(map, message, code, id);
    QCOMPARE(entry != nullptr, !called.isEmpty());
    // For the rows without a handler, finding no entry is the whole expected result, and there is
    // nothing to call.
    if (entry == nullptr) return;
    CCmdUI state(id);
    // The first argument after the target stands for the message's wParam: the command id, or
    // timer number 7 for WM_TIMER, which gives "base timer 7". The update handler takes its id
    // from state instead, so 300 gives "derived update 300".
    entry->pfnCall(&target, message == WM_TIMER ? 7 : id, 0, &state);
    QCOMPARE(LogText(), called);
  }

  void commandsRouteAndAskFirst_data() {
    QTest::addColumn<UINT>("id");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("ran");
    QTest::newRow("view first") << kAll << true << "view";
    QTest::newRow("then the document") << kDocFrameApp << true << "doc";
    QTest::newRow("then the frame") << kFrameApp << true << "frame";
    QTest::newRow("then the application") << kApp << true << "app";
    // With neither a command handler nor an update handler on the route, a command counts as
    // disabled.
    QTest::newRow("no handler") << kNobody << false << "";
    QTest::newRow("disabled by an update handler") << kDisabled << false << "";
    // Being enabled is not the same as being handled: IsCommandEnabled says yes here while
    // ExecuteCommand still has to report failure.
    QTest::newRow("enabled without a handler") << kEnabledOnly << true << "";
    QTest::newRow("enabled further down the route") << kEnabledByApp << true << "view";
  }
  void commandsRouteAndAskFirst() {
    QFETCH(UINT, id);
    QFETCH(bool, enabled);
    QFETCH(QString, ran);
    Program program;
    QVERIFY(program.app.OpenDocumentFile(nullptr) != nullptr);
    CFrameWnd* frame = program.Frame();
    QCOMPARE(frame->IsCommandEnabled(id) != FALSE, enabled);
    // The return value tells whether a handler ran, so it is compared with the expected log text
    // and not with the enabled column.
    QCOMPARE(frame->ExecuteCommand(id) != FALSE, !ran.isEmpty());
    frame->SendMessage(WM_COMMAND, id);  // a menu's or accelerator's command takes the same way
    // The command was given twice, once directly and once as a message, so kAll must leave "view,
    // view". A command that may not run leaves the log empty both times.
    QCOMPARE(LogText(), ran.isEmpty() ? ran : ran + ", " + ran);
  }

  void newDocumentTitlesTheFrame() {
    Program program(RUNTIME_CLASS(CMainFrame));
    QVERIFY(program.app.OpenDocumentFile(nullptr) != nullptr);
    QCOMPARE(TitleOf(program.Frame()), QStringLiteral("Spotlet - Untitled"));
    QVERIFY(program.Document()->GetPathName().IsEmpty());
  }

  void openingAFile_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("existing file") << true << false;
    QTest::newRow("missing file") << false << false;
    QTest::newRow("missing file at start-up") << false << true;
  }
  void openingAFile() {
    QFETCH(bool, exists);
    QFETCH(bool, atStart);
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("scores.txt"));
    if (exists) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("whatever it holds");
    }
    Program program(RUNTIME_CLASS(CMainFrame));
    program.app.LoadStdProfileSettings(4);
    // Gives a failed open an untitled document to leave untouched. In the start-up row there is
    // none, so the failure must leave the program without a main window.
    if (!atStart) QVERIFY(program.app.OpenDocumentFile(nullptr) != nullptr);
    MessageBoxAnswer answer;
    // Armed only where a box is expected, since the timer would otherwise go on looking for one.
    if (!exists) answer.Arm();
    CCommandLineInfo command;
    command.m_nShellCommand = CCommandLineInfo::FileOpen;
    command.m_strFileName = path.toLatin1().constData();
    QCOMPARE(program.app.ProcessShellCommand(command) != FALSE, exists);

    if (exists) {
      QCOMPARE(QString(program.Document()->GetPathName()), path);
      QCOMPARE(TitleOf(program.Frame()), QStringLiteral("Spotlet - scores.txt"));
      QCOMPARE(program.app.GetRecentFiles().size(), 1u);
      QCOMPARE(QString(program.app.GetRecentFiles().front()), path);
      return;
    }
    QCOMPARE(answer.title, QStringLiteral("Quickspy"));
    QVERIFY2(answer.text.contains(path), qPrintable(answer.text));
    // A file that could not be opened must not enter the recent list.
    QVERIFY(std::find(program.app.GetRecentFiles().begin(), program.app.GetRecentFiles().end(), CString(path.toStdString())) ==
            program.app.GetRecentFiles().end());
    if (atStart) {
      QVERIFY(program.app.m_pMainWnd == nullptr);  // start-up ends
    } else {
      QVERIFY(program.Document()->GetPathName().IsEmpty());
      QCOMPARE(TitleOf(program.Frame()), QStringLiteral("Spotlet - Untitled"));
    }
  }

  void profileKeepsRecentFilesAndPreviewPages() {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString profile = config.filePath(QStringLiteral("Quickspy Tests/Quickspy.ini"));
    {
      TestApp app;
      app.SetRegistryKey("Quickspy Tests");
      app.LoadStdProfileSettings(4);
      QVERIFY(app.GetRecentFiles().empty());
      QCOMPARE(app.m_nNumPreviewPages, 0u);
      // Five different files and one repeat against a limit of four. After /q/e the newest four
      // are e, d, c, b, with a pushed out; adding /q/c again moves it to the front without a
      // second entry, giving c, e, d, b.
      for (const char* file : {"/q/a", "/q/b", "/q/c", "/q/d", "/q/e", "/q/c"}) app.AddToRecentFileList(file);
      app.ExitInstance();
      // Finding the fourth entry proves that the file was written and can be read, which gives the
      // check for an absent page count its meaning.
      QVERIFY(FileText(profile).contains("File4"));
      QVERIFY2(!FileText(profile).contains("PreviewPages"), "a page count of 0 is not written");
      app.m_nNumPreviewPages = 3;
      app.ExitInstance();
    }
    // A second application with the same key starts with nothing in memory, so what it reports
    // must come from the file.
    TestApp next;
    next.SetRegistryKey("Quickspy Tests");
    next.LoadStdProfileSettings(4);
    const std::vector<CString> newestFirst = {"/q/c", "/q/e", "/q/d", "/q/b"};
    QVERIFY(next.GetRecentFiles() == newestFirst);
    QCOMPARE(next.m_nNumPreviewPages, 3u);
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
  }

  void mainFrameHasOnlyACaption() {
    Program program(RUNTIME_CLASS(CMainFrame));
    QVERIFY(program.app.OpenDocumentFile(nullptr) != nullptr);
    QCOMPARE(program.Frame()->GetStyle(), DWORD{0x01C08000});
    const Qt::WindowFlags flags = WidgetOf(*program.Frame())->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // Qt gives an ordinary top-level window these buttons by default, so their absence has to be
    // tested one by one.
    for (Qt::WindowType absent : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint}) {
      QVERIFY(!flags.testFlag(absent));
    }
  }

  void mainFrameDropsNonClientClicks_data() {
    QTest::addColumn<UINT>("message");
    QTest::addColumn<UINT>("hitTest");
    QTest::addColumn<bool>("passed");
    QTest::newRow("press on the menu bar") << WM_NCLBUTTONDOWN << HTMENU << true;
    QTest::newRow("press on the caption") << WM_NCLBUTTONDOWN << HTCAPTION << false;
    QTest::newRow("right press") << WM_NCRBUTTONDOWN << HTCAPTION << false;
    QTest::newRow("double click") << WM_NCLBUTTONDBLCLK << HTCAPTION << false;
    // Right double click on the menu bar is dropped too: the hit test alone does not let a message
    // through, it has to be the left press.
    QTest::newRow("right double click") << WM_NCRBUTTONDBLCLK << HTMENU << false;
  }
  void mainFrameDropsNonClientClicks() {
    QFETCH(UINT, message);
    QFETCH(UINT, hitTest);
    QFETCH(bool, passed);
    Program program(RUNTIME_CLASS(CMainFrame));
    QVERIFY(program.app.OpenDocumentFile(nullptr) != nullptr);
    // The result is thrown away, so that nothing passed on while the frame was being opened counts
    // towards the message sent next.
    TakeNonClientPassed(*program.Frame());
    program.Frame()->SendMessage(message, hitTest, 0);
    QCOMPARE(TakeNonClientPassed(*program.Frame()), passed);
  }

  void menuBarPressReachesTheFrame() {
    Program program;
    QVERIFY(program.app.OpenDocumentFile(nullptr) != nullptr);
    auto* menuBar = WidgetOf(*program.Frame())->findChild<QMenuBar*>();
    QVERIFY(menuBar != nullptr);
    menuBar->addMenu(QStringLiteral("&File"));
    // The menu bar needs its place on a shown window before a press at a point inside it means
    // anything.
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(*program.Frame())));
    QTest::mousePress(menuBar, Qt::LeftButton, {}, QPoint(5, 5));
    // The 5 is HTMENU, so a press on Qt's menu bar arrives as the non-client press that Windows
    // would send.
    QCOMPARE(LogText(), QStringLiteral("nc press 5"));
  }

  void startsMaximisedAndStaysSo_data() {
    QTest::addColumn<int>("startShow");
    QTest::newRow("started normal") << SW_SHOWNORMAL;
    QTest::newRow("started minimised") << SW_SHOWMINIMIZED;
  }
  void startsMaximisedAndStaysSo() {
    QFETCH(int, startShow);
    Program program(RUNTIME_CLASS(CMainFrame));
    program.app.m_nCmdShow = startShow;
    CCommandLineInfo plainStart;
    QVERIFY(program.app.ProcessShellCommand(plainStart));
    // Opening the document must not paint yet; otherwise the count of 1 after UpdateWindow would
    // not show where the paint happened.
    QCOMPARE(program.View()->paints, 0);
    program.Frame()->ShowWindow(SW_SHOWMAXIMIZED);
    program.Frame()->UpdateWindow();
    QCOMPARE(program.View()->paints, 1);  // painted inside UpdateWindow
    QWidget* widget = WidgetOf(*program.Frame());
    QVERIFY(widget->isMaximized());
    QVERIFY(!widget->isMinimized());
    widget->showNormal();  // as a window manager's restore would
    // Polled, because the return to the maximised state may need the event loop to run.
    QTRY_VERIFY(widget->isMaximized());
  }

  void closingTheMainFrameEndsTheLoop_data() {
    QTest::addColumn<bool>("byExitCommand");
    QTest::newRow("close request") << false;
    QTest::newRow("File > Exit") << true;
  }
  void closingTheMainFrameEndsTheLoop() {
    QFETCH(bool, byExitCommand);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    Program program;
    program.app.SetRegistryKey("Loop");
    program.app.LoadStdProfileSettings(4);
    // Added before the loop starts and saved by nothing in this test, so finding it again below
    // shows that ending the loop stored the profile.
    program.app.AddToRecentFileList("/q/kept");
    QVERIFY(program.app.OpenDocumentFile(nullptr) != nullptr);
    CFrameWnd* frame = program.Frame();
    // With a delay of 0 the lambda runs once the loop is turning. Capturing locals by reference
    // works because Run does not return before then.
    QTimer::singleShot(0, [&] {
      if (byExitCommand) {
        frame->ExecuteCommand(ID_APP_EXIT);
      } else {
        WidgetOf(*frame)->close();
      }
    });
    // Turns a hang into a failure: the loop is left with code 1, where the next line expects 0.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a loop that did not end
    QCOMPARE(program.app.Run(), 0);
    QVERIFY(program.app.m_pMainWnd == nullptr);
    // Program is still in scope here, so both entries come from closing the window and not from
    // its destructor. The frame's destructor has to begin before the view is destroyed.
    QCOMPARE(LogText(), QStringLiteral("frame destroyed, view destroyed"));
    TestApp next;
    next.SetRegistryKey("Loop");
    next.LoadStdProfileSettings(4);
    QCOMPARE(next.GetRecentFiles().size(), 1u);
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
  }

  void clockAndLocalTime() {
    // One day plus 3661 seconds, that is 1 hour, 1 minute and 1 second: 2 January 1970, 01:01:01
    // UTC. The day and hour checked below are read from this value.
    SetCurrentTimeForTests(86400 + 3661);
    QCOMPARE(CTime::GetCurrentTime().GetTime(), std::time_t{86400 + 3661});
    // Zero puts the real clock back, which is why the time read next must be later than the first
    // day of 1970.
    SetCurrentTimeForTests(0);
    QVERIFY(CTime::GetCurrentTime().GetTime() > 86400);
    std::tm local{};
    QVERIFY(CTime(86400 + 3661).GetLocalTm(&local) == &local);
    QCOMPARE(local.tm_mday, 2);
    QCOMPARE(local.tm_hour, 1);
    // A year this far off does not fit the int field tm_year, so the conversion must report
    // failure by returning null.
    QVERIFY(CTime(std::numeric_limits<std::time_t>::max()).GetLocalTm(&local) == nullptr);
  }
};

// Creates the QApplication that widgets need and runs the slots. The .moc file is included after
// it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(FrameworkTest)
#include "framework_test.moc"
