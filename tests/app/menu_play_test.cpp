// The real frame, view and application on the offscreen platform, played through the menus and
// accelerators: every item's availability in every state as a popup shows it, Ctrl+N, the keys
// that do nothing, the About box open while a game goes on, and the Statistics menu's commands.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/main_frame.h"
#include "app/player_record.h"
#include "app/spotlet_app.h"
#include "app/spotlet_doc.h"
#include "app/spotlet_view.h"
#include "platform/document.h"
#include "platform/testing/platform_testing.h"
#include "res/resource.h"

namespace {

// The view, silent, with its paints counted and its session in sight.
class PlayedView : public CSpotletView {
 public:
  DECLARE_DYNCREATE(PlayedView)
  void PlaySoundCue(std::int32_t /*number*/) override {}
  void OnDraw(CDC* pDC) override {
    ++paints;
    CSpotletView::OnDraw(pDC);
  }
  const game::GameSession& Game() const { return m_game; }
  int paints = 0;
};
IMPLEMENT_DYNCREATE(PlayedView)

enum class State { Welcome, Playing, GameOver };

// A Normal game of Red, perfect: fifteen hits of 400 ms.
record::Game PerfectGame() {
  record::Game game;
  game.startMs = 1'766'000'000'000;
  game.endMs = game.startMs + 30'000;
  game.score = 15000;
  game.perfect = true;
  for (int number = 1; number <= 15; ++number) game.rounds.push_back({number, record::Outcome::Hit, 400.0, 50, 50, 50, 50, 800, 600});
  return game;
}

// The program as it starts, in a home of its own, its record (the run's one, in the test's data
// folder) holding that many perfect games, with the silent view.
struct Program {
  explicit Program(int recordedGames = 0) {
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    record::Store& store = PlayerRecord();
    store.Reset();
    for (int i = 0; i < recordedGames; ++i) store.Add(PerfectGame());
    app.LoadStdProfileSettings(4);
    app.AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CSpotletDoc), RUNTIME_CLASS(CMainFrame),
                                              RUNTIME_CLASS(PlayedView)));
    if (app.OpenDocumentFile(nullptr) == nullptr) return;
    app.m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    app.m_pMainWnd->UpdateWindow();
    shown = QTest::qWaitForWindowExposed(WidgetOf(*app.m_pMainWnd)) && DrainMessages();
  }
  PlayedView& View() const {
    return *static_cast<PlayedView*>(static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveView());
  }
  const game::GameSession& Game() const { return View().Game(); }
  QMenuBar* MenuBar() const { return WidgetOf(*app.m_pMainWnd)->findChild<QMenuBar*>(); }
  // Opens the popup as a click on its title does, and answers its items' availability, as
  // "text" or "text (grayed)", separators left out; the popup stays open.
  QStringList OpenPopup(int index, QMenu** opened = nullptr) const {
    QAction* title = MenuBar()->actions().at(index);
    QTest::mouseClick(MenuBar(), Qt::LeftButton, {}, MenuBar()->actionGeometry(title).center());
    QStringList items;
    if (!QTest::qWaitFor([title] { return title->menu()->isVisible(); })) return items;
    for (const QAction* action : title->menu()->actions()) {
      if (!action->isSeparator()) items << action->text() + (action->isEnabled() ? "" : " (grayed)");
    }
    if (opened != nullptr) *opened = title->menu();
    return items;
  }
  // Opens the popup and answers its items as assistive technology reads them: "name | key
  // binding", with " (checked)" for the choice in force; separators left out.
  QStringList ReadPopup(int index) const {
    QMenu* popup = nullptr;
    OpenPopup(index, &popup);
    QStringList items;
    if (popup == nullptr) return items;
    for (QAction* action : popup->actions()) {
      if (action->isSeparator()) continue;
      QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
      if (item == nullptr) return {"no interface for " + action->text()};
      items << item->text(QAccessible::Name) + " | " + item->text(QAccessible::Accelerator) +
                   (item->state().checked ? " (checked)" : "");
    }
    return items;
  }
  // Carries out `start`; each modal window that opens meanwhile goes in turn to the next of
  // `answers`, which looks at it and closes it. Answers how many opened.
  int AnswerModals(const std::function<void()>& start, const std::vector<std::function<void(QWidget&)>>& answers) const {
    std::size_t opened = 0;
    QWidget* last = nullptr;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == last || !modal->isVisible() || opened == answers.size()) return;
      last = modal;
      answers[opened++](*modal);
    });
    watcher.start(10);
    start();
    DrainMessages();
    return static_cast<int>(opened);
  }
  // Chooses the Statistics menu's item (0 Show Statistics, 1 Export, 2 Reset) as a click would.
  void ChooseStatisticsItem(int item) const {
    QMenu* popup = nullptr;
    OpenPopup(3, &popup);
    if (popup != nullptr) popup->actions().at(item)->trigger();
  }
  void ClosePopups() const {
    for (QAction* title : MenuBar()->actions()) title->menu()->close();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::keyClick(WidgetOf(View()), key, modifiers);
    DrainMessages();
  }
  // From the welcome screen: Hard first when asked, then into the state.
  bool Reach(State state, bool hard) {
    if (hard && !View().ExecuteCommand(ID_DIFFICULTY_HARD)) return false;
    if (state == State::Welcome) return true;
    Key(Qt::Key_End);
    if (state == State::Playing) return Game().m_nState == game::Playing;
    View().Invalidate();  // a repaint during a game ends it
    return DrainMessages() && Game().m_nState == game::GameOver;
  }

  QTemporaryDir home;
  CSpotletApp app;
  bool shown = false;
};

QStringList Grayed(QStringList items, const QStringList& grayed) {
  for (QString& item : items) {
    if (grayed.contains(item)) item += " (grayed)";
  }
  return items;
}

const QStringList kColors = {"Red (Normal)",  "Blue (Normal)",     "Purple (Normal)", "Black (Normal)",
                             "Orange (Hard)", "Light Blue (Hard)", "Lilac (Hard)",    "Gray (Hard)"};

}  // namespace

class MenuPlayTest : public QObject {
  Q_OBJECT

 private slots:
  // Each popup as it opens, in every state and difficulty, with the colour choice 0 (Red or
  // Orange, shown unavailable as the choice in force).
  void availabilityInEveryState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("hard");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("colors");
    QTest::addColumn<QStringList>("difficulty");
    QTest::addColumn<QStringList>("statistics");
    const QStringList file = {"&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "Recent File", "E&xit"};
    const QStringList noPrinting = {"&Print...\tCtrl+P", "Print Pre&view", "Recent File"};
    const QStringList printing = {"Recent File"};
    const QStringList hardColors = {"Red (Normal)", "Orange (Hard)", "Light Blue (Hard)", "Lilac (Hard)", "Gray (Hard)"};
    const QStringList normalColors = {"Red (Normal)", "Blue (Normal)", "Purple (Normal)", "Black (Normal)",
                                      "Orange (Hard)"};
    const QStringList difficulty = {"Normal", "Hard"};
    const QStringList statistics = {"&Show Statistics...\tCtrl+T", "&Export Record...", "&Reset Record..."};
    for (const bool hard : {false, true}) {
      const QStringList colors = Grayed(kColors, hard ? normalColors : hardColors);
      const QString inForce = hard ? "Hard" : "Normal";
      const char* name = hard ? "Hard" : "Normal";
      QTest::addRow("Welcome, %s", name) << int(State::Welcome) << hard << Grayed(file, noPrinting) << colors
                                         << Grayed(difficulty, {inForce}) << statistics;
      QTest::addRow("Playing, %s", name) << int(State::Playing) << hard << Grayed(file, noPrinting) << colors
                                         << Grayed(difficulty, difficulty) << Grayed(statistics, statistics);
      QTest::addRow("GameOver, %s", name) << int(State::GameOver) << hard << Grayed(file, printing) << colors
                                          << Grayed(difficulty, {inForce}) << statistics;
    }
  }
  void availabilityInEveryState() {
    QFETCH(int, state);
    QFETCH(bool, hard);
    QFETCH(QStringList, file);
    QFETCH(QStringList, colors);
    QFETCH(QStringList, difficulty);
    QFETCH(QStringList, statistics);
    Program program;
    QVERIFY(program.shown);
    QVERIFY(program.Reach(State(state), hard));
    QCOMPARE(program.OpenPopup(0), file);
    QCOMPARE(program.OpenPopup(1), colors);
    QCOMPARE(program.OpenPopup(2), difficulty);
    QCOMPARE(program.OpenPopup(3), statistics);
    QCOMPARE(program.OpenPopup(4), QStringList{"&About Quickspy..."});
    program.ClosePopups();
    QCOMPARE(program.Game().m_nState, state);  // looking at the menus changed nothing
  }

  // The items read by a screen reader: named without the tab and shortcut, which is the key
  // binding instead; the colour and difficulty in force checked, and that follows a new choice.
  void itemsAsAssistiveTechnologyReadsThem() {
    Program program;
    QVERIFY(program.shown);
    QCOMPARE(program.ReadPopup(0), (QStringList{"Print... | Ctrl+P", "Print Preview | Alt+V", "Print Setup... | Alt+R",
                                                "Recent File | ", "Exit | Alt+X"}));
    QCOMPARE(program.ReadPopup(3), (QStringList{"Show Statistics... | Ctrl+T", "Export Record... | Alt+E", "Reset Record... | Alt+R"}));
    QCOMPARE(program.ReadPopup(4), QStringList{"About Quickspy... | Alt+A"});
    for (const bool hard : {false, true}) {
      const QStringList colors = program.ReadPopup(1);
      const QStringList difficulty = program.ReadPopup(2);
      program.ClosePopups();
      QCOMPARE(colors.filter("(checked)"), QStringList{hard ? "Light Blue (Hard) |  (checked)" : "Red (Normal) |  (checked)"});
      QCOMPARE(difficulty.filter("(checked)"), QStringList{hard ? "Hard |  (checked)" : "Normal |  (checked)"});
      if (hard) break;
      QVERIFY(program.View().ExecuteCommand(ID_DIFFICULTY_HARD));
      QVERIFY(program.View().ExecuteCommand(ID_COLOR_LIGHT_BLUE_HARD));
    }
  }

  // Ctrl+N during a game ends it at once and records it; on the welcome screen it only paints
  // the welcome screen again.
  void newDocumentAccelerator() {
    Program program;
    QVERIFY(program.shown);
    int paints = program.View().paints;
    program.Key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(program.View().paints, paints + 1);
    QCOMPARE(program.Game().m_nState, game::Welcome);
    QCOMPARE(program.Game().m_nGamesPlayed, 0);
    QVERIFY(program.Reach(State::Playing, false));
    program.Key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(program.Game().m_nState, game::GameOver);
    QCOMPARE(program.Game().m_nGamesPlayed, 1);
    QCOMPARE(program.Game().m_nRound, 1);
  }

  // The edit keys, F6 and Shift+F6 change nothing and paint nothing, in any state.
  void keysThatDoNothing() {
    for (State state : {State::Welcome, State::Playing, State::GameOver}) {
      Program program;
      QVERIFY(program.shown);
      QVERIFY(program.Reach(state, false));
      const game::GameSession before = program.Game();
      const int paints = program.View().paints;
      const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
      const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
      for (const auto& [key, held] : {std::pair{Qt::Key_Z, ctrl}, {Qt::Key_X, ctrl}, {Qt::Key_C, ctrl},
                                      {Qt::Key_V, ctrl}, {Qt::Key_Backspace, Qt::KeyboardModifiers(Qt::AltModifier)},
                                      {Qt::Key_Delete, shift}, {Qt::Key_Insert, ctrl}, {Qt::Key_Insert, shift},
                                      {Qt::Key_F6, Qt::KeyboardModifiers()}, {Qt::Key_F6, shift}}) {
        program.Key(key, held);
      }
      QCOMPARE(program.View().paints, paints);
      QCOMPARE(program.Game().m_nState, before.m_nState);
      QCOMPARE(program.Game().m_nRound, before.m_nRound);
      QCOMPARE(program.Game().m_nGamesPlayed, before.m_nGamesPlayed);
    }
  }

  // Help > About during a game: the rounds time out behind the box; Enter closes it and, with no
  // repaint, the game goes on.
  void aboutBoxDuringAGame() {
    Program program;
    QVERIFY(program.shown);
    QVERIFY(program.Reach(State::Playing, false));
    QMenu* help = nullptr;
    QCOMPARE(program.OpenPopup(4, &help), QStringList{"&About Quickspy..."});
    // Looks, without waiting itself, until the box is open and a round has timed out behind it.
    int roundAtOpen = -1;
    int roundsBehind = 0;
    QString title;
    std::function<void()> watch = [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (box != nullptr && roundAtOpen < 0) {
        roundAtOpen = program.Game().m_nRound;
        title = box->windowTitle();
      }
      if (box != nullptr && program.Game().m_nRound > roundAtOpen) {
        roundsBehind = program.Game().m_nRound - roundAtOpen;
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        return;
      }
      QTimer::singleShot(20, watch);
    };
    QTimer::singleShot(20, watch);
    help->actions().front()->trigger();
    QVERIFY(DrainMessages());
    QCOMPARE(title, QStringLiteral("About Quickspy"));
    QCOMPARE(roundsBehind, 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(program.Game().m_nState, game::Playing);
    QCOMPARE(program.Game().m_nGamesPlayed, 0);
  }

  // Ctrl+T on the welcome and game-over screens opens the statistics window, modal over the main
  // window, with the record's figures; during a game it opens nothing and the game goes on.
  void statisticsBetweenGamesOnly() {
    Program program(1);
    QVERIFY(program.shown);
    QStringList read;
    const auto readAndClose = [&](QWidget& window) {
      read << window.windowTitle();
      read << (window.parentWidget() == WidgetOf(*program.app.m_pMainWnd) ? "over the main window" : "not owned");
      for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->accessibleName().startsWith("Games played") || label->accessibleName().startsWith("Best")) {
          read << label->accessibleName();
        }
      }
      QTest::keyClick(&window, Qt::Key_Escape);
    };
    QCOMPARE(program.AnswerModals([&] { program.Key(Qt::Key_T, Qt::ControlModifier); }, {readAndClose}), 1);
    QCOMPARE(read.mid(0, 3), (QStringList{"Statistics", "over the main window", "Games played: 1"}));
    QVERIFY2(read.size() == 4 && read[3].startsWith("Best score, Normal: 15000, on "), qPrintable(read.join(" | ")));
    QCOMPARE(program.Game().m_nState, game::Welcome);

    QVERIFY(program.Reach(State::Playing, false));
    const int round = program.Game().m_nRound;
    QCOMPARE(program.AnswerModals([&] { program.Key(Qt::Key_T, Qt::ControlModifier); }, {readAndClose}), 0);
    QCOMPARE(program.Game().m_nState, game::Playing);
    QCOMPARE(program.Game().m_nRound, round);

    program.View().Invalidate();  // the game ends
    QVERIFY(DrainMessages());
    QCOMPARE(program.Game().m_nState, game::GameOver);
    const int played = program.Game().m_nGamesPlayed;
    QCOMPARE(program.AnswerModals([&] { program.Key(Qt::Key_T, Qt::ControlModifier); }, {readAndClose}), 1);
    QCOMPARE(read.mid(4, 3), (QStringList{"Statistics", "over the main window", "Games played: 2"}));  // with the game just ended
    QCOMPARE(program.Game().m_nState, game::GameOver);  // the window ended nothing
    QCOMPARE(program.Game().m_nGamesPlayed, played);
  }

  // Reset Record asks first: No keeps every game, Yes removes them all and keeps the file.
  void resetAfterConfirmation() {
    Program program(2);
    QVERIFY(program.shown);
    QStringList asked;
    const auto answer = [&](QMessageBox::StandardButton button) {
      return [&asked, button](QWidget& box) {
        auto* question = qobject_cast<QMessageBox*>(&box);
        QVERIFY(question != nullptr);
        asked << question->text();
        const bool noIsDefault = question->defaultButton() == question->button(QMessageBox::No);
        question->button(button)->click();
        QVERIFY2(noIsDefault, "No is the default answer");
      };
    };
    QStringList games;
    const auto readGames = [&games](QWidget& window) {
      for (const QLabel* label : window.findChildren<QLabel*>()) games << label->accessibleName();
      QTest::keyClick(&window, Qt::Key_Escape);
    };
    QCOMPARE(program.AnswerModals([&] { program.ChooseStatisticsItem(2); }, {answer(QMessageBox::No)}), 1);
    QCOMPARE(program.AnswerModals([&] { program.ChooseStatisticsItem(0); }, {readGames}), 1);
    QVERIFY(games.contains("Games played: 2"));
    QCOMPARE(program.AnswerModals([&] { program.ChooseStatisticsItem(2); }, {answer(QMessageBox::Yes)}), 1);
    QCOMPARE(asked, QStringList(2, "Remove every game from your record? This cannot be undone."));
    games.clear();
    QCOMPARE(program.AnswerModals([&] { program.ChooseStatisticsItem(0); }, {readGames}), 1);
    QCOMPARE(games, QStringList{"No games have been recorded yet."});
    QVERIFY(QFile::exists(QString::fromStdString(PlayerRecord().Path())));
  }

  // Export Record writes the file chosen in the save dialog: a header row and a row per round.
  void exportThroughTheSaveDialog() {
    Program program(2);
    QVERIFY(program.shown);
    const QString chosen = program.home.filePath("exported.csv");
    const auto choose = [&chosen](QWidget& window) {
      auto* dialog = qobject_cast<QFileDialog*>(&window);
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);  // typed as a player would
      static_cast<QDialog*>(dialog)->accept();
    };
    QCOMPARE(program.AnswerModals([&] { program.ChooseStatisticsItem(1); }, {choose}), 1);
    QFile exported(chosen);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = exported.readAll().split('\n');
    QCOMPARE(lines.size(), 1 + 30 + 1);  // the header, 30 rounds, and the empty rest after the last CRLF
    QVERIFY(lines.back().isEmpty());
  }
};

QTEST_MAIN(MenuPlayTest)
#include "menu_play_test.moc"
