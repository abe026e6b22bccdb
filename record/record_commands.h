// The Statistics menu's commands over the player's record, as app/ carries them out: free of Qt.
#pragma once

#include "platform/windef.h"
#include "record/record_store.h"

namespace record {

// The statistics window of every game recorded, modal over the owner's top-level window.
void ShowStatistics(const Store& store, HWND owner);
// The framework's Save As dialog, then the record written there as CSV, whole or not at all.
void ExportRecord(const Store& store);
// After the player confirms, every game removed; the file stays.
void ResetRecord(Store& store);

// Writes the record's CSV into a new file beside `path` (or a symbolic link's target) that then
// takes its place, so that a failed export leaves what stood there as it was; anything there but a
// regular file is left alone. Answers why it failed, or nothing.
std::string ExportRecordToFile(const Store& store, const std::string& path);

}  // namespace record
