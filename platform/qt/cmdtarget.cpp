// Message maps: finding a handler through a class's table and its bases', and offering commands
// and their availability queries to it.
#include "platform/cmdtarget.h"

#include <utility>

#include "platform/qt/print_server_p.h"

namespace {
// Id of the command whose handler is running, 0 while none is.
UINT g_nRunningCommand = 0;
}  // namespace

// The derived class's table is searched before its bases' and the first match wins, so a derived
// entry hides a base one. Each table must end with an entry whose nMessage is 0, and an entry
// covers nID to nLastID inclusive.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, int nCode, UINT nID) {
  for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = pMap->lpEntries; entry->nMessage != 0; ++entry) {
      if (entry->nMessage == nMessage && entry->nCode == nCode && entry->nID <= nID && nID <= entry->nLastID) {
        return entry;
      }
    }
  }
  return nullptr;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP messageMap = {nullptr, entries};
  return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
  const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, nCode, nID);
  if (entry == nullptr) return FALSE;
  // A non-null pExtra makes this a lookup: the handler is reported, not run.
  if (nCode == CN_COMMAND && pExtra != nullptr) {
    *static_cast<AFX_CMDHANDLERINFO*>(pExtra) = AFX_CMDHANDLERINFO{this, entry};
    return TRUE;
  }
  if (nCode == CN_UPDATE_COMMAND_UI) {
    entry->pfnCall(this, nID, 0, pExtra);
    return TRUE;
  }
  // Handlers can nest: if command 5 runs command 7, the id goes 0, 5, 7, then back to 5 and 0.
  const UINT outer = std::exchange(g_nRunningCommand, nID);
  entry->pfnCall(this, nID, 0, nullptr);
  g_nRunningCommand = outer;
  return TRUE;
}

UINT CCmdTarget::GetRunningCommand() { return g_nRunningCommand; }

BOOL CCmdTarget::IsCommandEnabled(UINT nID) {
  CCmdUI state(nID);
  return UpdateCommandUI(state);
}

BOOL CCmdTarget::UpdateCommandUI(CCmdUI& state) {
  // While a command waits for the print server, the player can only end the program.
  if (print_server::Waiting() && state.m_nID != ID_APP_EXIT) return FALSE;
  // An update handler decides only if it set the enabled state; otherwise the command is enabled
  // exactly when some target handles it.
  if (OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state) && state.m_bEnableChanged) return state.m_bEnabled;
  AFX_CMDHANDLERINFO handler;
  return OnCmdMsg(state.m_nID, CN_COMMAND, &handler);
}

BOOL CCmdTarget::ExecuteCommand(UINT nID) {
  // The availability query comes first, so a disabled command's handler never runs from here.
  return IsCommandEnabled(nID) && OnCmdMsg(nID, CN_COMMAND, nullptr) ? TRUE : FALSE;
}
