// CDialog on QDialog: the template's controls placed in pixels from dialog units, the box run
// modally over its owner, its buttons, Enter, Esc and close box sent to the dialog's commands.
#include "platform/dialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "platform/qt/dialog_units_p.h"
#include "platform/qt/icon_p.h"
#include "platform/qt/text_p.h"
#include "platform/qt/window_p.h"
#include "platform/resources.h"
#include "platform/winapp.h"

namespace {

constexpr int kIconSize = 32;  // an icon control takes its icon's size, whatever the template says

// A static text without SS_NOPREFIX shows "&&" as "&" and drops the "&" that marks a mnemonic.
QString StaticText(const char* lpszText, DWORD dwStyle) {
  const QString text = TranslatedText(kDialogTextContext, lpszText);
  if ((dwStyle & SS_NOPREFIX) != 0) return text;
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

}  // namespace

// The dialog, whose Esc and close box reach the CDialog instead of closing it themselves.
struct CDialog::Box final : public QDialog {
  Box(CDialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
  void reject() override { m_owner.OnCmdMsg(IDCANCEL, CN_COMMAND, nullptr); }

 private:
  CDialog& m_owner;
};

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
  const DialogResource* resource = FindDialogResource(m_nIDTemplate);
  if (resource == nullptr || m_pBox != nullptr || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return -1;
  }
  CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
  QWidget* ownerWidget = owner != nullptr && owner->GetWindow() != nullptr ? owner->GetWindow()->widget->window() : nullptr;
  // On the heap: a handler run inside the box's loop may destroy the owner, and the box with it.
  const QPointer<Box> box = new Box(*this, ownerWidget);
  m_pBox = box;
  box->setWindowTitle(TranslatedText(kDialogTextContext, resource->lpszCaption));
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if ((resource->dwStyle & WS_SYSMENU) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  box->setWindowFlags(flags);
  box->setModal(true);
  const QFont font = DialogFont(resource->lpszFaceName, resource->nPointSize);
  box->setFont(font);
  const DialogUnits units = DialogUnitsOf(font);
  box->setFixedSize(units.ToPixels(QRect(0, 0, resource->cx, resource->cy)).size());
  for (int i = 0; i < resource->nControls; ++i) {
    const DialogControlResource& control = resource->pControls[i];
    const QRect area = units.ToPixels(QRect(control.x, control.y, control.cx, control.cy));
    switch (control.kind) {
      case DialogControlKind::Icon: {
        auto* icon = new QLabel(box);
        icon->setPixmap(IconFromResource(LoadIcon(control.nIcon)).pixmap(kIconSize, kIconSize));
        icon->setGeometry(QRect(area.topLeft(), QSize(kIconSize, kIconSize)));
        break;
      }
      case DialogControlKind::LeftText: {
        auto* text = new QLabel(StaticText(control.lpszText, control.dwStyle), box);
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setWordWrap(true);
        text->setGeometry(area);
        break;
      }
      case DialogControlKind::DefPushButton: {
        auto* button = new QPushButton(TranslatedText(kDialogTextContext, control.lpszText), box);
        button->setGeometry(area);
        button->setDefault(true);
        button->setFocusPolicy((control.dwStyle & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::NoFocus);
        const auto id = static_cast<UINT>(control.nID);
        QObject::connect(button, &QPushButton::clicked, box, [this, id] { OnCmdMsg(id, CN_COMMAND, nullptr); });
        button->setFocus();
        break;
      }
    }
  }
  OnInitDialog();
  const int result = RunModal(*box);
  m_pBox = nullptr;
  delete box.data();
  return result;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange* /*pDX: the base has no data*/) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange exchange(bSaveAndValidate);
  DoDataExchange(&exchange);
  return TRUE;
}

void CDialog::EndDialog(int nResult) {
  if (m_pBox != nullptr) m_pBox->done(nResult);
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
