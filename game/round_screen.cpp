// A round screen in its order: fills, layout, texture, round advance, dot, panel texts, the stop of
// the last round's timer, then the game-over part or the start of the round timer.
#include "game/layout.h"
#include "game/session.h"

namespace game {

void GameSession::PaintRoundScreen(RoundPainter& painter, SessionHost& host, std::int32_t advance) {
  painter.FillClient(m_rcClient);
  LayOut();
  painter.FillPanel(m_rcPanel);

  const std::int32_t drawX = m_random.Next();
  const std::int32_t drawY = m_random.Next();
  painter.Texture(m_rcField, drawX, drawY);

  if (advance > 0) ++m_nRound;
  PlaceTheDot(painter);
  painter.PanelTexts(m_rcRoundLabel, m_nRound, m_rcScoreLabel, m_rcScoreValue, RunningScore());

  if (m_bRoundTimerSet == 1) {
    m_bRoundTimerSet = 0;
    host.StopTimer(kRoundTimer);
  }
  if (m_nState == GameOver) {
    PaintGameOver(painter, host);
  } else {
    StartRoundTimer(host);
  }
}

void GameSession::LayOut() {
  const ScreenLayout layout = ComputeLayout(m_rcClient);
  m_rcField = layout.field;
  m_rcPanel = layout.panel;
  m_rcRoundLabel = layout.roundLabel;
  m_rcScoreLabel = layout.scoreLabel;
  m_rcScoreValue = layout.scoreValue;
  m_rcScoreRow = layout.scoreRow;
}

void GameSession::PlaceTheDot(RoundPainter& painter) {
  const std::int32_t fw = m_rcField.right - m_rcField.left;
  const std::int32_t fh = m_rcField.bottom - m_rcField.top;
  const std::optional<Point> dot = PlaceDot(fw, fh, m_random);
  if (!dot.has_value()) {
    m_nDotX = kNoDot.x;
    m_nDotY = kNoDot.y;
    return;
  }
  m_nDotX = m_rcField.left + dot->x;
  m_nDotY = m_rcField.top + dot->y;
  const std::int64_t clientArea = static_cast<std::int64_t>(m_rcClient.right - m_rcClient.left) *
                                  (m_rcClient.bottom - m_rcClient.top);
  painter.Dot({m_nDotX, m_nDotY}, DotPattern(clientArea), DotColors[m_nDifficulty][m_nDotColor]);
}

void GameSession::PaintGameOver(RoundPainter& painter, SessionHost& host) {
  painter.PlayAgainNotice(m_rcField);
  RecordEndedGame(host);
  painter.PastScoresHeading(m_rcScoreRow);
  ForEachPastScoreRow(m_rcScoreRow, m_rcClient.bottom, HistoryCount(), [&](std::int32_t i, const Rect& row) {
    m_rcScoreRow = row;
    m_rcSwatch = SwatchRect(row);
    painter.PastScoreRow(m_rcScoreRow, m_aHistScore[i], m_rcSwatch, DotColors[m_aHistDifficulty[i]][m_aHistColor[i]]);
  });
  painter.PrintNotice(m_rcField);
}

// A game that has just ended, not a repaint of its screen: the perfect-game cue, then the record,
// so that the list painted next shows it first.
void GameSession::RecordEndedGame(SessionHost& host) {
  if (m_bRepaintOnly != 0) return;
  if (m_nDifficulty == Normal && m_nScore == StreakPoints[Normal][kRoundsPerGame]) {
    host.PlaySoundCue(kCuePerfectNormal);
  } else if (m_nDifficulty == Hard && m_nScore == StreakPoints[Hard][kRoundsPerGame]) {
    host.PlaySoundCue(kCuePerfectHard);
  }
  RecordGame(m_nScore);
}

void GameSession::StartRoundTimer(SessionHost& host) {
  if (host.StartTimer(kRoundTimer, kRoundTimerMs)) {
    m_bRoundTimerSet = 1;
  } else {
    host.ShowWarning(kNoTimerText, kNoTimerTitle);
  }
}

}  // namespace game
