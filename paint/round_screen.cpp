// The round screen: field, texture and dot, the panel's round and score, and on the game-over
// screen the notices and the past scores, with the session's steps at their points.
#include <cstdio>

#include "game/layout.h"
#include "paint/screen_rect.h"
#include "paint/spotlet_screen.h"
#include "platform/wnd.h"

namespace {

// Paints a whole round on a client surface and moves the session along between the drawing steps.
// The layout comes first, since the later steps read the rectangles it stores; texture and dot
// then draw from the same random generator, in that order. Once the panel is written the session
// finishes the screen, and its state decides between the game-over texts and starting the round
// timer.
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kDarkTeal = RGB(0, 108, 128);

constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
constexpr UINT kBottomLine = DT_SINGLELINE | DT_BOTTOM | DT_CENTER;
constexpr UINT kTopLine = DT_SINGLELINE | DT_CENTER;

}  // namespace

void CSpotletScreen::PaintRound(std::int32_t advance) {
  CClientDC dc(this);
  UpdateCaption();
  dc.SetBkMode(TRANSPARENT);
  dc.FillRect(&m_rcClient, &m_brWhite);

  const game::ScreenLayout layout = game::ComputeLayout(ToGameRect(m_rcClient));
  m_rcField = ToCRect(layout.field);
  m_rcPanel = ToCRect(layout.panel);
  m_rcRoundLabel = ToCRect(layout.roundLabel);
  m_rcScoreLabel = ToCRect(layout.scoreLabel);
  m_rcScoreValue = ToCRect(layout.scoreValue);
  m_rcScoreRow = ToCRect(layout.scoreRow);
  dc.FillRect(&m_rcPanel, &m_brPanel);

  const LONG fieldLeft = m_rcField.left;
  const LONG fieldTop = m_rcField.top;
  game::ScatterTexture(m_rcField.Width(), m_rcField.Height(), m_random,
                       [&dc, fieldLeft, fieldTop](std::int32_t x, std::int32_t y, game::Colorref color) {
                         dc.SetPixel(fieldLeft + x, fieldTop + y, color);
                       });

  // The session advances before the dot and panel are drawn, because difficulty, dot colour, round
  // and score are all read from it below.
  m_game.AdvanceRound(advance);

  const auto dot = game::PlaceDot(m_rcField.Width(), m_rcField.Height(), m_random);
  if (dot.has_value()) {
    m_nDotX = fieldLeft + dot->x;
    m_nDotY = fieldTop + dot->y;
    const COLORREF dotColor = game::DotColors[m_game.m_nDifficulty][m_game.m_nDotColor];
    // Widening before the multiplication avoids 32-bit overflow: 50000 x 50000 is 2,500,000,000,
    // above the 2,147,483,647 limit.
    const std::int64_t clientArea = static_cast<std::int64_t>(m_rcClient.Width()) * m_rcClient.Height();
    for (const game::Point& offset : game::DotPattern(clientArea)) {
      dc.SetPixel(m_nDotX + offset.x, m_nDotY + offset.y, dotColor);
    }
  } else {
    // Without a dot the stored position is reset, so the previous round's dot does not linger in
    // the members.
    m_nDotX = game::kNoDot.x;
    m_nDotY = game::kNoDot.y;
  }

  dc.SelectObject(&m_fontPanel);
  dc.SetTextColor(kDarkRed);
  std::snprintf(m_szNumber, sizeof m_szNumber, "%i", m_game.m_nRound);
  std::snprintf(m_szText, sizeof m_szText, "Round# %s", m_szNumber);
  dc.DrawText(m_szText, -1, &m_rcRoundLabel, kCentred);
  dc.DrawText("Score", -1, &m_rcScoreLabel, kCentred);
  std::snprintf(m_szNumber, sizeof m_szNumber, "%i", m_game.RunningScore());
  dc.DrawText(m_szNumber, -1, &m_rcScoreValue, kCentred);

  m_game.FinishRoundScreen(*this);
  // The state is read only after FinishRoundScreen has run; a game that is over gets no round
  // timer.
  if (m_game.m_nState == game::GameOver) {
    PaintGameOver(dc);
  } else {
    m_game.StartRoundTimer(*this);
  }
}

void CSpotletScreen::PaintGameOver(CDC& dc) {
  // This line uses the panel font and dark red still selected by PaintRound. The red also carries
  // through the past scores, until the teal is set for the last notice.
  dc.DrawText("To play again, press the End key", -1, &m_rcField, kBottomLine);
  // Recording comes before PaintPastScores, which reads the history.
  m_game.RecordEndedGame(*this);
  dc.SelectObject(&m_fontSmall);
  dc.DrawText("Past Scores", -1, &m_rcScoreRow, kCentred);
  PaintPastScores(dc);
  dc.SelectObject(&m_fontNotice);
  dc.SetTextColor(kDarkTeal);
  dc.DrawText("To print past scores, press the Ctrl and P keys", -1, &m_rcField, kTopLine);
}

void CSpotletScreen::PaintPastScores(CDC& dc) {
  game::ForEachPastScoreRow(
      ToGameRect(m_rcScoreRow), m_rcClient.bottom, m_game.HistoryCount(),
      [this, &dc](std::int32_t i, const game::Rect& row) {
        // The member starts as the heading's row and is overwritten by each score row, so it ends
        // as the last one drawn; PaintRound sets it from the layout again.
        m_rcScoreRow = ToCRect(row);
        std::snprintf(m_szText, sizeof m_szText, "%i", m_game.m_aHistScore[i]);
        dc.DrawText(m_szText, -1, &m_rcScoreRow, kCentred);
        m_rcSwatch = ToCRect(game::SwatchRect(row));
        m_brSwatch.CreateSolidBrush(game::DotColors[m_game.m_aHistDifficulty[i]][m_game.m_aHistColor[i]]);
        dc.FillRect(&m_rcSwatch, &m_brSwatch);
        m_brSwatch.DeleteObject();
      });
}
