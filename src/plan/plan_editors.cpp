// The editors that open over a cell. Each is made on first use and then kept.
#include "plan/plan.h"
#include "platform/core/date_time.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace QV {
namespace {

// Runs the one cell edit that can be open at a time, whose state is held in m_edit. ShowEditor()
// drops an edit still open, has prepareEditor() fill the widget for the column's type and lays it
// over the cell. HideEditor() compares the widget's value with the initial one and offers a change
// to OnEditorExit, which may refuse it. That event can also destroy the plan or close the edit, so
// the state is checked again after it.
bool endsEdit(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Tab || key == Qt::Key_Escape;
}

// Claims the same keys that editorKeyDown() acts on, since both ask endsEdit().
template <class Widget>
class CellEditor : public gui::Control<Widget> {
public:
    using gui::Control<Widget>::Control;

    bool wantsKey(int key, gui::ShiftState /*shift*/) const override { return endsEdit(key); }
};

// The popup is hidden both when a date is picked and when it is dismissed, so OnCloseUp comes in
// either case.
class Calendar : public QCalendarWidget {
public:
    platform::Event<> OnCloseUp;

protected:
    // Posted, because the picker takes its date over only while the popup is closing.
    void hideEvent(QHideEvent * /*event*/) override { platform::post(this, OnCloseUp); }
};

} // namespace

bool TPlan::selectedCellHasEditor() const
{
    return SelectedRow() && SelectedColumn() && SelectedColumn()->Editor() != etNone;
}

void TPlan::ShowEditor(TRow *row, TColumn *column, int key)
{
    // Throws away what was typed in an editor still open. A caller that wants it kept has to run
    // confirmEditor() first, as MouseDown() does.
    HideEditor(false);
    if (!row || !column || !column->Visible() || column->Editor() == etNone || m_locked)
        return;
    const TCell cell = filledCell(row, column);
    if (cell.state & TCell::ReadOnly)
        return;

    TEditorValue initial(column->Editor());
    // A yes/no cell has no widget: the opposite value is offered at once and m_edit stays empty.
    // Key 0 comes from a mouse click; other characters leave the cell alone.
    if (initial.type == etBool) {
        initial.checked = !cell.value.checked;
        if (key == 0 || key == Qt::Key_Return || key == Qt::Key_Space) {
            row->Invalidate();
            agrees(OnEditorExit, this, row, column, initial);
        }
        return;
    }

    QWidget *editor = prepareEditor(cell.value.text, initial);
    if (!editor)
        return;
    ReleaseHint();
    // The row has to be scrolled into view before placeEditor() asks for its top, and m_edit has
    // to be set by then, because placeEditor() works from it.
    m_rows.reveal(row->Index());
    m_edit = {editor, row, row->key(), column, initial};
    placeEditor();
    editor->show();
    gui::setActiveControl(editor);
}

template <class Widget>
Widget *TPlan::createEditor(const char *name)
{
    // The viewport is the parent and so owns the widget.
    auto *editor = new CellEditor<Widget>(viewport());
    editor->setObjectName(name);
    editor->setFocusPolicy(Qt::ClickFocus);
    editor->OnKeyDown = [this](QWidget *, int &key, gui::ShiftState) { editorKeyDown(key); };
    editor->OnKeyPress = [this](QWidget *, char16_t &character) { editorKeyPress(character); };
    return editor;
}

/// The editor for the value's type, showing the text, which the value takes over. Null for a type that has none.
QWidget *TPlan::prepareEditor(const QString &text, TEditorValue &initial)
{
    switch (initial.type) {
    case etText:
        if (!m_textEditor) {
            m_textEditor = createEditor<QLineEdit>("textEditor");
            // QLineEdit would otherwise cut long texts at its default limit of 32767 characters.
            m_textEditor->setMaxLength(std::numeric_limits<int>::max());
        }
        m_textEditor->setText(text);
        m_textEditor->selectAll();
        initial.text = text;
        return m_textEditor;
    case etNumber:
        if (!m_numberEditor) {
            m_numberEditor = createEditor<QLineEdit>("numberEditor");
            m_numberEditor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_numberEditor->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_numberEditor));
        }
        m_numberEditor->setText(text);
        m_numberEditor->selectAll();
        // Text that is not a number, an empty one included, counts as 0.
        initial.number = text.toInt();
        return m_numberEditor;
    case etDateTime:
        if (!m_datePicker) {
            auto *calendar = new Calendar;
            calendar->OnCloseUp = [this] { dateCloseUp(); };
            m_datePicker = createEditor<QDateEdit>("datePicker");
            m_datePicker->setDisplayFormat(platform::shortDateFormat(QLocale()));
            // Qt wants the popup switched on before a calendar widget is set.
            m_datePicker->setCalendarPopup(true);
            m_datePicker->setCalendarWidget(calendar);
        }
        m_datePicker->setDate(platform::readDateOrToday(text, QLocale().dateFormat(QLocale::ShortFormat), QLocale(),
                                                        m_datePicker->minimumDate(), m_datePicker->maximumDate()));
        // Selects the leading section, so that typing starts with the first part of the date.
        m_datePicker->setSelectedSection(m_datePicker->sectionAt(0));
        // Read back from the picker and not from the text. If the text held no date, the picker
        // shows another one, and leaving it untouched must not count as a change.
        initial.date = platform::toDayNumber(m_datePicker->date());
        return m_datePicker;
    default:
        return nullptr;
    }
}

TEditorValue TPlan::editorValue() const
{
    // Starting from the initial value keeps its type and the fields not read here, so the
    // comparison in HideEditor() sees only what the user changed.
    TEditorValue value = m_edit.initial;
    if (value.type == etDateTime) {
        // Makes the picker take over text that is typed but not yet committed.
        m_datePicker->interpretText();
        value.date = platform::toDayNumber(m_datePicker->date());
    } else if (value.type == etNumber) {
        bool isNumber = false;
        // Empty text, or a number too large for an int such as 99999999999, fails to convert. The
        // initial number then stays, and the edit counts as unchanged.
        if (const int number = m_numberEditor->text().toInt(&isNumber); isNumber)
            value.number = number;
    } else {
        value.text = m_textEditor->text();
    }
    return value;
}

void TPlan::placeEditor()
{
    // During a rebuild m_edit.row can point to a row that is being replaced; rebuilt() looks it up
    // again by key.
    if (!m_edit.editor || m_rebuilding)
        return;
    if (const TColumn *column = m_edit.column; column && column->Visible())
        m_edit.editor->setGeometry(column->Left(), m_edit.row->getTop(), column->Width() - 1, m_rows.Height() - 1);
    else
        HideEditor(false);
}

void TPlan::HideEditor(bool apply)
{
    if (!m_edit.editor)
        return;
    const QPointer<TPlan> alive = this;
    if (TEditorValue value = editorValue(); apply && m_edit.column && value != m_edit.initial) {
        const bool accepted = agrees(OnEditorExit, this, m_edit.row, m_edit.column.data(), value);
        // The handler may have destroyed the plan or ended the edit itself, for example by a
        // rebuild that lost the row.
        if (!alive || !m_edit.editor)
            return;
        // A refused value keeps the editor open and gives it the focus again.
        if (!accepted) {
            gui::setActiveControl(m_edit.editor);
            return;
        }
    }

    // m_edit is emptied before the focus moves, so a call that comes back here through the focus
    // change finds no editor and returns. The widget is hidden last, and only if the plan outlived
    // the change.
    QWidget *editor = std::exchange(m_edit, Edit()).editor;
    InvalidateGrid();
    gui::setActiveControl(this);
    if (alive)
        editor->hide();
}

/// False when the editor stays open, or the plan is gone.
bool TPlan::confirmEditor()
{
    const QPointer<TPlan> alive = this;
    HideEditor(true);
    // The plan is tested first, because m_edit must not be read once it is gone.
    return alive && !m_edit.editor;
}

void TPlan::rebuilt()
{
    ReleaseHint();
    if (!m_edit.editor)
        return;
    m_edit.row = m_rows.find(m_edit.rowKey);
    // A row found by key must also carry the same payload to pass for the edited one. Otherwise
    // the edit is discarded without the event, as there is no row to report.
    if (m_edit.row && m_edit.row->key().payload == m_edit.rowKey.payload)
        m_edit.rowKey = m_edit.row->key();
    else
        HideEditor(false);
}

void TPlan::editorKeyDown(int &key)
{
    if (endsEdit(key))
        HideEditor(std::exchange(key, 0) != Qt::Key_Escape);
}

void TPlan::editorKeyPress(char16_t &character)
{
    if (character == u'\r')
        character = 0;
}

void TPlan::dateCloseUp()
{
    // The call is posted, so by now this edit may be over or another editor may be open.
    if (m_edit.editor == m_datePicker)
        HideEditor(true);
}

} // namespace QV
