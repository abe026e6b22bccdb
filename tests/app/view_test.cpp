// The game view on the offscreen platform, played with real keys and clicks: the screens it
// paints, the texts on them, the caption line, the warning of a missing timer and tiny windows.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/game_commands.h"
#include "app/player_record.h"
#include "app/spotlet_view.h"
#include "app/welcome_text.h"
#include "game/field.h"
#include "game/layout.h"
#include "paint/caption.h"
#include "paint/round_painter.h"
#include "paint/screen_rect.h"
#include "platform/testing/platform_testing.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 700;
constexpr int kFieldWidth = (4 * kWidth) / 5;
constexpr int kWaitMs = 5000;

constexpr QRgb kPanelYellow = 0xFFFFF29C;
constexpr QRgb kWelcomePink = 0xFFFFCAFF;
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kDarkTeal = RGB(0, 108, 128);
constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// The window's surface as an image.
QImage SurfaceImage(const CWnd& wnd, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, SurfacePixel(wnd, x, y));
  return image;
}

// The view with its cues recorded instead of played, its paints counted and its state in sight.
class ObservedView : public CSpotletView {
 public:
  std::vector<std::int32_t> cues;
  int paints = 0;

  void PlaySoundCue(std::int32_t number) override { cues.push_back(number); }
  void OnDraw(CDC* pDC) override {
    ++paints;
    CSpotletView::OnDraw(pDC);
  }

  const game::GameSession& Game() const { return m_game; }
  game::GameRandom Random() const { return m_game.Random(); }
  game::Point Dot() const { return m_game.LastRound().dot.centre; }
  CRect Field() const { return ToCRect(m_game.LastRound().field); }
  CRect ScoreValue() const { return ToCRect(m_game.LastRound().scoreValue); }
  CRect RoundLabel() const { return ToCRect(m_game.LastRound().roundLabel); }
  game::GameSession& MutableGame() { return m_game; }
  // Paints a round screen (the last one by default) whole, as on a surface that showed none of it.
  void PaintRoundWhole(const game::RoundScreen* screen = nullptr) {
    ShownPanel none;
    PaintRound(screen != nullptr ? *screen : m_game.LastRound(), none);
  }
  void PaintRound(const game::RoundScreen& screen, ShownPanel& shown) {
    CClientDC dc(this);
    PaintRoundScreen(dc, screen, Tools(), shown);
  }
  bool HoldsPrintFont() const { return m_fontPrint.HasObject(); }
};

// A top-level window whose client area is the view, shown and painted once, and the main window
// of the application while it lives.
class ViewOnScreen {
 public:
  explicit ViewOnScreen(int width = kWidth, int height = kHeight) {
    m_frame.Create("Quickspy", 0, CRect(0, 0, width, height), nullptr);
    view.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &m_frame);
    AfxGetApp()->m_pMainWnd = &m_frame;
    m_frame.ShowWindow(SW_SHOW);
    shown = QTest::qWaitForWindowExposed(WidgetOf(m_frame)) &&
            QTest::qWaitFor([this] { return view.paints > 0; }, kWaitMs);
  }
  ~ViewOnScreen() {
    AfxGetApp()->m_pMainWnd = nullptr;
    view.DestroyWindow();
    m_frame.DestroyWindow();
  }
  ViewOnScreen(const ViewOnScreen&) = delete;
  ViewOnScreen& operator=(const ViewOnScreen&) = delete;

  QWidget* Widget() const { return WidgetOf(view); }
  void MoveTo(QPoint topLeft) { WidgetOf(m_frame)->move(topLeft); }
  QImage Surface() const {
    CRect client;
    view.GetClientRect(&client);
    return SurfaceImage(view, client.Width(), client.Height());
  }
  // What the window system is given for the view, in device pixels: its surface, which is its own
  // backing store's image.
  QImage Shown() const { return SurfaceDeviceImage(view).convertToFormat(QImage::Format_RGB32); }
  std::string Title() const {
    char title[256];
    m_frame.GetWindowText(title, sizeof title);
    return title;
  }
  QMessageBox* OpenBox() const {
    auto* box = WidgetOf(m_frame)->findChild<QMessageBox*>();
    return box != nullptr && box->isVisible() ? box : nullptr;
  }

  bool PressEnd() {
    const int state = view.Game().m_nState;
    const int round = view.Game().m_nRound;
    QTest::keyClick(Widget(), Qt::Key_End);
    return QTest::qWaitFor([&] { return view.Game().m_nState != state || view.Game().m_nRound != round; }, kWaitMs);
  }
  bool Click(int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const int round = view.Game().m_nRound;
    const int state = view.Game().m_nState;
    QTest::mouseClick(Widget(), Qt::LeftButton, modifiers, QPoint(x, y));
    return QTest::qWaitFor([&] { return view.Game().m_nRound != round || view.Game().m_nState != state; }, kWaitMs);
  }
  bool Repaint() {
    const int paints = view.paints;
    view.Invalidate();
    return QTest::qWaitFor([&] { return view.paints > paints; }, kWaitMs);
  }
  // Sends a menu command as the frame does: asked of its update handler first.
  bool Command(UINT id) {
    CCmdUI state(id);
    view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state);
    if (!state.m_bEnabled) return false;
    return view.OnCmdMsg(id, CN_COMMAND, nullptr) != FALSE;
  }
  // Plays a game to its end by a repaint, after a hit in its first round when asked.
  bool EndGameByRepaint(bool hitFirst) {
    if (!PressEnd()) return false;
    if (hitFirst && !Click(view.Dot().x, view.Dot().y)) return false;
    return Repaint() && view.Game().m_nState == game::GameOver;
  }

  ObservedView view;
  bool shown = false;

 private:
  CWnd m_frame;
};

// The texts drawn since the last call, by what they say.
std::vector<DrawnText> TextsSaying(const std::string& text) {
  std::vector<DrawnText> found;
  for (const DrawnText& drawn : TakeDrawnTexts()) {
    if (drawn.text == text) found.push_back(drawn);
  }
  return found;
}

// The page the view prints on a page of that size in printer dots, as drawn.
std::vector<DrawnText> PrintedPage(CView& view, int width, int height, CPrintInfo& info) {
  const std::unique_ptr<CDC> page = MakeRecordingDC(width, height);
  info.m_rectDraw = CRect(0, 0, width, height);
  TakeDrawnTexts();
  view.OnPrint(page.get(), &info);
  return TakeDrawnTexts();
}

QString Describe(const std::vector<DrawnText>& texts) { return QString::fromStdString(DescribeDrawnTexts(texts)); }

bool Contains(const std::vector<DrawnText>& texts, const std::string& text) {
  for (const DrawnText& drawn : texts) {
    if (drawn.text == text) return true;
  }
  return false;
}

// The first pixel of the area whose colour is not the one expected, as "x,y #colour", or empty.
QString FirstOtherPixel(const QImage& image, const CRect& area, QRgb expected) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (image.pixel(x, y) != expected) return QStringLiteral("%1,%2 #%3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16);
    }
  }
  return {};
}

// Whether the welcome text on the shown view (device pixels at this ratio) is drawn at device
// pixels: at least half the share of device columns that start inside a logical pixel, (ratio - 1)
// / ratio, of the edges along its rows fall inside one, where a view drawn in logical pixels and
// scaled up has none. Empty when it is; what was found when not.
QString WelcomeTextSharpness(const QImage& shown, qreal ratio) {
  if (shown.size() != QSize(kWidth, kHeight) * ratio) {
    return QStringLiteral("shown in %1 x %2 pixels").arg(shown.width()).arg(shown.height());
  }
  // The logical column of each device column, as a fill of that column covers it.
  std::vector<int> logicalOf(static_cast<std::size_t>(shown.width()));
  for (int x = 0, device = 0; device < shown.width(); ++device) {
    while (qRound((x + 1) * ratio) <= device) ++x;
    logicalOf[static_cast<std::size_t>(device)] = x;
  }
  const QRect text = QRectF(QPointF(12, 12) * ratio, QPointF(1012, 688) * ratio).toRect();  // the welcome box
  int inside = 0;
  int between = 0;
  for (int y = text.top(); y < text.bottom(); ++y) {
    for (int x = text.left(); x < text.right(); ++x) {
      if (shown.pixel(x, y) == shown.pixel(x + 1, y)) continue;
      const bool sameLogical = logicalOf[static_cast<std::size_t>(x)] == logicalOf[static_cast<std::size_t>(x) + 1];
      (sameLogical ? inside : between) += 1;
    }
  }
  if (inside + between > 1000 && 2 * ratio * inside >= (ratio - 1) * (inside + between)) return {};
  return QStringLiteral("%1 of %2 edges inside a logical pixel").arg(inside).arg(inside + between);
}

}  // namespace

class ViewTest : public QObject {
  Q_OBJECT

  CWinApp m_app{"Quickspy"};  // gives the caption line a main window to go to
  QTemporaryDir m_dataHome;   // the player's record of the games played here

 private slots:
  void initTestCase() {
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    qputenv("TZ", "UTC");
    tzset();
    RecordDrawnTexts(true);
  }

  void init() { TakeDrawnTexts(); }

  // What a screen reader reads of the view follows the screen: the welcome text, "Round N, score
  // S" on each round screen painted, announced as a change, and on the game-over screen the final
  // score, the two notices and the past scores, newest first.
  void screenReaderText() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(screen.Widget());
    QVERIFY(view != nullptr);
    QString welcome;
    for (const char* part : kWelcomeParts) welcome += QString::fromLatin1(part);
    QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Welcome to Quickspy."));
    QCOMPARE(view->text(QAccessible::Description), welcome);

    // Three games: 10 (a hit, then a repaint in round 2), 0 (a repaint in round 1), and 30.
    for (const int hits : {1, 0, 2}) {
      if (screen.view.Game().m_nState == game::GameOver) QVERIFY(screen.PressEnd());
      QVERIFY(screen.PressEnd());
      TakeAnnouncedChanges();
      for (int hit = 1; hit <= hits; ++hit) {
        QVERIFY(screen.Click(screen.view.Dot().x, screen.view.Dot().y));
        QCOMPARE(TakeAnnouncedChanges(), (std::vector<std::string>{"name", "description"}));
      }
      QVERIFY(screen.Repaint());
    }
    // The third game seen in its round 3, before the repaint ended it.
    QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Round 3, score 30"));
    QCOMPARE(view->text(QAccessible::Description),
             QStringLiteral("Round 3, score 30\nTo play again, press the End key\nPast Scores\n30\n0\n10\n"
                            "To print past scores, press the Ctrl and P keys"));
    // A repaint of the game-over screen says nothing new.
    TakeAnnouncedChanges();
    QVERIFY(screen.Repaint());
    QCOMPARE(TakeAnnouncedChanges(), std::vector<std::string>{});
    // Round 3 of a new game, with a score.
    QVERIFY(screen.PressEnd());
    QCOMPARE(view->text(QAccessible::Description), welcome);
    QVERIFY(screen.PressEnd());
    QVERIFY(screen.Click(screen.view.Dot().x, screen.view.Dot().y));
    const game::Point dot = screen.view.Dot();
    QVERIFY(screen.Click(dot.x > 20 ? dot.x - 10 : dot.x + 10, dot.y));  // a miss
    QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Round 3, score 10"));
    QCOMPARE(view->text(QAccessible::Description), QStringLiteral("Round 3, score 10"));
  }

  // End on the welcome screen starts round 1, with the round label and score in dark red.
  void endStartsTheFirstRound() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    TakeDrawnTexts();
    QVERIFY(screen.PressEnd());
    QCOMPARE(screen.view.Game().m_nState, game::Playing);
    QCOMPARE(screen.view.Game().m_bRoundTimerSet, 1);
    const std::vector<DrawnText> texts = TakeDrawnTexts();
    bool roundLabel = false;
    bool score = false;
    for (const DrawnText& drawn : texts) {
      if (drawn.text == "Round# 1") {
        roundLabel = CRect(drawn.rect) == screen.view.RoundLabel() && drawn.format == kCentred &&
                     drawn.color == kDarkRed && drawn.fontHeight == kHeight / 22;
      }
      if (drawn.text == "0") score = CRect(drawn.rect) == screen.view.ScoreValue() && drawn.format == kCentred;
    }
    QVERIFY(roundLabel);
    QVERIFY(score);
    QVERIFY(Contains(texts, "Score"));
  }

  // A click within three pixels of the dot is a hit, one elsewhere in the field a miss; either
  // paints the next round with the new running score, showing what that round painted whole shows
  // though its paint drew again only the panel labels that changed.
  void clickJudgedAgainstTheDot_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("cue");
    QTest::addColumn<QString>("score");
    QTest::newRow("on the centre") << 0 << 0 << false << game::kCueHit << "10";
    QTest::newRow("three off, Ctrl held") << 3 << -3 << true << game::kCueHit << "10";
    QTest::newRow("four off") << 4 << 0 << false << game::kCueMiss << "0";
  }
  void clickJudgedAgainstTheDot() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, ctrl);
    QFETCH(int, cue);
    QFETCH(QString, score);
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QVERIFY(screen.PressEnd());
    TakeDrawnTexts();
    const game::Point dot = screen.view.Dot();
    QVERIFY(screen.Click(dot.x + dx, dot.y + dy, ctrl ? Qt::ControlModifier : Qt::NoModifier));
    QCOMPARE(screen.view.cues, std::vector<std::int32_t>{cue});
    QCOMPARE(screen.view.Game().m_nRound, 2);
    const QImage shown = screen.Shown();
    TakeDrawnTexts();
    screen.view.PaintRoundWhole();
    QCOMPARE(screen.Shown(), shown);
    const std::vector<DrawnText> texts = TakeDrawnTexts();
    QVERIFY(Contains(texts, "Round# 2"));
    QVERIFY(Contains(texts, score.toStdString()));
  }

  // A panel label drawn again takes along the labels its box overlaps: here the score value's box
  // covers most of "Score", which must not lose the part that its fill covers.
  void overlappingLabelsAreDrawnAgainTogether() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QVERIFY(screen.PressEnd());
    game::RoundScreen before = screen.view.Game().LastRound();
    before.scoreValue.top = before.scoreLabel.top + 2;
    game::RoundScreen after = before;
    after.round += 1;
    after.score += 10;
    ShownPanel shown;
    screen.view.PaintRound(before, shown);
    screen.view.PaintRound(after, shown);
    const QImage drawnAgain = screen.Shown();
    screen.view.PaintRoundWhole(&after);
    QCOMPARE(screen.Shown(), drawnAgain);
  }

  // A whole game of fifteen hits, clicked on the dots: the perfect-game cue after the last hit's,
  // the game recorded once and listed first, the round timer stopped, and nothing more to come.
  void wholeGameIsRecordedOnce() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QVERIFY(screen.PressEnd());
    for (int round = 1; round <= game::kRoundsPerGame; ++round) {
      TakeDrawnTexts();
      const game::Point dot = screen.view.Dot();
      QVERIFY(screen.Click(dot.x, dot.y));
    }
    const std::vector<DrawnText> texts = TakeDrawnTexts();
    QCOMPARE(screen.view.Game().m_nState, game::GameOver);
    std::vector<std::int32_t> cues(game::kRoundsPerGame, game::kCueHit);
    cues.push_back(game::kCuePerfectNormal);
    QCOMPARE(screen.view.cues, cues);
    QCOMPARE(screen.view.Game().m_nGamesPlayed, 1);
    std::size_t heading = 0;
    while (heading < texts.size() && texts[heading].text != "Past Scores") ++heading;
    QVERIFY(heading + 1 < texts.size());
    QCOMPARE(texts[heading + 1].text, std::string("15000"));
    QVERIFY(!TimerRunning(screen.view, game::kRoundTimer));
    QCOMPARE(screen.view.Game().m_bRoundTimerSet, 0);

    QVERIFY(DrainMessages());
    QCOMPARE(screen.view.Game().m_nGamesPlayed, 1);
    QCOMPARE(screen.view.cues, cues);
  }

  // The field of a round screen is white with the texture and the dot the rules make from the
  // generator as it stood before the screen.
  void fieldIsTheGeneratedTextureAndDot() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    game::GameRandom random = screen.view.Random();
    QVERIFY(screen.PressEnd());

    QImage expected(kFieldWidth, kHeight, QImage::Format_RGB32);
    expected.fill(Qt::white);
    game::ScatterTexture(kFieldWidth, kHeight, random, [&](std::int32_t x, std::int32_t y, game::Colorref color) {
      expected.setPixel(x, y, SurfacePixelOf(color));
    });
    const auto dot = game::PlaceDot(kFieldWidth, kHeight, random);
    QVERIFY(dot.has_value());
    QCOMPARE(screen.view.Dot(), *dot);
    for (const game::Point& offset : game::DotPattern(std::int64_t{kWidth} * kHeight)) {
      expected.setPixel(dot->x + offset.x, dot->y + offset.y, SurfacePixelOf(0x0000FF));
    }
    const QImage field = screen.Surface().copy(0, 0, kFieldWidth, kHeight).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(field, expected);
    // On the screen each of those pixels is the block of device pixels that Qt fills for it (2 x 2
    // at a ratio of 2).
    const qreal ratio = screen.Widget()->devicePixelRatioF();
    QImage blocks(QSize(kFieldWidth, kHeight) * ratio, QImage::Format_RGB32);
    blocks.setDevicePixelRatio(ratio);
    blocks.fill(Qt::white);
    QPainter painter(&blocks);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kFieldWidth; ++x) {
        if (expected.pixel(x, y) != 0xFFFFFFFF) painter.fillRect(QRect(x, y, 1, 1), QColor(expected.pixel(x, y)));
      }
    }
    painter.end();
    blocks.setDevicePixelRatio(1);
    QCOMPARE(screen.Shown().copy(QRect(QPoint(0, 0), blocks.size())), blocks);
  }

  // On a scaled screen the texts are drawn at device pixels: an edge of a stroke may fall inside a
  // logical pixel, as it never would if the screen were drawn in logical pixels and scaled up.
  void textIsSharpOnAScaledScreen() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    const qreal ratio = screen.Widget()->devicePixelRatioF();
    if (ratio == 1) QSKIP("run with QT_SCALE_FACTOR set (the app.view_test_scaled cases)");
    QCOMPARE(WelcomeTextSharpness(screen.Shown(), ratio), QString());
  }

  // Moved to a screen of another density, the window is painted again at that screen's ratio.
  void movedToADenserScreen() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    const qreal before = screen.Widget()->devicePixelRatioF();
    QScreen* denser = nullptr;
    for (QScreen* candidate : QGuiApplication::screens()) {
      if (candidate->devicePixelRatio() > before) denser = candidate;
    }
    if (denser == nullptr) QSKIP("run on two screens of different density (the app.view_test_two_screens case)");
    const int paints = screen.view.paints;
    screen.MoveTo(denser->geometry().topLeft() + QPoint(10, 10));
    QVERIFY(QTest::qWaitFor([&] { return screen.view.paints > paints; }, kWaitMs));
    const qreal after = denser->devicePixelRatio();
    QCOMPARE(screen.Widget()->devicePixelRatioF(), after);
    QCOMPARE(SurfacePixel(screen.view, kWidth - 1, kHeight - 1), kWelcomePink);
    QCOMPARE(WelcomeTextSharpness(screen.Shown(), after), QString());
  }

  // The panel is pale yellow from four fifths of the width to the right edge, above and below its texts.
  void panelIsPaleYellow() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QVERIFY(screen.PressEnd());
    const QImage& surface = screen.Surface();
    QCOMPARE(FirstOtherPixel(surface, CRect(kFieldWidth, 0, kWidth, screen.view.RoundLabel().top), kPanelYellow),
             QString());
    QCOMPARE(FirstOtherPixel(surface, CRect(kFieldWidth, screen.view.ScoreValue().bottom, kWidth, kHeight),
                             kPanelYellow),
             QString());
    QVERIFY(surface.pixel(kFieldWidth - 1, kHeight - 1) != kPanelYellow);
  }

  // A repaint during a game ends it: the game-over screen shows both notices and the past scores,
  // newest first, each beside a swatch in the colour and difficulty it was played with.
  void repaintInPlayEndsTheGame() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QVERIFY(screen.Command(ID_COLOR_BLUE_NORMAL));
    QVERIFY(screen.EndGameByRepaint(false));
    QVERIFY(screen.PressEnd());
    QVERIFY(screen.Command(ID_DIFFICULTY_HARD));
    QVERIFY(screen.Command(ID_COLOR_LILAC_HARD));
    TakeDrawnTexts();
    QVERIFY(screen.EndGameByRepaint(true));
    QCOMPARE(screen.view.Game().m_nGamesPlayed, 2);

    const std::vector<DrawnText> texts = TakeDrawnTexts();
    std::vector<DrawnText> rows;
    bool inList = false;
    bool playAgain = false;
    bool printNotice = false;
    for (const DrawnText& drawn : texts) {
      if (drawn.text == "To play again, press the End key") {
        playAgain = CRect(drawn.rect) == screen.view.Field() && drawn.format == 0x29u && drawn.color == kDarkRed;
      } else if (drawn.text == "Past Scores") {
        inList = true;
        rows.clear();
      } else if (drawn.text == "To print past scores, press the Ctrl and P keys") {
        inList = false;
        printNotice = CRect(drawn.rect) == screen.view.Field() && drawn.format == 0x21u && drawn.color == kDarkTeal;
      } else if (inList) {
        rows.push_back(drawn);
      }
    }
    QVERIFY(playAgain);
    QVERIFY(printNotice);
    QCOMPARE(rows.size(), std::size_t{2});
    QCOMPARE(rows[0].text, std::string("60"));
    QCOMPARE(rows[1].text, std::string("0"));
    const COLORREF swatches[] = {0xFF54FF, 0xFF0000};  // Lilac (Hard), Blue (Normal)
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const game::Rect rect = game::SwatchRect(
          {rows[i].rect.left, rows[i].rect.top, rows[i].rect.right, rows[i].rect.bottom});
      QVERIFY(rect.right > rect.left && rect.bottom > rect.top);
      QCOMPARE(FirstOtherPixel(screen.Surface(), CRect(rect.left, rect.top, rect.right, rect.bottom),
                               SurfacePixelOf(swatches[i])),
               QString());
    }
  }

  // A repaint of the game-over screen draws a new texture and records nothing.
  void repaintOfGameOverRecordsNothing() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QVERIFY(screen.EndGameByRepaint(true));
    const int gamesPlayed = screen.view.Game().m_nGamesPlayed;
    const QImage before = screen.Surface().copy(0, 0, kFieldWidth, kHeight);
    screen.view.cues.clear();
    TakeDrawnTexts();
    QVERIFY(screen.Repaint());
    QCOMPARE(screen.view.Game().m_nGamesPlayed, gamesPlayed);
    QCOMPARE(screen.view.Game().m_bRepaintOnly, 0);
    QVERIFY(screen.view.cues.empty());
    QCOMPARE(TextsSaying("Past Scores").size(), std::size_t{1});
    QVERIFY(screen.Surface().copy(0, 0, kFieldWidth, kHeight) != before);
  }

  // "To play again, press the End key" stands whole above the client's bottom edge, descenders
  // included: the last device row holds no pixel wholly inked in its dark red, as a stem cut off
  // by the edge would. Ink is what two game-over screens (each on a fresh texture) share.
  void bottomLineIsWholeInsideTheClient_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1024x700") << 1024 << 700;
    QTest::newRow("1280x1004") << 1280 << 1004;
    QTest::newRow("1920x1030") << 1920 << 1030;
  }
  void bottomLineIsWholeInsideTheClient() {
    QFETCH(int, width);
    QFETCH(int, height);
    ViewOnScreen screen(width, height);
    QVERIFY(screen.shown);
    QVERIFY(screen.EndGameByRepaint(false));
    const QImage first = screen.Shown();
    QVERIFY(screen.Repaint());
    const QImage second = screen.Shown();
    QCOMPARE(second.size(), first.size());
    const QRgb ink = SurfacePixelOf(kDarkRed);
    const int fieldRight = first.width() * 4 / 5;
    int lowestInk = -1;
    for (int y = first.height() * 3 / 4; y < first.height(); ++y) {
      for (int x = 0; x < fieldRight; ++x) {
        if (first.pixel(x, y) == ink && second.pixel(x, y) == ink) lowestInk = y;
      }
    }
    QVERIFY2(lowestInk >= 0, "no ink of the bottom line found");
    QVERIFY2(lowestInk < first.height() - 1,
             qPrintable(QStringLiteral("the line is cut: ink on the last row, %1").arg(lowestInk)));
  }

  // The welcome screen, after End on the game-over screen or on a repaint: pink, the welcome text
  // wrapped in its inset box in black, and the round counters reset.
  void welcomeScreen_data() {
    QTest::addColumn<bool>("byRepaint");
    QTest::newRow("End on the game-over screen") << false;
    QTest::newRow("repaint in welcome") << true;
  }
  void welcomeScreen() {
    QFETCH(bool, byRepaint);
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QVERIFY(screen.EndGameByRepaint(true));
    TakeDrawnTexts();
    QVERIFY(screen.PressEnd());
    QCOMPARE(screen.view.Game().m_nState, game::Welcome);
    if (byRepaint) {
      TakeDrawnTexts();
      QVERIFY(screen.Repaint());
    }

    std::string welcome;
    for (const char* part : kWelcomeParts) welcome += part;
    const std::vector<DrawnText> drawn = TextsSaying(welcome);
    QCOMPARE(drawn.size(), std::size_t{1});
    QCOMPARE(CRect(drawn[0].rect), CRect(12, 12, 1012, 688));
    QCOMPARE(drawn[0].format, DT_WORDBREAK);
    QCOMPARE(drawn[0].color, RGB(0, 0, 0));
    QCOMPARE(drawn[0].fontHeight, kHeight / 37);
    QCOMPARE(SurfacePixel(screen.view, 0, 0), kWelcomePink);
    QCOMPARE(SurfacePixel(screen.view, kWidth - 1, kHeight - 1), kWelcomePink);
    QCOMPARE(screen.view.Game().m_nRound, 0);
    QCOMPARE(screen.view.Game().m_nStreak, 0);
    QCOMPARE(screen.view.Game().m_nScore, 0);
  }

  // The main window's title is the caption line with the local time of the last paint.
  void captionLine_data() {
    QTest::addColumn<qint64>("now");
    QTest::addColumn<QString>("time");
    QTest::newRow("single digits") << qint64{1199524023} << "1/5/08 9:07:03";
    QTest::newRow("double digits") << qint64{1193839509} << "10/31/07 14:05:09";
  }
  void captionLine() {
    QFETCH(qint64, now);
    QFETCH(QString, time);
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    SetCurrentTimeForTests(static_cast<std::time_t>(now));
    const bool repainted = screen.Repaint();
    SetCurrentTimeForTests(0);
    QVERIFY(repainted);
    QCOMPARE(QString::fromStdString(screen.Title()),
             QString::fromLatin1(kCaptionNotice) + time + QStringLiteral(" -- Version LR608"));
  }

  // When the round timer cannot start, the warning comes once the round screen is painted, and
  // the round has no time limit.
  void missingTimerWarnsAfterThePaint() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    SetTimerStartFails(game::kRoundTimer, true);
    bool seen = false;
    bool paintedFirst = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      QMessageBox* box = screen.OpenBox();
      if (box == nullptr || seen) return;
      seen = true;
      paintedFirst = Contains(TakeDrawnTexts(), "Round# 1") &&
                     SurfacePixel(screen.view, kWidth - 1, kHeight - 1) == kPanelYellow;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(5);
    QTest::keyClick(screen.Widget(), Qt::Key_End);
    const bool closed = QTest::qWaitFor([&] { return seen && screen.OpenBox() == nullptr; }, kWaitMs);
    SetTimerStartFails(game::kRoundTimer, false);
    QVERIFY(closed);
    QVERIFY(paintedFirst);
    QCOMPARE(title, QStringLiteral("SDI:Quickspy"));
    QCOMPARE(text, QStringLiteral("No timer available"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(screen.view.Game().m_nState, game::Playing);
    QCOMPARE(screen.view.Game().m_bRoundTimerSet, 0);
  }

  // The printed page on the two worked page sizes: the caption line of the last paint at (L, 20),
  // the heading with the number of games recorded, at most 40 rows newest first, each text in
  // black in the print font of its size, and the continue flag cleared.
  void printedPage_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("games");
    QTest::addColumn<QList<int>>("geometry");  // L, R, T, caption, heading and row heights, y0
    const QList<int> large{240, 4560, 495, 103, 183, 124, 740};
    const QList<int> small{127, 2422, 247, 51, 91, 62, 369};
    QTest::newRow("4800x6600 after one game") << 4800 << 6600 << 1 << large;
    QTest::newRow("4800x6600 after 45 games") << 4800 << 6600 << 45 << large;
    QTest::newRow("2550x3300 after 40 games") << 2550 << 3300 << 40 << small;
  }
  void printedPage() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, games);
    QFETCH(QList<int>, geometry);
    const int left = geometry[0], right = geometry[1], top = geometry[2];
    const int captionFont = geometry[3], headingFont = geometry[4], rowFont = geometry[5], firstRow = geometry[6];
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QVERIFY(screen.EndGameByRepaint(false));
    std::vector<std::int32_t> newestFirst{0};
    for (int game = 1; game < games; ++game) {
      screen.view.MutableGame().RecordGame(1000 + game);
      newestFirst.insert(newestFirst.begin(), 1000 + game);
    }
    QVERIFY(screen.Repaint());
    const std::string caption = screen.Title();

    CPrintInfo info;
    const std::vector<DrawnText> page = PrintedPage(screen.view, width, height, info);
    std::vector<DrawnText> expected{
        {caption, RECT{left, 20, left, 20}, 0, RGB(0, 0, 0), captionFont},
        {"Most Recent " + std::to_string(games) + " Scores", RECT{left, top, right, top + headingFont}, 0x25,
         RGB(0, 0, 0), headingFont}};
    for (int k = 0; k < std::min(games, 40); ++k) {
      expected.push_back({std::to_string(newestFirst[static_cast<std::size_t>(k)]),
                          RECT{left, firstRow + k * rowFont, right, firstRow + (k + 1) * rowFont}, 0x25, RGB(0, 0, 0),
                          rowFont});
    }
    QCOMPARE(Describe(page), Describe(expected));
    QCOMPARE(info.m_bContinuePrinting, FALSE);
    QVERIFY(!screen.view.HoldsPrintFont());
  }

  // Outside GameOver the page stays blank and the continue flag is set, and a job still prints
  // one page alone; Print and Preview are unavailable there.
  void blankPageOutsideGameOver_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("welcome") << int{game::Welcome};
    QTest::newRow("playing") << int{game::Playing};
  }
  void blankPageOutsideGameOver() {
    QFETCH(int, state);
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    screen.view.MutableGame().RecordGame(10);
    if (state == game::Playing) QVERIFY(screen.PressEnd());
    CPrintInfo info;
    info.m_bContinuePrinting = FALSE;
    QVERIFY(PrintedPage(screen.view, 4800, 6600, info).empty());
    QCOMPARE(info.m_bContinuePrinting, TRUE);
    QVERIFY(!screen.Command(ID_FILE_PRINT));
    QVERIFY(!screen.Command(ID_FILE_PRINT_PREVIEW));

    QTemporaryDir folder;
    const QByteArray pdf = folder.filePath(QStringLiteral("page.pdf")).toLocal8Bit();
    ChoosePrintFileForTests(pdf.constData(), 300);
    TakeDrawnTexts();
    screen.view.SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    ChoosePrintFileForTests(nullptr, 0);
    QCOMPARE(PdfPageCount(pdf.constData()), 1);
    QVERIFY(!Contains(TakeDrawnTexts(), "Most Recent 1 Scores"));
  }

  // The caption on the page is the one the last paint built, not one built at print time.
  void pageCaptionIsTheLastPaints() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    SetCurrentTimeForTests(1199524023);
    const bool ended = screen.EndGameByRepaint(false);
    const std::string painted = screen.Title();
    SetCurrentTimeForTests(1193839509);
    CPrintInfo info;
    const std::vector<DrawnText> page = PrintedPage(screen.view, 2550, 3300, info);
    SetCurrentTimeForTests(0);
    QVERIFY(ended);
    QVERIFY(!page.empty());
    QCOMPARE(page.front().text, painted);
    QVERIFY(painted.find("1/5/08 9:07:03") != std::string::npos);
    QCOMPARE(screen.Title(), painted);
  }

  // Print on the game-over screen: a job of one page on the chosen printer with the page that
  // the preview shows, from the same printable area.
  void printAndPreviewGiveTheSamePage() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    QVERIFY(screen.EndGameByRepaint(true));
    QTemporaryDir folder;
    const QByteArray pdf = folder.filePath(QStringLiteral("page.pdf")).toLocal8Bit();
    ChoosePrintFileForTests(pdf.constData(), 600);
    TakeDrawnTexts();
    screen.view.SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    const std::vector<DrawnText> printed = TakeDrawnTexts();
    QCOMPARE(PdfPageCount(pdf.constData()), 1);
    QVERIFY(Contains(printed, "Most Recent 1 Scores"));
    QVERIFY(Contains(printed, "10"));

    QVERIFY(screen.Command(ID_FILE_PRINT_PREVIEW));
    auto* pages = screen.Widget()->parentWidget()->findChild<QWidget*>(QStringLiteral("previewPages"));
    QVERIFY(pages != nullptr);
    TakeDrawnTexts();
    pages->repaint();
    const std::vector<DrawnText> previewed = TakeDrawnTexts();
    ChoosePrintFileForTests(nullptr, 0);
    QCOMPARE(Describe(previewed), Describe(printed));
    QVERIFY(!screen.view.HoldsPrintFont());
  }

  // A client area too small for the screens is painted, clicked and keyed in every state
  // without harm.
  void tinyClientIsHarmless_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("state");
    for (int size : {0, 5}) {
      for (int state : {game::Welcome, game::Playing, game::GameOver}) {
        QTest::addRow("%dx%d in state %d", size, size, state) << size << state;
      }
    }
  }
  // A game played to its end is recorded whole once its game-over screen is shown: each round's
  // outcome, click, dot and field, and the reaction from the round screen's flush to the click.
  void playedGameIsRecorded() {
    using Clock = std::chrono::steady_clock;
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    const std::size_t before = PlayerRecord().Games().size();
    const Clock::time_point started = Clock::now();
    QVERIFY(screen.PressEnd());
    std::vector<record::Round> expected;
    Clock::time_point clicked;  // by then the first round's click had come
    for (int round = 1; round <= game::kRoundsPerGame; ++round) {
      record::Round facts;
      facts.number = round;
      facts.dotX = screen.view.Dot().x;
      facts.dotY = screen.view.Dot().y;
      facts.fieldWidth = screen.view.Field().Width();
      facts.fieldHeight = screen.view.Field().Height();
      if (round == 3) {
        facts.outcome = record::Outcome::TimeOut;
        screen.view.SendMessage(WM_TIMER, game::kRoundTimer);
        QTest::qWait(game::kClickGuardMs + 50);  // clicks count again once the guard is over
      } else {
        facts.outcome = round == 2 ? record::Outcome::Miss : record::Outcome::Hit;
        facts.clickX = round == 2 ? screen.view.Field().left + 5 : facts.dotX;
        facts.clickY = round == 2 ? screen.view.Field().top + 5 : facts.dotY;
        if (round == 1) QTest::qWait(40);  // the player takes 40 ms at least
        if (round < game::kRoundsPerGame) {
          QVERIFY(screen.Click(facts.clickX, facts.clickY));
          if (round == 1) clicked = Clock::now();
        } else {
          // The last click's handler ends the game and returns without writing it.
          screen.view.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(facts.clickX, facts.clickY));
          QCOMPARE(PlayerRecord().Games().size(), before);
        }
      }
      expected.push_back(facts);
    }
    QCOMPARE(screen.view.Game().m_nState, game::GameOver);
    QVERIFY(DrainMessages());
    const std::vector<record::Game> games = PlayerRecord().Games();
    QCOMPARE(games.size(), before + 1);
    const record::Game& game = games.back();
    QCOMPARE(game.score, static_cast<long>(screen.view.Game().m_nScore));
    QCOMPARE(game.hard, false);
    QCOMPARE(game.colour, screen.view.Game().m_nDotColor);
    QCOMPARE(game.perfect, false);
    QCOMPARE(game.ending, record::Ending::AllRounds);
    QVERIFY(game.endMs >= game.startMs);
    QCOMPARE(game.rounds.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const record::Round& round = game.rounds[i];
      QCOMPARE(round.number, expected[i].number);
      QCOMPARE(round.outcome, expected[i].outcome);
      QCOMPARE(round.clickX, expected[i].clickX);
      QCOMPARE(round.clickY, expected[i].clickY);
      QCOMPARE(round.dotX, expected[i].dotX);
      QCOMPARE(round.dotY, expected[i].dotY);
      QCOMPARE(round.fieldWidth, expected[i].fieldWidth);
      QCOMPARE(round.fieldHeight, expected[i].fieldHeight);
      QCOMPARE(round.reactionMs.has_value(), expected[i].outcome != record::Outcome::TimeOut);
    }
    // The first round's reaction lies between the player's wait and the time from the key that
    // started the game to the click's being handled.
    const double most = std::chrono::duration<double, std::milli>(clicked - started).count();
    QVERIFY2(*game.rounds[0].reactionMs >= 40.0 && *game.rounds[0].reactionMs <= most,
             qPrintable(QStringLiteral("%1 ms, at most %2 ms").arg(*game.rounds[0].reactionMs).arg(most)));
  }

  // A repaint ends the game early: the rounds judged before it are kept, with the repaint as the ending.
  void gameEndedByARepaintIsRecorded() {
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    const std::size_t before = PlayerRecord().Games().size();
    QVERIFY(screen.EndGameByRepaint(true));
    QVERIFY(DrainMessages());
    const std::vector<record::Game> games = PlayerRecord().Games();
    QCOMPARE(games.size(), before + 1);
    QCOMPARE(games.back().ending, record::Ending::Repaint);
    QCOMPARE(games.back().rounds.size(), std::size_t{1});
    QCOMPARE(games.back().rounds[0].outcome, record::Outcome::Hit);
    QCOMPARE(games.back().score, 10L);
  }

  void tinyClientIsHarmless() {
    QFETCH(int, size);
    QFETCH(int, state);
    ViewOnScreen screen;
    QVERIFY(screen.shown);
    if (state != game::Welcome) QVERIFY(screen.PressEnd());
    if (state == game::GameOver) QVERIFY(screen.Repaint());
    const int paints = screen.view.paints;
    screen.view.MoveWindow(CRect(0, 0, size, size));
    QVERIFY(QTest::qWaitFor([&] { return screen.view.paints > paints; }, kWaitMs));
    CRect client;
    screen.view.GetClientRect(&client);
    QCOMPARE(client, CRect(0, 0, size, size));
    for (int i = 0; i < 3; ++i) {
      screen.view.Invalidate();
      QTest::keyClick(screen.Widget(), Qt::Key_End);
      QTest::mouseClick(screen.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
      QVERIFY(DrainMessages());
    }
    screen.view.MoveWindow(CRect(0, 0, kWidth, kHeight));
    QVERIFY(screen.Repaint());
  }
};

QTEST_MAIN(ViewTest)
#include "view_test.moc"
