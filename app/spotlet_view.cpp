// The game view: construction, the message map and the session's non-painting requests.
#include "app/spotlet_view.h"

#include <cstdint>
#include <limits>

#include "app/sound_cue.h"
#include "app/welcome_text.h"
#include "paint/screen_rect.h"

IMPLEMENT_DYNCREATE(CSpotletView)

BEGIN_MESSAGE_MAP(CSpotletView, CSpotletScreen)
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_TIMER()
  ON_UPDATE_COMMAND_UI(game::kCmdFilePrint, OnUpdateSessionCommand)
  ON_UPDATE_COMMAND_UI(game::kCmdFilePrintPreview, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdBlackNormal, OnColorBlack)
  ON_UPDATE_COMMAND_UI(game::kCmdBlackNormal, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdBlueNormal, OnColorBlue)
  ON_UPDATE_COMMAND_UI(game::kCmdBlueNormal, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdPurpleNormal, OnColorPurple)
  ON_UPDATE_COMMAND_UI(game::kCmdPurpleNormal, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdRedNormal, OnColorRed)
  ON_UPDATE_COMMAND_UI(game::kCmdRedNormal, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdNormal, OnDifficultyNormal)
  ON_UPDATE_COMMAND_UI(game::kCmdNormal, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdHard, OnDifficultyHard)
  ON_UPDATE_COMMAND_UI(game::kCmdHard, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdOrangeHard, OnColorRed)
  ON_UPDATE_COMMAND_UI(game::kCmdOrangeHard, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdLightBlueHard, OnColorBlue)
  ON_UPDATE_COMMAND_UI(game::kCmdLightBlueHard, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdLilacHard, OnColorPurple)
  ON_UPDATE_COMMAND_UI(game::kCmdLilacHard, OnUpdateSessionCommand)
  ON_COMMAND(game::kCmdGrayHard, OnColorBlack)
  ON_UPDATE_COMMAND_UI(game::kCmdGrayHard, OnUpdateSessionCommand)
END_MESSAGE_MAP()

CSpotletView::CSpotletView() {
  m_random.Seed(static_cast<std::uint32_t>(CTime::GetCurrentTime().GetTime()));
  m_brWhite.CreateSolidBrush(RGB(255, 255, 255));
  m_brWelcome.CreateSolidBrush(RGB(255, 202, 255));
  m_brPanel.CreateSolidBrush(RGB(255, 242, 156));
  m_strWelcome = kWelcomePieces[0];
  for (int i = 1; i < kWelcomePieceCount; ++i) m_strWelcome += kWelcomePieces[i];
}

void CSpotletView::PlaySoundCue(std::int32_t number) { ::PlaySoundCue(static_cast<UINT>(number)); }

bool CSpotletView::StartTimer(std::int32_t id, std::int32_t periodMs) {
  return SetTimer(static_cast<UINT_PTR>(id), static_cast<UINT>(periodMs)) != 0;
}

void CSpotletView::StopTimer(std::int32_t id) { KillTimer(static_cast<UINT_PTR>(id)); }

void CSpotletView::ShowWarning(const char* text, const char* title) { MessageBox(text, title, MB_ICONWARNING); }

void CSpotletView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  m_game.OnLeftClick(*this, point.x, point.y, ToGameRect(m_rcField), game::Point{m_nDotX, m_nDotY});
}

void CSpotletView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  if (nChar == VK_END) m_game.OnEndKey(*this);
}

void CSpotletView::OnTimer(UINT_PTR nIDEvent) {
  // Ids beyond the session's range are none of its timers; cutting them down could alias one.
  if (nIDEvent > static_cast<UINT_PTR>(std::numeric_limits<std::int32_t>::max())) return;
  m_game.OnTimer(*this, static_cast<std::int32_t>(nIDEvent));
}

void CSpotletView::OnColorRed() { m_game.OnColorCommand(0); }
void CSpotletView::OnColorBlue() { m_game.OnColorCommand(1); }
void CSpotletView::OnColorPurple() { m_game.OnColorCommand(2); }
void CSpotletView::OnColorBlack() { m_game.OnColorCommand(3); }
void CSpotletView::OnDifficultyNormal() { m_game.OnDifficultyCommand(game::Normal); }
void CSpotletView::OnDifficultyHard() { m_game.OnDifficultyCommand(game::Hard); }

void CSpotletView::OnUpdateSessionCommand(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_game.IsCommandEnabled(static_cast<std::int32_t>(pCmdUI->m_nID)));
}
