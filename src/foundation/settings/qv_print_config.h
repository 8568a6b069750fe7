// Printing options as a settings object.
#pragma once

#include "foundation/settings/qv_config.h"

#include <array>

/// A font as settings describe it; the foundation has no QFont.
class StoredFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Charset MEMBER Charset)
    Q_PROPERTY(uint Color MEMBER Color)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(int Size MEMBER Size)
    Q_PROPERTY(TFontStyles Style READ Style WRITE setStyle)

public:
    // Each style is one bit, so they combine: bold and italic give 3. The settings file holds the
    // names, not the numbers, so renaming a style makes stored sets that use it unreadable.
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    static constexpr uint Black = 0;
    // A marker that QV_print_config::read_config() compares as a whole and replaces with Black.
    static constexpr uint WindowTextColor = 0xFF000008;

    int Charset = 238;
    uint Color = Black;
    QString Name = "Arial";
    int Size = 8;

    TFontStyles Style() const { return m_style; }
    void setStyle(TFontStyles style) { m_style = style; }

private:
    TFontStyles m_style;
};

// The three fonts have no WRITE, because they are members of this object and are filled in place.
// Each declared default must equal the initial value of its field below: a value equal to the
// default is left out of the file, and the next load then relies on what the constructor set.
class QV_print_config : public QV_config {
    Q_OBJECT
    Q_PROPERTY(DEVICE_type Device MEMBER Device)
    Q_PROPERTY(int MarginLeft MEMBER MarginLeft)
    Q_PROPERTY(int MarginTop MEMBER MarginTop)
    Q_PROPERTY(int MarginRight MEMBER MarginRight)
    Q_PROPERTY(int MarginBottom MEMBER MarginBottom)
    Q_PROPERTY(int CopyCount MEMBER CopyCount)
    Q_PROPERTY(int FirstPageNumber MEMBER FirstPageNumber)
    Q_PROPERTY(int PageFrom MEMBER PageFrom)
    Q_PROPERTY(int PageTo MEMBER PageTo)
    Q_PROPERTY(TPrinterOrientation Orientation MEMBER Orientation)
    Q_PROPERTY(StoredFont *FontTitle READ FontTitle)
    Q_PROPERTY(StoredFont *FontNormal READ FontNormal)
    Q_PROPERTY(StoredFont *FontHeader READ FontHeader)
    Q_CLASSINFO("default:Device", "DEV_PRINTER")
    Q_CLASSINFO("default:MarginLeft", "6")
    Q_CLASSINFO("default:MarginTop", "6")
    Q_CLASSINFO("default:MarginRight", "6")
    Q_CLASSINFO("default:MarginBottom", "6")
    Q_CLASSINFO("default:CopyCount", "1")
    Q_CLASSINFO("default:FirstPageNumber", "1")
    Q_CLASSINFO("default:PageFrom", "1")
    Q_CLASSINFO("default:PageTo", "9999")
    Q_CLASSINFO("default:Orientation", "poPortrait")

public:
    // Stored by name, so the enumerators may be renumbered but not renamed without losing stored
    // values.
    enum DEVICE_type { DEV_PRINTER, DEV_PDF };
    Q_ENUM(DEVICE_type)
    enum TPrinterOrientation { poPortrait, poLandscape };
    Q_ENUM(TPrinterOrientation)

    explicit QV_print_config(QString fileName = {});

    // The indices are those that set_font() takes. The fonts belong to this object, so the
    // pointers are valid only as long as it lives.
    StoredFont *FontTitle() { return &m_fonts[0]; }
    StoredFont *FontNormal() { return &m_fonts[1]; }
    StoredFont *FontHeader() { return &m_fonts[2]; }
    /// Copies into the title (0), normal (1) or header (2) font.
    void set_font(int index, const StoredFont &font);

    /// Copies the printing options; the destination keeps its file, name and tag.
    void AssignTo(QV_print_config &destination) const;

    DEVICE_type Device = DEV_PRINTER;
    int MarginLeft = 6;
    int MarginTop = 6;
    int MarginRight = 6;
    int MarginBottom = 6;
    int CopyCount = 1;
    int FirstPageNumber = 1;
    int PageFrom = 1;
    // Left out of the file while it is 9999; changing this number alone, without its Q_CLASSINFO,
    // would make a stored 9999 come back as the new number.
    int PageTo = 9999;
    TPrinterOrientation Orientation = poPortrait;

protected:
    void read_config(const Xml_Tree_Node *top) override;

private:
    // In the order title, normal, header. The constructor makes the title 12 points and bold and
    // the header bold; the normal font keeps the StoredFont values, Arial 8.
    std::array<StoredFont, 3> m_fonts;
};
