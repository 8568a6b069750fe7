// What is asked of the user's desktop: choosing and opening a file, and sound.
#pragma once

#include <QString>

class QWidget;

/// Asks for an existing file with the extension, given without its point. Empty when the user cancels.
QString get_open_file_name(const QString &extension);

/// Opens a file, a folder or a URL such as "mailto:..." in the user's application for it; no shell sees the text.
/// That application has its own windows, so the owner is not used.
bool shell_execute_open(const QString &path, QWidget *owner = nullptr);

/// The program that opens files with the extension, given without its point. False when there is none.
bool get_default_browser(QString &program, const QString &extension);

/// Shows the file selected in the user's file manager; one that cannot select opens the file's folder.
bool browse_to_file(const QString &path);

/// Sounds a long alarm, on the first call only.
void win_beep();
