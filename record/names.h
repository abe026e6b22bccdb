// The words that name an outcome and an ending, the same in the record's file and its export.
#pragma once

#include "record/games.h"

namespace record {

constexpr const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Hit: return "hit";
    case Outcome::Miss: return "miss";
    case Outcome::TimeOut: return "time-out";
  }
  return "";
}

constexpr const char* EndingName(Ending ending) { return ending == Ending::AllRounds ? "all-rounds" : "repaint"; }

}  // namespace record
