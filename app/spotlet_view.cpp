// The game view: construction, the message map, and the session's requests carried out.
#include "app/spotlet_view.h"

#include <cstdint>
#include <limits>

#include "app/game_commands.h"
#include "app/sound_cue.h"
#include "app/welcome_text.h"
#include "game/palette.h"
#include "paint/caption.h"
#include "paint/print_page.h"
#include "paint/round_painter.h"
#include "paint/screen_font.h"
#include "paint/screen_rect.h"
#include "paint/welcome_screen.h"
#include "platform/winapp.h"
#include "platform/wnd.h"

namespace {

// The welcome screen on the surface of the paint that runs now.
class WelcomeOnPaintSurface final : public game::WelcomePainter {
 public:
  WelcomeOnPaintSurface(CSpotletView& view, CDC& dc) : m_view(view), m_dc(dc) {}
  void PaintWelcome() override { m_view.DrawWelcome(&m_dc); }

 private:
  CSpotletView& m_view;
  CDC& m_dc;
};

}  // namespace

IMPLEMENT_DYNCREATE(CSpotletView)

BEGIN_MESSAGE_MAP(CSpotletView, CView)
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_TIMER()
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateGameCommand)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateGameCommand)
  ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
  ON_COMMAND(kCmdBlackNormal, OnColorBlack)
  ON_UPDATE_COMMAND_UI(kCmdBlackNormal, OnUpdateGameCommand)
  ON_COMMAND(kCmdBlueNormal, OnColorBlue)
  ON_UPDATE_COMMAND_UI(kCmdBlueNormal, OnUpdateGameCommand)
  ON_COMMAND(kCmdPurpleNormal, OnColorPurple)
  ON_UPDATE_COMMAND_UI(kCmdPurpleNormal, OnUpdateGameCommand)
  ON_COMMAND(kCmdRedNormal, OnColorRed)
  ON_UPDATE_COMMAND_UI(kCmdRedNormal, OnUpdateGameCommand)
  ON_COMMAND(kCmdNormal, OnDifficultyNormal)
  ON_UPDATE_COMMAND_UI(kCmdNormal, OnUpdateGameCommand)
  ON_COMMAND(kCmdHard, OnDifficultyHard)
  ON_UPDATE_COMMAND_UI(kCmdHard, OnUpdateGameCommand)
  ON_COMMAND(kCmdOrangeHard, OnColorRed)
  ON_UPDATE_COMMAND_UI(kCmdOrangeHard, OnUpdateGameCommand)
  ON_COMMAND(kCmdLightBlueHard, OnColorBlue)
  ON_UPDATE_COMMAND_UI(kCmdLightBlueHard, OnUpdateGameCommand)
  ON_COMMAND(kCmdLilacHard, OnColorPurple)
  ON_UPDATE_COMMAND_UI(kCmdLilacHard, OnUpdateGameCommand)
  ON_COMMAND(kCmdGrayHard, OnColorBlack)
  ON_UPDATE_COMMAND_UI(kCmdGrayHard, OnUpdateGameCommand)
END_MESSAGE_MAP()

CSpotletView::CSpotletView() {
  m_game.m_random.Seed(static_cast<std::uint32_t>(CTime::GetCurrentTime().GetTime()));
  m_brWhite.CreateSolidBrush(game::kClientWhite);
  m_brWelcome.CreateSolidBrush(game::kWelcomePink);
  m_brPanel.CreateSolidBrush(game::kPanelYellow);
  m_strWelcome = kWelcomePieces[0];
  for (int i = 1; i < kWelcomePieceCount; ++i) m_strWelcome += kWelcomePieces[i];
}

ScreenTools CSpotletView::Tools() {
  return {m_brWhite,   m_brWelcome, m_brPanel,    m_brSwatch, m_fontWelcome,
          m_fontPanel, m_fontSmall, m_fontNotice, m_szText,   m_szNumber};
}

void CSpotletView::OnDraw(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  m_game.m_rcClient = ToGameRect(client);
  UpdateCaption();
  MakeScreenFonts(Tools(), m_game.m_rcClient.bottom);
  WelcomeOnPaintSurface welcome(*this, *pDC);
  m_game.OnRepaint(*this, welcome);
}

void CSpotletView::DrawWelcome(CDC* pDC) { PaintWelcomeScreen(*pDC, m_game, m_strWelcome, Tools()); }

void CSpotletView::UpdateCaption() {
  m_timeNow = CTime::GetCurrentTime();
  m_strTime = CaptionTimeText(m_timeNow);
  m_strCaption = CaptionLine(m_strTime);
  if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr) pMainWnd->SetWindowText(m_strCaption);
}

BOOL CSpotletView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CSpotletView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CSpotletView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  PaintPastScoresPage(*pDC, *pInfo, m_game, m_strCaption, m_fontPrint, m_szText);
}

void CSpotletView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CSpotletView::PlaySoundCue(std::int32_t number) { ::PlaySoundCue(static_cast<UINT>(number)); }

bool CSpotletView::StartTimer(std::int32_t id, std::int32_t periodMs) {
  return SetTimer(static_cast<UINT_PTR>(id), static_cast<UINT>(periodMs)) != 0;
}

void CSpotletView::StopTimer(std::int32_t id) { KillTimer(static_cast<UINT_PTR>(id)); }

void CSpotletView::PaintRound(std::int32_t advance) {
  CClientDC dc(this);
  UpdateCaption();
  RoundScreenPainter painter(dc, Tools());
  m_game.PaintRoundScreen(painter, *this, advance);
}

void CSpotletView::DrawWelcome() {
  CClientDC dc(this);
  DrawWelcome(&dc);
}

void CSpotletView::ShowWarning(const char* text, const char* title) { MessageBox(text, title, MB_ICONWARNING); }

void CSpotletView::OnLButtonDown(UINT /*nFlags*/, CPoint point) { m_game.OnLeftClick(*this, point.x, point.y); }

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

void CSpotletView::OnUpdateGameCommand(CCmdUI* pCmdUI) {
  pCmdUI->Enable(IsGameCommandAvailable(m_game, pCmdUI->m_nID));
}
