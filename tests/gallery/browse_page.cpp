/*
 * Shows one report of frame characters in two text browsers, a small one of 5 lines and a large
 * one of a million. The browsers hold no text of their own here: they ask reportLine for a line by
 * its index, and it picks the line and has toBytes turn it into single bytes. The page object at
 * the end registers build under its name.
 */
#include "gallery/gallery.h"

#include "controls/edits/qv_browse.h"
#include "platform/gui/widgets.h"

#include <QVBoxLayout>

namespace {

/// Frame characters become their bytes in the DOS code page.
std::string toBytes(QStringView line)
{
    // The order is that of the code page from 0xB3 on, so a character's position gives its byte: ║
    // is at 7 and becomes 0xB3 + 7 = 0xBA. Characters not in the list go through Latin-1.
    constexpr QStringView fromB3 = u"│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌";
    std::string bytes;
    for (const QChar character : line)
        bytes +=
            fromB3.contains(character) ? static_cast<char>(0xB3 + fromB3.indexOf(character)) : character.toLatin1();
    return bytes;
}

bool reportLine(QV_browse *, int index, std::string &line, void *)
{
    static constexpr QStringView report[] = {
        u"╔═══════╦═══════╗ ┌───────┬───────┐ ╒═══╤═══╕ ╓───╥───╖",
        u"║ Walls ║   128 ║ │ Doors │    46 │ │ a │ b │ ║ e ║ f ║ ██████▌",
        u"╠═══════╬═══════╣ ├───────┼───────┤ ╞═══╪═══╡ ╟───╫───╢",
        u"║ Slabs ║    12 ║ │ Roofs │     3 │ │ c │ d │ ║ g ║ h ║ ██▌",
        u"╚═══════╩═══════╝ └───────┴───────┘ ╘═══╧═══╛ ╙───╨───╜",
    };
    // The five lines repeat without end, so index 7 gives report[2].
    line = toBytes(report[index % std::size(report)]);
    return true;
}

void build(QWidget &page)
{
    auto *column = new QVBoxLayout(&page);
    for (const bool large : {false, true}) {
        auto *browse = new QV_browse;
        column->addWidget(browse);
        browse->set_font(gui::makeFont("Courier New", large ? 16 : 10));
        browse->set_color(FocusColors::ActvBkgr, clInfoBk);
        browse->set_color(FocusColors::NormFrgr, clNavy);
        browse->GetTextLine = reportLine;
        // 63 is the length of the longest report line, the one with the walls and doors.
        if (large)
            browse->prepare(nullptr, 63, 1'000'000);
        else
            browse->fill(nullptr, 5);
    }
}

const gallery::Page page("browse", build);

} // namespace
