// The game view: construction, the message map, and the plans of the session carried out.
#include "app/spotlet_view.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

#include "app/game_commands.h"
#include "app/player_record.h"
#include "app/sound_cue.h"
#include "app/spotlet_app.h"
#include "app/welcome_text.h"
#include "game/palette.h"
#include "paint/caption.h"
#include "paint/print_page.h"
#include "paint/round_painter.h"
#include "paint/screen_font.h"
#include "paint/screen_reader_text.h"
#include "paint/screen_rect.h"
#include "paint/welcome_screen.h"
#include "platform/translate.h"
#include "platform/winapp.h"
#include "platform/wnd.h"
#include "record/record_commands.h"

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
  ON_COMMAND_RANGE(kFirstGameCommand, kLastGameCommand, OnGameCommand)
  ON_UPDATE_COMMAND_UI_RANGE(kFirstGameCommand, kLastGameCommand, OnUpdateGameCommand)
  ON_MESSAGE(WM_KEEP_GAMES, OnKeepGames)
  ON_UPDATE_COMMAND_UI(ID_RECORD_SHOW_STATISTICS, OnUpdateGameCommand)
  ON_UPDATE_COMMAND_UI(ID_RECORD_EXPORT, OnUpdateGameCommand)
  ON_UPDATE_COMMAND_UI(ID_RECORD_RESET, OnUpdateGameCommand)
  ON_COMMAND(ID_RECORD_SHOW_STATISTICS, OnShowStatistics)
  ON_COMMAND(ID_RECORD_EXPORT, OnExportRecord)
  ON_COMMAND(ID_RECORD_RESET, OnResetRecord)
END_MESSAGE_MAP()

CSpotletView::CSpotletView() {
  m_game.Seed(static_cast<std::uint32_t>(CTime::GetCurrentTime().GetTime()));
  m_brWhite.CreateSolidBrush(game::kClientWhite);
  m_brWelcome.CreateSolidBrush(game::kWelcomePink);
  m_brPanel.CreateSolidBrush(game::kPanelYellow);
  for (const char* part : kWelcomeParts) m_strWelcome += AfxTranslate(kWelcomeContext, part);
}

ScreenTools CSpotletView::Tools() {
  return {m_brWhite,   m_brWelcome, m_brPanel,    m_brSwatch, m_fontWelcome,
          m_fontPanel, m_fontSmall, m_fontNotice, m_szText,   m_szNumber};
}

void CSpotletView::OnDraw(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  m_shownPanel.Forget();
  UpdateCaption();
  MakeScreenFonts(Tools(), client.bottom);
  Play(m_game.OnRepaint(ToGameRect(client)), std::nullopt, pDC);
}

void CSpotletView::UpdateCaption() {
  m_timeNow = CTime::GetCurrentTime();
  m_strTime = CaptionTimeText(m_timeNow);
  m_strCaption = CaptionLine(m_strTime, g_strVersion);
  if (CWnd* pMainWnd = AfxGetMainWnd(); pMainWnd != nullptr) pMainWnd->SetWindowText(m_strCaption);
}

BOOL CSpotletView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CSpotletView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CSpotletView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  PaintPastScoresPage(*pDC, *pInfo, m_game.PrintedPage(), m_strCaption, m_fontPrint, m_szText);
}

void CSpotletView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CSpotletView::CarryOut(const game::Plan& plan, CDC* pPaintDC) {
  for (const game::Step& step : plan) {
    if (const auto* cue = std::get_if<game::PlayCue>(&step)) {
      PlaySoundCue(cue->number);
    } else if (const auto* start = std::get_if<game::StartTimer>(&step)) {
      StartTimer(start->id, start->periodMs);
    } else if (const auto* stop = std::get_if<game::StopTimer>(&step)) {
      KillTimer(static_cast<UINT_PTR>(stop->id));
    } else if (const auto* round = std::get_if<game::ShowRound>(&step)) {
      ShowRound(round->screen);
    } else if (const auto* welcome = std::get_if<game::ShowWelcome>(&step)) {
      ShowWelcome(welcome->screen, pPaintDC);
    } else if (const auto* warning = std::get_if<game::ShowWarning>(&step)) {
      const CString text(warning->text);
      MessageBox(AfxTranslate(game::kShownTextContext, text), CString(warning->title), MB_ICONWARNING);
    }
  }
}

void CSpotletView::Play(const game::Plan& plan, const std::optional<GameRecorder::Click>& click, CDC* pPaintDC) {
  m_recorder.Judge(plan, click);
  CarryOut(plan, pPaintDC);
  if (std::optional<record::Game> ended = m_recorder.TakeEnded(m_game)) {
    // Queued: the game-over screen reaches the window system first, the click's handler ends sooner.
    m_endedGames.push_back(std::move(*ended));
    PostMessage(WM_KEEP_GAMES);
  }
}

LRESULT CSpotletView::OnKeepGames(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  std::vector<record::Game> ended;
  ended.swap(m_endedGames);
  for (const record::Game& game : ended) KeepGame(game);
  return 0;
}

void CSpotletView::PlaySoundCue(std::int32_t number) { ::PlaySoundCue(static_cast<UINT>(number)); }

void CSpotletView::StartTimer(std::int32_t id, std::int32_t periodMs) {
  if (SetTimer(static_cast<UINT_PTR>(id), static_cast<UINT>(periodMs)) == 0) CarryOut(m_game.OnTimerNotStarted(id));
}

void CSpotletView::ShowRound(const game::RoundScreen& screen) {
  {
    CClientDC dc(this);
    UpdateCaption();
    PaintRoundScreen(dc, screen, Tools(), m_shownPanel);
  }
  m_recorder.RoundShown(screen, GetFrameShownTime());
  TellScreenReader(RoundScreenReaderText(screen));
}

void CSpotletView::ShowWelcome(const game::WelcomeScreen& screen, CDC* pDC) {
  m_shownPanel.Forget();
  if (pDC != nullptr) {
    PaintWelcomeScreen(*pDC, screen, m_strWelcome, Tools());
  } else {
    CClientDC dc(this);
    PaintWelcomeScreen(dc, screen, m_strWelcome, Tools());
  }
  TellScreenReader(WelcomeScreenReaderText(m_strWelcome));
}

void CSpotletView::TellScreenReader(const ScreenReaderText& text) { SetAccessibleText(text.name, text.description); }

void CSpotletView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  Play(m_game.OnLeftClick(point.x, point.y), GameRecorder::Click{point.x, point.y, AfxGetMessageTime()});
}

void CSpotletView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  if (nChar == VK_END) Play(m_game.OnEndKey());
}

void CSpotletView::OnTimer(UINT_PTR nIDEvent) {
  // Ids beyond the session's range are none of its timers; cutting them down could alias one.
  if (nIDEvent > static_cast<UINT_PTR>(std::numeric_limits<std::int32_t>::max())) return;
  Play(m_game.OnTimer(static_cast<std::int32_t>(nIDEvent)));
}

void CSpotletView::OnGameCommand(UINT nID) {
  if (const GameCommand* command = FindGameCommand(nID)) CarryOut(command->Run(m_game));
}

void CSpotletView::OnUpdateGameCommand(CCmdUI* pCmdUI) {
  const GameCommand* command = FindGameCommand(pCmdUI->m_nID);
  pCmdUI->Enable(command != nullptr && command->IsAvailable(m_game));
  if (command == nullptr) return;
  if (const std::optional<bool> inForce = command->IsInForce(m_game)) pCmdUI->SetInForce(*inForce);
}

// Each first writes a game that has just ended and waits to be kept, so that the record has it.
void CSpotletView::OnShowStatistics() {
  OnKeepGames(0, 0);
  record::ShowStatistics(PlayerRecord(), GetSafeHwnd());
}

void CSpotletView::OnExportRecord() {
  OnKeepGames(0, 0);
  record::ExportRecord(PlayerRecord());
}

void CSpotletView::OnResetRecord() {
  OnKeepGames(0, 0);
  record::ResetRecord(PlayerRecord());
}
