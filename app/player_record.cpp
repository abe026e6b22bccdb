// The one record of the run, and the one message that says it cannot be kept.
#include "app/player_record.h"

#include <iostream>

#include "platform/cstring.h"
#include "platform/translate.h"
#include "platform/winapp.h"

namespace {

// Says the store's problem, the first time there is one in this run.
void SayProblemOnce(const record::Store& store) {
  static bool said = false;
  if (said || store.Usable()) return;
  said = true;
  std::cerr << "quickspy: the record of games is not kept in this run: " << store.Problem() << ".\n";
  const CString text = CString(AfxTranslate("Record", "Your games are not recorded in this run.")) + "\n\n" +
                       store.Problem().c_str() + ".";
  AfxMessageBox(text, MB_ICONWARNING);
}

}  // namespace

record::Store& PlayerRecord() {
  // Made here, after Qt SQL's own globals, so that it is closed at exit before they go.
  static record::Store store;
  SayProblemOnce(store);
  return store;
}

void KeepGame(const record::Game& game) {
  record::Store& store = PlayerRecord();
  if (!store.Usable()) return;
  store.Add(game);
  SayProblemOnce(store);
}
