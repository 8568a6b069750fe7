/*
 * Translates message box flags into a QMessageBox and its answer back into an ID. Each hexadecimal
 * digit of the flags indexes a table through pick(), which falls back to the first entry, so
 * unknown values still give a usable box.
 */
#include "platform/gui/message_box.h"

#include "platform/gui/modal.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <array>

namespace gui {
namespace {

using Box = QMessageBox;

/// By the lowest digit of the flags, by their second digit, and by ID.
constexpr std::array<std::array<int, 3>, 6> buttonSets{{
    {IDOK},
    {IDOK, IDCANCEL},
    {IDABORT, IDRETRY, IDIGNORE},
    {IDYES, IDNO, IDCANCEL},
    {IDYES, IDNO},
    {IDRETRY, IDCANCEL},
}};
constexpr std::array icons{Box::NoIcon, Box::Critical, Box::Question, Box::Warning, Box::Information};
// Ordered by ID: IDRETRY is 4 and finds Box::Retry.
constexpr std::array buttons{Box::NoButton, Box::Ok,     Box::Cancel, Box::Abort,
                             Box::Retry,    Box::Ignore, Box::Yes,    Box::No};

/// The first entry stands in for one that the table lacks.
template <class Table>
const auto &pick(const Table &table, unsigned index)
{
    return table[index < table.size() ? index : 0];
}

} // namespace

std::span<const int> buttonsOf(unsigned flags)
{
    const auto &ids = pick(buttonSets, flags & MB_TYPEMASK);
    // Shorter rows are padded with zeros, which end the list. The span points into the static
    // table and so outlives the call.
    return {ids.begin(), std::ranges::find(ids, 0)};
}

int messageBox(QWidget *owner, const QString &text, const QString &caption, unsigned flags)
{
    // Qt would end the process.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qWarning("%s: %s", qUtf8Printable(caption), qUtf8Printable(text));
        return IDCANCEL;
    }
    const std::span<const int> ids = buttonsOf(flags);
    const Modal<Box> box(pick(icons, flags >> 4 & 0xF), caption, text, Box::NoButton, owner);
    box->setTextFormat(Qt::PlainText);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, (flags & MB_TOPMOST) != 0);
    for (const int id : ids)
        box->addButton(buttons.at(id));
    // MB_DEFBUTTON2 gives index 1, the second button. MB_DEFBUTTON3 on a box of two falls back to
    // the first.
    box->setDefaultButton(buttons.at(pick(ids, flags >> 8 & 0xF)));

    // Gives 0 if the box was destroyed meanwhile; that matches no button and ends as IDCANCEL.
    const int pressed = box.run();
    for (const int id : ids) {
        if (buttons.at(id) == pressed)
            return id;
    }
    return IDCANCEL;
}

} // namespace gui
