// The frame's menu items for assistive technology: an accessible interface of our own, found
// through a factory, since Qt's reads the shown text, tab and shortcut included, as the name.
#include "platform/qt/menu_item_accessible_p.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QRect>

namespace {

// Marks on the actions themselves drive everything here: one dynamic property makes the factory
// answer for an action, the other holds its checked state. The interface copies nothing, so each
// query reads the action's present text, properties and parent menu. Callers mark an action
// through MarkFrameMenuItem, which also installs the factory; SetMenuItemInForce then stores the
// state and announces the change.
const char* const kFrameMenuItem = "frameMenuItem";
const char* const kInForce = "inForce";

// The shown text up to its tab, with the "&" of the mnemonic taken out ("&&" is one "&").
QString NameOf(const QString& text) {
  const QString shown = text.section(u'\t', 0, 0);
  QString name;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    // Stepping past the "&" appends whatever follows it unexamined: "Sa&ve" gives "Save" and "A &&
    // B" gives "A & B". An "&" at the very end has nothing to mark and stays.
    if (shown[i] == u'&' && i + 1 < shown.size()) ++i;
    name += shown[i];
  }
  return name;
}

// The shortcut the text shows after its tab, or else the mnemonic as Alt and its letter.
QString KeyBindingOf(const QString& text) {
  const QString shortcut = text.section(u'\t', 1);
  if (!shortcut.isEmpty()) return shortcut;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return QStringLiteral("Alt+") + text[i + 1].toUpper();
    // Skips the second half of "&&", which would otherwise pass for a mnemonic: "A&&B &c" gives
    // "Alt+C", not "Alt+B".
    ++i;
  }
  return {};
}

class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuItemAccessible(QAction* action) : m_action(action) {}

  // False once the action is deleted or when its parent is not a QMenu; the methods that
  // dereference Menu() test this first.
  bool isValid() const override { return m_action != nullptr && Menu() != nullptr; }
  QObject* object() const override { return m_action; }
  QWindow* window() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return NameOf(m_action->text());
    if (t == QAccessible::Accelerator) return KeyBindingOf(m_action->text());
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect inMenu = Menu()->actionGeometry(m_action);
    // actionGeometry answers in the menu's coordinates, while accessibility expects screen
    // coordinates.
    return inMenu.translated(Menu()->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.invisible = !Menu()->isVisible() || !m_action->isVisible();
    s.disabled = !m_action->isEnabled();
    s.focused = Menu()->activeAction() == m_action;
    // Three cases: never set is a plain item, false a checkable item that is unchecked, true a
    // checked one.
    const QVariant inForce = m_action->property(kInForce);
    s.checkable = inForce.isValid();
    s.checked = inForce.toBool();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: the action interface is the second base, so its address differs from that
    // of this object, and void* would lose the adjustment.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& actionName) override {
    if (isValid() && actionName == pressAction() && m_action->isEnabled()) m_action->trigger();
  }
  QStringList keyBindingsForAction(const QString& actionName) const override {
    const QString binding = text(QAccessible::Accelerator);
    if (actionName != pressAction() || binding.isEmpty()) return {};
    return {binding};
  }

 private:
  QMenu* Menu() const { return m_action != nullptr ? qobject_cast<QMenu*>(m_action->parent()) : nullptr; }

  // Becomes null by itself when the action is destroyed, as the interface may outlive it.
  QPointer<QAction> m_action;
};

QAccessibleInterface* MenuItemFactory(const QString& /*className*/, QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  // An unset property reads as false, so unmarked actions get null and Qt goes on looking
  // elsewhere.
  if (action == nullptr || !action->property(kFrameMenuItem).toBool()) return nullptr;
  return new MenuItemAccessible(action);
}

}  // namespace

void MarkFrameMenuItem(QAction& action) {
  // The static's initialiser runs once, so marking many actions installs one factory.
  static const bool installed = (QAccessible::installFactory(&MenuItemFactory), true);
  (void)installed;
  action.setProperty(kFrameMenuItem, true);
}

void SetMenuItemInForce(QAction& action, bool inForce) {
  const QVariant was = action.property(kInForce);
  // An unset property counts as a change even when inForce is false, since the item becomes
  // checkable then.
  if (was.isValid() && was.toBool() == inForce) return;
  action.setProperty(kInForce, inForce);
  QAccessible::State changed;
  // This flags which state changed, not its new value; listeners read that from state(), so the
  // property is set before the event goes out.
  changed.checked = true;
  QAccessibleStateChangeEvent event(&action, changed);
  QAccessible::updateAccessibility(&event);
}
