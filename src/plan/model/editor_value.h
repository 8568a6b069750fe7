#pragma once

#include <QString>

namespace QV {

enum TEditorType : int { etNone, etText, etMultiLine, etNumber, etDateTime, etBool };

/// The value of a cell or of its editor. The type says which member counts.
struct TEditorValue {
    explicit TEditorValue(TEditorType editorType = etNone)
        : type(editorType)
    {
    }

    TEditorType type;
    QString text;
    int number = 0;
    double date = 0; ///< a platform::DateTime
    bool checked = false;

    /// A value of type etNone differs from every value, itself included.
    bool operator!=(const TEditorValue &other) const
    {
        if (type != other.type)
            return true;
        switch (type) {
        case etText:
        case etMultiLine:
            return text != other.text;
        case etNumber:
            return number != other.number;
        case etDateTime:
            return date != other.date;
        case etBool:
            return checked != other.checked;
        default:
            return true;
        }
    }
};

} // namespace QV
