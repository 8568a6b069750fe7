/*
 * Prepares answers to modal dialogs before the code under test opens them, because opening one
 * usually blocks the caller. Each function registers a callback through onNextDialog(), which
 * fills in or clicks the dialog and closes it. For message boxes, what was shown goes into records
 * shared with the caller.
 */
#include "support/gui/dialogs.h"

#include "support/gui/input.h"
#include "support/test.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

namespace test {
namespace {

/// A dialog of another kind fails the test and is closed, so that the test does not hang.
template <class Dialog>
void onNext(std::function<void(Dialog &)> answer)
{
    onNextDialog([answer = std::move(answer)](QWidget &widget) {
        if (auto *dialog = qobject_cast<Dialog *>(&widget))
            return answer(*dialog);
        ADD_FAILURE() << "Unexpected " << widget.metaObject()->className() << ' ' << widget.windowTitle().toStdString();
        widget.hide();
    });
}

/// Answers the first box, and leaves the rest to the boxes that follow it.
void answerInTurn(std::vector<std::pair<QMessageBox::StandardButton, std::shared_ptr<SeenBox>>> answers)
{
    if (answers.empty())
        return;
    // With answers Yes and No, the first box gets Yes, and a list holding just No is passed on.
    onNext<QMessageBox>([answers = std::move(answers)](QMessageBox &box) {
        const auto &[button, seen] = answers.front();
        *seen = {true, box.windowTitle(), box.text(), box.icon(), box.standardButton(box.defaultButton())};
        // Registered while this box is still open, so that onNextDialog() remembers it and waits
        // for a different one.
        answerInTurn({answers.begin() + 1, answers.end()});
        if (QAbstractButton *found = box.button(button))
            return found->click();
        ADD_FAILURE() << "No such button in the box: " << box.text().toStdString();
        box.hide();
    });
}

} // namespace

std::shared_ptr<const SeenBox> answerBox(QMessageBox::StandardButton button)
{
    return answerBoxes({button}).front();
}

std::vector<std::shared_ptr<const SeenBox>> answerBoxes(const std::vector<QMessageBox::StandardButton> &buttons)
{
    std::vector<std::pair<QMessageBox::StandardButton, std::shared_ptr<SeenBox>>> answers;
    std::vector<std::shared_ptr<const SeenBox>> seen;
    for (const QMessageBox::StandardButton button : buttons) {
        answers.emplace_back(button, std::make_shared<SeenBox>());
        // The caller holds the same record as the callback, and its shown stays false if the box
        // never appears.
        seen.push_back(answers.back().second);
    }
    answerInTurn(std::move(answers));
    return seen;
}

void answerFileDialog(const QString &path)
{
    // Takes a QDialog because accept() is protected in QFileDialog but public in its base.
    onNext<QFileDialog>([path](QDialog &dialog) {
        if (path.isEmpty())
            return dialog.reject();
        // This is the name field of Qt's own file dialog; a native one has no such child.
        dialog.findChild<QLineEdit *>("fileNameEdit")->setText(path);
        dialog.accept();
    });
}

void answerColorDialog(QRgb color)
{
    onNext<QColorDialog>([color](QColorDialog &dialog) {
        // fromRgba() keeps the alpha part, which the plain QColor constructor would ignore.
        dialog.setCurrentColor(QColor::fromRgba(color));
        dialog.accept();
    });
}

void cancelDialog()
{
    onNext<QDialog>([](QDialog &dialog) { dialog.reject(); });
}

} // namespace test
