// The screen-reader texts of the welcome, round and game-over screens, in the words the screens draw.
#include "paint/screen_reader_text.h"

#include <string>
#include <string_view>

#include "platform/translate.h"

namespace {

// The text with its first "%1" and "%2" replaced by the two numbers.
std::string WithNumbers(std::string text, std::int32_t first, std::int32_t second) {
  // The numbers go in by mark, not by position, so a translation may put the score before the
  // round; a mark the text lacks is skipped.
  for (const auto& [mark, number] : {std::pair{"%1", first}, {"%2", second}}) {
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, 2, std::to_string(number));
  }
  return text;
}

}  // namespace

ScreenReaderText WelcomeScreenReaderText(const CString& welcome) {
  const std::string_view text = welcome.str();
  // The name keeps the full stop but not the space: in "Hi there. Click." the match is at 8, so
  // the first 9 characters are taken. Without a match the whole text is the name.
  const std::size_t end = text.find(". ");
  return {CString(text.substr(0, end == std::string_view::npos ? text.size() : end + 1)), welcome};
}

ScreenReaderText RoundScreenReaderText(const game::RoundScreen& screen) {
  const std::string round = WithNumbers(AfxTranslate("Screen", "Round %1, score %2"), screen.round, screen.score);
  if (!screen.gameOver) return {CString(round), CString(round)};
  std::string description = round;
  // These literals are the same lookup keys PaintRoundScreen and DrawPastScores use, so a wording
  // changed there must change here too.
  description.append("\n").append(AfxTranslate("Screen", "To play again, press the End key"));
  description.append("\n").append(AfxTranslate("Screen", "Past Scores"));
  for (const game::PastScoreRow& row : screen.pastScores) description.append("\n").append(std::to_string(row.score));
  description.append("\n").append(AfxTranslate("Screen", "To print past scores, press the Ctrl and P keys"));
  return {CString(round), CString(description)};
}
