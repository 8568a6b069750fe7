// Opening, saving and closing.
#include "host/window/main_window.h"

#include "platform/core/error.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>

namespace host {
namespace {

int showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, "Pentrova host", text, buttons, parent);
    // Error texts may hold file names or markup characters, which have to appear literally.
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

} // namespace

bool MainWindow::attempt(const std::function<void()> &work)
{
    try {
        work();
        // The result lets save() tell its callers whether the file was written.
        return true;
    } catch (const std::exception &error) {
        showBox(this, QMessageBox::Critical, platform::messageOf(error), QMessageBox::Ok);
        return false;
    }
}

QString MainWindow::askForModel(const QString &title)
{
    return QFileDialog::getOpenFileName(this, title, QFileInfo(m_workspace.host.project.loadedPath).path(),
                                        "Models and projects (*.ifc *.kxf);;All files (*)");
}

void MainWindow::open(const QString &path)
{
    // The question is handed over as a callback, so the workspace chooses when to ask it, and an
    // exception from the opening ends in a message box.
    attempt([&] { m_workspace.open(path, [this] { return confirmDiscard(); }); });
}

bool MainWindow::save(bool askForPath)
{
    QString path = m_workspace.projectPath();
    // A project that already has a path is saved there without a dialog, unless the caller wants a
    // new one.
    if (askForPath || path.isEmpty()) {
        const QFileInfo loaded(m_workspace.host.project.loadedPath);
        QFileDialog dialog(this, "Save project", loaded.path(), "Projects (*.kxf)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("kxf");
        // After loading "house.ifc" the dialog proposes "house.kxf".
        dialog.selectFile((loaded.fileName().isEmpty() ? "Untitled" : loaded.completeBaseName()) + ".kxf");
        if (dialog.exec() != QDialog::Accepted)
            return false;
        path = dialog.selectedFiles().value(0);
    }
    return attempt([&] { m_workspace.saveProject(path); });
}

bool MainWindow::confirmDiscard()
{
    if (!m_workspace.isModified())
        return true;
    const int answer = showBox(this, QMessageBox::Question, "The project has unsaved changes. Save them?",
                               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Saving counts as consent only if it succeeded and left nothing modified; a cancelled file
    // dialog therefore keeps the model open.
    if (answer == QMessageBox::Save)
        return save(false) && !m_workspace.isModified();
    return answer == QMessageBox::Discard;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // canClearModel() is asked only after the user has agreed. The plug-in's close callback and
    // OnClose follow an accepted close, so a refused one goes unannounced.
    event->setAccepted(platform::guarded([this] { return confirmDiscard() && m_workspace.canClearModel(); }));
    if (!event->isAccepted())
        return;
    notify(m_workspace.host.callbacks.on_main_form_close);
    platform::fire(OnClose);
}

} // namespace host
