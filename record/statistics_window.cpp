// The statistics window on Qt Widgets and Qt Charts: the figures as labels a screen reader reads,
// the latest games' scores and the spread of hit reaction times as charts.
#include "record/statistics_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/translate.h"

namespace record {

namespace {

// A text in the user's language, from the lookup's UTF-8.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The names the menus give the difficulties and the dot colours.
QString DifficultyName(int difficulty) {
  // Zero reads as Normal and everything else as Hard; the callers pass the 0 and 1 that index the
  // per-difficulty arrays.
  return Utf8(difficulty == 0 ? AfxTranslate("Menu", "Normal") : AfxTranslate("Menu", "Hard"));
}

// Normal and Hard have a row each because the same index names different colours: colour 1 is Blue
// in Normal and Light Blue in Hard.
QString ColourName(const DotColour& colour) {
  // These source texts match the Dot Color menu's letter for letter, so the window and the menu
  // share their translations; a change of wording belongs in both places.
  static const char* const kNames[2][4] = {
      {TranslatableText("Menu", "Red (Normal)"), TranslatableText("Menu", "Blue (Normal)"),
       TranslatableText("Menu", "Purple (Normal)"), TranslatableText("Menu", "Black (Normal)")},
      {TranslatableText("Menu", "Orange (Hard)"), TranslatableText("Menu", "Light Blue (Hard)"),
       TranslatableText("Menu", "Lilac (Hard)"), TranslatableText("Menu", "Gray (Hard)")},
  };
  // The index is checked before the table is read, so a colour outside 0 to 3 shows as its bare
  // number, 7 as "7".
  if (colour.colour < 0 || colour.colour > 3) return QString::number(colour.colour);
  return Utf8(AfxTranslate("Menu", kNames[colour.hard ? 1 : 0][colour.colour]));
}

// One decimal and never an exponent: 412.34 becomes "412.3".
QString Ms(double ms) { return QString::number(ms, 'f', 1); }

// All four values go in with a single arg call, which substitutes them in one pass, so a percent
// sign inside a name cannot be taken for a place marker.
QString ReactionLine(const QString& of, const ReactionFigures& figures) {
  return Utf8(AfxTranslate("Statistics", "Reaction time of hits, %1: median %2 ms, best %3 ms, 90th percentile %4 ms"))
      .arg(of, Ms(figures.medianMs), Ms(figures.bestMs), Ms(figures.p90Ms));
}

// The figures one to a line, each line a label whose accessible name is its text.
QStringList FigureLines(const Statistics& figures) {
  QStringList lines;
  lines << Utf8(AfxTranslate("Statistics", "Games played: %1")).arg(figures.gamesPlayed);
  lines << Utf8(AfxTranslate("Statistics", "Perfect games: %1")).arg(figures.perfectGames);
  for (int difficulty = 0; difficulty < 2; ++difficulty) {
    const std::optional<PersonalBest>& best = figures.best[difficulty];
    // A difficulty without a best score gets no line at all.
    if (!best) continue;
    // The stored milliseconds become a date in local time, so a game played near midnight is dated
    // by the player's own clock.
    const QString date = QLocale().toString(QDateTime::fromMSecsSinceEpoch(best->whenMs).date(), QLocale::ShortFormat);
    lines << Utf8(AfxTranslate("Statistics", "Best score, %1: %2, on %3"))
                 .arg(DifficultyName(difficulty), QString::number(best->score), date);
  }
  if (const std::optional<double> rate = figures.HitRate()) {
    // The rate is a fraction, so 0.875 shows as 87.5. Each chained arg fills the lowest marker
    // still left, which ties the order of the calls to %1, %2 and %3.
    lines << Utf8(AfxTranslate("Statistics", "Hit rate: %1 % (%2 hits in %3 rounds)"))
                 .arg(QString::number(*rate * 100, 'f', 1))
                 .arg(figures.hits)
                 .arg(figures.rounds);
  }
  for (int difficulty = 0; difficulty < 2; ++difficulty) {
    if (const auto& reaction = figures.reactionByDifficulty[difficulty]) lines << ReactionLine(DifficultyName(difficulty), *reaction);
  }
  for (const auto& [colour, reaction] : figures.reactionByColour) lines << ReactionLine(ColourName(colour), reaction);
  if (!figures.fastestColours.empty()) {
    QStringList names;
    // Several colours may share first place; they are joined into one line.
    for (const DotColour& colour : figures.fastestColours) names << ColourName(colour);
    lines << Utf8(AfxTranslate("Statistics", "Fastest dot colour: %1")).arg(names.join(QStringLiteral(", ")));
  }
  return lines;
}

// The view takes ownership of the chart, and the parent widget owns the view, so nothing here is
// deleted by hand. The name and description give a screen reader words for what is otherwise only
// painted.
QChartView* ChartView(QChart* chart, const QString& name, const QString& description, QWidget* parent) {
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(420, 300);
  view->setAccessibleName(name);
  view->setAccessibleDescription(description);
  return view;
}

// Draws one line per difficulty that has scores, both on the same pair of axes. The loop also
// gathers the lowest and highest game numbers and the top score, so the ranges can be set only
// after it.
QChartView* ScoresChart(const Statistics& figures, QWidget* parent) {
  auto* chart = new QChart;
  const QString title = Utf8(AfxTranslate("Statistics", "Score per game, last 200 games"));
  chart->setTitle(title);
  auto* games = new QValueAxis;
  games->setTitleText(Utf8(AfxTranslate("Statistics", "Game")));
  games->setLabelFormat(QStringLiteral("%d"));
  auto* scores = new QValueAxis;
  scores->setTitleText(Utf8(AfxTranslate("Statistics", "Score")));
  scores->setLabelFormat(QStringLiteral("%d"));
  chart->addAxis(games, Qt::AlignBottom);
  chart->addAxis(scores, Qt::AlignLeft);
  QStringList description;
  // Minus one means that no points have been met yet.
  int first = -1;
  int last = 0;
  long highest = 0;
  for (int difficulty = 0; difficulty < 2; ++difficulty) {
    const std::vector<ScorePoint>& points = figures.recentScores[difficulty];
    if (points.empty()) continue;
    auto* series = new QLineSeries;
    series->setName(DifficultyName(difficulty));
    series->setPointsVisible(true);
    // The points are collected first and handed over in one replace, so the series reports one
    // change instead of one per point.
    QList<QPointF> shown;
    shown.reserve(static_cast<qsizetype>(points.size()));
    for (const ScorePoint& point : points) {
      shown.append(QPointF(point.game, static_cast<double>(point.score)));
      highest = std::max(highest, point.score);
    }
    // Only the ends of the list are looked at, which relies on the points being in ascending order
    // of game number.
    first = first < 0 ? points.front().game : std::min(first, points.front().game);
    last = std::max(last, points.back().game);
    series->replace(shown);
    chart->addSeries(series);
    // A series can attach only to axes of the chart it belongs to, so addAxis and addSeries both
    // have to come first.
    series->attachAxis(games);
    series->attachAxis(scores);
    description << Utf8(AfxTranslate("Statistics", "%1: %2 games")).arg(DifficultyName(difficulty)).arg(points.size());
  }
  // A single game, say number 5, gives the range 5 to 6, so the axis still has a width.
  games->setRange(std::max(first, 1), std::max(last, first + 1));
  // If every score is 0 the axis runs from 0 to 1.
  scores->setRange(0, static_cast<double>(std::max(highest, 1L)));
  return ChartView(chart, title, description.join(QStringLiteral("; ")), parent);
}

// Turns each histogram bin into one bar and one category label, appended in step so that bar and
// label keep the same position.
QChartView* ReactionChart(const Statistics& figures, QWidget* parent) {
  auto* chart = new QChart;
  const QString title = Utf8(AfxTranslate("Statistics", "Hit reaction times"));
  chart->setTitle(title);
  chart->legend()->hide();
  auto* hits = new QBarSet(Utf8(AfxTranslate("Statistics", "Hits")));
  QStringList bins;
  int most = 0;
  const ReactionHistogram& histogram = figures.histogram;
  for (std::size_t i = 0; i < histogram.counts.size(); ++i) {
    *hits << histogram.counts[i];
    most = std::max(most, histogram.counts[i]);
    // The label is the bin's lower edge: with bins 50 ms wide, bin 3 reads "150".
    bins << QString::number(static_cast<double>(i) * histogram.binMs, 'f', 0);
  }
  auto* series = new QBarSeries;
  // Width 1 fills the whole category, so neighbouring bars touch as in a histogram.
  series->setBarWidth(1);
  series->append(hits);
  chart->addSeries(series);
  auto* times = new QBarCategoryAxis;
  times->setTitleText(Utf8(AfxTranslate("Statistics", "Reaction time from (ms)")));
  times->append(bins);
  times->setLabelsAngle(-90);
  auto* counts = new QValueAxis;
  counts->setTitleText(Utf8(AfxTranslate("Statistics", "Hits")));
  counts->setLabelFormat(QStringLiteral("%d"));
  // With every bin empty the axis still runs from 0 to 1.
  counts->setRange(0, std::max(most, 1));
  chart->addAxis(times, Qt::AlignBottom);
  chart->addAxis(counts, Qt::AlignLeft);
  series->attachAxis(times);
  series->attachAxis(counts);
  const QString description = Utf8(AfxTranslate("Statistics", "%1 hits in bins of %2 ms"))
                                  .arg(figures.hits)
                                  .arg(QString::number(histogram.binMs, 'f', 0));
  return ChartView(chart, title, description, parent);
}

QLabel* FigureLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Without this the label would guess the format and could render a text that looks like markup.
  label->setTextFormat(Qt::PlainText);
  label->setAccessibleName(text);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

void FillWindow(QDialog& window, const Statistics& figures) {
  auto* layout = new QVBoxLayout(&window);
  // With no games the message is the only label, and no empty charts are built.
  if (figures.gamesPlayed == 0) {
    layout->addWidget(FigureLabel(Utf8(AfxTranslate("Statistics", "No games have been recorded yet.")), &window));
  } else {
    for (const QString& line : FigureLines(figures)) layout->addWidget(FigureLabel(line, &window));
    auto* charts = new QHBoxLayout;
    charts->addWidget(ScoresChart(figures, &window));
    charts->addWidget(ReactionChart(figures, &window));
    // The stretch gives the charts the extra height when the window grows.
    layout->addLayout(charts, 1);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
  // Close has the reject role, so a click ends the modal loop by the same path as Escape.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
  buttons->button(QDialogButtonBox::Close)->setDefault(true);
  layout->addWidget(buttons);
}

}  // namespace

void ShowStatisticsWindow(const Statistics& figures, HWND owner) {
  // The handle is a QWidget pointer in disguise; window() climbs from it to the top-level widget,
  // and a null handle leaves the dialog without a parent.
  QWidget* ownerWindow = owner != nullptr ? reinterpret_cast<QWidget*>(owner)->window() : nullptr;
  // On the heap: a handler run inside the window's loop may destroy the owner, and the window with it.
  const QPointer<QDialog> window = new QDialog(ownerWindow);
  window->setWindowTitle(Utf8(AfxTranslate("Statistics", "Statistics")));
  window->setModal(true);
  // The figures are read only here, before the loop starts, so the open window doesn't follow
  // later changes to them.
  FillWindow(*window, figures);
  window->exec();
  // The pointer has gone null if the owner already destroyed the dialog, and deleting null does
  // nothing.
  delete window.data();
}

}  // namespace record
