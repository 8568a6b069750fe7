#pragma once

#include <QCollator>

namespace platform {

/// Orders texts as the user's language does. Under the C locale, whose collator folds only ASCII, that is English.
inline QCollator userCollator(Qt::CaseSensitivity sensitivity)
{
    const QLocale locale = QLocale::system().collation();
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setCaseSensitivity(sensitivity);
    return collator;
}

} // namespace platform
