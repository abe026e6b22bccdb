// The frame's menu bar: popups and items from the menu resource, availability asked through the
// command route each time a popup opens, chosen items sent to the frame as WM_COMMAND.
#include "platform/qt/frame_menus_p.h"

#include <algorithm>

#include <QEvent>

#include "platform/frame.h"
#include "platform/qt/menu_item_accessible_p.h"
#include "platform/qt/text_p.h"
#include "platform/qt/window_p.h"

namespace {

constexpr int kForgetPopupAreaMs = 2000;
constexpr qsizetype kLongestShownPath = 48;

// The item's text in the menu resource, which the recent-file entry shows while the list is empty.
const char* const kResourceText = "resourceText";

UINT CommandOf(const QAction& action) { return action.data().toUInt(); }

bool IsRecentFileCommand(UINT nID) { return nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_LAST; }

QAction* AddItem(QMenu& menu, UINT nID, const QString& text, QAction* before) {
  auto* action = new QAction(text, &menu);
  action->setData(nID);
  MarkFrameMenuItem(*action);
  menu.insertAction(before, action);
  return action;
}

// The text a menu shows for the recent-file entry at index (0 first) with this path: numbered,
// shortened when long, an "&" of the path shown as itself.
QString RecentFileMenuText(int index, const CString& path) {
  QString shown = TextFromBytes(path);
  if (shown.size() > kLongestShownPath) {
    // The first folder and the file's name, the folders between them left out.
    const qsizetype firstEnd = shown.indexOf(u'/', 1);
    const qsizetype nameStart = shown.lastIndexOf(u'/');
    if (firstEnd > 0 && nameStart > firstEnd) shown = shown.left(firstEnd) + QStringLiteral("/...") + shown.mid(nameStart);
  }
  if (shown.size() > kLongestShownPath) {
    // Still too long (a long first folder or name): its start and its end, the middle left out.
    const qsizetype end = (kLongestShownPath - 3) / 2;
    shown = shown.left(kLongestShownPath - 3 - end) + QStringLiteral("...") + shown.right(end);
  }
  shown.replace(u'&', QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

}  // namespace

MenuItemCmdUI::MenuItemCmdUI(QMenu& menu, QAction& action)
    : CCmdUI(CommandOf(action)), m_menu(menu), m_action(action) {}

void MenuItemCmdUI::Enable(BOOL bOn) {
  CCmdUI::Enable(bOn);
  m_action.setEnabled(bOn != FALSE);
}

void MenuItemCmdUI::SetInForce(BOOL bInForce) {
  CCmdUI::SetInForce(bInForce);
  SetMenuItemInForce(m_action, bInForce != FALSE);
}

void MenuItemCmdUI::ShowRecentFiles(const std::vector<CString>& paths) {
  // The entries shown last time go; this item stays as the first.
  for (QAction* action : m_menu.actions()) {
    if (action != &m_action && IsRecentFileCommand(CommandOf(*action))) {
      m_menu.removeAction(action);
      delete action;
    }
  }
  if (paths.empty()) {
    m_action.setText(m_action.property(kResourceText).toString());
    return;
  }
  const QList<QAction*> actions = m_menu.actions();
  const qsizetype at = actions.indexOf(&m_action);
  QAction* before = at + 1 < actions.size() ? actions[at + 1] : nullptr;
  m_action.setText(RecentFileMenuText(0, paths[0]));
  const auto count = std::min<std::size_t>(paths.size(), ID_FILE_MRU_LAST - ID_FILE_MRU_FILE1 + 1);
  for (std::size_t i = 1; i < count; ++i) {
    QAction* entry = AddItem(m_menu, m_nID + static_cast<UINT>(i), RecentFileMenuText(static_cast<int>(i), paths[i]), before);
    entry->setEnabled(true);
  }
}

FrameMenus::FrameMenus(CFrameWnd& frame, QMenuBar& menuBar, const MenuResource& menu)
    : QObject(&menuBar), m_frame(frame), m_pMenuBar(&menuBar) {
  for (int i = 0; i < menu.nPopups; ++i) AddPopup(menu.pPopups[i]);
  m_forgetArea.setSingleShot(true);
  connect(&m_forgetArea, &QTimer::timeout, this, [this] {
    if (const std::shared_ptr<CWnd::Window>& window = WindowDispatch::WindowOf(m_frame)) window->menuArea = QRegion();
  });
}

void FrameMenus::AddPopup(const MenuPopupResource& popup) {
  QMenu* menu = m_pMenuBar->addMenu(TranslatedText(kMenuTextContext, popup.lpszText));
  menu->setSeparatorsCollapsible(false);  // a popup may begin with a separator line
  for (int i = 0; i < popup.nItems; ++i) {
    const MenuItemResource& item = popup.pItems[i];
    if ((item.nFlags & MF_SEPARATOR) != 0) {
      menu->addSeparator();
      continue;
    }
    QAction* action = AddItem(*menu, item.nID, TranslatedText(kMenuTextContext, item.lpszText), nullptr);
    action->setProperty(kResourceText, action->text());
    action->setEnabled((item.nFlags & MF_GRAYED) == 0);
  }
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateItems(*menu); });
  // Through the queue, behind the input that came first, and asked again before it runs.
  connect(menu, &QMenu::triggered, this, [this](QAction* action) {
    if (CommandOf(*action) != 0) m_frame.PostMessage(WM_COMMAND, CommandOf(*action));
  });
  menu->installEventFilter(this);
}

void FrameMenus::UpdateItems(QMenu& popup) {
  // The first recent-file entry's update handler speaks for the whole list, and may remake it.
  for (QAction* action : popup.actions()) {
    if (CommandOf(*action) == ID_FILE_MRU_FILE1) {
      AskAvailability(popup, *action);
      break;
    }
  }
  for (QAction* action : popup.actions()) {
    const UINT nID = CommandOf(*action);
    if (nID != 0 && !IsRecentFileCommand(nID)) AskAvailability(popup, *action);
  }
}

void FrameMenus::AskAvailability(QMenu& popup, QAction& action) {
  MenuItemCmdUI state(popup, action);
  state.Enable(m_frame.UpdateCommandUI(state));
}

bool FrameMenus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide) {
    if (auto* popup = qobject_cast<QMenu*>(watched)) RememberPopupArea(*popup);
  }
  return QObject::eventFilter(watched, event);
}

void FrameMenus::RememberPopupArea(const QMenu& popup) {
  const std::shared_ptr<CWnd::Window>& window = WindowDispatch::WindowOf(m_frame);
  if (window == nullptr || window->widget == nullptr) return;
  const QRect area(window->widget->mapFromGlobal(popup.geometry().topLeft()), popup.size());
  window->menuArea += area;
  m_forgetArea.start(kForgetPopupAreaMs);
}
