#pragma once

#include <QString>

class QWidget;

namespace gui_utils {

/// Asks for a file to open or to save. Kept by its window, it starts where the user's last choice was.
struct FileDialog {
    enum class Kind { Open, Save };

    /// On OK the chosen path is in fileName. Saving asks before it overwrites.
    bool execute(QWidget *owner);

    Kind kind = Kind::Open;
    QString filter = {};           ///< "description|*.a;*.b", any number of pairs
    QString defaultExtension = {}; ///< without the point; added to a name that has none
    QString fileName = {};
    QString title = {}; ///< Qt's own when empty
};

} // namespace gui_utils
