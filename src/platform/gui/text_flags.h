// How Canvas::drawText places a text. The values are stored and passed by callers, and clash with Qt's alignments.
#pragma once

#include <cstdint>

using TextFlags = std::uint32_t;

inline constexpr TextFlags DT_LEFT = 0;
inline constexpr TextFlags DT_TOP = 0;
inline constexpr TextFlags DT_CENTER = 0x1;
inline constexpr TextFlags DT_RIGHT = 0x2;
inline constexpr TextFlags DT_VCENTER = 0x4; ///< only with DT_SINGLELINE
inline constexpr TextFlags DT_BOTTOM = 0x8;  ///< only with DT_SINGLELINE
inline constexpr TextFlags DT_WORDBREAK = 0x10;
inline constexpr TextFlags DT_SINGLELINE = 0x20; ///< line breaks show as blanks
inline constexpr TextFlags DT_EXPANDTABS = 0x40; ///< a tab advances to the next multiple of eight characters
inline constexpr TextFlags DT_TABSTOP = 0x80;    ///< ignored
inline constexpr TextFlags DT_NOCLIP = 0x100;
inline constexpr TextFlags DT_CALCRECT = 0x400;     ///< draw nothing; move the right and bottom edge to fit the text
inline constexpr TextFlags DT_NOPREFIX = 0x800;     ///< "&" is a character, not the mark of an access key
inline constexpr TextFlags DT_EDITCONTROL = 0x2000; ///< DT_WORDBREAK also splits a word that is wider than a line
inline constexpr TextFlags DT_END_ELLIPSIS = 0x8000;
