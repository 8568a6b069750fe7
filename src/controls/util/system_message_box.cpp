/*
 * Shows a modal message that stays above other windows and turns the pressed button into the
 * caller's answer.
 */
#include "controls/util/system_message_box.h"

#include <QMessageBox>

SystemMessageAnswer show_system_message_box(const QString &text, const QString &caption, SystemMessageKind kind)
{
    QMessageBox box(kind == SystemMessageKind::Plain ? QMessageBox::NoIcon : QMessageBox::Critical, caption, text,
                    QMessageBox::Ok);
    // Text that looks like markup is shown literally.
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (kind == SystemMessageKind::ErrorOrCancel)
        box.addButton(QMessageBox::Cancel);

    // Only a box that offers Cancel can answer Cancel.
    const bool cancelled = box.exec() != QMessageBox::Ok && kind == SystemMessageKind::ErrorOrCancel;
    return cancelled ? SystemMessageAnswer::Cancel : SystemMessageAnswer::Ok;
}
