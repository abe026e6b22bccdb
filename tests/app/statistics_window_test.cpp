// The statistics window on the offscreen platform: modal over the main window; the figures as
// labels a screen reader reads; the scores and reaction-time charts; an empty record's one line.
#include <QAbstractSeries>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QDialog>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/testing/platform_testing.h"
#include "platform/winapp.h"
#include "platform/wnd.h"
#include "record/statistics_window.h"

namespace {

using record::Outcome;

record::Round RoundOf(int number, Outcome outcome, std::optional<double> ms) {
  return {number, outcome, ms, 10, 10, 10, 10, 640, 480};
}

// A perfect Normal game of Red, its hits taking 300 to 440 ms, and a Hard game of Gray with two
// misses, a time-out and twelve hits of 500 ms.
std::vector<record::Game> TwoGames() {
  record::Game perfect{1, 1'766'000'000'000, 1'766'000'060'000, false, 0, 15000, true, record::Ending::AllRounds, {}};
  for (int i = 1; i <= 15; ++i) perfect.rounds.push_back(RoundOf(i, Outcome::Hit, 290 + 10.0 * i));
  record::Game misses{2, 1'766'000'100'000, 1'766'000'160'000, true, 3, 9600, false, record::Ending::AllRounds, {}};
  misses.rounds = {RoundOf(1, Outcome::Miss, 200.0), RoundOf(2, Outcome::TimeOut, std::nullopt),
                   RoundOf(3, Outcome::Miss, 250.0)};
  for (int i = 4; i <= 15; ++i) misses.rounds.push_back(RoundOf(i, Outcome::Hit, 500.0));
  return {perfect, misses};
}

// Shows the window of the games over the main window; while it is open, `inside` looks at it
// and the window is closed with Esc.
void RunStatisticsWindow(const CWnd& owner, const std::vector<record::Game>& games,
                         const std::function<void(QDialog&)>& inside) {
  bool looked = false;
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr);
    const QPointer<QDialog> window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const auto closeAnyway = qScopeGuard([window] {  // a failed check inside must not leave it open
      if (!window.isNull() && window->isVisible()) window->reject();
    });
    QVERIFY(QTest::qWaitForWindowExposed(window));
    inside(*window);
    looked = true;
    QTest::keyClick(window, Qt::Key_Escape);
  });
  record::ShowStatisticsWindow(record::ComputeStatistics(record::FactsOf(games)), owner.GetSafeHwnd());
  QVERIFY2(looked, "the window was looked at and closed");
}

QStringList AccessibleLabels(const QDialog& window) {
  QStringList names;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->accessibleName().isEmpty()) names << label->accessibleName();
  }
  return names;
}

}  // namespace

class StatisticsWindowTest : public QObject {
  Q_OBJECT

  CWinApp m_app{"Quickspy"};
  CWnd m_main;

 private slots:
  void initTestCase() {
    QVERIFY(m_main.Create("Quickspy", WS_VISIBLE, CRect(0, 0, 1000, 760), nullptr));
    m_app.m_pMainWnd = &m_main;
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(m_main)));
  }
  void cleanupTestCase() { m_app.m_pMainWnd = nullptr; }

  // Owned by the main window and modal: the main window takes no input while it is open.
  void modalOverTheMainWindow() {
    RunStatisticsWindow(m_main, TwoGames(), [this](QDialog& window) {
      QCOMPARE(window.parentWidget(), WidgetOf(m_main)->window());
      QVERIFY(window.isModal());
      QCOMPARE(QApplication::activeModalWidget(), &window);
      QCOMPARE(window.windowTitle(), QStringLiteral("Statistics"));
    });
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // Every figure a line whose accessible name is its text; the fastest colour named.
  void figuresAsTextAScreenReaderReads() {
    RunStatisticsWindow(m_main, TwoGames(), [](QDialog& window) {
      const QStringList expected = {
          "Games played: 2",
          "Perfect games: 1",
          "Best score, Normal: 15000, on " + QLocale().toString(QDate(2025, 12, 17), QLocale::ShortFormat),
          "Best score, Hard: 9600, on " + QLocale().toString(QDate(2025, 12, 17), QLocale::ShortFormat),
          "Hit rate: 90.0 % (27 hits in 30 rounds)",
          "Reaction time of hits, Normal: median 370.0 ms, best 300.0 ms, 90th percentile 430.0 ms",
          "Reaction time of hits, Hard: median 500.0 ms, best 500.0 ms, 90th percentile 500.0 ms",
          "Reaction time of hits, Red (Normal): median 370.0 ms, best 300.0 ms, 90th percentile 430.0 ms",
          "Reaction time of hits, Gray (Hard): median 500.0 ms, best 500.0 ms, 90th percentile 500.0 ms",
          "Fastest dot colour: Red (Normal)",
      };
      QCOMPARE(AccessibleLabels(window), expected);
    });
  }

  // The scores chart holds each difficulty's games as a series; the reaction chart every hit.
  void chartsOfScoresAndReactionTimes() {
    RunStatisticsWindow(m_main, TwoGames(), [](QDialog& window) {
      const QList<QChartView*> charts = window.findChildren<QChartView*>();
      QCOMPARE(charts.size(), 2);
      QCOMPARE(charts[0]->accessibleName(), QStringLiteral("Score per game, last 200 games"));
      QCOMPARE(charts[1]->accessibleName(), QStringLiteral("Hit reaction times"));
      QStringList series;
      for (QAbstractSeries* each : charts[0]->chart()->series()) {
        const auto* line = qobject_cast<QLineSeries*>(each);
        QVERIFY(line != nullptr);
        for (const QPointF& point : line->points()) series << QStringLiteral("%1 %2 %3").arg(line->name()).arg(point.x()).arg(point.y());
      }
      QCOMPARE(series, (QStringList{"Normal 1 15000", "Hard 2 9600"}));
      const auto* bars = qobject_cast<QBarSeries*>(charts[1]->chart()->series().value(0));
      QVERIFY(bars != nullptr);
      QBarSet* hits = bars->barSets().value(0);
      QVERIFY(hits != nullptr);
      QCOMPARE(hits->count(), 11);  // 0 to 549 ms in bins of 50
      QCOMPARE(hits->sum(), 27.0);
      QCOMPARE(hits->at(10), 12.0);
    });
  }

  // An empty record: one short line, no charts.
  void emptyRecordSaysSo() {
    RunStatisticsWindow(m_main, {}, [](QDialog& window) {
      QCOMPARE(AccessibleLabels(window), QStringList{"No games have been recorded yet."});
      QVERIFY(window.findChildren<QChartView*>().isEmpty());
    });
  }
};

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
