// A round screen's steps in their order: the stop of the last round's timer, on the game-over
// screen the record of a game just ended, the screen itself, else the start of the round timer.
// The screen is made as the painting went: layout, texture draws, round advance, dot, texts, list.
#include <utility>

#include "game/layout.h"
#include "game/session.h"

namespace game {

void GameSession::AddRoundScreen(Plan& plan, std::int32_t advance) {
  RoundScreen screen = MakeRoundScreen(advance);
  if (m_bRoundTimerSet == 1) {
    m_bRoundTimerSet = 0;
    plan.emplace_back(StopTimer{kRoundTimer});
  }
  if (m_nState == GameOver) {
    RecordEndedGame(plan);
    screen.gameOver = true;
    screen.pastScores = PastScores(screen.pastScoresHeading);
  }
  m_round = screen;
  plan.emplace_back(ShowRound{std::move(screen)});
  if (m_nState != GameOver) {
    plan.emplace_back(StartTimer{kRoundTimer, kRoundTimerMs});
    m_bRoundTimerSet = 1;
  }
}

RoundScreen GameSession::MakeRoundScreen(std::int32_t advance) {
  const ScreenLayout layout = ComputeLayout(m_rcClient);
  RoundScreen screen;
  screen.client = m_rcClient;
  screen.field = layout.field;
  screen.panel = layout.panel;
  screen.roundLabel = layout.roundLabel;
  screen.scoreLabel = layout.scoreLabel;
  screen.scoreValue = layout.scoreValue;
  screen.pastScoresHeading = layout.scoreRow;
  screen.textureDrawX = m_random.Next();
  screen.textureDrawY = m_random.Next();
  if (advance > 0) ++m_nRound;
  screen.dot = PlaceTheDot(layout.field);
  screen.round = m_nRound;
  screen.score = RunningScore();
  return screen;
}

Dot GameSession::PlaceTheDot(const Rect& field) {
  const std::optional<Point> place = PlaceDot(field.right - field.left, field.bottom - field.top, m_random);
  if (!place.has_value()) return {kNoDot, {}, 0};
  const std::int64_t clientArea = static_cast<std::int64_t>(m_rcClient.right - m_rcClient.left) *
                                  (m_rcClient.bottom - m_rcClient.top);
  return {{field.left + place->x, field.top + place->y}, DotPattern(clientArea), DotColors[m_nDifficulty][m_nDotColor]};
}

// A game that has just ended, not a repaint of its screen: the perfect-game cue, then the record,
// so that the list made next shows it first.
void GameSession::RecordEndedGame(Plan& plan) {
  if (m_bRepaintOnly != 0) return;
  if (m_nDifficulty == Normal && m_nScore == StreakPoints[Normal][kRoundsPerGame]) {
    plan.emplace_back(PlayCue{kCuePerfectNormal});
  } else if (m_nDifficulty == Hard && m_nScore == StreakPoints[Hard][kRoundsPerGame]) {
    plan.emplace_back(PlayCue{kCuePerfectHard});
  }
  RecordGame(m_nScore);
}

std::vector<PastScoreRow> GameSession::PastScores(const Rect& heading) const {
  std::vector<PastScoreRow> rows;
  ForEachPastScoreRow(heading, m_rcClient.bottom, HistoryCount(), [&](std::int32_t i, const Rect& row) {
    rows.push_back({row, m_aHistScore[i], SwatchRect(row), DotColors[m_aHistDifficulty[i]][m_aHistColor[i]]});
  });
  return rows;
}

}  // namespace game
