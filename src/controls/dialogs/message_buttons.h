// Which buttons the library's message box has, and where they go.
#pragma once

#include <QRect>
#include <QStringList>

#include <vector>

/// An empty text has no parts.
QStringList SplitStringList(const QString &text, QChar separator);
/// The parts of a '|' list, followed by `extra` empty ones.
QStringList PrepareButtonNames(const QString &list, int extra);

struct MessageButtons {
    struct Button {
        QString caption;
        int result = 0;
        bool shield = false;
    };

    /// The lists are those of MessageBoxQV(). There is always at least one button.
    MessageButtons(unsigned buttonSet, const QString &custom, const QString &captions);

    std::vector<Button> buttons;
    std::size_t defaultButton = 0;
    std::size_t cancelButton = 0;
};

inline constexpr int messageButtonGap = 8;

/// Rows of three, or two rows of two; with five or more buttons an incomplete last row is centred.
std::vector<QRect> layOutMessageButtons(const std::vector<int> &widths, int height);
