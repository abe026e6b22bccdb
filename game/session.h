// The game session as a state machine: its state, the scoring, the history of finished games, the
// round on screen, and the rules by which each event changes them. Each event answers the plan of
// its effects (game/plan.h), in the order the rules give; the session calls nothing outside itself.
#pragma once

#include <cstdint>
#include <optional>

#include "game/field.h"
#include "game/geometry.h"
#include "game/plan.h"
#include "game/round_screen.h"

namespace game {

enum GameState : std::int32_t { Welcome = 0, Playing = 1, GameOver = 2 };
enum Difficulty : std::int32_t { Normal = 0, Hard = 1 };

inline constexpr std::int32_t kRoundsPerGame = 15;
inline constexpr std::int32_t kHistoryEntries = 42;

inline constexpr std::int32_t kRoundTimer = 1;
inline constexpr std::int32_t kRoundTimerMs = 5000;
inline constexpr std::int32_t kClickGuardTimer = 2;
inline constexpr std::int32_t kClickGuardMs = 100;

// Sound cue numbers, which are also the numbers of the clips.
inline constexpr std::int32_t kCueHit = 101;
inline constexpr std::int32_t kCueMiss = 102;
inline constexpr std::int32_t kCueTimeout = 103;
inline constexpr std::int32_t kCuePerfectNormal = 104;
inline constexpr std::int32_t kCuePerfectHard = 105;

// Marks a text the rules hand up to be shown, for the catalogues: the view shows it in the user's
// language, looked up under this context.
inline constexpr const char* kShownTextContext = "Messages";
constexpr const char* TextToShow(const char* /*context*/, const char* text) { return text; }
inline constexpr const char* kNoTimerText = TextToShow("Messages", "No timer available");
inline constexpr const char* kNoTimerTitle = "SDI:Quickspy";

// Worth of a run of consecutive hits, by difficulty and run length.
inline constexpr std::int32_t StreakPoints[2][kRoundsPerGame + 1] = {
    {0, 10, 30, 60, 100, 200, 400, 700, 1100, 1700, 2600, 3800, 5600, 8000, 11000, 15000},
    {0, 60, 180, 360, 600, 1200, 2400, 4200, 6600, 10200, 15600, 22800, 33600, 48000, 66000, 90000},
};

constexpr bool HardIsSixTimesNormal() {
  for (std::int32_t run = 0; run <= kRoundsPerGame; ++run) {
    if (StreakPoints[Hard][run] != 6 * StreakPoints[Normal][run]) return false;
  }
  return true;
}
static_assert(HardIsSixTimesNormal(), "a Hard run is worth six times the Normal run");

class GameSession {
 public:
  // The session's fields, which the rules read and change; the screens and the printout are made of them.
  std::int32_t m_nState = Welcome;
  std::int32_t m_bRoundTimerSet = 0;
  std::int32_t m_bClickGuard = 0;
  std::int32_t m_nRound = 0;
  std::int32_t m_nStreak = 0;
  std::int32_t m_nGamesPlayed = 0;
  std::int32_t m_bRepaintOnly = 0;
  std::int32_t m_nDotColor = 0;
  std::int32_t m_nDifficulty = Normal;
  std::int32_t m_aHistColor[kHistoryEntries] = {};
  std::int32_t m_aHistDifficulty[kHistoryEntries] = {};
  std::int32_t m_nScore = 0;
  std::int32_t m_aHistScore[kHistoryEntries] = {};

  // Seeds the generator of every field, once, before the first round.
  void Seed(std::uint32_t seed) { m_random.Seed(seed); }
  // The generator as it stands: the next screen's four values are its next four.
  const GameRandom& Random() const { return m_random; }
  // The round screen last made, whose field and dot the clicks are judged against.
  const RoundScreen& LastRound() const { return m_round; }

  // Banked points plus the worth of the run in progress: the score shown on screen.
  std::int32_t RunningScore() const;
  // Entries of the history that hold games: the smaller of m_nGamesPlayed and 42.
  std::int32_t HistoryCount() const;

  // Events, each answering its plan. A click is in client coordinates, judged against the field
  // and the dot of the last round screen.
  Plan OnEndKey();
  Plan OnLeftClick(std::int32_t x, std::int32_t y);
  // Timer 1 is the round time-out, timer 2 the click guard; other ids and expiries of a timer that
  // has been stopped change nothing.
  Plan OnTimer(std::int32_t id);
  // A StartTimer step of a plan could not be carried out.
  Plan OnTimerNotStarted(std::int32_t id);
  // The view is to be painted anew; client is its client area, measured now.
  Plan OnRepaint(const Rect& client);
  Plan OnColorCommand(std::int32_t color);
  Plan OnDifficultyCommand(std::int32_t difficulty);

  // Availability. The colour choices of each difficulty's menu: only that difficulty's, and not
  // the choice in force.
  bool CanChooseColor(std::int32_t difficulty, std::int32_t color) const;
  // Between games only, and not the difficulty in force.
  bool CanChooseDifficulty(std::int32_t difficulty) const;
  // Printing and its preview: on the game-over screen only.
  bool CanPrint() const;
  // What the printout shows; none, a blank page, when printing is not available.
  std::optional<PrintedScores> PrintedPage() const;
  // The player's record (its statistics, export and reset): between games only.
  bool CanUseRecord() const;

  // Pushes a finished game onto the history, newest first, with the choices now in force.
  void RecordGame(std::int32_t score);

 private:
  void BankRun();
  bool IsLastRound() const { return m_nRound >= kRoundsPerGame; }
  // The outcome of the current round is known: the next round, or the end of the game.
  void EndRound(Plan& plan);
  // The welcome screen is shown: the counters of the last game go.
  void ResetCounters();

  // The steps of one round screen (game/round_screen.cpp): the round advance (a positive
  // advance), the stop of the last round's timer, on the game-over screen the recording of a game
  // that has just ended, the screen itself, else after it the start of the round timer.
  void AddRoundScreen(Plan& plan, std::int32_t advance);
  RoundScreen MakeRoundScreen(std::int32_t advance);
  Dot PlaceTheDot(const Rect& field);
  void RecordEndedGame(Plan& plan);
  std::vector<PastScoreRow> PastScores(const Rect& heading) const;

  Rect m_rcClient;     // the client area of the last repaint
  RoundScreen m_round;  // the round screen last made
  GameRandom m_random;
};

}  // namespace game
