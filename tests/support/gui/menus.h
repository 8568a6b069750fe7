// Working the popup menu that is open, by the captions that a user reads.
#pragma once

#include <QStringList>

namespace test {

/// A plain separator is an empty text. Empty when no menu is open.
QStringList menuEntries();

/// Both click with the mouse, and fail the running test when there is no such entry.
void chooseMenuEntry(const QString &caption);
void openSubMenu(const QString &caption);

} // namespace test
