/*
 * Translates a FileDialog description into a QFileDialog, runs it and stores the chosen path. The
 * path in fileName is both input and result, so the next execute() preselects the last choice, and
 * a cancelled one leaves it alone.
 */
#include "ui/common/file_dialog.h"

#include "platform/gui/modal.h"

#include <QFileDialog>

namespace gui_utils {
namespace {

QStringList nameFiltersOf(const QString &filter)
{
    // "Text|*.a;*.b|All|*.*" becomes "Text (*.a *.b)" and "All (*.*)"; a last description without
    // a pattern is dropped.
    QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2)
        filters << parts[index] + " (" + parts[index + 1].replace(u';', u' ') + ')';
    return filters;
}

} // namespace

bool FileDialog::execute(QWidget *owner)
{
    const bool saves = kind == Kind::Save;
    const gui::Modal<QFileDialog> dialog(owner, title);
    dialog->setObjectName(saves ? "saveDialog" : "openDialog");
    // A desktop's own dialog would add the default extension only after asking about overwriting.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(saves ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A file to save need not exist yet, one to open must.
    dialog->setFileMode(saves ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setDefaultSuffix(defaultExtension);
    if (!filter.isEmpty())
        dialog->setNameFilters(nameFiltersOf(filter));
    dialog->selectFile(fileName);
    // constFirst() below needs a list that is not empty.
    if (dialog.run() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    fileName = dialog->selectedFiles().constFirst();
    return true;
}

} // namespace gui_utils
