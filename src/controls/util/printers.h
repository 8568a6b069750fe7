// The system's printers. A machine may have none.
#pragma once

class QPrinter;
class QString;

enum PRINTER_STATUS : int { PRINTER_READY, PRINTER_NONE, PRINTER_PAUSED, PRINTER_OFFLINE, PRINTER_ERROR };

int get_system_printers_count();
/// False, with an empty name, when there is no default printer.
bool get_default_printer_name(QString &name);

/// Both answer the application's one printer object, or null when there is no default printer. The second also makes
/// the default printer its current one.
QPrinter *get_system_default_printer_name(QString *name);
QPrinter *set_system_default_printer();

/// Makes the printer at the index the current one. The port is its location. A bad index changes nothing.
void get_printer_data(QPrinter *printer, int index, QString *deviceName, QString *port);

/// False, with the status left alone, when the printer's device is unknown to the system.
bool is_printer_ready(const QPrinter *printer, PRINTER_STATUS *status = nullptr);
