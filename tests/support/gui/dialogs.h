// Answers for the standard dialogs, given before the call that opens one (see onNextDialog()).
#pragma once

#include <QMessageBox>

#include <memory>
#include <vector>

namespace test {

struct SeenBox {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

/// Clicks the button of the next message box; what the box showed is in the result by then.
std::shared_ptr<const SeenBox> answerBox(QMessageBox::StandardButton button);
/// The same for the boxes that follow one another, a button for each.
std::vector<std::shared_ptr<const SeenBox>> answerBoxes(const std::vector<QMessageBox::StandardButton> &buttons);

/// Types the path into the next file dialog and confirms it; an empty path cancels.
void answerFileDialog(const QString &path);

/// Chooses the colour (AARRGGBB) in the next colour dialog.
void answerColorDialog(QRgb color);

/// Closes the next dialog of any kind as Escape does.
void cancelDialog();

} // namespace test
