// The rules of a game: events in, requests out, in the order the screens and the view rely on.
#include "game/session.h"

namespace game {

// Turns input events into state changes and host requests. Hits, misses and time-outs all leave
// through EndRound, which asks for the next round or ends the game. Painting runs inside the
// PaintRound call and reads this state back, so fields are set before the request.
std::int32_t GameSession::RunningScore() const {
  return m_nScore + StreakPoints[m_nDifficulty][m_nStreak];
}

std::int32_t GameSession::HistoryCount() const {
  return m_nGamesPlayed < kHistoryEntries ? m_nGamesPlayed : kHistoryEntries;
}

// Clearing the run keeps RunningScore unchanged and makes a second call add nothing, which
// EndRound relies on after a miss or time-out.
void GameSession::BankRun() {
  m_nScore += StreakPoints[m_nDifficulty][m_nStreak];
  m_nStreak = 0;
}

void GameSession::EndRound(SessionHost& host) {
  if (!IsLastRound()) {
    host.PaintRound(1);
    return;
  }
  m_nState = GameOver;
  BankRun();
  // Lets the painting record this game; OnRepaint sets the flag instead, having recorded already.
  m_bRepaintOnly = 0;
  host.PaintRound(0);
}

void GameSession::ResetCounters() {
  m_nRound = 0;
  m_nStreak = 0;
  m_nScore = 0;
}

void GameSession::OnEndKey(SessionHost& host) {
  if (m_nState == Welcome) {
    m_nState = Playing;
    host.PaintRound(1);
  } else if (m_nState == GameOver) {
    m_nState = Welcome;
    host.DrawWelcome();
    ResetCounters();
  }
}

void GameSession::OnLeftClick(SessionHost& host, std::int32_t x, std::int32_t y) {
  if (m_bClickGuard == 1 || m_nState != Playing) return;
  // Strict bounds make a 7 by 7 target: a dot at x = 100 takes 97 to 103. It is tested before the
  // miss, since the dot lies in the field.
  const bool hit = m_nDotX - 4 < x && x < m_nDotX + 4 && m_nDotY - 4 < y && y < m_nDotY + 4;
  if (hit) {
    host.PlaySoundCue(kCueHit);
    ++m_nStreak;
    EndRound(host);
    return;
  }
  const bool miss = m_rcField.left < x && x < m_rcField.right && m_rcField.top < y && y < m_rcField.bottom;
  if (miss) {
    host.PlaySoundCue(kCueMiss);
    BankRun();
    EndRound(host);
  }
}

void GameSession::OnTimer(SessionHost& host, std::int32_t id) {
  if (id == kRoundTimer && m_bRoundTimerSet == 1) {
    host.PlaySoundCue(kCueTimeout);
    host.StopTimer(kRoundTimer);
    m_bRoundTimerSet = 0;
    BankRun();
    // Clicks just after a time-out are ignored. If the timer cannot start, the guard stays off, or
    // nothing would ever lift it.
    if (!IsLastRound()) m_bClickGuard = host.StartTimer(kClickGuardTimer, kClickGuardMs) ? 1 : 0;
    EndRound(host);
  } else if (id == kClickGuardTimer && m_bClickGuard == 1) {
    // Host timers repeat, so the guard is stopped at its first expiry.
    host.StopTimer(kClickGuardTimer);
    m_bClickGuard = 0;
  }
}

void GameSession::OnRepaint(SessionHost& host, WelcomePainter& paintSurface) {
  if (m_nState == Welcome) {
    paintSurface.PaintWelcome();
    ResetCounters();
    return;
  }
  if (m_nState == Playing) {
    // The game ends early: its run is banked, so the score shown is the score recorded.
    host.StopTimer(kRoundTimer);
    m_bRoundTimerSet = 0;
    BankRun();
    RecordGame(m_nScore);
    m_nState = GameOver;
  }
  if (m_nState == GameOver) {
    m_bRepaintOnly = 1;
    host.PaintRound(0);
    m_bRepaintOnly = 0;
  }
}

void GameSession::OnColorCommand(std::int32_t color) { m_nDotColor = color; }

void GameSession::OnDifficultyCommand(std::int32_t difficulty) { m_nDifficulty = difficulty; }

bool GameSession::CanChooseColor(std::int32_t difficulty, std::int32_t color) const {
  return m_nDifficulty == difficulty && m_nDotColor != color;
}

// Locked during play because the run is priced at the difficulty in force: three hits are worth 60
// on Normal but 360 on Hard.
bool GameSession::CanChooseDifficulty(std::int32_t difficulty) const {
  return m_nDifficulty != difficulty && (m_nState == Welcome || m_nState == GameOver);
}

bool GameSession::CanPrint() const { return m_nState == GameOver; }

void GameSession::RecordGame(std::int32_t score) {
  // Shifts from the oldest end so no entry is overwritten before it is copied; the last one drops
  // out.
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
