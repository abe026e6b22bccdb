// The framework's file commands on the offscreen platform, in a private home folder: New, Open
// and Save As for a document that holds nothing, the recent-file list and its menu, files that are
// not regular files, and file names that are not ASCII.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/main_frame.h"
#include "platform/document.h"
#include "platform/frame.h"
#include "platform/view.h"
#include "platform/testing/platform_testing.h"
#include "platform/winapp.h"
#include "tests/platform/fifo_watch.h"

namespace {

class FileDoc : public CDocument {
 public:
  DECLARE_DYNCREATE(FileDoc)
};
IMPLEMENT_DYNCREATE(FileDoc)

class FileView : public CView {
 public:
  DECLARE_DYNCREATE(FileView)
  void OnDraw(CDC* /*pDC*/) override {}
};
IMPLEMENT_DYNCREATE(FileView)

// The application with New and Open on its commands, as the program's own.
class FileApp : public CWinApp {
 public:
  using CWinApp::CWinApp;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(FileApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
END_MESSAGE_MAP()

QByteArray Bytes(const QString& text) { return text.toUtf8(); }

// Answers the next modal dialog of the kind once it opens.
template <class Dialog>
void WhenOpen(std::function<void(Dialog&)> answer) {
  QTimer::singleShot(10, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      WhenOpen<Dialog>(answer);
      return;
    }
    answer(*dialog);
  });
}

// Types the path as the file's name, as a user would.
void Type(QFileDialog& dialog, const QString& path) {
  dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
}

// Chooses the file in the next file dialog, or cancels it for an empty name.
void ChooseFile(const QString& path) {
  WhenOpen<QFileDialog>([path](QFileDialog& dialog) {
    if (path.isEmpty()) {
      dialog.reject();
      return;
    }
    Type(dialog, path);
    static_cast<QDialog&>(dialog).accept();
  });
}

// Answers the next message box with the button, and keeps what it said and what it showed (its
// label as a screen reader reads it: markup already turned into text).
struct BoxAnswer {
  QString title;
  QString text;
  QString shown;
  void Arm(QMessageBox::StandardButton button = QMessageBox::Ok) {
    WhenOpen<QMessageBox>([this, button](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(box.findChild<QWidget*>("qt_msgbox_label"))) {
        shown = label->text(QAccessible::Name);
      }
      box.button(button)->click();
    });
  }
};

// A program with the real main frame in a home folder of its own; each start reads the profile.
struct Program {
  explicit Program(const QString& config) {
    qputenv("XDG_CONFIG_HOME", Bytes(config));
    app.SetRegistryKey("File Tests");
    app.LoadStdProfileSettings(4);
    app.AddDocTemplate(
        new CSingleDocTemplate(128, RUNTIME_CLASS(FileDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(FileView)));
  }
  bool Start() { return app.OpenDocumentFile(nullptr) != nullptr; }
  // The file named on the command line, as the shell command opens it.
  bool OpenFromCommandLine(const QString& path) {
    CCommandLineInfo command;
    command.m_nShellCommand = CCommandLineInfo::FileOpen;
    command.m_strFileName = Bytes(path).constData();
    return app.ProcessShellCommand(command);
  }
  CFrameWnd* Frame() const { return static_cast<CFrameWnd*>(app.m_pMainWnd); }
  CDocument* Document() const { return Frame()->GetActiveDocument(); }
  void Command(UINT nID) { Frame()->SendMessage(WM_COMMAND, nID); }
  QString Title() const { return WidgetOf(*Frame())->windowTitle(); }
  QString Path() const { return QString::fromUtf8(Document()->GetPathName().str()); }
  QStringList Recent() const {
    QStringList paths;
    for (const CString& path : app.GetRecentFiles()) paths << QString::fromUtf8(path.str());
    return paths;
  }
  // The File popup's recent-file items as it shows them when opened.
  QStringList RecentMenu() const {
    QMenu* file = WidgetOf(*Frame())->findChild<QMenuBar*>()->actions().front()->menu();
    emit file->aboutToShow();
    QStringList items;
    for (const QAction* action : file->actions()) {
      const UINT nID = action->data().toUInt();
      if (nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_LAST) {
        items << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (grayed)"));
      }
    }
    return items;
  }

  FileApp app{"Quickspy"};
};

// Holds every test's home. Qt's file dialog writes its state into the configuration folder as
// late as the application's end; this folder goes only after that, when the program ends.
QTemporaryDir g_homes;

QString MakeFile(const QDir& dir, const QString& name, const QByteArray& content = "kept") {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(content);
  return file.fileName();
}

QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

}  // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> m_home;  // a fresh home for each test
  QDir m_files;
  QString m_config;

 private slots:
  void init() {
    QVERIFY(g_homes.isValid());
    m_home = std::make_unique<QTemporaryDir>(g_homes.filePath(QStringLiteral("home-XXXXXX")));
    QVERIFY(m_home->isValid());
    m_files = QDir(m_home->path());
    QVERIFY(m_files.mkdir(QStringLiteral("files")) && m_files.cd(QStringLiteral("files")));
    m_config = m_home->filePath(QStringLiteral("config"));
  }

  // Cancel in either dialog touches no file and leaves the document as it was.
  void cancelChangesNothing_data() {
    QTest::addColumn<UINT>("command");
    QTest::newRow("Open") << ID_FILE_OPEN;
    QTest::newRow("Save") << ID_FILE_SAVE;
  }
  void cancelChangesNothing() {
    QFETCH(UINT, command);
    const QString kept = MakeFile(m_files, QStringLiteral("kept.txt"));
    Program program(m_config);
    QVERIFY(program.Start());
    QVERIFY(program.app.OpenDocumentFile(Bytes(kept)) != nullptr);
    const QStringList before = m_files.entryList(QDir::Files);
    ChooseFile(QString());
    program.Command(command);
    QCOMPARE(m_files.entryList(QDir::Files), before);
    QCOMPARE(Content(kept), QByteArray("kept"));
    QCOMPARE(program.Path(), kept);
    QCOMPARE(program.Recent(), QStringList{kept});
  }

  // Save writes an empty file under the chosen name, which joins the list and the title; the list
  // is there at the next start.
  void saveWritesAnEmptyFile() {
    const QString path = m_files.filePath(QStringLiteral("scores"));
    {
      Program program(m_config);
      QVERIFY(program.Start());
      ChooseFile(path);
      program.Command(ID_FILE_SAVE);
      QVERIFY(QFile::exists(path));
      QCOMPARE(QFileInfo(path).size(), 0);
      QCOMPARE(program.Title(), QStringLiteral("Spotlet - scores"));
      program.app.ExitInstance();
    }
    Program next(m_config);
    QCOMPARE(next.Recent(), QStringList{path});
  }

  // Save As offers the opened file's path and asks before replacing it; only a yes empties it.
  void saveAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
  }
  void saveAsksBeforeReplacing() {
    QFETCH(bool, replace);
    const QString path = MakeFile(m_files, QStringLiteral("old.txt"));
    Program program(m_config);
    QVERIFY(program.Start());
    QVERIFY(program.app.OpenDocumentFile(Bytes(path)) != nullptr);
    QString offered;
    BoxAnswer confirm;
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
      offered = dialog.selectedFiles().value(0);
      confirm.Arm(replace ? QMessageBox::Yes : QMessageBox::No);
      static_cast<QDialog&>(dialog).accept();  // asks, and on a no stays open
      if (dialog.isVisible()) dialog.reject();
    });
    program.Command(ID_FILE_SAVE);
    QCOMPARE(offered, path);
    QVERIFY2(confirm.text.contains(QStringLiteral("old.txt")), qPrintable(confirm.text));
    QCOMPARE(Content(path), replace ? QByteArray() : QByteArray("kept"));
  }

  // Save As never writes through what was put at the name after the user chose it: a new name is
  // made only if nothing stands there by then, and a file the user agreed to replace is replaced
  // through a new file renamed over it, with its mode, so that a link swapped in stays unfollowed.
  void saveWritesOnlyWhatWasChosen_data() {
    QTest::addColumn<bool>("existed");
    QTest::addColumn<QString>("swappedIn");
    QTest::addColumn<bool>("saved");
    QTest::newRow("new name, a link appears") << false << "link" << false;
    QTest::newRow("new name, a file appears") << false << "file" << false;
    QTest::newRow("replacing, a link is put in its place") << true << "link" << true;
    QTest::newRow("replacing, nothing changes") << true << "" << true;
  }
  void saveWritesOnlyWhatWasChosen() {
    QFETCH(bool, existed);
    QFETCH(QString, swappedIn);
    QFETCH(bool, saved);
    const QString victim = MakeFile(m_files, QStringLiteral("victim"));
    const QString path = m_files.filePath(QStringLiteral("chosen"));
    if (existed) {
      MakeFile(m_files, QStringLiteral("chosen"), "old");
      QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    }
    Program program(m_config);
    QVERIFY(program.Start());
    BoxAnswer failure;
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
      BoxAnswer confirm;
      if (existed) confirm.Arm(QMessageBox::Yes);
      Type(dialog, path);
      static_cast<QDialog&>(dialog).accept();
      QFile::remove(path);  // what the user chose is gone, and in its place:
      if (swappedIn == u"link") QVERIFY(QFile::link(victim, path));
      if (swappedIn == u"file") MakeFile(m_files, QStringLiteral("chosen"), "another's");
      if (swappedIn.isEmpty()) {
        MakeFile(m_files, QStringLiteral("chosen"), "old");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
      }
      if (!saved) failure.Arm();
    });
    program.Command(ID_FILE_SAVE);
    QCOMPARE(Content(victim), QByteArray("kept"));
    QCOMPARE(program.Path() == path, saved);
    if (!saved) {
      QVERIFY2(failure.text.startsWith(QStringLiteral("Cannot write file")), qPrintable(failure.text));
      QCOMPARE(Content(path), swappedIn == u"file" ? QByteArray("another's") : QByteArray("kept"));
      return;
    }
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(Content(path), QByteArray());
    if (swappedIn.isEmpty()) {
      QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
               QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    QCOMPARE(m_files.entryList(QDir::Files | QDir::System), QStringList({"chosen", "victim"}));  // no new file beside it
  }

  // The Open dialog's one filter reads "All Files (*.*)" and lists names without a dot as well.
  void openListsEveryFile() {
    MakeFile(m_files, QStringLiteral("README"));
    MakeFile(m_files, QStringLiteral("notes.txt"));
    Program program(m_config);
    QVERIFY(program.Start());
    QStringList listed;
    QStringList filters;
    WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
      const auto closeAnyway = qScopeGuard([&dialog] { dialog.reject(); });  // also when a check fails
      filters = dialog.nameFilters();
      dialog.setDirectory(m_files);
      auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
      QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
      for (int row = 0; row < 2; ++row) listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
    });
    program.Command(ID_FILE_OPEN);
    QCOMPARE(filters, QStringList{"All Files (*.*)"});
    listed.sort();
    QCOMPARE(listed, QStringList({"README", "notes.txt"}));
  }

  // Five files opened: the four newest stay, numbered in the menu, newest first; an "&" in a path
  // shows as itself, a long path is shortened; a restart reads them back.
  void recentFileList() {
    QVERIFY(m_files.mkpath(QStringLiteral("a rather long folder name/and another one")));
    const QString deep = MakeFile(m_files, QStringLiteral("a rather long folder name/and another one/deep.txt"));
    QStringList opened;
    for (const QString& name : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("R&D")}) {
      opened << MakeFile(m_files, name);
    }
    {
      Program program(m_config);
      QVERIFY(program.Start());
      QCOMPARE(program.RecentMenu(), QStringList{"Recent File (grayed)"});
      for (const QString& path : QStringList{MakeFile(m_files, QStringLiteral("first")), opened[0], opened[1], opened[2], deep}) {
        QVERIFY(program.app.OpenDocumentFile(Bytes(path)) != nullptr);
      }
      QCOMPARE(program.Recent(), QStringList({deep, opened[2], opened[1], opened[0]}));
      const QStringList menu = program.RecentMenu();
      QCOMPARE(menu.size(), 4);
      QVERIFY2(menu[0].startsWith(QStringLiteral("&1 ")) && menu[0].endsWith(QStringLiteral("/deep.txt")) &&
                   menu[0].contains(QStringLiteral("...")) && menu[0].size() < deep.size(),
               qPrintable(menu[0]));
      QCOMPARE(menu[1], QStringLiteral("&2 ") + QString(opened[2]).replace(u'&', QStringLiteral("&&")));
      QCOMPARE(menu[3], QStringLiteral("&4 ") + opened[0]);
      program.app.ExitInstance();
    }
    Program next(m_config);
    QCOMPARE(next.Recent(), QStringList({deep, opened[2], opened[1], opened[0]}));
  }

  // An entry whose first folder or name alone is very long is shortened too, keeping the start
  // of the path and the end of the name.
  void longRecentEntriesAreShortened_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("long first folder") << QString(200, u'f') << "scores.txt";
    QTest::newRow("long name") << "docs" << QString(200, u'n') + ".txt";
  }
  void longRecentEntriesAreShortened() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    Program program(m_config);
    QVERIFY(program.Start());
    const QString path = QLatin1Char('/') + folder + QLatin1Char('/') + name;
    program.app.AddToRecentFileList(Bytes(path));
    const QString shown = program.RecentMenu().value(0);
    QVERIFY2(shown.size() < 60 && shown.startsWith(QStringLiteral("&1 /") + folder.left(8)) &&
                 shown.endsWith(name.right(8)) && shown.contains(QStringLiteral("...")),
             qPrintable(shown));
  }

  // An entry whose file has gone: chosen, it says so and leaves the list.
  void vanishedRecentFile() {
    const QString gone = MakeFile(m_files, QStringLiteral("gone.txt"));
    Program program(m_config);
    QVERIFY(program.Start());
    QVERIFY(program.app.OpenDocumentFile(Bytes(gone)) != nullptr);
    QVERIFY(program.app.OpenDocumentFile(nullptr) != nullptr);
    QVERIFY(QFile::remove(gone));
    BoxAnswer answer;
    answer.Arm();
    program.Command(ID_FILE_MRU_FILE1);
    QCOMPARE(answer.title, QStringLiteral("Quickspy"));
    QVERIFY2(answer.text.contains(gone), qPrintable(answer.text));
    QVERIFY(program.Recent().isEmpty());
    QCOMPARE(program.RecentMenu(), QStringList{"Recent File (grayed)"});
    QCOMPARE(program.Title(), QStringLiteral("Spotlet - Untitled"));
  }

  // A FIFO is no document: opening it (at start, by Open, by a recent entry) or saving onto it is
  // refused at once with the message, and nothing waits for a writer or a reader. Nor is a device
  // one: saving onto it would report success for what went nowhere.
  void fifoIsRefusedWithoutBlocking_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("device");
    QTest::newRow("command line") << "command line" << false;
    QTest::newRow("Open") << "open" << false;
    QTest::newRow("recent entry") << "recent" << false;
    QTest::newRow("Save") << "save" << false;
    QTest::newRow("Save onto a device") << "save" << true;
  }
  void fifoIsRefusedWithoutBlocking() {
    QFETCH(QString, how);
    QFETCH(bool, device);
    const QString fifo = device ? QStringLiteral("/dev/null") : m_files.filePath(QStringLiteral("pipe"));
    if (!device) QCOMPARE(::mkfifo(Bytes(fifo).constData(), 0600), 0);
    Program program(m_config);
    BoxAnswer answer;
    if (how == u"command line") {
      answer.Arm();
      QVERIFY(!program.OpenFromCommandLine(fifo));
      QVERIFY(program.app.m_pMainWnd == nullptr);
    } else {
      QVERIFY(program.Start());
      if (how == u"recent") {
        program.app.AddToRecentFileList(Bytes(fifo));
        answer.Arm();
      } else if (how == u"open") {
        ChooseFile(fifo);
        answer.Arm();
      } else {
        WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
          WhenOpen<QMessageBox>([&answer](QMessageBox& confirm) {  // it exists: replace it?
            confirm.button(QMessageBox::Yes)->click();
            answer.Arm();
          });
          Type(dialog, fifo);
          static_cast<QDialog&>(dialog).accept();
        });
      }
      program.Command(how == u"open" ? ID_FILE_OPEN : how == u"save" ? ID_FILE_SAVE : ID_FILE_MRU_FILE1);
      QVERIFY(program.Document()->GetPathName().IsEmpty());
      QVERIFY(program.Recent().isEmpty());
    }
    QCOMPARE(answer.title, QStringLiteral("Quickspy"));
    QVERIFY2(answer.text.startsWith(how == u"save" ? QStringLiteral("Cannot write file") : QStringLiteral("Cannot open file")),
             qPrintable(answer.text));
    QVERIFY(QFileInfo(fifo).isFile() == false && QFileInfo::exists(fifo));
  }

  // A file's name is shown as it is, never as markup: a heading stays its tags, and an image tag
  // naming a FIFO reads nothing (it waited for a writer for ever).
  void markupNamesAreText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("how");
    QTest::newRow("heading, command line") << "<h1>big</h1>" << "command line";
    QTest::newRow("image, command line") << "<img src=PIPE>" << "command line";
    QTest::newRow("image, recent entry") << "<img src=PIPE>" << "recent";
  }
  void markupNamesAreText() {
    QFETCH(QString, name);
    QFETCH(QString, how);
    const QString pipe = m_files.filePath(QStringLiteral("pipe"));
    const FifoWatch watch(pipe);
    QVERIFY(watch.Made());
    const QString missing = m_files.filePath(QString(name).replace(QStringLiteral("PIPE"), pipe));
    Program program(m_config);
    BoxAnswer answer;
    if (how == u"command line") {
      answer.Arm();
      QVERIFY(!program.OpenFromCommandLine(missing));
    } else {
      QVERIFY(program.Start());
      program.app.AddToRecentFileList(Bytes(missing));
      answer.Arm();
      program.Command(ID_FILE_MRU_FILE1);
    }
    QVERIFY2(answer.text.startsWith(QStringLiteral("Cannot open file")), qPrintable(answer.text));
    QVERIFY2(answer.shown.contains(missing), qPrintable(answer.shown));
    QVERIFY(!watch.Read());
  }

  // A name that is not ASCII opens, is shown in the title and the menu, and comes back intact
  // from the profile at the next start.
  void nonAsciiNames_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Latin") << QStringLiteral("été.txt");
    QTest::newRow("CJK") << QStringLiteral("游戏.txt");
  }
  void nonAsciiNames() {
    QFETCH(QString, name);
    const QString path = MakeFile(m_files, name);
    {
      Program program(m_config);
      QVERIFY(program.Start());
      ChooseFile(path);
      program.Command(ID_FILE_OPEN);
      QCOMPARE(program.Path(), path);
      QCOMPARE(program.Title(), QStringLiteral("Spotlet - ") + name);
      QCOMPARE(program.RecentMenu(), QStringList{QStringLiteral("&1 ") + path});
      program.app.ExitInstance();
    }
    Program next(m_config);
    QCOMPARE(next.Recent(), QStringList{path});
  }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
