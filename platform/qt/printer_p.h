// The printer this run prints on, the print dialogs, and how printing reports its failures.
#pragma once

#include <optional>

#include <QPrinter>
#include <QString>
#include <QWidget>

namespace printing {

// Asks the print server for its printers, within a bound: every use of the printers below waits
// for this first, so that nothing on the UI thread asks a server that has stopped answering.
// False, said as a failure of the job, when it did not answer.
bool ReachPrintServer();

// The run's printer: the default printer until Print Setup, the print dialog or the command
// line chooses another, which then serves every later job of this run.
QPrinter& RunPrinter();
// The run's printer as chosen: later jobs keep it, whatever becomes the default.
QPrinter& ChosenPrinter();
// Back to the print system's default printer, with the printer's settings made anew.
void ForgetPrinterChoice();
// Whether the run's printer can take a job without asking: a chosen printer or file, or a
// default printer of the print system.
bool PrinterReady();
// Chooses the print system's printer of that name, in any case; false when there is none.
bool UsePrinterNamed(const QString& name);
// The platform's print dialog on the run's printer, as the print dialog or as printer set-up;
// false when it is cancelled.
bool RunPrintDialog(bool setup);
// The main window's widget, the owner of the printing windows; null when it is hidden or gone.
QWidget* PrintingOwner();

// Command-line printing: failures go to standard error, and the outcome becomes the exit code.
void BeginCommandLinePrint();
bool PrintingFromCommandLine();
// A failure of the job: a message box titled with the application's name, or a line on standard
// error when printing from the command line.
void ReportPrintFailure(const QString& text);
// A job that printed.
void NotePrinted();
// After a command-line print: says so on standard error when no job printed and no failure was
// reported.
void EndCommandLinePrint();
// After a command-line print: 0 when its job printed, else 1; nothing when none ran.
std::optional<int> CommandLinePrintExitCode();

}  // namespace printing
