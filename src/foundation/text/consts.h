// Short texts that are joined to others all over the place.
#pragma once

#include <QString>

namespace consts {

// Inline, so all files that include the header share one object per name. A QString made from a
// char literal is constructed at run time and not by the compiler.
inline const QString Space = " ";
inline const QString Colon = ":";
inline const QString ColonSpace = ": ";
inline const QString SemiColonSpace = "; ";
inline const QString LeftParen = "(";
inline const QString RightParen = ")";
// Two characters on every platform, which matters wherever lengths or positions are counted.
inline const QString NewLine = "\r\n";
inline const QString Percent = "%";
inline const QString Tab = "\t";
inline const QString Pipe = "|";
inline const QString SpaceDashSpace = " - ";
inline const QString Quote = "\"";
inline const QString Equal = "=";
inline const QString SpaceEqualSpace = " = ";
inline const QString Comma = ",";
inline const QString Asterisk = "*";
inline const QString Dollar = "$";
inline const QString Hash = "#";

} // namespace consts
