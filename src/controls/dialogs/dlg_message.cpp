/*
 * Shows a modal message box and answers the ID of the chosen button. Execute prepares icon, title,
 * colour, font, buttons, check box and one label for each line of text, and then runs the dialog.
 * update_design computes the size from these parts, so they must exist by then. A click stores its
 * result in m_result, which starts as that of the cancel button and so also answers for a box
 * closed in another way. The accessible object reads the message from the same m_text.
 */
#include "controls/dialogs/dlg_message.h"

#include "controls/dialogs/form_parts.h"
#include "controls/dialogs/message_buttons.h"
#include "controls/grids/grid_styles.h"
#include "controls/panels/qv_panel.h"
#include "foundation/text/localization.h"
#include "platform/gui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int border = 12;
constexpr int iconSize = 32;
constexpr int checkboxLeft = 9;

/// Makes a screen reader read the message when the box comes up.
class MessageBoxAccessible : public QV::Accessible {
public:
    MessageBoxAccessible(QWidget *box, const QString &text)
        : Accessible(box)
        , m_text(text)
    {
    }

    // With no children reported, the message stands as the name of the box itself.
    ChildId get_child_count() const override { return 0; }
    QString get_name(ChildId) const override { return m_text; }
    QAccessible::Role get_role(ChildId) const override { return QAccessible::Window; }
    ChildId get_selection() const override { return 0; }
    QAccessible::State state() const override { return get_state(0); }

    // Reports the focus whichever button really has it, so that a screen reader takes the box as
    // the current object and reads its name.
    QAccessible::State get_state(ChildId) const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = true;
        return state;
    }

private:
    // Refers to the dialog's own string, so it follows what prepareText sets later and must not
    // outlive the dialog.
    const QString &m_text;
};

} // namespace

int MessageBoxQV(const QString &text, const QString &caption, unsigned type, const QString &buttons,
                 const QString &captions, bool *checked, const QString &checkCaption)
{
    return gui::Modal<Tdlg_message>()->Execute(caption, text, type, buttons, captions, checked, checkCaption);
}

Tdlg_message::Tdlg_message()
    : m_accessible(*this, [this] { return std::make_unique<MessageBoxAccessible>(this, m_text); })
{
    setObjectName("dlg_message");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    // The layout must not impose a size of its own, as update_design fixes the size by hand.
    gui::setTightLayout(*this, QBoxLayout::TopToBottom)->setSizeConstraint(QLayout::SetNoConstraint);

    m_mainPanel = addPanel(*this, "pnl_main", QBoxLayout::LeftToRight);
    m_iconPanel = addPanel(*m_mainPanel, "pnl_icon", QBoxLayout::TopToBottom, border);
    m_iconPanel->setFixedWidth(iconSize + 2 * border);
    m_image = addLabel(*m_iconPanel, "image");
    m_image->setAlignment(Qt::AlignTop);
    m_messagePanel = addPanel(*m_mainPanel, "pnl_message", QBoxLayout::TopToBottom, border);
    m_messagePanel->layout()->setAlignment(Qt::AlignTop);
    m_messagePanel->layout()->setSpacing(1);
    // Added first, so it stays above the text lines that prepareText appends.
    m_spacer = addPanel(*m_messagePanel, "pnl_space", QBoxLayout::TopToBottom);
    addRule(*this, "pnl_line");
    m_buttonPanel = addPanel(*this, "pnl_btns", QBoxLayout::LeftToRight);
    // Given a parent but no place in the layout; like the buttons, it is positioned by hand.
    m_checkbox = new QCheckBox(m_buttonPanel);
    m_checkbox->setObjectName("checkbox");
}

int Tdlg_message::Execute(const QString &caption, const QString &text, unsigned type, const QString &buttons,
                          const QString &captions, bool *checked, const QString &checkCaption, TColor color)
{
    SetDialogIcon(type);
    setWindowTitle(caption);
    if (color != clNone)
        UpdateControlsParentColor(this, color);
    // Comes before the buttons, whose widths may be measured with this font.
    ResetFont();

    const unsigned buttonSet = type & MB_TYPEMASK;
    prepareButtons(buttonSet, buttons, captions);
    m_checkbox->setHidden(!checked);
    if (checked) {
        // A null caption asks for the standard one; an empty caption that is not null is kept.
        m_checkbox->setText(checkCaption.isNull() ? GetCheckboxCaption(buttonSet) : checkCaption);
        m_checkbox->setChecked(*checked);
    }
    prepareText(text);

    // exec runs an event loop in which the dialog can be deleted. The answer is then Cancel, and
    // `checked` keeps its old value.
    const QPointer<Tdlg_message> alive = this;
    exec();
    if (!alive)
        return IDCANCEL;
    // Written back whichever way the box was closed, also on Cancel.
    if (checked)
        *checked = m_checkbox->isChecked();
    return m_result;
}

void Tdlg_message::SetDialogIcon(unsigned type)
{
    const auto id = GetIconId(type);
    // Without an icon the panel is hidden, and its width goes to the text.
    m_iconPanel->setHidden(!id);
    if (id)
        m_image->setPixmap(style()->standardIcon(*id).pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
}

std::optional<QStyle::StandardPixmap> Tdlg_message::GetIconId(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case MB_ICONWARNING:
        return QStyle::SP_MessageBoxWarning;
    case MB_ICONINFORMATION:
        return QStyle::SP_MessageBoxInformation;
    default:
        return std::nullopt;
    }
}

QString Tdlg_message::GetCheckboxCaption(unsigned buttonSet)
{
    // Relies on the order of the MB_ values, from MB_OK = 0 to MB_RETRYCANCEL = 5: 0 and 1 offer
    // not to show the message again, 2 to 5 to remember the choice, and larger ones have no
    // caption.
    if (buttonSet > MB_RETRYCANCEL)
        return {};
    return GetLocalizationText(buttonSet <= MB_OKCANCEL ? TXT_CHECK_DONT_SHOW_AGAIN : TXT_CHECK_REMEMBER_MY_CHOICE);
}

void Tdlg_message::ResetFont()
{
    setFont(QApplication::font("QMessageBox"));
}

// The move is relative: prepareButtons lays the row out from the left, and update_design shifts it
// to the right edge.
void Tdlg_message::MoveButtons(int dx)
{
    for (QPushButton *button : m_buttons)
        button->move(button->x() + dx, button->y());
}

void Tdlg_message::UpdateControlsParentColor(QWidget *control, TColor color)
{
    // The control alone takes it: the panels inside are QV_Panels, which keep a colour of their own.
    QPalette colors = control->palette();
    colors.setColor(QPalette::Window, gui::toQColor(color));
    control->setPalette(colors);
}

void Tdlg_message::prepareButtons(unsigned buttonSet, const QString &custom, const QString &captions)
{
    const MessageButtons set(buttonSet, custom, captions);
    // Either design table may be missing; the dialog's own font is measured then.
    const bool hasDesign = m_fnt_scr && m_elem_scr;
    const QFontMetrics designMetrics(hasDesign ? m_fnt_scr[m_elem_scr[TextStyle::Ordinary].font].font : font());

    std::vector<int> widths;
    for (const MessageButtons::Button &entry : set.buttons) {
        auto *button = m_buttons.emplace_back(new QPushButton(entry.caption, m_buttonPanel));
        // The button is already in the list, so the names start at Btn1.
        button->setObjectName("Btn" + QString::number(m_buttons.size()));
        if (entry.shield)
            button->setIcon(QIcon::fromTheme("security-high", style()->standardIcon(QStyle::SP_MessageBoxWarning)));
        // The result is copied into the handler, because `entry` belongs to a set that is gone
        // once this method returns.
        connect(button, &QPushButton::clicked, this, [this, result = entry.result] {
            m_result = result;
            accept();
        });
        // The style's own hint wins when larger: a caption 50 wide needs 58, but a hint of 75
        // gives 75.
        widths.push_back(std::max(designMetrics.horizontalAdvance(entry.caption) + 8, button->sizeHint().width()));
    }
    m_result = set.buttons[set.cancelButton].result;
    m_defaultButton = m_buttons[set.defaultButton];
    m_defaultButton->setDefault(true);

    const std::vector<QRect> places = layOutMessageButtons(widths, std::max(25, m_defaultButton->sizeHint().height()));
    // An empty rectangle, so the first union yields the first button's place.
    QRect all;
    for (std::size_t i = 0; i < places.size(); ++i) {
        m_buttons[i]->setGeometry(places[i]);
        all |= places[i];
    }
    // The gap is added on the right, so the shifted row keeps that distance from the edge.
    m_buttonsWidth = all.x() + all.width() + messageButtonGap;
    m_buttonPanel->setFixedHeight(all.y() + all.height() + messageButtonGap);
}

void Tdlg_message::prepareText(const QString &text)
{
    m_text = text;
    // With the carriage returns removed, both kinds of line end split alike. Empty lines at the
    // end are dropped, inner ones kept: "A\r\n\r\nB\n" gives "A", "" and "B".
    QStringList lines = SplitStringList(QString(text).remove(u'\r'), u'\n');
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (const QString &line : lines) {
        m_lines.push_back(addLabel(*m_messagePanel, "Txt" + QString::number(m_lines.size() + 1)));
        m_lines.back()->setText(line);
    }
}

int Tdlg_message::clientWidth() const
{
    int widestLine = 0;
    for (const QLabel *line : m_lines)
        widestLine = std::max(widestLine, line->fontMetrics().size(0, line->text()).width());
    // isHidden tells what was set explicitly, so it is right even before the dialog is shown, when
    // nothing is visible yet.
    const int natural = (m_iconPanel->isHidden() ? 0 : m_iconPanel->width()) + widestLine + 2 * border + 1;
    // With an icon panel of 56 and a line of 300, natural is 56 + 300 + 24 + 1 = 381. A line of
    // 900 is held at 520, or at half the desktop if that is less, while a wider row of buttons
    // still gets its full width.
    const int width = std::max(std::min({natural, screen()->virtualSize().width() / 2, 520}), m_buttonsWidth);
    if (m_checkbox->isHidden())
        return width;
    // The check box shares the row with the buttons, so both must fit side by side.
    return std::max({width, 400, m_buttonsWidth + checkboxLeft + m_checkbox->width() - messageButtonGap});
}

void Tdlg_message::update_design()
{
    TSizeForm::update_design();

    // Sized before clientWidth is called, which reads the check box's width.
    m_checkbox->resize(m_checkbox->sizeHint().expandedTo({200, 0}));
    m_checkbox->move(checkboxLeft, (m_buttonPanel->height() - m_checkbox->height()) / 2);
    const int width = clientWidth();
    // m_buttonsWidth includes the gap, so this aligns the row to the right.
    MoveButtons(width - m_buttonsWidth);

    const int textWidth = width - (m_iconPanel->isHidden() ? 0 : m_iconPanel->width()) - 2 * border;
    int textHeight = 0;
    for (QLabel *line : m_lines) {
        // An empty line gives no useful height of its own and takes that of the font.
        line->setFixedHeight(std::max(line->heightForWidth(textWidth), line->fontMetrics().height()));
        // The 1 is the spacing set on the message panel's layout.
        textHeight += line->height() + 1;
    }
    // A short text is centred on the icon.
    m_spacer->setFixedHeight(std::max((iconSize - textHeight) / 2, 1));
    // The icon with its borders sets the minimum of 56: a text 16 high needs 52 and gets 56, one
    // of 100 gets 136.
    const int mainHeight = std::max(textHeight + 3 * border, iconSize + 2 * border);
    setFixedSize(width, mainHeight + 2 + m_buttonPanel->height());
    set_active_control(m_defaultButton);
}

void Tdlg_message::changeEvent(QEvent *event)
{
    TSizeForm::changeEvent(event);
    // Activation changes also arrive when the box loses activation, and nothing is to be read out
    // then.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    for (const QAccessible::Event kind : {QAccessible::Selection, QAccessible::Focus}) {
        QAccessibleEvent announcement(this, kind);
        QAccessible::updateAccessibility(&announcement);
    }
}
