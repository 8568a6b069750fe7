#pragma once

#include "controls/edits/qv_line_edit.h"

/// An edit of a number: bare while it is active, checked against a range and shown through a picture when it is left.
/// It takes whole numbers until its character range gets a decimal separator.
class QV_number_edit : public QV_line_edit {
    Q_OBJECT

public:
    explicit QV_number_edit(QWidget *parent = nullptr);

    /// (value, text): may replace the text made for a value.
    platform::Event<QWidget *, double, QString &> OnFormat;
    /// (perform, result), both arriving true: without `perform`, `result` stands for the range check.
    platform::Event<QWidget *, bool &, bool &> OnPerformCheck;

    /// With both 0 there is no range.
    double Min() const { return m_min; }
    void setMin(double min) { m_min = min; }
    double Max() const { return m_max; }
    void setMax(double max) { m_max = max; }

    /// Reading the value leaves the bare number in the edit.
    double get_value() { return update_value(text()); }
    double Value() { return get_value(); }
    void set_value(double value);
    /// Shows the number in the text through the format.
    void set_text(const QString &text) { set_value(update_value(text)); }
    /// The last visit changed the value; Modified() also counts a change in the number of decimals.
    bool ModifiedValue() const { return m_modifiedValue; }
    void setModifiedValue(bool modified) { m_modifiedValue = modified; }

    /// A picture for platform::FormatFloat().
    const QString &Format() const { return m_format; }
    void set_format(const QString &format);
    bool is_format_stored() const { return m_format != QStringView(defaultFormat); }

    /// The first comma or, when there is none, the first period stands for the decimal separator.
    void set_char_range(QString range);
    void setCharRange(const QString &range) { set_char_range(range); }

    TAlignment Alignment() const { return m_alignment; }
    void set_alignment(TAlignment alignment);

    /// Whether the value may stay. One that misses a bound by a rounding error is set onto it; one further out is
    /// reported to the user.
    bool check_value();

    /// A grid hands over the text that it shows in the cell, which is read as one of the edit's own.
    void setEditorValue(const QString &text, const QFont &font) override;
    void DoEnter() override;
    bool DoExit() override;

protected:
    void check_char_range(char16_t &character) override;

private:
    static constexpr const char16_t *defaultFormat = u"0.########";

    /// Reduces the text to the bare number and shows that.
    void remove_empty_places(QString &text);
    double update_value(QString text);
    void resumeWithEntryValue();

    double m_min = 0;
    double m_max = 0;
    double m_entryValue = 0;
    int m_entryDecimals = 0;
    int m_decimals = 0; ///< of the text last read
    bool m_modifiedValue = false;
    QString m_format = QString::fromUtf16(defaultFormat);
    QString m_formattedText; ///< what set_value() or the grid showed, until that is reduced
    TAlignment m_alignment = taRightJustify;
};
