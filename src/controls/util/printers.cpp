/*
 * Finds the system's printers, selects one and reports its state. The functions that answer a
 * printer share one QPrinter, made on first use, so a selection made through one caller is seen by
 * the others.
 */
#include "controls/util/printers.h"

#include "controls/dialogs/dlg_message.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

/// It goes with the application or with the module, whichever goes first.
QPrinter &sharedPrinter()
{
    struct Holder : QObject {
        using QObject::QObject;
        QPrinter printer;
    };
    // QPointer turns null when the application deletes its child first, and the delete here then
    // does nothing. If the module goes first, the delete removes the holder from the application.
    static struct Owner {
        ~Owner() { delete holder; }
        QPointer<Holder> holder;
    } owner;

    if (!owner.holder)
        owner.holder = new Holder(QCoreApplication::instance());
    return owner.holder->printer;
}

PRINTER_STATUS statusOf(QPrinter::PrinterState state)
{
    // Idle and active printers both count as ready.
    switch (state) {
    case QPrinter::Aborted:
        return PRINTER_PAUSED;
    case QPrinter::Error:
        return PRINTER_ERROR;
    default:
        return PRINTER_READY;
    }
}

} // namespace

int get_system_printers_count()
{
    return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

bool get_default_printer_name(QString &name)
{
    name = QPrinterInfo::defaultPrinterName();
    return !name.isEmpty();
}

QPrinter *get_system_default_printer_name(QString *name)
{
    QString unused;
    return get_default_printer_name(name ? *name : unused) ? &sharedPrinter() : nullptr;
}

QPrinter *set_system_default_printer()
{
    QString name;
    QPrinter *printer = get_system_default_printer_name(&name);
    if (!printer || !QPrinterInfo::availablePrinterNames().contains(name))
        return printer;
    printer->setPrinterName(name);
    // QPrinter ignores a name that it cannot use, so reading the name back shows whether the
    // choice took effect.
    if (printer->printerName() == name)
        return printer;
    MessageBoxQV("Nie można wybrać drukarki \"" + name + "\".", "Błąd", MB_ICONERROR);
    return nullptr;
}

void get_printer_data(QPrinter *printer, int index, QString *deviceName, QString *port)
{
    // An index out of range gives a null info, not a failure.
    const QPrinterInfo info = QPrinterInfo::availablePrinters().value(index);
    if (!printer || info.isNull())
        return;
    printer->setPrinterName(info.printerName());
    if (deviceName)
        *deviceName = info.printerName();
    if (port)
        *port = info.location();
}

bool is_printer_ready(const QPrinter *printer, PRINTER_STATUS *status)
{
    // Without a printer the status stays PRINTER_NONE and the answer is false.
    PRINTER_STATUS found = PRINTER_NONE;
    if (printer) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer->printerName());
        if (info.isNull())
            return false;
        found = statusOf(info.state());
    }
    if (status)
        *status = found;
    return found == PRINTER_READY;
}
