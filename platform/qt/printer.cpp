// The run's printer on QPrinter: the default printer, Print Setup and the print dialog, and the
// outcome of command-line printing.
#include "platform/qt/printer_p.h"

#include <memory>

#include <QPrintDialog>

#include "platform/qt/print_server_p.h"
#include "platform/qt/text_p.h"
#include "platform/qt/window_p.h"
#include "platform/winapp.h"

namespace {

// RunPrinter makes the printer on first need, not along with this record, so the command-line
// flags can be set and read without creating a QPrinter. The flags printed and failed are
// independent: one run can set both.
struct RunPrinterState {
  std::unique_ptr<QPrinter> printer;
  print_server::Destinations destinations;  // as the print server last answered
  bool chosen = false;  // by Print Setup, the print dialog or the command line
  bool commandLine = false;
  bool printed = false;
  bool failed = false;  // a failure was reported
};

RunPrinterState& State() {
  static RunPrinterState state;
  return state;
}

}  // namespace

namespace printing {

QPrinter& RunPrinter() {
  RunPrinterState& state = State();
  if (state.printer == nullptr) state.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Until a printer is chosen, each job goes to the print system's default of the moment.
  if (!state.chosen) {
    // This is the default from the last answer ReachPrintServer stored. A caller that skips that
    // call works with an older default, or with an empty name when there has been no answer yet.
    const QString& name = state.destinations.defaultName;
    if (state.printer->printerName() != name) state.printer->setPrinterName(name);
  }
  return *state.printer;
}

bool PrinterReady() {
  const QPrinter& printer = RunPrinter();
  return !printer.printerName().isEmpty() || !printer.outputFileName().isEmpty();
}

QPrinter& ChosenPrinter() {
  QPrinter& printer = RunPrinter();
  State().chosen = true;
  return printer;
}

// Destroys the QPrinter, so a reference got earlier from RunPrinter or ChosenPrinter must not be
// used afterwards. The next RunPrinter call makes a new one; the server's last answer is kept.
void ForgetPrinterChoice() {
  RunPrinterState& state = State();
  state.printer.reset();
  state.chosen = false;
}

bool ReachPrintServer() {
  const std::optional<print_server::Destinations> destinations = print_server::AskDestinations();
  // Only a missing answer fails: a server without printers still replaces the stored list and
  // gives true. On failure the earlier list stays. The bound is told in seconds, 5000 / 1000 = 5.
  if (!destinations) {
    ReportPrintFailure(TranslatedText("Framework", "The print server %1 is not reachable: it did not answer within %2 seconds; "
                                                   "nothing was printed.")
                           .arg(print_server::ServerName())
                           .arg(print_server::kAnswerBoundMs / 1000));
    return false;
  }
  State().destinations = *destinations;
  return true;
}

bool UsePrinterNamed(const QString& name) {
  // The print system's names are the same in any case.
  for (const QString& known : State().destinations.names) {
    if (known.compare(name, Qt::CaseInsensitive) != 0) continue;
    // The list's own spelling is set, not the caller's: asked for "laser" with "Laser" known, the
    // printer becomes "Laser".
    ChosenPrinter().setPrinterName(known);
    return true;
  }
  return false;
}

QWidget* PrintingOwner() {
  QWidget* widget = MainWindowWidget();
  return widget != nullptr && widget->isVisible() ? widget : nullptr;
}

bool RunPrintDialog(bool setup) {
  QPrinter& printer = RunPrinter();
  QPrintDialog dialog(&printer, PrintingOwner());
  if (setup) {
    dialog.setWindowTitle(TranslatedText("Framework", "Print Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  } else {
    dialog.setWindowTitle(TranslatedText("Framework", "Print"));
  }
  const bool accepted = RunModal(dialog) == QDialog::Accepted;
  if (accepted) ChosenPrinter();
  return accepted;
}

// The outcome flags are cleared because a failure reported earlier in the run sets them too,
// whatever the mode.
void BeginCommandLinePrint() {
  RunPrinterState& state = State();
  state.commandLine = true;
  state.printed = false;
  state.failed = false;
}

bool PrintingFromCommandLine() { return State().commandLine; }

void ReportPrintFailure(const QString& text) {
  State().failed = true;
  AfxMessageBox(BytesFromText(text).constData(), MB_ICONWARNING);
}

void NotePrinted() { State().printed = true; }

void EndCommandLinePrint() {
  const RunPrinterState& state = State();
  // The report sets failed, so a second call says nothing more.
  if (state.commandLine && !state.printed && !state.failed) {
    ReportPrintFailure(TranslatedText("Framework", "Nothing was printed."));
  }
}

std::optional<int> CommandLinePrintExitCode() {
  const RunPrinterState& state = State();
  if (!state.commandLine) return std::nullopt;
  // One failure outweighs any printed job: printed and failed together give 1, as does a run that
  // noted neither.
  return state.printed && !state.failed ? 0 : 1;
}

}  // namespace printing

void CWinApp::OnFilePrintSetup() {
  if (printing::ReachPrintServer()) printing::RunPrintDialog(true);
}
