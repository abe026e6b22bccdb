// A host that records the session's requests as text and paints round screens as the round
// painter does, running the session's steps at the painter's points.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/session.h"

namespace quickspy_test {

class RecordingHost : public game::SessionHost {
 public:
  explicit RecordingHost(game::GameSession& session) : m_session(session) {}

  // Requests and painted screens since the last Take().
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  void PlaySoundCue(std::int32_t number) override { Log("cue " + std::to_string(number)); }

  bool StartTimer(std::int32_t id, std::int32_t periodMs) override {
    if (failingTimers.contains(id)) {
      Log("start " + std::to_string(id) + " fails");
      return false;
    }
    Log("start " + std::to_string(id) + " " + std::to_string(periodMs));
    return true;
  }

  void StopTimer(std::int32_t id) override { Log("stop " + std::to_string(id)); }

  void PaintRound(std::int32_t advance) override {
    Log("paint " + std::to_string(advance));
    m_session.AdvanceRound(advance);
    dot = nextDot;
    Log("round " + std::to_string(m_session.m_nRound) + " score " +
        std::to_string(m_session.RunningScore()));
    m_session.FinishRoundScreen(*this);
    if (m_session.m_nState == game::GameOver) {
      Log("play again");
      m_session.RecordEndedGame(*this);
      std::string list = "past scores";
      for (std::int32_t i = 0; i < m_session.HistoryCount(); ++i) {
        list += ' ';
        list += std::to_string(m_session.m_aHistScore[i]);
      }
      Log(list);
    } else {
      m_session.StartRoundTimer(*this);
    }
  }

  void DrawWelcome() override {
    Log("welcome");
    m_session.ResetCounters();
  }

  void ShowWarning(const char* text, const char* title) override {
    Log(std::string("warning ") + text + " | " + title);
  }

  std::vector<std::string> log;
  std::set<std::int32_t> failingTimers;
  game::Point nextDot{400, 300};  // where the next round screen places its dot
  game::Point dot{};              // the dot of the last round screen
  game::Rect field{0, 0, 819, 700};

 private:
  void Log(std::string entry) { log.push_back(std::move(entry)); }

  game::GameSession& m_session;
};

}  // namespace quickspy_test
