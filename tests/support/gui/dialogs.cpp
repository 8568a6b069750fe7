#include "support/gui/dialogs.h"

#include "support/gui/input.h"
#include "support/test.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>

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

} // namespace

std::shared_ptr<const SeenBox> answerBox(QMessageBox::StandardButton button)
{
    auto seen = std::make_shared<SeenBox>();
    onNext<QMessageBox>([seen, button](QMessageBox &box) {
        *seen = {true, box.windowTitle(), box.text(), box.icon()};
        if (QAbstractButton *found = box.button(button))
            return found->click();
        ADD_FAILURE() << "No such button in the box: " << box.text().toStdString();
        box.hide();
    });
    return seen;
}

void answerFileDialog(const QString &path)
{
    onNext<QFileDialog>([path](QDialog &dialog) {
        if (path.isEmpty())
            return dialog.reject();
        dialog.findChild<QLineEdit *>("fileNameEdit")->setText(path);
        dialog.accept();
    });
}

void answerColorDialog(QRgb color)
{
    onNext<QColorDialog>([color](QColorDialog &dialog) {
        dialog.setCurrentColor(QColor::fromRgba(color));
        dialog.accept();
    });
}

void cancelDialog()
{
    onNext<QDialog>([](QDialog &dialog) { dialog.reject(); });
}

} // namespace test
