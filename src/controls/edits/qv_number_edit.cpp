#include "controls/edits/qv_number_edit.h"

#include "controls/dialogs/dlg_message.h"
#include "foundation/text/localization.h"
#include "foundation/text/number_text.h"
#include "platform/core/format.h"
#include "platform/core/format_float.h"
#include "platform/core/format_settings.h"

#include <cmath>

namespace {

/// How far a value may lie beyond a bound, as a part of that bound.
constexpr double tolerance = 1.0000000000001 - 1;

QChar decimalSeparator()
{
    return platform::formatSettings().DecimalSeparator;
}

/// Of the first comma or, when there is none, the first period; -1 without either.
qsizetype indexOfCommaOrPeriod(const QString &text)
{
    return text.indexOf(text.contains(u',') ? u',' : u'.');
}

void cutDecimals(QString &text)
{
    const qsizetype mark = indexOfCommaOrPeriod(text);
    if (const qsizetype cut = mark >= 0 ? mark : text.indexOf(decimalSeparator()); cut >= 0)
        text.truncate(cut + 1);
}

/// A lone comma or period is taken for the decimal separator, as it is when typed.
void adoptForeignSeparator(QString &text)
{
    if (!text.contains(decimalSeparator()) && text.count(u',') + text.count(u'.') == 1)
        text[indexOfCommaOrPeriod(text)] = decimalSeparator();
}

} // namespace

QV_number_edit::QV_number_edit(QWidget *parent)
    : QV_line_edit(parent)
{
    set_char_range("0123456789-");
    set_alignment(m_alignment);
    set_value(m_min);
}

void QV_number_edit::set_value(double value)
{
    QString text = platform::FormatFloat(m_format, value);
    const QPointer<QWidget> alive = this;
    platform::fire(OnFormat, this, value, text);
    if (!alive)
        return;
    m_formattedText = text;
    setText(text);
}

void QV_number_edit::setEditorValue(const QString &text, const QFont &font)
{
    QV_line_edit::setEditorValue(text, font);
    m_formattedText = text;
}

void QV_number_edit::set_format(const QString &format)
{
    m_format = format;
    set_value(get_value());
}

void QV_number_edit::set_char_range(QString range)
{
    if (const qsizetype mark = indexOfCommaOrPeriod(range); mark >= 0)
        range[mark] = decimalSeparator();
    QV_line_edit::setCharRange(range);
}

void QV_number_edit::set_alignment(TAlignment alignment)
{
    m_alignment = alignment;
    setAlignment(alignment == taRightJustify ? Qt::AlignRight
                 : alignment == taCenter     ? Qt::AlignHCenter
                                             : Qt::AlignLeft);
}

void QV_number_edit::remove_empty_places(QString &text)
{
    // Only in a text shown through the format, by the edit or by its grid, is a comma or period known to group digits.
    const QChar groupSeparator = platform::formatSettings().ThousandSeparator;
    if (text == std::exchange(m_formattedText, {}) && groupSeparator != decimalSeparator())
        text.remove(groupSeparator);

    if (CharRange().contains(decimalSeparator()))
        adoptForeignSeparator(text);
    else
        cutDecimals(text);
    if (!CharRange().isEmpty())
        text.removeIf([this](QChar character) { return !CharRange().contains(character); });

    // An OnChange handler may read the value at every key, which must not move the caret.
    if (text == Text())
        return;
    const bool modified = isModified();
    setText(text);
    setModified(modified);
}

double QV_number_edit::update_value(QString text)
{
    remove_empty_places(text);
    if (text.isEmpty()) {
        m_decimals = m_entryDecimals;
        return 0;
    }
    text.remove(GROUP_MARK).remove(u' ');
    m_decimals = find_value_round(text);
    if (const qsizetype mark = text.indexOf(decimalSeparator()); mark >= 0)
        text[mark] = u'.';
    const double value = scan_double(text.toStdString()).value_or(0);
    return std::isfinite(value) ? value : m_min;
}

void QV_number_edit::check_char_range(char16_t &character)
{
    if (character == u',' || character == u'.')
        character = decimalSeparator().unicode();
    QV_line_edit::check_char_range(character);
    if (character == decimalSeparator() && text().contains(decimalSeparator()))
        character = 0;
}

bool QV_number_edit::check_value()
{
    bool perform = true;
    bool result = true;
    const QPointer<QWidget> alive = this;
    platform::fire(OnPerformCheck, this, perform, result);
    if (!alive || !perform)
        return result;
    if (m_min == 0 && m_max == 0)
        return true;

    const double value = get_value();
    const bool tooHigh = value > m_max;
    if (!tooHigh && value >= m_min)
        return result;
    const double bound = tooHigh ? m_max : m_min;
    if (std::abs(value - bound) <= std::abs(bound) * tolerance) {
        set_value(bound);
        return result;
    }
    const QString message = GetLocalizationText(tooHigh ? TXT_EDITOR_TOO_HIGH_VALUE : TXT_EDITOR_TOO_LOW_VALUE);
    MessageBoxQV(platform::format(message, bound), GetLocalizationText(TXT_WARNING_ERROR), MB_OK);
    return false;
}

void QV_number_edit::DoEnter()
{
    const bool modified = isModified();
    m_entryValue = get_value();
    m_entryDecimals = find_value_round(text());
    const QPointer<QWidget> alive = this;
    QV_line_edit::DoEnter();
    if (alive)
        setModified(modified);
}

bool QV_number_edit::DoExit()
{
    const QPointer<QWidget> alive = this;
    // What is typed after an Escape is checked like anything else.
    const bool undone = Aborted() && get_value() == m_entryValue;
    const bool valid = undone || check_value();
    if (!alive)
        return true;
    if (!valid) {
        resumeWithEntryValue();
        return false;
    }

    const double value = get_value();
    m_modifiedValue = value != m_entryValue;
    const bool modified = m_modifiedValue || m_decimals != m_entryDecimals;
    set_value(value);
    if (!alive)
        return true;
    setModified(modified);

    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QV_line_edit would set Modified by the text.
    const bool accepted = QV_standard_edit::DoExit();
    if (!accepted)
        return_contents();
    return accepted;
}

void QV_number_edit::resumeWithEntryValue()
{
    show();
    set_value(m_entryValue);
    // The edit is not entered again, so the bare number is brought back here.
    update_value(text());
    if (AutoSelect())
        selectAll();
}
