// The frame's menu bar on Qt: built from a menu resource, its items' availability asked through
// the command route when a popup opens, and the area its popups covered kept for the expose rule.
#pragma once

#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "platform/cmdtarget.h"
#include "platform/cstring.h"
#include "platform/resources.h"

class CFrameWnd;

// The state of one menu item, given to the update handlers of its command.
class MenuItemCmdUI final : public CCmdUI {
 public:
  MenuItemCmdUI(QMenu& menu, QAction& action);
  void Enable(BOOL bOn = TRUE) override;
  void SetInForce(BOOL bInForce) override;
  // Shows the recent-file entries from this item on: one numbered item per path with the ids
  // from this item's on, or this item alone, as it is, when there is none.
  void ShowRecentFiles(const std::vector<CString>& paths);

 private:
  QMenu& m_menu;
  QAction& m_action;
};

class FrameMenus final : public QObject {
 public:
  FrameMenus(CFrameWnd& frame, QMenuBar& menuBar, const MenuResource& menu);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddPopup(const MenuPopupResource& popup);
  void UpdateItems(QMenu& popup);
  void AskAvailability(QMenu& popup, QAction& action);
  // Where a popup was on the frame: the window system's exposes there only re-show the surface.
  void RememberPopupArea(const QMenu& popup);

  CFrameWnd& m_frame;
  QPointer<QMenuBar> m_pMenuBar;
  QTimer m_forgetArea;  // a popup's area counts only until its expose is due
};
