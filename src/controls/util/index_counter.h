#pragma once

#include <QString>

/// Gives the labels A to Z, AA to ZZ, AAA and so on.
struct IndexCounter {
    char16_t letter = u'A';
    int count = 1;

    QString get_text()
    {
        QString text(count, letter);
        if (letter++ == u'Z') {
            letter = u'A';
            ++count;
        }
        return text;
    }
};
