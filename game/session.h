// The game session: its state, the scoring, the history of finished games and the rules by which
// each input changes them. Every outward effect is a request to the SessionHost, made in the order
// that the painters and the view rely on.
#pragma once

#include <cstdint>

#include "game/geometry.h"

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

// The commands whose availability the session decides.
inline constexpr std::int32_t kCmdRedNormal = 32771;
inline constexpr std::int32_t kCmdBlueNormal = 32772;
inline constexpr std::int32_t kCmdPurpleNormal = 32773;
inline constexpr std::int32_t kCmdBlackNormal = 32774;
inline constexpr std::int32_t kCmdNormal = 32775;
inline constexpr std::int32_t kCmdHard = 32776;
inline constexpr std::int32_t kCmdOrangeHard = 32777;
inline constexpr std::int32_t kCmdLightBlueHard = 32778;
inline constexpr std::int32_t kCmdLilacHard = 32779;
inline constexpr std::int32_t kCmdGrayHard = 32780;
inline constexpr std::int32_t kCmdFilePrint = 57607;
inline constexpr std::int32_t kCmdFilePrintPreview = 57609;

// Worth of a run of consecutive hits, by difficulty and run length; Hard is six times Normal.
inline constexpr std::int32_t StreakPoints[2][kRoundsPerGame + 1] = {
    {0, 10, 30, 60, 100, 200, 400, 700, 1100, 1700, 2600, 3800, 5600, 8000, 11000, 15000},
    {0, 60, 180, 360, 600, 1200, 2400, 4200, 6600, 10200, 15600, 22800, 33600, 48000, 66000, 90000},
};

// What the session asks of the view. Each request is carried out before the call returns.
class SessionHost {
 public:
  virtual void PlaySoundCue(std::int32_t number) = 0;
  // Starts a repeating timer; false when it cannot be started.
  virtual bool StartTimer(std::int32_t id, std::int32_t periodMs) = 0;
  virtual void StopTimer(std::int32_t id) = 0;
  // Paints a round screen, or the game-over screen in GameOver, running the session's round-screen
  // steps at their points: AdvanceRound, then FinishRoundScreen, RecordEndedGame and StartRoundTimer.
  virtual void PaintRound(std::int32_t advance) = 0;
  // Paints the welcome screen on the surface of the event that asked for it (the paint's own on a
  // repaint), ending with ResetCounters.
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

  // Banked points plus the worth of the run in progress: the score shown on screen.
  std::int32_t RunningScore() const;
  // Entries of the history that hold games: the smaller of m_nGamesPlayed and 42.
  std::int32_t HistoryCount() const;

  // Events. A click is in client coordinates, judged against the field and the dot centre of the
  // last round screen.
  void OnEndKey(SessionHost& host);
  void OnLeftClick(SessionHost& host, std::int32_t x, std::int32_t y, const Rect& field, Point dot);
  // Timer 1 is the round time-out, timer 2 the click guard; other ids and expiries of a timer that
  // has been stopped change nothing.
  void OnTimer(SessionHost& host, std::int32_t id);
  void OnRepaint(SessionHost& host);
  void OnColorCommand(std::int32_t color);
  void OnDifficultyCommand(std::int32_t difficulty);
  bool IsCommandEnabled(std::int32_t id) const;

  // Round-screen steps, run by the round painter in this order.
  // Before the dot is placed and the round number painted: a positive advance moves to the next round.
  void AdvanceRound(std::int32_t advance);
  // Once the round number and score are painted: stops the previous round's timer.
  void FinishRoundScreen(SessionHost& host);
  // Game-over screen, after "To play again": a game that has just ended (not a repaint) gets its
  // perfect-game cue and is recorded, so the list painted next shows it first.
  void RecordEndedGame(SessionHost& host);
  // Round screen in Playing, after everything is painted: starts the round timer, or warns.
  void StartRoundTimer(SessionHost& host);

  // Welcome screen, after its text is drawn.
  void ResetCounters();

  // Pushes a finished game onto the history, newest first, with the choices now in force.
  void RecordGame(std::int32_t score);

 private:
  void BankRun();
  bool IsLastRound() const { return m_nRound >= kRoundsPerGame; }
  // The outcome of the current round is known: paint the next round or end the game.
  void EndRound(SessionHost& host);
};

}  // namespace game
