// The printer's page surface over QPrinter, spooled and handed to the print system, and the
// preview's, scaled onto the screen.
#include "platform/qt/page_dc_p.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QFile>
#include <QPrintEngine>
#include <cups/cups.h>

#include "platform/qt/surface_p.h"

namespace {

// The print dialog's printer options, as Qt's print engine keeps them: name, value, name, value.
constexpr auto kCupsOptionsProperty = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// The job's options for the print system: the dialog's printer options, the paper, the sides,
// the orientation and the copies.
int JobOptions(QPrinter& printer, cups_option_t** options) {
  int count = 0;
  const QStringList pairs = printer.printEngine()->property(kCupsOptionsProperty).toStringList();
  // Names and values alternate, so k steps by two, and a last name without a value is skipped:
  // five strings give two options.
  for (qsizetype k = 0; k + 1 < pairs.size(); k += 2) {
    count = cupsAddOption(pairs[k].toUtf8().constData(), pairs[k + 1].toUtf8().constData(), count, options);
  }
  // From here on an option replaces one of the same name taken from the dialog, so the printer
  // object's layout, sides and copies win.
  const QPageLayout layout = printer.pageLayout();
  const QString media = layout.pageSize().key();
  if (!media.isEmpty()) count = cupsAddOption("media", media.toUtf8().constData(), count, options);
  if (layout.orientation() == QPageLayout::Landscape) count = cupsAddOption("landscape", "true", count, options);
  switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: count = cupsAddOption("sides", "two-sided-long-edge", count, options); break;
    case QPrinter::DuplexShortSide: count = cupsAddOption("sides", "two-sided-short-edge", count, options); break;
    case QPrinter::DuplexNone: count = cupsAddOption("sides", "one-sided", count, options); break;
    default: break;
  }
  // The spooled file holds the pages once; the copies are made by the print system from this
  // option, at least one.
  const QByteArray copies = QByteArray::number(std::max(1, printer.copyCount()));
  return cupsAddOption("copies", copies.constData(), count, options);
}

}  // namespace

// Pages for a native printer are drawn into a PDF in the temporary folder. For other formats, or
// when the folder could not be made, target stays the printer itself and spool stays null, which
// EndDoc takes as nothing to submit.
PrintSpool::PrintSpool(QPrinter& printer) : chosen(printer), target(&printer) {
  if (printer.outputFormat() != QPrinter::NativeFormat || !folder.isValid()) return;
  spool = std::make_unique<QPrinter>(QPrinter::HighResolution);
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

// Needs a spool whose painter has ended.
bool CPrinterDC::Submit(QString* reason) {
  // A printer's instance ("name/instance") prints on the printer of that name.
  const QByteArray destination = chosen.printerName().section(u'/', 0, 0).toLocal8Bit();
  cups_option_t* options = nullptr;
  const int count = JobOptions(chosen, &options);
  // The result is the job's id, or 0 on failure.
  const int job = cupsPrintFile(destination.constData(), spool->outputFileName().toLocal8Bit().constData(),
                                chosen.docName().toLocal8Bit().constData(), count, options);
  cupsFreeOptions(count, options);
  if (job > 0) return true;
  *reason = QString::fromLocal8Bit(cupsLastErrorString());
  return false;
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
