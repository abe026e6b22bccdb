// The profile file kept by the application: only a regular file is read or written, it is
// rewritten only when something changed, paths are kept as UTF-8, and failures are told.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>
#include <utime.h>

#include "platform/user_folders.h"
#include "platform/winapp.h"

namespace {

// Runs the application object's start-up and exit against a scratch config folder, then checks the
// disk and standard error for what came of it. A test sets up the profile's path, calls RunOnce to
// load and save, and looks at the result with StatOf, QSettings or RecentFilesRead, which stands
// for the next start. StderrCapture has to be alive before the run whose messages it should hold.
// The state shared between these steps is the environment variable XDG_CONFIG_HOME and the files
// below it, so both must be in place before a CWinApp loads its settings.
const char* const kKey = "Quickspy Tests";

// Everything written to standard error while it lives.
class StderrCapture {
 public:
  // Redirects the descriptor itself, so text is caught whichever library writes it. The original
  // is kept in m_saved; the file's own descriptor can be closed because STDERR_FILENO now refers
  // to the same open file.
  explicit StderrCapture(const QString& path) : m_path(path) {
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    const int file = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
  }
  ~StderrCapture() { Restore(); }
  // A copy would restore and close the same saved descriptor a second time.
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Ends the capture before reading, so messages written after this call go to the real standard
  // error.
  QString Text() {
    Restore();
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

 private:
  // The -1 left in m_saved makes a second call do nothing, which lets the destructor follow
  // Text().
  void Restore() {
    if (m_saved < 0) return;
    std::fflush(stderr);
    dup2(m_saved, STDERR_FILENO);
    close(m_saved);
    m_saved = -1;
  }
  QString m_path;
  int m_saved = -1;
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses lstat, so a symlink is reported as itself and not as its target. If the call fails the
// result stays zeroed, and its mode matches no file type.
struct stat StatOf(const QString& path) {
  struct stat info {};
  lstat(QFile::encodeName(path).constData(), &info);
  return info;
}

// Sets the environment variable, or unsets it for a null value, until the end of the scope.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const char* value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
    if (value != nullptr) {
      qputenv(name, value);
    } else {
      qunsetenv(name);
    }
  }
  ~EnvironmentSetting() {
    if (m_had) {
      qputenv(m_name, m_old);
    } else {
      qunsetenv(m_name);
    }
  }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

// One run of the program's profile handling: start-up reads it, exit writes it.
void RunOnce(const std::string& addedFile = std::string()) {
  CWinApp app("Quickspy");
  app.SetRegistryKey(kKey);
  app.LoadStdProfileSettings(4);
  if (!addedFile.empty()) app.AddToRecentFileList(addedFile.c_str());
  app.ExitInstance();
}

// The recent-file list the next start reads, each path's bytes taken as UTF-8.
QStringList RecentFilesRead() {
  CWinApp app("Quickspy");
  app.SetRegistryKey(kKey);
  app.LoadStdProfileSettings(4);
  QStringList paths;
  for (const CString& path : app.GetRecentFiles()) paths << QString::fromStdString(path.str());
  return paths;
}

}  // namespace

class ProfileTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_dir;
  QString m_profile;

  QString Scratch(const QString& name) const { return m_dir->filePath(name); }

 private slots:
  // Runs before each test function and each data row, so no profile carries over from one to the
  // next. The folder is named by kKey and the file by the application's name; these literals must
  // change together with them.
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Scratch("config")));
    QVERIFY(QDir().mkpath(Scratch("config/Quickspy Tests")));
    m_profile = Scratch("config/Quickspy Tests/Quickspy.ini");
  }

  void leavesAnythingButARegularFileAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a symlink to a FIFO") << "symlink to fifo";
    QTest::newRow("a symlink to a device node") << "symlink to device";
    QTest::newRow("a folder") << "folder";
  }
  void leavesAnythingButARegularFileAlone() {
    QFETCH(QString, kind);
    // For the symlink rows the special file lies elsewhere and the profile's path is a link to it;
    // otherwise it sits at the profile's path itself.
    QString node = kind.startsWith("symlink") ? Scratch("node") : m_profile;
    const QByteArray nodePath = QFile::encodeName(node);
    if (kind.endsWith("fifo")) {
      QCOMPARE(mkfifo(nodePath.constData(), 0600), 0);
    } else if (kind.endsWith("device")) {
      if (geteuid() != 0) QSKIP("making a device node needs root");
      QCOMPARE(mknod(nodePath.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);  // a null device
    } else {
      QVERIFY(QDir().mkdir(node));
    }
    if (node != m_profile) QVERIFY(QFile::link(node, m_profile));
    const mode_t type = StatOf(node).st_mode & S_IFMT;

    StderrCapture errors(Scratch("stderr"));
    RunOnce("/docs/scores.txt");  // would wait for ever on the FIFO if it opened it
    const QString said = errors.Text();
    QCOMPARE(StatOf(node).st_mode & S_IFMT, type);
    if (node != m_profile) QVERIFY(S_ISLNK(StatOf(m_profile).st_mode));
    // One line for the whole run, although the profile is met both at start-up and at exit.
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains(m_profile) && said.contains("left alone"), qPrintable(said));
  }

  void followsASymlinkToARegularFile() {
    const QString real = Scratch("elsewhere.ini");
    QVERIFY(QFile(real).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(real, m_profile));
    RunOnce("/docs/scores.txt");
    // Saving must reach the target through the link; replacing the link with a regular file would
    // fail here.
    QVERIFY(S_ISLNK(StatOf(m_profile).st_mode));
    QFile file(real);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("File1=/docs/scores.txt"));
    QCOMPARE(RecentFilesRead(), QStringList{"/docs/scores.txt"});
  }

  void writesOnlyWhenAValueChanged() {
    RunOnce("/docs/scores.txt");
    const struct stat first = StatOf(m_profile);
    RunOnce();
    RunOnce("/docs/scores.txt");  // already first in the list
    // A replaced file would show in the inode number, a rewrite in place in the modification time.
    QCOMPARE(StatOf(m_profile).st_ino, first.st_ino);
    QCOMPARE(StatOf(m_profile).st_mtim.tv_nsec, first.st_mtim.tv_nsec);
    RunOnce("/docs/other.txt");
    QVERIFY(StatOf(m_profile).st_ino != first.st_ino);  // replaced whole
    // No temporary or lock file may stay listed beside the profile.
    QCOMPARE(QDir(Scratch("config/Quickspy Tests")).entryList(QDir::Files), QStringList{"Quickspy.ini"});
  }

  void keepsPathsAsUtf8_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Japanese") << QString::fromUtf8("/docs/日本語.txt");
    QTest::newRow("Cyrillic") << QString::fromUtf8("/docs/Документ.txt");
    QTest::newRow("Latin-1") << QString::fromUtf8("/docs/Ärger.txt");
    // An unquoted comma would make QSettings read a list instead of one string, and a bare
    // backslash would start an escape.
    QTest::newRow("comma, semicolon, quote, backslash") << QString::fromUtf8("/docs/a,b; \"c\" \\d.txt");
  }
  void keepsPathsAsUtf8() {
    QFETCH(QString, path);
    const std::string bytes = path.toStdString();
    RunOnce(bytes);
    QCOMPARE(QSettings(m_profile, QSettings::IniFormat).value("Recent File List/File1").toString(), path);
    QCOMPARE(RecentFilesRead(), QStringList{path});
    // And a profile written by Qt's own settings reads the same.
    QFile::remove(m_profile);
    // The temporary QSettings writes its file when destroyed at the end of this statement, before
    // the next read.
    QSettings(m_profile, QSettings::IniFormat).setValue("Recent File List/File1", path);
    QCOMPARE(RecentFilesRead(), QStringList{path});
  }

  void saysWhenTheProfileCannotBeWritten_data() {
    QTest::addColumn<QString>("blocker");
    QTest::newRow("config folder is a file") << "file";
    QTest::newRow("read-only folder") << "read-only";
  }
  void saysWhenTheProfileCannotBeWritten() {
    QFETCH(QString, blocker);
    if (blocker == "file") {
      QVERIFY(QFile(Scratch("not-a-folder")).open(QIODevice::WriteOnly));
      // No folder can be made below a regular file, so the profile has nowhere to go. The next
      // init sets the variable again.
      qputenv("XDG_CONFIG_HOME", QFile::encodeName(Scratch("not-a-folder")));
    } else {
      if (geteuid() == 0) QSKIP("root writes into a read-only folder");
      QVERIFY(QFile::setPermissions(Scratch("config/Quickspy Tests"), QFile::ReadOwner | QFile::ExeOwner));
    }
    StderrCapture errors(Scratch("stderr"));
    RunOnce("/docs/scores.txt");
    const QString said = errors.Text();
    // Write permission comes back before the checks, because a failed check returns at once and
    // would leave the folder read-only when the scratch folder is removed.
    QFile::setPermissions(Scratch("config/Quickspy Tests"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains("not saved") && said.contains("Quickspy.ini"), qPrintable(said));
  }

  // The profile is read once, at start: what another copy writes later changes nothing this run
  // answers.
  void readOnceAtStart() {
    QVERIFY(WriteFile(m_profile, "[Settings]\nPreviewPages=2\n"));
    CWinApp app("Quickspy");
    app.SetRegistryKey(kKey);
    app.LoadStdProfileSettings(4);
    QVERIFY(WriteFile(m_profile, "[Settings]\nPreviewPages=1\nOther=x\n"));
    QCOMPARE(app.GetProfileInt("Settings", "PreviewPages", 0), 2u);
    QCOMPARE(QString(app.GetProfileString("Settings", "Other", "none")), QStringLiteral("none"));
  }

  // A file opened joins the profile at once, before the program ends: an end that skips the exit's
  // write (the display's death) loses nothing.
  void recentFileIsSavedWhenOpened() {
    CWinApp app("Quickspy");
    app.SetRegistryKey(kKey);
    app.LoadStdProfileSettings(4);
    app.AddToRecentFileList("/docs/scores.txt");
    QCOMPARE(RecentFilesRead(), QStringList{"/docs/scores.txt"});
  }

  // Values that once changed at each save, or were cut short, come back as they stand.
  void oddValuesSurviveSaves_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QStringList>("recent");
    QTest::newRow("quoted value starting with @") << QByteArray("[Settings]\nNote=\"@@ a, b\"\n") << QByteArray("Note=\"@@ a, b\"\n")
                                                  << QStringList{"/docs/2.txt", "/docs/1.txt"};
    QTest::newRow("page count -1") << QByteArray("[Settings]\nPreviewPages=-1\n") << QByteArray("PreviewPages=-1\n")
                                   << QStringList{"/docs/2.txt", "/docs/1.txt"};
    QTest::newRow("NUL inside a recent file") << QByteArray("[Recent File List]\nFile1=/docs/a\\x0b.txt\nFile2=/docs/c.txt\n")
                                              << QByteArray("File3=/docs/c.txt\n")
                                              << QStringList{"/docs/2.txt", "/docs/1.txt", "/docs/c.txt"};
  }
  void oddValuesSurviveSaves() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, kept);
    QFETCH(QStringList, recent);
    QVERIFY(WriteFile(m_profile, before.replace("\\x0b", QByteArray("\\x00"))));
    RunOnce("/docs/1.txt");
    RunOnce("/docs/2.txt");
    const QByteArray after = ReadFile(m_profile);
    QVERIFY2(after.contains(kept), after.constData());
    QCOMPARE(RecentFilesRead(), recent);
  }

  // A write removes the new files that a run killed while writing left beside the profile, older
  // than this run; anything else stays.
  void staleTemporariesGo() {
    const QDir folder(Scratch("config/Quickspy Tests"));
    const QStringList stale{"Quickspy.ini.AbC123", "Quickspy.ini.zzzzzz"};
    const QStringList others{"Quickspy.ini.bak", "Quickspy.ini.AbC1234", "Other.ini.AbC123", "Quickspy.ini.Fresh1"};
    for (const QString& name : stale + others) {
      QVERIFY(WriteFile(folder.filePath(name), "[Recent File List]\nFile1=/old\n"));
      if (name == u"Quickspy.ini.Fresh1") continue;  // as another copy writing just now
      const utimbuf anHourAgo{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
      QCOMPARE(utime(QFile::encodeName(folder.filePath(name)).constData(), &anHourAgo), 0);
    }
    RunOnce();  // nothing changed: nothing written, nothing removed
    QCOMPARE(folder.entryList(QDir::Files).size(), stale.size() + others.size());
    RunOnce("/docs/scores.txt");
    QStringList expected = others + QStringList{"Quickspy.ini"};
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);
  }

  // The configuration folder by the XDG rules, never one at the filesystem's root: a relative
  // XDG_CONFIG_HOME ignored, the home from the password database when HOME is unset or relative.
  // "PASSWD" stands for the password database's home of this user.
  void configFolderRules_data() {
    QTest::addColumn<QByteArray>("configHome");  // "unset" for none
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("folder");
    QTest::newRow("absolute XDG_CONFIG_HOME") << QByteArray("/x/conf") << QByteArray("/h") << "/x/conf";
    QTest::newRow("relative XDG_CONFIG_HOME") << QByteArray("conf") << QByteArray("/h") << "/h/.config";
    QTest::newRow("empty XDG_CONFIG_HOME") << QByteArray("") << QByteArray("/h") << "/h/.config";
    QTest::newRow("neither set") << QByteArray("unset") << QByteArray("unset") << "PASSWD/.config";
    QTest::newRow("relative HOME") << QByteArray("unset") << QByteArray("h") << "PASSWD/.config";
  }
  void configFolderRules() {
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, home);
    QFETCH(QString, folder);
    const passwd* user = getpwuid(geteuid());
    QVERIFY(user != nullptr && user->pw_dir[0] == '/');
    const EnvironmentSetting configSetting("XDG_CONFIG_HOME", configHome == "unset" ? nullptr : configHome.constData());
    const EnvironmentSetting homeSetting("HOME", home == "unset" ? nullptr : home.constData());
    QCOMPARE(QString::fromStdString(ConfigFolder()), folder.replace(QStringLiteral("PASSWD"), QString::fromLocal8Bit(user->pw_dir)));
  }

  // The print spool's folder exists: TMPDIR when it names a writable folder, else /tmp (a missing
  // TMPDIR once put the spool at the filesystem's root).
  void temporaryFolderRules_data() {
    QTest::addColumn<QString>("tmpdir");  // "unset" for none; SCRATCH is the test's own folder
    QTest::addColumn<QString>("folder");
    QTest::newRow("a writable folder") << "SCRATCH" << "SCRATCH";
    QTest::newRow("unset") << "unset" << "/tmp";
    QTest::newRow("empty") << "" << "/tmp";
    QTest::newRow("missing") << "SCRATCH/missing" << "/tmp";
    QTest::newRow("a file") << "SCRATCH/file" << "/tmp";
    QTest::newRow("relative") << "config" << "/tmp";
  }
  void temporaryFolderRules() {
    QFETCH(QString, tmpdir);
    QFETCH(QString, folder);
    QVERIFY(WriteFile(Scratch("file"), "x"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(m_dir->path());  // where "config" is a folder
    const QByteArray value = QFile::encodeName(QString(tmpdir).replace(QStringLiteral("SCRATCH"), m_dir->path()));
    const EnvironmentSetting setting("TMPDIR", tmpdir == u"unset" ? nullptr : value.constData());
    const QString chosen = QString::fromStdString(TemporaryFolder());
    QDir::setCurrent(before);
    QCOMPARE(chosen, folder.replace(QStringLiteral("SCRATCH"), m_dir->path()));
  }

  // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say: the profile goes under the home.
  void relativeConfigFolderIsIgnored() {
    QVERIFY(QDir().mkpath(Scratch("cwd")) && QDir().mkpath(Scratch("home")));
    const QString before = QDir::currentPath();
    QDir::setCurrent(Scratch("cwd"));
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(Scratch("home")));
    qputenv("XDG_CONFIG_HOME", "relative-config");
    RunOnce("/docs/scores.txt");
    QDir::setCurrent(before);
    qputenv("HOME", home);
    QVERIFY(!QFileInfo::exists(Scratch("cwd/relative-config")));
    QVERIFY(ReadFile(Scratch("home/.config/Quickspy Tests/Quickspy.ini")).contains("File1=/docs/scores.txt"));
  }

  void exitIsNotHeldUpByALiveLock() {
    // Held until the test returns, so both the save and the read back happen under the lock.
    QLockFile lock(m_profile + ".lock");  // as another copy of the program saving just now
    QVERIFY(lock.lock());
    QElapsedTimer clock;
    clock.start();
    RunOnce("/docs/scores.txt");
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // Finishing in time is not enough: the added path must have been saved despite the lock.
    QCOMPARE(RecentFilesRead(), QStringList{"/docs/scores.txt"});
  }
};

QTEST_GUILESS_MAIN(ProfileTest)
#include "profile_test.moc"
