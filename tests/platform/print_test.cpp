// Printing on the offscreen platform: the print loop and its status window, the print dialog,
// the preview in the frame, printer errors, and fonts on a real printer surface.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/document.h"
#include "platform/frame.h"
#include "platform/qt/page_dc_p.h"
#include "platform/qt/window_p.h"
#include "platform/testing/platform_testing.h"
#include "platform/view.h"
#include "platform/winapp.h"
#include "tests/platform/call_log.h"
#include "tests/platform/fifo_watch.h"

namespace {

constexpr UINT kPosted = 0x0400;  // a message of the test's own

class PrintDoc : public CDocument {
 public:
  DECLARE_DYNCREATE(PrintDoc)
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(PrintDoc)
BEGIN_MESSAGE_MAP(PrintDoc, CDocument)
END_MESSAGE_MAP()

// Logs the printing calls and draws one line naming the page at a place taken from m_rectDraw.
class PrintView : public CView {
 public:
  DECLARE_DYNCREATE(PrintView)
  void OnDraw(CDC* /*pDC*/) override { ++paints; }
  void OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* pInfo) override {
    Log(pInfo->m_bPreview ? "begin preview" : "begin");
    if (pages != 0) pInfo->SetMaxPage(pages);
    if (onBegin) onBegin();
  }
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
    CView::OnPrepareDC(pDC, pInfo);
    if (pInfo != nullptr && !pInfo->m_bPreview) Log("prepare " + std::to_string(pInfo->m_nCurPage));
  }
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
    const CRect& page = pInfo->m_rectDraw;
    if (!pInfo->m_bPreview) Log("print " + std::to_string(pInfo->m_nCurPage));
    lastRect = page;
    mainEnabledWhilePrinting = AfxGetMainWnd()->GetWindow()->widget->isEnabled();
    CRect box(page.Width() / 10, page.Height() / 5, page.Width() * 9 / 10, page.Height() / 5 + page.Height() / 20);
    font.DeleteObject();
    font.CreateFont(page.Height() / 40, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEVICE_PRECIS,
                    CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Arial");
    pDC->SelectObject(&font);
    const std::string text = "Page " + std::to_string(pInfo->m_nCurPage);
    pDC->DrawText(text.c_str(), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->TextOut(page.Width() / 10, 20, "top line", 8);
    pDC->SelectObject(nullptr);
    if (onPrint) onPrint();
  }
  void OnEndPrinting(CDC* /*pDC*/, CPrintInfo* pInfo) override { Log(pInfo->m_bPreview ? "end preview" : "end"); }
  void OnPosted() { Log("posted"); }

  UINT pages = 0;  // 0: no page count
  int paints = 0;
  CRect lastRect;
  bool mainEnabledWhilePrinting = true;
  std::function<void()> onBegin;
  std::function<void()> onPrint;
  CFont font;
  DECLARE_MESSAGE_MAP()

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kPosted) {
      OnPosted();
      return 0;
    }
    return CView::WindowProc(message, wParam, lParam);
  }
};
IMPLEMENT_DYNCREATE(PrintView)
BEGIN_MESSAGE_MAP(PrintView, CView)
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

class PrintFrame : public CFrameWnd {
 public:
  DECLARE_DYNCREATE(PrintFrame)
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(PrintFrame)
BEGIN_MESSAGE_MAP(PrintFrame, CFrameWnd)
END_MESSAGE_MAP()

class PrintApp : public CWinApp {
 public:
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PrintApp, CWinApp)
ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

// Runs fn on the next modal window once it opens.
void OnNextModal(std::function<void(QWidget*)> fn) {
  QTimer::singleShot(10, [fn] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      fn(modal);
    } else {
      OnNextModal(fn);
    }
  });
}

int PdfPages(const QString& path) { return PdfPageCount(path.toLocal8Bit().constData()); }

QPushButton* Button(QWidget* parent, const QString& text) {
  for (QPushButton* button : parent->findChildren<QPushButton*>()) {
    if (button->text().remove(u'&') == text) return button;
  }
  return nullptr;
}

// The printing status window, while it is there.
QWidget* StatusWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QStringLiteral("printStatus")) return window;
  }
  return nullptr;
}

QString Texts(const std::vector<DrawnText>& texts) { return QString::fromStdString(DescribeDrawnTexts(texts)); }

}  // namespace

class PrintTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<PrintApp> m_app;

  PrintView* View() const {
    return static_cast<PrintView*>(static_cast<CFrameWnd*>(m_app->m_pMainWnd)->GetActiveView());
  }
  QString Pdf() const { return m_dir.filePath(QStringLiteral("job.pdf")); }

 private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
  }
  void init() {
    g_log.clear();
    QFile::remove(Pdf());
    ChoosePrintFileForTests(Pdf().toLocal8Bit().constData(), 600);
    m_app = std::make_unique<PrintApp>();
    m_app->AddDocTemplate(
        new CSingleDocTemplate(128, RUNTIME_CLASS(PrintDoc), RUNTIME_CLASS(PrintFrame), RUNTIME_CLASS(PrintView)));
    m_app->OnFileNew();
    QVERIFY(m_app->m_pMainWnd != nullptr);
    m_app->m_pMainWnd->ShowWindow(SW_SHOW);
  }
  void cleanup() {
    m_app->CloseAllDocuments();
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Without a page count, a job is page 1 alone; with one, every page; m_rectDraw is the
  // printable area in printer dots; the messages that come meanwhile are handled.
  void printLoopRunsThePages_data() {
    QTest::addColumn<UINT>("pages");
    QTest::addColumn<QString>("calls");
    QTest::newRow("no page count") << 0u << "begin, prepare 1, posted, print 1, prepare 2, end";
    QTest::newRow("three pages") << 3u << "begin, prepare 1, posted, print 1, prepare 2, print 2, prepare 3, print 3, end";
  }
  void printLoopRunsThePages() {
    QFETCH(UINT, pages);
    QFETCH(QString, calls);
    PrintView* view = View();
    view->pages = pages;
    view->onBegin = [view] { view->PostMessage(kPosted); };
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    QCOMPARE(LogText(), calls);
    QCOMPARE(PdfPages(Pdf()), static_cast<int>(pages == 0 ? 1 : pages));
    QPrinter letter(QPrinter::HighResolution);
    letter.setOutputFormat(QPrinter::PdfFormat);
    letter.setResolution(600);
    QCOMPARE(view->lastRect, CRect(0, 0, letter.width(), letter.height()));
    QVERIFY(view->lastRect.Width() > 4000 && view->lastRect.Height() > 5000);  // dots, not points
    QVERIFY(!view->mainEnabledWhilePrinting);
    QVERIFY(m_app->m_pMainWnd->GetWindow()->widget->isEnabled());
    QVERIFY(StatusWindow() == nullptr);
  }

  // Print asks with the print dialog even when a printer is ready; its Cancel prints nothing.
  // Direct printing to a ready printer asks nothing.
  void printDialogOnlyForPrint() {
    QString title;
    OnNextModal([&title](QWidget* modal) {
      title = modal->windowTitle();
      static_cast<QDialog*>(modal)->reject();
    });
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    QCOMPARE(title, QStringLiteral("Print"));
    QCOMPARE(LogText(), QString());
    QVERIFY(!QFile::exists(Pdf()));

    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    QCOMPARE(LogText(), QStringLiteral("begin, prepare 1, print 1, prepare 2, end"));
    QCOMPARE(PdfPages(Pdf()), 1);
  }

  // With no printer at all the dialog shows for direct printing too, offering a PDF file;
  // Cancel changes nothing.
  void noPrinterAsksThenCancels() {
    ChoosePrintFileForTests(nullptr, 0);  // the print system's default: there is no print server
    bool asked = false;
    bool offersPdf = false;
    OnNextModal([&](QWidget* modal) {
      asked = qobject_cast<QPrintDialog*>(modal) != nullptr;
      for (const QComboBox* choice : modal->findChildren<QComboBox*>()) {
        for (int k = 0; k < choice->count(); ++k) offersPdf = offersPdf || choice->itemText(k).contains(u"PDF");
      }
      static_cast<QDialog*>(modal)->reject();
    });
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    QVERIFY(asked);
    QVERIFY(offersPdf);
    QCOMPARE(LogText(), QString());
    QVERIFY(m_app->m_pMainWnd->GetWindow()->widget->isEnabled());
  }

  // The status window's Cancel drops the job: no file, no further page, and the end still runs.
  void cancelStopsTheJob() {
    PrintView* view = View();
    view->pages = 3;
    view->onPrint = [] { Button(StatusWindow(), "Cancel")->click(); };
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    QCOMPARE(LogText(), QStringLiteral("begin, prepare 1, print 1, prepare 2, end"));
    QVERIFY(!QFile::exists(Pdf()) || PdfPages(Pdf()) == 0);
  }

  // The status window shows the document's name as it is: an image tag naming a FIFO reads nothing.
  void statusShowsTheNameAsText() {
    const QString pipe = m_dir.filePath(QStringLiteral("pipe"));
    const FifoWatch watch(pipe);
    QVERIFY(watch.Made());
    const QString title = QStringLiteral("<img src=%1>").arg(pipe);
    View()->GetDocument()->SetTitle(title.toLocal8Bit().constData());
    QStringList shown;
    View()->onPrint = [&shown] {
      for (QLabel* label : StatusWindow()->findChildren<QLabel*>()) {
        shown << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
      }
    };
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    QVERIFY2(shown.contains(QStringLiteral("Printing ") + title), qPrintable(shown.join(u'|')));
    QVERIFY(!watch.Read());
    QCOMPARE(PdfPages(Pdf()), 1);
  }

  // A printer that cannot start the job: a message box titled with the application's name that
  // names the printer (here the file printed to; a server's death once left the name empty).
  void printerErrorIsABox() {
    ChoosePrintFileForTests(m_dir.filePath(QStringLiteral("no/such/folder/job.pdf")).toLocal8Bit().constData(), 600);
    QString title;
    QString text;
    OnNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      text = box->text();
      box->accept();
    });
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    QCOMPARE(title, QString::fromLatin1(m_app->m_pszAppName));
    QVERIFY2(text.contains(QStringLiteral("could not be started on ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("no/such/folder/job.pdf.")), qPrintable(text));
    QCOMPARE(LogText(), QString());
    QVERIFY(m_app->m_pMainWnd->GetWindow()->widget->isEnabled());
  }

  // The preview stands in for the view in its frame and draws the same page as the printer, from
  // the same printable area; its page choice is the profile's; Close brings the view back.
  void previewShowsThePrintedPage() {
    PrintView* view = View();
    RecordDrawnTexts(true);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    const std::vector<DrawnText> printed = TakeDrawnTexts();
    const CRect printedRect = view->lastRect;
    g_log.clear();

    QWidget* viewWidget = view->GetWindow()->widget;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    auto* preview = viewWidget->parentWidget()->findChild<QWidget*>(QStringLiteral("printPreview"));
    QVERIFY(preview != nullptr);
    QVERIFY(preview->isVisible() && !viewWidget->isVisible());
    QWidget* pages = preview->findChild<QWidget*>(QStringLiteral("previewPages"));
    TakeDrawnTexts();
    pages->repaint();
    QCOMPARE(Texts(TakeDrawnTexts()), Texts(printed));
    QCOMPARE(view->lastRect, printedRect);
    QVERIFY(!Button(preview, "Next Page")->isEnabled());
    QVERIFY(!Button(preview, "Prev Page")->isEnabled());

    // The page is drawn where the preview shows it: ink inside the white page.
    const QImage shot = pages->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) dark += qGray(shot.pixel(x, y)) < 64 ? 1 : 0;
    }
    QVERIFY(dark > 0);

    Button(preview, "Two Page")->click();
    QCOMPARE(m_app->m_nNumPreviewPages, 2u);
    QVERIFY(Button(preview, "One Page") != nullptr);
    Button(preview, "Zoom In")->click();
    QVERIFY(pages->minimumWidth() > preview->width());

    const int paintsBefore = view->paints;
    Button(preview, "Close")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(viewWidget->isVisible());
    QVERIFY(viewWidget->parentWidget()->findChild<QWidget*>(QStringLiteral("printPreview")) == nullptr);
    QTRY_VERIFY(view->paints > paintsBefore);
    QCOMPARE(LogText(), QStringLiteral("begin preview, end preview"));
    RecordDrawnTexts(false);

    // The next preview opens as the last one was left: two pages.
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    preview = viewWidget->parentWidget()->findChild<QWidget*>(QStringLiteral("printPreview"));
    QVERIFY(Button(preview, "One Page") != nullptr);
    Button(preview, "Close")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The preview's Print closes it and prints through the print dialog.
  void previewPrintPrints() {
    PrintView* view = View();
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    QWidget* viewWidget = view->GetWindow()->widget;
    auto* preview = viewWidget->parentWidget()->findChild<QWidget*>(QStringLiteral("printPreview"));
    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    Button(preview, "Print...")->click();
    QTRY_COMPARE(PdfPages(Pdf()), 1);
    QVERIFY(viewWidget->isVisible());
  }

  // Print Setup is the platform's dialog under its own title; Cancel keeps the printer, and the
  // printer chosen in it (here a file, with no print server) serves the later jobs.
  void printSetupChoosesThePrinter() {
    QString title;
    OnNextModal([&title](QWidget* modal) {
      title = modal->windowTitle();
      static_cast<QDialog*>(modal)->reject();
    });
    m_app->OnCmdMsg(ID_FILE_PRINT_SETUP, CN_COMMAND, nullptr);
    QCOMPARE(title, QStringLiteral("Print Setup"));
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    QCOMPARE(PdfPages(Pdf()), 1);

    ChoosePrintFileForTests(nullptr, 0);
    const QString chosen = m_dir.filePath(QStringLiteral("chosen.pdf"));
    bool named = false;
    OnNextModal([&](QWidget* modal) {
      if (auto* file = modal->findChild<QLineEdit*>(QStringLiteral("filename"))) {  // the dialog's PDF file
        file->setText(chosen);
        named = true;
      }
      static_cast<QDialog*>(modal)->accept();
    });
    m_app->OnCmdMsg(ID_FILE_PRINT_SETUP, CN_COMMAND, nullptr);
    QVERIFY(named);
    bool asked = false;
    OnNextModal([&asked](QWidget* modal) {
      asked = true;
      static_cast<QDialog*>(modal)->reject();
    });
    View()->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    QVERIFY(!asked);
    QCOMPARE(PdfPages(chosen), 1);
    QCoreApplication::processEvents();  // the unanswered watch for a dialog runs out
  }

  // On a printer surface a font's cell height is the height asked, in printer dots, at every
  // resolution: the page's three sizes and a few more.
  void fontCellHeightsOnAPrinter_data() {
    QTest::addColumn<int>("dpi");
    for (const int dpi : {300, 600, 1200}) QTest::addRow("%d dpi", dpi) << dpi;
  }
  void fontCellHeightsOnAPrinter() {
    QFETCH(int, dpi);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("fonts.pdf")));
    printer.setResolution(dpi);
    CPrinterDC dc(printer);
    QVERIFY(dc.Started());
    const int height = dc.PrintableSize().height();
    for (const int cell : {height / 64, height / 36, height / 53, 12, 51, 124, 183}) {
      CFont font;
      font.CreateFont(cell, 0, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS,
                      PROOF_QUALITY, DEFAULT_PITCH, "Arial");
      dc.SelectObject(&font);
      CRect box(0, 0, 4000, 4000);
      const int drawn = dc.DrawText("Most Recent 45 Scores", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      QVERIFY2(std::abs(drawn - cell) <= 1, qPrintable(QStringLiteral("cell %1 drawn %2").arg(cell).arg(drawn)));
      dc.SelectObject(nullptr);
    }
    QString reason;
    QVERIFY(dc.EndDoc(&reason));
  }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
