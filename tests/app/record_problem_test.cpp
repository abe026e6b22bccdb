// A record that cannot be kept is said once in a run, in one message box and one line on standard
// error, however many games end; the file in its place is left as it was.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/player_record.h"
#include "platform/winapp.h"
#include "tests/record/sample_game.h"

// Puts a FIFO where the record's SQLite file would be, keeps three games and checks what the user
// is told. A polling timer gathers and dismisses the message boxes while standard error is
// diverted to a file in the same temporary folder. The gathered texts are checked once standard
// error is back in place.
class RecordProblemTest : public QObject {
  Q_OBJECT

  CWinApp m_app{"Quickspy"};
  QTemporaryDir m_dataHome;

 private slots:
  void unusableRecordIsSaidOnce() {
    QVERIFY(m_dataHome.isValid());
    const std::string folder = m_dataHome.filePath(QStringLiteral("quickspy")).toStdString();
    const std::string fifo = folder + "/record.sqlite";
    QCOMPARE(mkdir(folder.c_str(), 0700), 0);
    QCOMPARE(mkfifo(fifo.c_str(), 0600), 0);
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());

    QStringList said;
    QTimer poll;
    // The test runs no event loop of its own, so this fires only while a call under test runs one,
    // as a modal box does. Clicking OK lets that call return.
    connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible()) continue;
        said << box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    poll.start(5);

    const std::string errors = m_dataHome.filePath(QStringLiteral("stderr")).toStdString();
    std::fflush(stderr);
    // Kept so that dup2 can put the old target back after freopen has redirected the stream.
    const int savedError = dup(STDERR_FILENO);
    QVERIFY(std::freopen(errors.c_str(), "w", stderr) != nullptr);
    for (int game = 0; game < 3; ++game) KeepGame(SampleGame(1000 * game, false));
    QVERIFY(!PlayerRecord().Usable());
    // Text still buffered when the descriptor changes would miss the file read below.
    std::fflush(stderr);
    dup2(savedError, STDERR_FILENO);
    close(savedError);

    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].startsWith(QStringLiteral("Your games are not recorded in this run.\n\n")), qPrintable(said[0]));
    QVERIFY2(said[0].contains(QString::fromStdString(fifo) + QStringLiteral(" is not a regular file")), qPrintable(said[0]));
    std::ifstream lines(errors);
    std::string line;
    int lineCount = 0;
    while (std::getline(lines, line)) {
      ++lineCount;
      QVERIFY2(line.starts_with("quickspy: the record of games is not kept in this run: " + fifo), line.c_str());
    }
    // An empty file passes the loop unchecked, so the count also proves that the line was written.
    QCOMPARE(lineCount, 1);
    struct stat info {};
    // Reads the type without opening the FIFO, which could block waiting for a writer.
    QCOMPARE(lstat(fifo.c_str(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
  }
};

QTEST_MAIN(RecordProblemTest)
#include "record_problem_test.moc"
