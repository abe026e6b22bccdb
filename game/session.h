// The game session: its state, the scoring, the history of finished games, the round on screen,
// and the rules by which each input changes them. Every outward effect is a request to the
// SessionHost or a drawing call on a painter (game/round_painter.h), made in the order the rules
// give.
#pragma once

#include <cstdint>

#include "game/field.h"
#include "game/geometry.h"
#include "game/round_painter.h"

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

inline constexpr const char* kNoTimerText = "No timer available";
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

// What the session asks of the view. Each request is carried out before the call returns.
class SessionHost {
 public:
  virtual void PlaySoundCue(std::int32_t number) = 0;
  // Starts a repeating timer; false when it cannot be started.
  virtual bool StartTimer(std::int32_t id, std::int32_t periodMs) = 0;
  virtual void StopTimer(std::int32_t id) = 0;
  // Paints a round screen, or the game-over screen in GameOver: takes a surface of the client area,
  // rebuilds the caption line, and runs PaintRoundScreen with a painter on that surface.
  virtual void PaintRound(std::int32_t advance) = 0;
  // Paints the welcome screen on a surface of the client area.
  virtual void DrawWelcome() = 0;
  virtual void ShowWarning(const char* text, const char* title) = 0;

 protected:
  ~SessionHost() = default;
};

struct GameSession {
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

  // The round on screen: the client area of the last repaint, the layout of the last round
  // screen, its dot centre, and the generator of every field.
  Rect m_rcClient;
  Rect m_rcField;
  Rect m_rcPanel;
  Rect m_rcRoundLabel;
  Rect m_rcScoreValue;
  Rect m_rcScoreLabel;
  Rect m_rcScoreRow;
  Rect m_rcSwatch;
  std::int32_t m_nDotX = kNoDot.x;
  std::int32_t m_nDotY = kNoDot.y;
  GameRandom m_random;

  // Banked points plus the worth of the run in progress: the score shown on screen.
  std::int32_t RunningScore() const;
  // Entries of the history that hold games: the smaller of m_nGamesPlayed and 42.
  std::int32_t HistoryCount() const;

  // Events. A click is in client coordinates, judged against the field and the dot of the last
  // round screen.
  void OnEndKey(SessionHost& host);
  void OnLeftClick(SessionHost& host, std::int32_t x, std::int32_t y);
  // Timer 1 is the round time-out, timer 2 the click guard; other ids and expiries of a timer that
  // has been stopped change nothing.
  void OnTimer(SessionHost& host, std::int32_t id);
  // The view is to be painted anew; the welcome screen goes on the paint's own surface.
  void OnRepaint(SessionHost& host, WelcomePainter& paintSurface);
  void OnColorCommand(std::int32_t color);
  void OnDifficultyCommand(std::int32_t difficulty);

  // Availability. The colour choices of each difficulty's menu: only that difficulty's, and not
  // the choice in force.
  bool CanChooseColor(std::int32_t difficulty, std::int32_t color) const;
  // Between games only, and not the difficulty in force.
  bool CanChooseDifficulty(std::int32_t difficulty) const;
  // Printing and its preview: on the game-over screen only.
  bool CanPrint() const;

  // One round screen, from the first fill to the last text, with the round's steps at their
  // points: the round advance (a positive advance), the stop of the last round's timer, on the
  // game-over screen the recording of a game that has just ended, else the start of the round timer.
  void PaintRoundScreen(RoundPainter& painter, SessionHost& host, std::int32_t advance);

  // Pushes a finished game onto the history, newest first, with the choices now in force.
  void RecordGame(std::int32_t score);

 private:
  void BankRun();
  bool IsLastRound() const { return m_nRound >= kRoundsPerGame; }
  // The outcome of the current round is known: paint the next round or end the game.
  void EndRound(SessionHost& host);
  // The welcome screen has been painted: the counters of the last game go.
  void ResetCounters();

  // Parts of PaintRoundScreen.
  void LayOut();
  void PlaceTheDot(RoundPainter& painter);
  void PaintGameOver(RoundPainter& painter, SessionHost& host);
  void RecordEndedGame(SessionHost& host);
  void StartRoundTimer(SessionHost& host);
};

}  // namespace game
