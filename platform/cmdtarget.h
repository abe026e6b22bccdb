// Objects the framework creates by class, and message maps: static tables of the messages and
// commands a class handles, each chained to its base class's table.
#pragma once

#include <cstddef>

#include "platform/windef.h"

class CObject;
class CCmdTarget;
class CCmdUI;

// What the framework needs to make an object of a class it knows only by this record.
struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();
  CObject* CreateObject() const { return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr; }
};

class CObject {
 public:
  virtual ~CObject() = default;
  // The record of a class the framework can make; null for the others.
  virtual const CRuntimeClass* GetRuntimeClass() const { return nullptr; }
};

#define RUNTIME_CLASS(theClass) (&theClass::classRuntime)

#define DECLARE_DYNCREATE(theClass)                           \
 public:                                                      \
  static const CRuntimeClass classRuntime;                    \
  static CObject* CreateObject();                             \
  const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNCREATE(theClass)                                                         \
  CObject* theClass::CreateObject() { return new theClass; }                                  \
  const CRuntimeClass theClass::classRuntime = {#theClass, static_cast<int>(sizeof(theClass)), \
                                                &theClass::CreateObject};                      \
  const CRuntimeClass* theClass::GetRuntimeClass() const { return &theClass::classRuntime; }

// WM_COMMAND carries a command id in wParam; with CN_UPDATE_COMMAND_UI its availability is asked
// instead.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

// The framework's standard commands that it handles itself.
inline constexpr UINT ID_FILE_NEW = 0xE100;
inline constexpr UINT ID_FILE_OPEN = 0xE101;
inline constexpr UINT ID_FILE_SAVE = 0xE103;
inline constexpr UINT ID_FILE_SAVE_AS = 0xE104;
inline constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
inline constexpr UINT ID_FILE_PRINT = 0xE107;
inline constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;
inline constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;  // the recent-file entries, up to 16
inline constexpr UINT ID_FILE_MRU_LAST = 0xE11F;
inline constexpr UINT ID_EDIT_COPY = 0xE122;
inline constexpr UINT ID_EDIT_CUT = 0xE123;
inline constexpr UINT ID_EDIT_PASTE = 0xE125;
inline constexpr UINT ID_EDIT_UNDO = 0xE12B;
inline constexpr UINT ID_APP_ABOUT = 0xE140;
inline constexpr UINT ID_APP_EXIT = 0xE141;
inline constexpr UINT ID_NEXT_PANE = 0xE150;
inline constexpr UINT ID_PREV_PANE = 0xE151;

// One handler: a window message, or a command (or range of command ids) with its code.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // 0 ends a table
  int nCode;      // for WM_COMMAND: CN_COMMAND or CN_UPDATE_COMMAND_UI
  UINT nID;
  UINT nLastID;
  // Calls the handler on the target: for a command wParam is its id and pExtra the CCmdUI* of an
  // update handler.
  LRESULT (*pfnCall)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, void* pExtra);
};

// Passed as pExtra with CN_COMMAND, it asks whether a handler exists: OnCmdMsg then fills it in
// and runs nothing.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
  const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// The first entry for the message (and command id within an entry's range, and code) in the
// class's table or its bases'; window messages have code and id 0.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, int nCode, UINT nID);

class CCmdTarget : public CObject {
 public:
  // Offers a command (CN_COMMAND) or its availability query (CN_UPDATE_COMMAND_UI, pExtra the
  // CCmdUI*) to this object's handlers; answers whether one took it.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra);

  // Whether a menu or accelerator command may run, asked along OnCmdMsg's route: as an update
  // handler says, or, when no update handler says, whether a command handler exists.
  BOOL IsCommandEnabled(UINT nID);
  // The same question through the caller's state object, which the update handler fills in.
  BOOL UpdateCommandUI(CCmdUI& state);
  // Runs the command as a menu or accelerator would: only when it is enabled. Answers whether
  // it ran.
  BOOL ExecuteCommand(UINT nID);
  // The id of the command whose handler runs now (the innermost one), 0 outside any: one handler
  // bound to several commands tells them apart by it.
  static UINT GetRunningCommand();

  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The availability of one command, asked of its update handler before the command runs and when
// its menu opens. An item nobody enables is unavailable.
class CCmdUI {
 public:
  explicit CCmdUI(UINT nID) : m_nID(nID) {}
  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL bOn = TRUE) {
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
  }
  // Marks the item as the choice in force among its fellows: assistive technology reads it as
  // checked. No check mark is drawn (the program shows the choice in force unavailable).
  virtual void SetInForce(BOOL bInForce) { m_bInForce = bInForce; }

  UINT m_nID;
  BOOL m_bEnabled = FALSE;
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bInForce = FALSE;
};

// Marks a message handler in a class declaration.
#define afx_msg

// Adapters from a table entry's call to a handler's own signature.
namespace afx {

template <class Member>
struct MemberOf;
template <class Class, class Result, class... Args>
struct MemberOf<Result (Class::*)(Args...)> {
  using type = Class;
};
template <auto Handler>
using ClassOf = typename MemberOf<decltype(Handler)>::type;

template <auto Handler>
LRESULT CallCommand(CCmdTarget* pTarget, WPARAM, LPARAM, void*) {
  (static_cast<ClassOf<Handler>*>(pTarget)->*Handler)();
  return TRUE;
}
template <auto Handler>
LRESULT CallCommandRange(CCmdTarget* pTarget, WPARAM wParam, LPARAM, void*) {
  (static_cast<ClassOf<Handler>*>(pTarget)->*Handler)(static_cast<UINT>(wParam));
  return TRUE;
}
template <auto Handler>
LRESULT CallUpdate(CCmdTarget* pTarget, WPARAM, LPARAM, void* pExtra) {
  (static_cast<ClassOf<Handler>*>(pTarget)->*Handler)(static_cast<CCmdUI*>(pExtra));
  return TRUE;
}
template <auto Handler>
LRESULT CallPlain(CCmdTarget* pTarget, WPARAM, LPARAM, void*) {
  (static_cast<ClassOf<Handler>*>(pTarget)->*Handler)();
  return 0;
}
template <auto Handler>
LRESULT CallMouse(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, void*) {
  (static_cast<ClassOf<Handler>*>(pTarget)->*Handler)(static_cast<UINT>(wParam),
                                                      CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
  return 0;
}
template <auto Handler>
LRESULT CallKey(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, void*) {
  (static_cast<ClassOf<Handler>*>(pTarget)->*Handler)(static_cast<UINT>(wParam),
                                                      static_cast<UINT>(lParam & 0xFFFF),
                                                      static_cast<UINT>((lParam >> 16) & 0xFFFF));
  return 0;
}
template <auto Handler>
LRESULT CallMessage(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam, void*) {
  return (static_cast<ClassOf<Handler>*>(pTarget)->*Handler)(wParam, lParam);
}
template <auto Handler>
LRESULT CallTimer(CCmdTarget* pTarget, WPARAM wParam, LPARAM, void*) {
  (static_cast<ClassOf<Handler>*>(pTarget)->*Handler)(static_cast<UINT_PTR>(wParam));
  return 0;
}
}  // namespace afx

#define DECLARE_MESSAGE_MAP()                  \
 protected:                                    \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }     \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                     \
    using ThisClass [[maybe_unused]] = theClass; /* unused by an empty table */         \
    using TheBaseClass = baseClass;                                                     \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                   \
  {0, 0, 0, 0, nullptr}                                                     \
  }                                                                         \
  ;                                                                         \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &messageMap;                                                       \
  }

#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, (id), (id), &afx::CallCommand<&ThisClass::memberFxn>},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (id), &afx::CallUpdate<&ThisClass::memberFxn>},
// A handler of the commands nID..nLastID, called with the id.
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (id), (idLast), &afx::CallCommandRange<&ThisClass::memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (idLast), &afx::CallUpdate<&ThisClass::memberFxn>},
// A handler of a message of the program's own (WM_APP and after): LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) {(message), 0, 0, 0, &afx::CallMessage<&ThisClass::memberFxn>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, &afx::CallPlain<&ThisClass::OnClose>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &afx::CallPlain<&ThisClass::OnPaint>},
#define ON_WM_LBUTTONDOWN() {WM_LBUTTONDOWN, 0, 0, 0, &afx::CallMouse<&ThisClass::OnLButtonDown>},
#define ON_WM_KEYDOWN() {WM_KEYDOWN, 0, 0, 0, &afx::CallKey<&ThisClass::OnKeyDown>},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, &afx::CallTimer<&ThisClass::OnTimer>},
#define ON_WM_NCLBUTTONDOWN() {WM_NCLBUTTONDOWN, 0, 0, 0, &afx::CallMouse<&ThisClass::OnNcLButtonDown>},
#define ON_WM_NCRBUTTONDOWN() {WM_NCRBUTTONDOWN, 0, 0, 0, &afx::CallMouse<&ThisClass::OnNcRButtonDown>},
#define ON_WM_NCLBUTTONDBLCLK() {WM_NCLBUTTONDBLCLK, 0, 0, 0, &afx::CallMouse<&ThisClass::OnNcLButtonDblClk>},
#define ON_WM_NCRBUTTONDBLCLK() {WM_NCRBUTTONDBLCLK, 0, 0, 0, &afx::CallMouse<&ThisClass::OnNcRButtonDblClk>},
