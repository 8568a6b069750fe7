/*
 * Makes the title and header fonts bold, copies options between objects, and after reading turns
 * the window text colour into black.
 */
#include "foundation/settings/qv_print_config.h"

#include "foundation/settings/stored_property.h"

QV_print_config::QV_print_config(QString fileName)
    : QV_config(std::move(fileName))
{
    FontTitle()->Size = 12;
    FontTitle()->setStyle(StoredFont::fsBold);
    FontHeader()->setStyle(StoredFont::fsBold);
}

void QV_print_config::set_font(int index, const StoredFont &font)
{
    if (index >= 0 && index < std::ssize(m_fonts))
        assign_properties(m_fonts[index], font);
}

void QV_print_config::AssignTo(QV_print_config &destination) const
{
    // Tag is a property too, so the copy overwrites it and it has to be put back.
    const qint64 tag = destination.Tag;
    assign_properties(destination, *this);
    destination.Tag = tag;
}

void QV_print_config::read_config(const Xml_Tree_Node *top)
{
    // Must come first: the loop below looks at the colours just read.
    QV_config::read_config(top);
    // The screen's text colour may well be white; paper is.
    for (StoredFont &font : m_fonts) {
        if (font.Color == StoredFont::WindowTextColor)
            font.Color = StoredFont::Black;
    }
}
