// The standard message box, described by one set of buttons and one icon.
#pragma once

#include <span>

class QString;
class QWidget;

inline constexpr unsigned MB_OK = 0;
inline constexpr unsigned MB_OKCANCEL = 1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 2;
inline constexpr unsigned MB_YESNOCANCEL = 3;
inline constexpr unsigned MB_YESNO = 4;
inline constexpr unsigned MB_RETRYCANCEL = 5;
inline constexpr unsigned MB_TYPEMASK = 0xF;

inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;

/// The first button is the default unless one of these is given.
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;

/// Above every other window, also those of other programs.
inline constexpr unsigned MB_TOPMOST = 0x40000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

namespace gui {

/// The IDs of the buttons that the flags ask for, in order. An unknown set counts as MB_OK.
std::span<const int> buttonsOf(unsigned flags);

/// Shows plain text over the owner, which may be null, and blocks the whole application. Answers the ID of the
/// button; IDCANCEL when the box went without one.
int messageBox(QWidget *owner, const QString &text, const QString &caption, unsigned flags);

} // namespace gui
