// The printer's page surface over QPrinter, spooled and handed to the print system, and the
// preview's, scaled onto the screen.
#include "platform/qt/page_dc_p.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QFile>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <optional>
#include <vector>

#include "platform/qt/print_server_p.h"
#include "platform/qt/surface_p.h"
#include "platform/qt/text_p.h"
#include "platform/user_folders.h"

namespace {

// The print dialog's printer options, as Qt's print engine keeps them: name, value, name, value.
constexpr auto kCupsOptionsProperty = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// The job's options for the print system: the dialog's printer options, the paper, the sides,
// the orientation and the copies.
std::vector<std::pair<QByteArray, QByteArray>> JobOptions(QPrinter& printer) {
  std::vector<std::pair<QByteArray, QByteArray>> options;
  const QStringList pairs = printer.printEngine()->property(kCupsOptionsProperty).toStringList();
  for (qsizetype k = 0; k + 1 < pairs.size(); k += 2) options.emplace_back(pairs[k].toUtf8(), pairs[k + 1].toUtf8());
  const QPageLayout layout = printer.pageLayout();
  const QString media = layout.pageSize().key();
  if (!media.isEmpty()) options.emplace_back("media", media.toUtf8());
  if (layout.orientation() == QPageLayout::Landscape) options.emplace_back("landscape", "true");
  switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    default: break;
  }
  options.emplace_back("copies", QByteArray::number(std::max(1, printer.copyCount())));
  return options;
}

}  // namespace

PrintSpool::PrintSpool(QPrinter& printer)
    : chosen(printer), folder(QFile::decodeName(TemporaryFolder().c_str()) + QStringLiteral("/quickspy-print-XXXXXX")), target(&printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat || !folder.isValid()) return;
  // Made on no printer of the print system, so that making it asks the print server nothing.
  spool = std::make_unique<QPrinter>(QPrinterInfo(), QPrinter::HighResolution);
  spool->setOutputFormat(QPrinter::PdfFormat);
  spool->setOutputFileName(folder.filePath(QStringLiteral("job.pdf")));
  spool->setResolution(printer.resolution());
  spool->setFullPage(printer.fullPage());
  spool->setPageLayout(printer.pageLayout());
  spool->setDocName(printer.docName());
  target = spool.get();
}

// The PrintSpool base has to be initialised before CDC, because the surface begins its painter on
// target, and that begins the document.
CPrinterDC::CPrinterDC(QPrinter& printer)
    : PrintSpool(printer),
      CDC(std::make_unique<Surface>(static_cast<QPaintDevice*>(target))),
      m_printable(PrintableDots(*target)) {}

CPrinterDC::~CPrinterDC() {
  if (Started()) AbortDoc();
}

bool CPrinterDC::Started() const { return GetSurface().painter.isActive(); }

bool CPrinterDC::NewPage() { return Started() && target->newPage(); }

// Ending the painter completes the PDF, so it must come before Submit reads the file. A job that
// was not started gives false and leaves reason untouched.
bool CPrinterDC::EndDoc(QString* reason) {
  if (!Started()) return false;
  if (!GetSurface().painter.end()) {
    *reason = QStringLiteral("the printer did not finish the document");
    return false;
  }
  return spool == nullptr || Submit(reason);
}

bool CPrinterDC::Submit(QString* reason) {
  // A printer's instance ("name/instance") prints on the printer of that name.
  const std::optional<QString> refused =
      print_server::Submit({chosen.printerName().section(u'/', 0, 0).toLocal8Bit(), spool->outputFileName().toLocal8Bit(),
                            chosen.docName().toLocal8Bit(), JobOptions(chosen)});
  if (!refused) {
    *reason = TranslatedText("Framework", "the print server %1 did not answer within %2 seconds")
                  .arg(print_server::ServerName())
                  .arg(print_server::kAnswerBoundMs / 1000);
    return false;
  }
  *reason = *refused;
  return refused->isEmpty();
}

void CPrinterDC::AbortDoc() {
  if (!Started()) return;
  // The painter lets go of the output file before it is removed.
  GetSurface().painter.end();
  if (spool == nullptr) QFile::remove(target->outputFileName());  // the spool's folder goes by itself
}

CPreviewDC::CPreviewDC(QPaintDevice* screen, const QRect& pageOnScreen, const QSize& pageDots)
    : CDC(std::make_unique<Surface>(screen)) {
  QPainter& painter = GetSurface().painter;
  if (!painter.isActive() || pageDots.isEmpty()) return;
  // The clip is set before the transform, so it is in screen coordinates.
  painter.setClipRect(pageOnScreen);
  painter.translate(pageOnScreen.topLeft());
  // Drawing code keeps using printer dots: a page of 4800 by 6000 dots shown at 480 by 600 is
  // scaled by 0.1, so dot (1000, 2000) lands 100 right and 200 below the page's corner.
  painter.scale(static_cast<qreal>(pageOnScreen.width()) / pageDots.width(),
                static_cast<qreal>(pageOnScreen.height()) / pageDots.height());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

QSize PrintableDots(const QPrinter& printer) { return QSize(printer.width(), printer.height()); }
