// The rules of a game: each event changes the session and answers its steps, in the order the
// screens and the view rely on.
#include "game/session.h"

#include <algorithm>

#include "game/layout.h"
#include "game/print_layout.h"

namespace game {

// The streak's points come from the table on every call and enter m_nScore only through BankRun,
// so the panel can show a run that is still growing.
std::int32_t GameSession::RunningScore() const {
  return m_nScore + StreakPoints[m_nDifficulty][m_nStreak];
}

// m_nGamesPlayed counts on past the history's size, so loops over the m_aHist arrays take their
// bound from here.
std::int32_t GameSession::HistoryCount() const {
  return m_nGamesPlayed < kHistoryEntries ? m_nGamesPlayed : kHistoryEntries;
}

// The points are added before the streak is cleared, since the streak is the table's index.
void GameSession::BankRun() {
  m_nScore += StreakPoints[m_nDifficulty][m_nStreak];
  m_nStreak = 0;
}

void GameSession::EndRound(Plan& plan) {
  if (!IsLastRound()) {
    AddRoundScreen(plan, 1);
    return;
  }
  // AddRoundScreen reads all three: the state selects the game-over branch, the banked score is
  // what gets recorded, and a zero m_bRepaintOnly lets it be recorded.
  m_nState = GameOver;
  BankRun();
  m_bRepaintOnly = 0;
  AddRoundScreen(plan, 0);
}

void GameSession::ResetCounters() {
  m_nRound = 0;
  m_nStreak = 0;
  m_nScore = 0;
}

Plan GameSession::OnEndKey() {
  Plan plan;
  if (m_nState == Welcome) {
    m_nState = Playing;
    AddRoundScreen(plan, 1);
  } else if (m_nState == GameOver) {
    m_nState = Welcome;
    plan.emplace_back(ShowWelcome{{m_rcClient, WelcomeTextRect(m_rcClient)}});
    ResetCounters();
  }
  return plan;
}

Plan GameSession::OnLeftClick(std::int32_t x, std::int32_t y) {
  Plan plan;
  if (m_bClickGuard == 1 || m_nState != Playing) return plan;
  const Point dot = m_round.dot.centre;
  const Rect& field = m_round.field;
  // Strict on both sides: with the centre at x = 100, 97 to 103 hit, a square of 7 x 7 pixels.
  const bool hit = dot.x - 4 < x && x < dot.x + 4 && dot.y - 4 < y && y < dot.y + 4;
  if (hit) {
    plan.emplace_back(PlayCue{kCueHit});
    ++m_nStreak;
    EndRound(plan);
    return plan;
  }
  // A click on the panel or on the field's outermost left or top pixels is neither hit nor miss;
  // the plan stays empty and the round runs on.
  const bool miss = field.left < x && x < field.right && field.top < y && y < field.bottom;
  if (miss) {
    plan.emplace_back(PlayCue{kCueMiss});
    BankRun();
    EndRound(plan);
  }
  return plan;
}

Plan GameSession::OnTimer(std::int32_t id) {
  Plan plan;
  // The flag drops a tick that arrives after the round's timer was stopped.
  if (id == kRoundTimer && m_bRoundTimerSet == 1) {
    plan.emplace_back(PlayCue{kCueTimeout});
    plan.emplace_back(StopTimer{kRoundTimer});
    // Cleared before EndRound, or AddRoundScreen would add a second StopTimer.
    m_bRoundTimerSet = 0;
    BankRun();
    if (!IsLastRound()) {
      // Clicks are ignored from now for 100 ms, unless the guard's timer turns out not to start.
      plan.emplace_back(StartTimer{kClickGuardTimer, kClickGuardMs});
      m_bClickGuard = 1;
    }
    EndRound(plan);
  } else if (id == kClickGuardTimer && m_bClickGuard == 1) {
    plan.emplace_back(StopTimer{kClickGuardTimer});
    m_bClickGuard = 0;
  }
  return plan;
}

Plan GameSession::OnTimerNotStarted(std::int32_t id) {
  Plan plan;
  if (id == kRoundTimer && m_bRoundTimerSet == 1) {
    // The round goes on without a time limit.
    m_bRoundTimerSet = 0;
    plan.emplace_back(ShowWarning{kNoTimerText, kNoTimerTitle});
  } else if (id == kClickGuardTimer) {
    m_bClickGuard = 0;
  }
  return plan;
}

Plan GameSession::OnRepaint(const Rect& client) {
  m_rcClient = client;
  Plan plan;
  if (m_nState == Welcome) {
    plan.emplace_back(ShowWelcome{{m_rcClient, WelcomeTextRect(m_rcClient)}});
    ResetCounters();
    return plan;
  }
  if (m_nState == Playing) {
    // The game ends early: its run is banked, so the score shown is the score recorded.
    plan.emplace_back(StopTimer{kRoundTimer});
    m_bRoundTimerSet = 0;
    BankRun();
    RecordGame(m_nScore);
    m_nState = GameOver;
  }
  // Not an else: a game ended just above is shown by the same repaint.
  if (m_nState == GameOver) {
    // The game is already in the history; the flag keeps RecordEndedGame from recording it again
    // on each repaint.
    m_bRepaintOnly = 1;
    AddRoundScreen(plan, 0);
    m_bRepaintOnly = 0;
  }
  return plan;
}

Plan GameSession::OnColorCommand(std::int32_t color) {
  m_nDotColor = color;
  return {};
}

Plan GameSession::OnDifficultyCommand(std::int32_t difficulty) {
  m_nDifficulty = difficulty;
  return {};
}

bool GameSession::CanChooseColor(std::int32_t difficulty, std::int32_t color) const {
  return m_nDifficulty == difficulty && m_nDotColor != color;
}

bool GameSession::CanChooseDifficulty(std::int32_t difficulty) const {
  return m_nDifficulty != difficulty && (m_nState == Welcome || m_nState == GameOver);
}

bool GameSession::CanPrint() const { return m_nState == GameOver; }

std::optional<PrintedScores> GameSession::PrintedPage() const {
  if (!CanPrint()) return std::nullopt;
  // After 57 games the heading still names 57, while 40 scores are listed.
  const std::int32_t rows = std::min(m_nGamesPlayed, kPrintedRows);
  return PrintedScores{m_nGamesPlayed, {m_aHistScore, m_aHistScore + rows}};
}

bool GameSession::CanUseRecord() const { return m_nState == Welcome || m_nState == GameOver; }

// Shifts from the oldest end down, so each entry is copied before it is overwritten; the oldest
// drops out and index 0 is the newest.
void GameSession::RecordGame(std::int32_t score) {
  for (std::int32_t i = kHistoryEntries - 1; i > 0; --i) {
    m_aHistScore[i] = m_aHistScore[i - 1];
    m_aHistColor[i] = m_aHistColor[i - 1];
    m_aHistDifficulty[i] = m_aHistDifficulty[i - 1];
  }
  m_aHistScore[0] = score;
  m_aHistColor[0] = m_nDotColor;
  m_aHistDifficulty[0] = m_nDifficulty;
  ++m_nGamesPlayed;
}

}  // namespace game
