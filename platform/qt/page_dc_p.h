// The drawing surfaces of a page: the printer's, and the preview's over the screen, both in
// printer dots with the origin at the printable area's top left corner.
#pragma once

#include <memory>

#include <QPaintDevice>
#include <QPrinter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include "platform/gdi.h"

// Where a job's pages go while it runs: a job for a printer of the print system is spooled to a
// PDF file of its own with the printer's page and resolution, and handed over only at its end,
// so that a cancelled job never reaches the printer; a job printed to a file goes there directly.
struct PrintSpool {
  explicit PrintSpool(QPrinter& chosen);

  QPrinter& chosen;
  QTemporaryDir folder;  // in a temporary folder that exists
  std::unique_ptr<QPrinter> spool;  // null when printing to a file
  QPrinter* target;                 // what the pages are painted on
};

// A print job: making it starts the document and its first page.
class CPrinterDC final : private PrintSpool, public CDC {
 public:
  explicit CPrinterDC(QPrinter& printer);
  ~CPrinterDC() override;

  bool Started() const;
  // The printable area in printer dots.
  QSize PrintableSize() const { return m_printable; }
  // Ends the page drawn and starts the next.
  bool NewPage();
  // Ends the document and hands it to the print system; false with the reason when it failed.
  bool EndDoc(QString* reason);
  // Drops the job: nothing reaches the printer or the file.
  void AbortDoc();

 private:
  bool Submit(QString* reason);

  QSize m_printable;
};

// A page drawn on a screen device: printer dots scaled into the rectangle the page fills there.
class CPreviewDC final : public CDC {
 public:
  CPreviewDC(QPaintDevice* screen, const QRect& pageOnScreen, const QSize& pageDots);
};

// The printable area of the printer's page in printer dots, as a job on it has it.
QSize PrintableDots(const QPrinter& printer);
