// The facts of each round gathered from the plans and screens the view carries out.
#include "app/game_recorder.h"

#include <cmath>
#include <variant>

namespace {

// Builds one game at a time out of three calls: RoundShown notes the round on the screen and when
// it appeared, Judge turns that note into an entry of the game, and TakeEnded hands the finished
// game over. RoundShown has to come before the Judge of its round, which copies m_shown. Start and
// end of a game are wall-clock times, while reactions are differences on the steady clock, which
// setting the system time does not disturb.
std::int64_t UnixMsNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The outcome the plan's cue tells; none for a plan that judges no round.
std::optional<record::Outcome> OutcomeOf(const game::Plan& plan) {
  // The first hit, miss or time-out cue decides; steps of other types and cues with other numbers
  // are passed over.
  for (const game::Step& step : plan) {
    const auto* cue = std::get_if<game::PlayCue>(&step);
    if (cue == nullptr) continue;
    if (cue->number == game::kCueHit) return record::Outcome::Hit;
    if (cue->number == game::kCueMiss) return record::Outcome::Miss;
    if (cue->number == game::kCueTimeout) return record::Outcome::TimeOut;
  }
  return std::nullopt;
}

}  // namespace

double ReactionMs(GameRecorder::Clock::time_point shown, GameRecorder::Clock::time_point clicked) {
  if (clicked <= shown) return 0.0;
  const std::chrono::duration<double, std::milli> ms = clicked - shown;
  // Scaling by ten keeps one decimal: 234.56 ms becomes 2345.6, rounds to 2346 and gives 234.6.
  return std::round(ms.count() * 10.0) / 10.0;
}

void GameRecorder::RoundShown(const game::RoundScreen& screen, Clock::time_point shownAt) {
  // A game-over screen brings no new round, so m_shown and its time stay as they were.
  if (screen.gameOver) return;
  // Round 1 replaces whatever game is still held, so one never taken is dropped here.
  if (screen.round == 1) {
    m_game = record::Game{};
    m_game->startMs = UnixMsNow();
  }
  m_shown = record::Round{};
  m_shown.number = screen.round;
  m_shown.dotX = screen.dot.centre.x;
  m_shown.dotY = screen.dot.centre.y;
  m_shown.fieldWidth = screen.field.right - screen.field.left;
  m_shown.fieldHeight = screen.field.bottom - screen.field.top;
  m_shownAt = shownAt;
}

void GameRecorder::Judge(const game::Plan& plan, const std::optional<Click>& click) {
  const std::optional<record::Outcome> outcome = OutcomeOf(plan);
  if (!m_game || !outcome) return;
  record::Round round = m_shown;
  round.outcome = *outcome;
  // A time-out keeps the click and reaction fields at their defaults, even when a click was passed
  // in.
  if (click && *outcome != record::Outcome::TimeOut) {
    round.clickX = click->x;
    round.clickY = click->y;
    round.reactionMs = ReactionMs(m_shownAt, click->arrival);
  }
  m_game->rounds.push_back(round);
}

std::optional<record::Game> GameRecorder::TakeEnded(const game::GameSession& session) {
  if (!m_game || session.m_nState != game::GameOver) return std::nullopt;
  record::Game ended = std::move(*m_game);
  // Moving the game out leaves the optional engaged; the reset makes further calls answer nothing
  // until a new round 1.
  m_game.reset();
  ended.endMs = UnixMsNow();
  ended.hard = session.m_nDifficulty == game::Hard;
  ended.colour = session.m_nDotColor;
  ended.score = session.m_nScore;
  ended.perfect = session.m_nScore == game::StreakPoints[session.m_nDifficulty][game::kRoundsPerGame];
  // A game that ended with fewer judged rounds than kRoundsPerGame is put down as ended by a
  // repaint.
  ended.ending = ended.rounds.size() == static_cast<std::size_t>(game::kRoundsPerGame) ? record::Ending::AllRounds
                                                                                       : record::Ending::Repaint;
  return ended;
}
