// The player's record for this run, at its default place, opened the first time it is needed.
// A record that cannot be kept is said once, in a message box over the main window and a line on
// standard error; the game plays on without it, and its file is left as it was.
#pragma once

#include "record/games.h"
#include "record/record_store.h"

// The record, opened now if it was not yet; says why once if it cannot be kept.
record::Store& PlayerRecord();

// Writes an ended game into the record; a record that cannot take it is said once.
void KeepGame(const record::Game& game);
