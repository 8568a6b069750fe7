#pragma once

#include <QString>

#include <functional>

namespace gui {

/// The texts of the ribbon's own buttons and menus.
struct RibbonTexts {
    /// Replaces each text for which the lookup of its key ("ribbon.qat.add", ...) has one.
    static RibbonTexts translated(const std::function<QString(const char *key)> &lookUp);

    QString minimize = "Minimise the ribbon";
    QString pin = "Pin the ribbon";
    QString restore = "Expand the ribbon";
    QString add = "Add to the quick-access toolbar";
    QString addItemName = "Add \"%s\" to the quick-access toolbar";
    QString customize = "Customise the quick-access toolbar";
    QString minimizeEntry = "Minimise the ribbon";
    QString more = "More commands";
    QString remove = "Remove from the quick-access toolbar";
    QString showBelow = "Show the toolbar below the ribbon";
    QString showAbove = "Show the toolbar above the ribbon";
};

} // namespace gui
