// A host and a painter that write every request and drawing call of the session into one log.
// The host carries out PaintRound as the view does, through the session's own round screen.
#pragma once

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/session.h"

namespace quickspy_test {

using Log = std::vector<std::string>;

inline std::string Hex(game::Colorref colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour));
  return text;
}

// Draws nothing: records each call, in short form, in the log; keeps the arguments of the last
// call of each kind for the tests that look at them.
class RecordingPainter final : public game::RoundPainter, public game::WelcomePainter {
 public:
  explicit RecordingPainter(Log& log) : m_log(log) {}

  void FillClient(const game::Rect& client) override {
    clientFilled = client;
    m_log.push_back("fill client");
  }
  void FillPanel(const game::Rect& panel) override {
    panelFilled = panel;
    m_log.push_back("fill panel");
  }
  void Texture(const game::Rect& field, std::int32_t drawX, std::int32_t drawY) override {
    textureField = field;
    textureDraws = {drawX, drawY};
    m_log.push_back("texture");
  }
  void Dot(game::Point centre, std::span<const game::Point> pattern, game::Colorref colour) override {
    dotCentre = centre;
    dotPixels = pattern.size();
    m_log.push_back("dot " + Hex(colour));
  }
  void PanelTexts(const game::Rect& roundLabel, std::int32_t round, const game::Rect& scoreLabel,
                  const game::Rect& scoreValue, std::int32_t score) override {
    panelBoxes = {roundLabel, scoreLabel, scoreValue};
    m_log.push_back("round " + std::to_string(round) + " score " + std::to_string(score));
  }
  void PlayAgainNotice(const game::Rect& field) override {
    noticeField = field;
    m_log.push_back("play again");
  }
  void PastScoresHeading(const game::Rect& heading) override {
    headingBox = heading;
    m_log.push_back("past scores");
  }
  void PastScoreRow(const game::Rect& row, std::int32_t score, const game::Rect& swatch,
                    game::Colorref swatchColour) override {
    rows.push_back({row, swatch});
    m_log.push_back("row " + std::to_string(score) + " " + Hex(swatchColour));
  }
  void PrintNotice(const game::Rect& field) override {
    noticeField = field;
    m_log.push_back("print notice");
  }
  void PaintWelcome() override { m_log.push_back("welcome"); }

  game::Rect clientFilled, panelFilled, textureField, noticeField, headingBox;
  std::pair<std::int32_t, std::int32_t> textureDraws;
  game::Point dotCentre;
  std::size_t dotPixels = 0;
  std::vector<game::Rect> panelBoxes;
  std::vector<std::pair<game::Rect, game::Rect>> rows;  // row and swatch of the last game-over screen

 private:
  Log& m_log;
};

class RecordingHost final : public game::SessionHost {
 public:
  explicit RecordingHost(game::GameSession& session) : painter(log), m_session(session) {}

  // Requests and drawing calls since the last Take().
  Log Take() { return std::exchange(log, {}); }

  void PlaySoundCue(std::int32_t number) override { log.push_back("cue " + std::to_string(number)); }
  bool StartTimer(std::int32_t id, std::int32_t periodMs) override {
    if (failingTimers.contains(id)) {
      log.push_back("start " + std::to_string(id) + " fails");
      return false;
    }
    log.push_back("start " + std::to_string(id) + " " + std::to_string(periodMs));
    return true;
  }
  void StopTimer(std::int32_t id) override { log.push_back("stop " + std::to_string(id)); }
  void PaintRound(std::int32_t advance) override {
    log.push_back("paint " + std::to_string(advance));
    painter.rows.clear();
    m_session.PaintRoundScreen(painter, *this, advance);
  }
  void DrawWelcome() override {
    log.push_back("client surface");
    painter.PaintWelcome();
  }
  void ShowWarning(const char* text, const char* title) override {
    log.push_back(std::string("warning ") + text + " | " + title);
  }

  Log log;
  RecordingPainter painter;  // the client surface's painter; also the paint's for a repaint
  std::set<std::int32_t> failingTimers;

 private:
  game::GameSession& m_session;
};

}  // namespace quickspy_test
