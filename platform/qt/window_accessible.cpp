// A window as assistive technology reads it: the name and description the program gives it, and
// a child window (the surface a view draws on) in the role of a canvas.
#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/qt/test_seams_p.h"
#include "platform/qt/text_p.h"
#include "platform/qt/window_p.h"

namespace {

QAccessibleInterface* ChildWindowFactory(const QString& /*className*/, QObject* object) {
  auto* widget = dynamic_cast<WindowWidget*>(object);
  if (widget == nullptr || widget->parentWidget() == nullptr) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Canvas);
}

}  // namespace

void InstallWindowAccessibility() {
  // After Qt's own widget factory, which the later factories go before.
  static const bool installed = (QAccessible::installFactory(&ChildWindowFactory), true);
  (void)installed;
}

void CWnd::SetAccessibleText(const char* lpszName, const char* lpszDescription) {
  if (m_pWindow == nullptr || m_pWindow->widget == nullptr) return;
  QWidget& widget = *m_pWindow->widget;
  const QString name = TextFromBytes(lpszName);
  const QString description = TextFromBytes(lpszDescription);
  // Qt announces each change to assistive technology itself.
  if (widget.accessibleName() != name) {
    widget.setAccessibleName(name);
    if (g_pTestSeams != nullptr) g_pTestSeams->AccessibleChangeAnnounced("name");
  }
  if (widget.accessibleDescription() != description) {
    widget.setAccessibleDescription(description);
    if (g_pTestSeams != nullptr) g_pTestSeams->AccessibleChangeAnnounced("description");
  }
}
