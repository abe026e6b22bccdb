// The view's part in printing: the defaults of its printing operations, the standard
// preparation, and the print loop with its status window.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/document.h"
#include "platform/qt/page_dc_p.h"
#include "platform/qt/printer_p.h"
#include "platform/qt/window_p.h"
#include "platform/qt/text_p.h"
#include "platform/view.h"
#include "platform/winapp.h"

namespace {

// The window that shows which page is printing and offers Cancel while the main window is
// disabled.
class PrintStatus final : public QDialog {
 public:
  // Made without a parent, so disabling the main window leaves this one usable. Neither Cancel nor
  // closing it stops the job directly: they set a flag that OnFilePrint reads after letting
  // waiting events run.
  PrintStatus(const QString& document, const QString& printer) : QDialog(nullptr) {
    setWindowTitle(TextFromBytes(AfxGetApp() != nullptr ? AfxGetApp()->m_pszAppName : ""));
    setObjectName(QStringLiteral("printStatus"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PlainLabel(document.isEmpty() ? TranslatedText("Framework", "Printing")
                                                    : TranslatedText("Framework", "Printing ") + document));
    if (!printer.isEmpty()) layout->addWidget(PlainLabel(TranslatedText("Framework", "on ") + printer));
    m_pPage = PlainLabel(QString());
    layout->addWidget(m_pPage);
    auto* cancel = new QPushButton(TranslatedText("Framework", "Cancel"), this);
    layout->addWidget(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { m_bCancelled = true; });
  }
  void ShowPage(UINT page) { m_pPage->setText(TranslatedText("Framework", "Page %1").arg(page)); }
  bool Cancelled() const { return m_bCancelled; }

 protected:
  // The base reject is not called, so the window stays up until OnFilePrint deletes it.
  void reject() override { m_bCancelled = true; }  // Escape and the window's close

 private:
  // The document's and the printer's names are shown as they are, never as markup.
  QLabel* PlainLabel(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    return label;
  }

  QLabel* m_pPage = nullptr;
  bool m_bCancelled = false;
};

// The main window is disabled while it lives.
class MainWindowDisabled {
 public:
  MainWindowDisabled() : m_pWidget(MainWindowWidget()) {
    if (m_pWidget != nullptr) m_pWidget->setEnabled(false);
  }
  ~MainWindowDisabled() {
    if (m_pWidget != nullptr) m_pWidget->setEnabled(true);
  }
  // A copy's destructor would enable the main window while the job still runs.
  MainWindowDisabled(const MainWindowDisabled&) = delete;
  MainWindowDisabled& operator=(const MainWindowDisabled&) = delete;

 private:
  // Becomes null if the main window is destroyed during the job, and the destructor then leaves it
  // alone.
  QPointer<QWidget> m_pWidget;
};

// Between the steps of a job: the messages that came meanwhile, including a Cancel.
void HandleWaitingMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The printer as its messages name it: the print system's name, or the file printed to.
QString PrinterNamed(const QPrinter& printer) {
  if (!printer.printerName().isEmpty()) return printer.printerName();
  if (!printer.outputFileName().isEmpty()) return printer.outputFileName();
  return TranslatedText("Framework", "the print system's default printer");
}

// Empty when the view has no document; OnFilePrint then names the job after the application.
QString DocumentTitle(const CView& view) {
  const CDocument* document = view.GetDocument();
  return document != nullptr ? TextFromBytes(document->GetTitle()) : QString();
}

}  // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CView::OnPrepareDC(CDC* /*pDC*/, CPrintInfo* pInfo) {
  // Without a page count just page 1 is printed: page 1 sets the flag TRUE, page 2 sets it FALSE
  // and the loop in OnFilePrint stops. With a known maximum the flag is left as it was.
  if (pInfo != nullptr && pInfo->GetMaxPage() == CPrintInfo::kNoPageCount) {
    pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1 ? TRUE : FALSE;
  }
}

void CView::OnPrint(CDC* pDC, CPrintInfo* /*pInfo*/) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  if (pInfo == nullptr) return FALSE;
  // A preview or a direct print skips the dialog only if a printer is ready; otherwise it goes on
  // to the dialog like a plain print.
  if ((pInfo->m_bPreview || pInfo->m_bDirect) && printing::PrinterReady()) return TRUE;
  // Printing from the command line never asks: no one may be there to answer.
  if (printing::PrintingFromCommandLine()) return FALSE;
  return printing::RunPrintDialog(false) ? TRUE : FALSE;
}

void CView::OnFilePrint() {
  CPrintInfo info;
  info.m_bDirect = GetRunningCommand() == ID_FILE_PRINT_DIRECT ? TRUE : FALSE;
  if (!printing::ReachPrintServer()) return;
  if (!OnPreparePrinting(&info)) {
    if (printing::PrintingFromCommandLine()) {
      printing::ReportPrintFailure(TranslatedText("Framework", "There is no default printer; nothing was printed."));
    }
    return;
  }
  QPrinter& printer = printing::RunPrinter();
  const QString title = DocumentTitle(*this);
  // Must come before the CPrinterDC is made, as its spool copies the document name on
  // construction.
  printer.setDocName(title.isEmpty() ? TextFromBytes(AfxGetApp() != nullptr ? AfxGetApp()->m_pszAppName : "") : title);

  MainWindowDisabled disabled;
  // Guarded because events run during the job may destroy the window; the loop takes a null
  // pointer as a cancel.
  const QPointer<PrintStatus> status = new PrintStatus(title, printer.printerName());
  status->show();
  HandleWaitingMessages();

  CPrinterDC dc(printer);
  if (!dc.Started()) {
    delete status.data();
    printing::ReportPrintFailure(TranslatedText("Framework", "The print job could not be started on %1.").arg(PrinterNamed(printer)));
    return;
  }
  // Called before the loop, which reads GetMaxPage again on each pass, so a maximum set here or in
  // OnPrepareDC takes effect.
  OnBeginPrinting(&dc, &info);
  bool cancelled = false;
  bool pageFailed = false;
  for (UINT page = info.GetMinPage(); page <= info.GetMaxPage(); ++page) {
    info.m_nCurPage = page;
    OnPrepareDC(&dc, &info);
    // Leaves before NewPage, so no blank page trails the last one. This is a normal end: the
    // document is still finished and handed over.
    if (!info.m_bContinuePrinting) break;
    if (!status.isNull()) status->ShowPage(page);
    HandleWaitingMessages();
    if (status.isNull() || status->Cancelled()) {
      cancelled = true;
      break;
    }
    // Making the CPrinterDC already began the first page. For pages 1 to 3, NewPage runs before 2
    // and 3 only.
    if (page != info.GetMinPage() && !dc.NewPage()) {
      pageFailed = true;
      break;
    }
    const QSize printable = dc.PrintableSize();
    info.m_rectDraw = CRect(0, 0, printable.width(), printable.height());
    OnPrint(&dc, &info);
    HandleWaitingMessages();
  }
  // The loop looks for a Cancel before drawing a page, so one that arrives during the last page is
  // caught here, before the job is handed over. Later ones are not read.
  if (!cancelled && !status.isNull() && status->Cancelled()) cancelled = true;

  QString reason;
  if (cancelled || pageFailed) {
    dc.AbortDoc();
  } else if (!dc.EndDoc(&reason)) {
    pageFailed = true;
  }
  // Runs after success, failure and cancel alike, to pair with OnBeginPrinting; the document has
  // already been ended or dropped.
  OnEndPrinting(&dc, &info);
  delete status.data();
  // Tested first, so a failed page is reported even if Cancel was pressed too. The reason is empty
  // when NewPage failed; one such as "the printer did not finish the document" gets its full stop
  // here.
  if (pageFailed) {
    printing::ReportPrintFailure(reason.isEmpty() ? TranslatedText("Framework", "The printer failed while printing.")
                                                  : TranslatedText("Framework", "The print job failed: %1")
                                                        .arg(reason.endsWith(u'.') ? reason : reason + u'.'));
  } else if (cancelled) {
    // Whoever pressed Cancel at the screen gets no message; a command-line run reports it as a
    // failure.
    if (printing::PrintingFromCommandLine()) {
      printing::ReportPrintFailure(TranslatedText("Framework", "Printing was cancelled; nothing was printed."));
    }
  } else {
    printing::NotePrinted();
  }
}
