// The game view: owns the game session, its brushes, fonts and texts; turns the window's messages
// and the menu commands into the session's events, and carries out the plan each event answers,
// step by step, painting through paint/.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/game_recorder.h"

#include "game/plan.h"
#include "game/session.h"
#include "paint/round_painter.h"
#include "paint/screen_reader_text.h"
#include "paint/screen_tools.h"
#include "platform/cmdtarget.h"
#include "platform/cstring.h"
#include "platform/ctime.h"
#include "platform/gdi.h"
#include "platform/view.h"
#include "record/games.h"

// Posted to the view when a game has ended, so that it is recorded after its screen is shown.
inline constexpr UINT WM_KEEP_GAMES = WM_APP + 1;

class CSpotletView : public CView {
 public:
  CSpotletView();
  DECLARE_DYNCREATE(CSpotletView)

  // Measures the client area, rebuilds the caption and the screen fonts, and repaints by state.
  void OnDraw(CDC* pDC) override;
  // Rebuilds the caption line from the clock and puts it into the main window's title.
  void UpdateCaption();

  // Printing the past scores: the standard preparation, nothing to begin or end, and the page
  // drawn from the job's printable area.
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  // The colour and difficulty commands, and the availability of those, of print and preview and of
  // the record's commands, as the command table (app/game_commands.h) gives them, and the colour
  // and difficulty in force.
  afx_msg void OnGameCommand(UINT nID);
  afx_msg void OnUpdateGameCommand(CCmdUI* pCmdUI);
  // Writes the games that have ended into the player's record.
  afx_msg LRESULT OnKeepGames(WPARAM wParam, LPARAM lParam);

  // Carries out an event's plan (see CarryOut), with the record following the game: the round it
  // judges, with the click that was judged, and a game that ended, kept once it is on the screen.
  void Play(const game::Plan& plan, const std::optional<GameRecorder::Click>& click = std::nullopt,
            CDC* pPaintDC = nullptr);

  // The Statistics menu, between games: the record's statistics window, its export and its reset.
  afx_msg void OnShowStatistics();
  afx_msg void OnExportRecord();
  afx_msg void OnResetRecord();

  // Carries out the steps of a plan in order; a welcome screen goes on pPaintDC when it is given.
  void CarryOut(const game::Plan& plan, CDC* pPaintDC = nullptr);
  virtual void PlaySoundCue(std::int32_t number);
  // Starts a timer of the view; one that cannot start is told to the session, whose plan follows.
  void StartTimer(std::int32_t id, std::int32_t periodMs);
  // Paints a round screen on a client surface of its own, with the caption line rebuilt first,
  // and shows it as the surface is released.
  void ShowRound(const game::RoundScreen& screen);
  // Paints the welcome screen on pDC, or on a client surface of its own when there is none.
  void ShowWelcome(const game::WelcomeScreen& screen, CDC* pDC);

  // Gives the view's screen-reader name and description for the screen just painted.
  void TellScreenReader(const ScreenReaderText& text);

  // The brushes, fonts and scratch texts below, lent to the painters.
  ScreenTools Tools();

  game::GameSession m_game;  // the session's fields, the round's layout and dot, the generator
  GameRecorder m_recorder;
  std::vector<record::Game> m_endedGames;  // ended, not yet written into the record

  CBrush m_brWhite;
  CBrush m_brWelcome;
  CBrush m_brPanel;
  CBrush m_brSwatch;

  CFont m_fontWelcome;
  CFont m_fontPanel;
  CFont m_fontSmall;
  CFont m_fontPrint;
  CFont m_fontNotice;

  CString m_strWelcome;
  CString m_strCaption;
  CString m_strTime;
  CTime m_timeNow;

  char m_szText[124] = {};
  char m_szNumber[104] = {};
  // The panel the surface shows from the last round screen; forgotten as the view paints anything
  // else or is asked to paint itself whole (its surface may be new).
  ShownPanel m_shownPanel;

  DECLARE_MESSAGE_MAP()
};
