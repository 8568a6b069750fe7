// The lines and the sizes that follow from them.
#include "controls/edits/qv_browse.h"

#include "platform/core/windows1250.h"

#include <QFontMetricsF>

namespace {

constexpr const char *noSourceText = "Brak funkcji danych !";
constexpr int minColumns = 2;
constexpr int maxColumns = 20;
constexpr int padding = 4; ///< of both sides together

// Rounds up, so that a remainder gets a part of its own: 21 by 10 gives (21 + 9) / 10 = 3. The
// part must be positive.
int divideUp(int total, int part)
{
    return (total + part - 1) / part;
}

} // namespace

QV_browse::QV_browse(QWidget *parent)
    : BaseGrid(parent)
    , FocusColors(static_cast<QWidget &>(*this))
{
    setFixedRows(0);
    setFixedCols(0);
    setGridLineWidth(0);
    setOptions(goThumbTracking);
    MoveCurrent(0, 0);
    clear();
    applyFont();
}

void QV_browse::setDrawFrames(bool draw)
{
    m_drawFrames = draw;
    Invalidate();
}

void QV_browse::clear()
{
    m_lines.clear();
    m_unfetched.clear();
    m_widestLine = 0;
    setRowCount(1);
    setColCount(minColumns);
    Invalidate();
}

void QV_browse::restart(void *data, int lineLength, int rows)
{
    clear();
    m_data = data;
    m_lineLength = std::max(lineLength, 0);
    setRowCount(rows);
    if (!GetTextLine)
        add_line(noSourceText, 0);
}

void QV_browse::fill(void *data, int count)
{
    restart(data, 0, count);
    // GetTextLine and ChangeText run foreign code that may destroy the grid, so this is checked
    // before members are touched again.
    const QPointer<QWidget> alive = this;
    int row = 0;
    // Without a positive count, only a refusal by GetTextLine ends the loop.
    for (; alive && (count <= 0 || row < count); ++row) {
        std::string line;
        if (!requestLine(row, line) || !alive)
            break;
        add_line(line, row);
    }
    // Here row is the number of lines read, so announced rows that were not delivered are cut off.
    if (alive)
        setRowCount(row);
}

void QV_browse::prepare(void *data, int lineLength, int rows)
{
    restart(data, lineLength, rows);
    // A known length gives the width also when the view starts below row 0.
    set_default_dimentions();
    reset_cols_width(lineAt(0).text, 0);
    // Marks every row as waiting; read_line_data() clears the marks one by one as Paint() reaches
    // the rows.
    if (GetTextLine)
        m_unfetched.assign(std::max(rows, 0), true);
}

bool QV_browse::requestLine(int row, std::string &line)
{
    // On a copy, because the handler may replace itself.
    const auto handler = GetTextLine;
    return handler && platform::guarded([&] { return handler(this, row, line, m_data); });
}

void QV_browse::read_line_data(int row)
{
    if (row < 0 || row >= std::ssize(m_unfetched) || !m_unfetched[row])
        return;
    // Cleared before the handler runs, so that a repaint during the call does not ask for the same
    // line again. A line that is refused stays empty and is not retried.
    m_unfetched[row] = false;
    std::string line;
    if (!requestLine(row, line))
        line.clear();
    add_line(line, row);
}

void QV_browse::add_line(const std::string &line, int row)
{
    if (row < 0)
        return;
    if (row == 0) {
        set_default_dimentions();
        m_widestLine = 0;
    }
    // Only ever grows the grid here: adding row 2 to 10 rows leaves 10.
    setRowCount(std::max(RowCount(), row + 1));
    reset_cols_width(line, row);

    // Both parts keep the full length, with spaces where a byte went to the other, so that each
    // character stays in its column. With f_graphics, the bytes B3 41 become a space and 41 as
    // text, B3 and a space as graphics.
    Line parts{line, m_drawFrames ? line : std::string()};
    const std::string_view frameBytes = m_fullGraphics ? f_graphics : s_graphics;
    for (std::size_t i = 0; i < parts.graphics.size(); ++i)
        (frameBytes.find(line[i]) != frameBytes.npos ? parts.text : parts.graphics)[i] = ' ';
    const QPointer<QWidget> alive = this;
    platform::fire(ChangeText, this, row, parts.text, parts.graphics);
    if (!alive)
        return;

    // Measured again, because ChangeText may have made either part longer.
    reset_cols_width(parts.text, row);
    reset_cols_width(parts.graphics, row);
    m_lines[row] = std::move(parts);
    invalidateCells({0, row, ColCount() - 1, row});
}

const QV_browse::Line &QV_browse::lineAt(int row) const
{
    // Serves rows without a stored line, such as those not yet fetched, so that a reference can be
    // returned in any case.
    static const Line empty;
    const auto found = m_lines.find(row);
    return found == m_lines.end() ? empty : found->second;
}

QString QV_browse::Cells(int col, int row) const
{
    if (col != 0 && col != 1)
        return {};
    return platform::fromWindows1250(col == 0 ? lineAt(row).text : lineAt(row).graphics);
}

void QV_browse::SizeChanged(int /*oldColCount*/, int /*oldRowCount*/)
{
    // Lines beyond the new end are dropped, and would have to be added again if the grid grew
    // back.
    m_lines.erase(m_lines.lower_bound(RowCount()), m_lines.end());
    m_unfetched.resize(std::min<std::size_t>(m_unfetched.size(), RowCount()));
}

void QV_browse::changeEvent(QEvent *event)
{
    BaseGrid::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFont();
}

// The order matters: the column width comes from the letter size, and the widest line is then
// measured against these fresh defaults.
void QV_browse::applyFont()
{
    set_letters_dimentions();
    set_default_dimentions();
    const Line &widest = lineAt(m_widestLine);
    reset_cols_width(widest.text, m_widestLine);
    reset_cols_width(widest.graphics, m_widestLine);
}

void QV_browse::set_letters_dimentions()
{
    m_textFont = font();
    m_textFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    // Rounded to whole pixels below: an advance of 9.4 gives a letter width of 9 and a spacing of
    // -0.4, so that text and frame cells keep the same step.
    const double advance = QFontMetricsF(m_textFont).horizontalAdvance(u'W');
    m_letter = {std::max(qRound(advance), 1), QFontMetrics(m_textFont).height()};
    // Qt advances by fractions of a pixel, so that a long text would drift away from its frame.
    m_textFont.setLetterSpacing(QFont::AbsoluteSpacing, m_letter.width() - advance);
    // A letter height of 30 gives a pen of 2, or 4 in bold.
    m_penWidth = std::max(qRound(m_letter.height() / 15.0), 1) * (m_textFont.bold() ? 2 : 1);
}

void QV_browse::set_default_dimentions()
{
    setDefaultRowHeight(m_letter.height() + padding);
    setDefaultColWidth(m_letter.height() + padding);
    setColCount(minColumns);
}

void QV_browse::reset_cols_width(std::string_view line, int row)
{
    // With a known line length, row 0 sets the width for all rows.
    if (m_lineLength != 0 && row != 0)
        return;
    const QString measured = m_lineLength != 0 ? QString(m_lineLength, u'W') : platform::fromWindows1250(line);
    const int total = QFontMetrics(m_textFont).horizontalAdvance(measured) + padding;
    const int width = std::max(DefaultColWidth(), 1);
    if (divideUp(total, width) <= ColCount())
        return;
    m_widestLine = row;
    // Columns widen only when more than maxColumns would be needed. At a width of 20, a total of
    // 100 gives 5 columns of 20, while 500 gives 20 columns of 25.
    const int fitted = std::max(width, divideUp(total, maxColumns));
    setDefaultColWidth(fitted);
    setColCount(divideUp(total, fitted));
}
