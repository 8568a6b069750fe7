#pragma once

#include <QString>

namespace cpp {

/// The module's file name without folder and extension.
QString moduleNameOf(const QString &modulePath);

/// Each ends with a separator.
struct PluginFolders {
    QString data;   ///< the plug-in's own read-only files
    QString user;   ///< below the user's local application data
    QString common; ///< below the application data of all users

    static PluginFolders of(const QString &modulePath, const QString &dataDirName);
};

} // namespace cpp
