#include "controls/dialogs/message_buttons.h"

#include "platform/gui/message_box.h"

#include <array>

namespace {

/// By result.
constexpr std::array<QStringView, 8> fixedCaptions{u"",      u"OK",      u"Anuluj", u"Porzuć",
                                                   u"Ponów", u"Ignoruj", u"Tak",    u"Nie"};

bool takePrefix(QString &caption, char16_t prefix)
{
    const bool present = caption.startsWith(prefix);
    if (present)
        caption.remove(0, 1);
    return present;
}

} // namespace

QStringList SplitStringList(const QString &text, QChar separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator);
}

QStringList PrepareButtonNames(const QString &list, int extra)
{
    return SplitStringList(list, u'|') + QStringList(extra, QString());
}

MessageButtons::MessageButtons(unsigned buttonSet, const QString &custom, const QString &captions)
{
    if (buttonSet <= MB_RETRYCANCEL || custom.isEmpty()) {
        QStringList replacements = PrepareButtonNames(captions, 3);
        for (const int id : gui::buttonsOf(buttonSet)) {
            const QString replacement = replacements.takeFirst();
            buttons.push_back({replacement.isEmpty() ? fixedCaptions.at(id).toString() : replacement, id});
        }
    }
    const std::size_t standardCount = buttons.size();
    int result = 0;
    for (const QString &caption : PrepareButtonNames(custom, 0))
        buttons.push_back({caption, --result});

    cancelButton = (standardCount > 0 ? standardCount : buttons.size()) - 1;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (takePrefix(buttons[i].caption, u'#'))
            cancelButton = i;
        if (takePrefix(buttons[i].caption, u'$'))
            defaultButton = i;
        buttons[i].shield = takePrefix(buttons[i].caption, u'~');
    }
}

std::vector<QRect> layOutMessageButtons(const std::vector<int> &widths, int height)
{
    constexpr int minimumWidth = 100;
    constexpr int pitch = minimumWidth + messageButtonGap;
    const int count = static_cast<int>(widths.size());
    const int columns = count == 4 ? 2 : 3;

    std::vector<QRect> places;
    for (int i = 0; i < count; ++i) {
        int left = messageButtonGap + i % columns * pitch;
        if (count >= 5 && i / columns == count / columns)
            left += (columns - count % columns) * pitch / 2;
        if (i % columns > 0)
            left = std::max(left, places.back().x() + places.back().width() + messageButtonGap);
        places.emplace_back(left, messageButtonGap + i / columns * (height + messageButtonGap),
                            std::max(widths[i], minimumWidth), height);
    }
    return places;
}
