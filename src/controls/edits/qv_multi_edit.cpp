// The text and the looks.
#include "controls/edits/qv_multi_edit.h"

#include "platform/gui/canvas.h"

#include <QMimeData>
#include <QPainter>

QV_multi_edit::QV_multi_edit(QWidget *parent)
    : Control(parent)
    , TextInput(static_cast<QWidget &>(*this))
{
    document()->setDocumentMargin(1);
    setWantTabs(false);
    setScrollBars(ssNone);
    SetEditRect();
    // While asOneChange() runs, Qt's signal is only noted and reported once at the end; at other
    // times it is reported directly.
    platform::connectGuarded(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_editing)
            m_changeDue = true;
        else
            Change();
    });
}

QString QV_multi_edit::documentText() const
{
    // toPlainText() would also turn no-break spaces into plain ones.
    return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

QString QV_multi_edit::getText() const
{
    QString text = documentText();
    // Flattened text has no line ends left to convert, so CR LF matters only in the other case.
    if (m_flushReturns)
        flush_return(text);
    else if (m_endsLinesWithCrLf)
        text.replace(u'\n', "\r\n");
    return text;
}

void QV_multi_edit::setText(QString text)
{
    if (m_flushReturns)
        flush_return(text);
    // Noted before the line ends are unified: a text set with CR LF is held with LF and read back
    // with CR LF.
    m_endsLinesWithCrLf = text.contains("\r\n");
    // The comparison also converts the text to LF. An equal text is not set again, as that would
    // move the cursor, empty the undo history and report a change.
    if (text.replace("\r\n", "\n") != documentText())
        asOneChange([&] { setPlainText(text); });
}

QStringList QV_multi_edit::Lines() const
{
    // Splitting gives at least one part, so back() is valid. A line end at the very end adds no
    // line, and an empty text gives no lines.
    QStringList lines = documentText().split(u'\n');
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void QV_multi_edit::setAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    // Works on a copy of the option, so its other settings, such as wrapping, survive.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment == taCenter         ? Qt::AlignHCenter
                        : alignment == taRightJustify ? Qt::AlignRight
                                                      : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

/// Qt reports changes while it is still making them; a handler that sets the text must wait until it is done.
void QV_multi_edit::asOneChange(const std::function<void()> &edit)
{
    const bool nested = std::exchange(m_editing, true);
    edit();
    m_editing = nested;
    // Only the outermost edit reports. The flag is cleared before Change(), so a handler that sets
    // the text starts a new round.
    if (!nested && std::exchange(m_changeDue, false))
        Change();
}

void QV_multi_edit::set_flush_ret(bool flush)
{
    m_flushReturns = flush;
    // Flattens the text already present. Turning the flag off does not bring the line ends back.
    if (flush)
        setText(getText());
}

void QV_multi_edit::flush_return(QString &text)
{
    QString flat;
    bool inLineEnd = false;
    // For "a", CR LF, CR LF, "b", LF the first CR gives a space, the next three characters are
    // skipped, and the last LF gives a space that is trimmed below: "a b".
    for (const QChar character : std::as_const(text)) {
        const bool endsLine = character == u'\r' || character == u'\n';
        if (!endsLine || !inLineEnd)
            flat += endsLine ? QChar(u' ') : character;
        inLineEnd = endsLine;
    }
    // Takes off control characters such as tabs as well as spaces.
    while (!flat.isEmpty() && flat.back() <= u' ')
        flat.chop(1);
    text = flat;
}

void QV_multi_edit::Change()
{
    // A handler may destroy the edit. The row is fitted after it, to the text it leaves behind.
    const QPointer<QWidget> alive = this;
    TextInput::Change();
    if (alive)
        m_capability.fitCurrentRow();
}

void QV_multi_edit::selectFrom(int position)
{
    QTextCursor cursor = textCursor();
    // The count includes the closing paragraph separator: "abc" counts 4 and its last position is
    // 3. A larger position ends up there and selects nothing.
    cursor.setPosition(std::min(position, document()->characterCount() - 1));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

qsizetype QV_multi_edit::room() const
{
    if (m_maxLength <= 0)
        return std::numeric_limits<qsizetype>::max();
    // The selection is about to be replaced, so its length is free again: a limit of 10 with 9
    // characters, 3 of them selected, leaves room for 4. Text set by code may exceed the limit,
    // which gives 0 and not a negative number.
    return std::max<qsizetype>(m_maxLength - documentText().size() + textCursor().selectedText().size(), 0);
}

void QV_multi_edit::insertFromMimeData(const QMimeData *source)
{
    // Pasted or dropped content goes in as plain text, cut to what fits.
    insertPlainText(source->text().left(room()));
    ensureCursorVisible();
}

void QV_multi_edit::setScrollBars(TScrollStyle bars)
{
    m_scrollBars = bars;
    const auto policy = [&](TScrollStyle bar) {
        return bars == bar || bars == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    };
    setHorizontalScrollBarPolicy(policy(ssHorizontal));
    setVerticalScrollBarPolicy(policy(ssVertical));
}

void QV_multi_edit::setEditorValue(const QString &text, const QFont &font)
{
    setFont(font);
    setText(text);
    moveCursor(QTextCursor::End);
}

void QV_multi_edit::adaptToGrid()
{
    TextInput::adaptToGrid();
    setScrollBars(ssNone);
}

void QV_multi_edit::SetEditRect()
{
    setFrameStyle(hasStyleFrame() ? StyledPanel | int(Sunken) : hasOwnBorder() ? Box | int(Plain) : NoFrame);
    const bool borderless = BorderStyle() == bsNone;
    const int side = std::max(Ctl3D() ? 0 : 2, textMargin());
    // Borderless with Ctl3D, no text margin and a button 16 wide gives 4 left, 2 above and 18
    // right.
    const QMargins margins((borderless ? 4 : 0) + side, borderless ? 2 : 0, 2 + side + buttonWidth(), 0);
    // New margins resize the viewport, which leads back here through resizeEvent(); skipping equal
    // ones ends that loop.
    if (margins != viewportMargins())
        setViewportMargins(margins);
    // The viewport plus its margins is the whole area inside the frame, including the strip kept
    // free for the button.
    placeButton(viewport()->geometry().marginsAdded(margins));
    update();
}

bool QV_multi_edit::event(QEvent *event)
{
    // The text is painted on the viewport; this widget's own paint event is for what surrounds that.
    if (event->type() == QEvent::Paint) {
        paintFrame();
        // With its own border the frame is complete here; otherwise Qt still draws the style's
        // frame over the fill.
        if (hasOwnBorder())
            return true;
    }
    return Control::event(event);
}

void QV_multi_edit::paintFrame()
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    gui::Canvas canvas(painter);
    gui::Rect area = gui::Rect::of(rect());
    if (hasOwnBorder())
        draw_border(canvas, area);
}

bool QV_multi_edit::viewportEvent(QEvent *event)
{
    return platform::guarded([&] { return QPlainTextEdit::viewportEvent(event); });
}

void QV_multi_edit::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    SetEditRect();
}

void QV_multi_edit::contextMenuEvent(QContextMenuEvent *event)
{
    const QPointer<QWidget> alive = this;
    bool handled = false;
    // The handler comes first, then the edit's own popup menu, and Qt's standard menu only if
    // neither took the event.
    if (!DefaultPopup())
        platform::fire(OnContextPopup, this, mapFromGlobal(event->globalPos()), handled);
    if (alive && !handled && !showPopupMenu(*event))
        QPlainTextEdit::contextMenuEvent(event);
}
