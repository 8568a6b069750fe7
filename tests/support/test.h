// What every test file includes: GoogleTest, with Qt's texts made readable in failure messages.
#pragma once

#include <QByteArray>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(QStringView text, std::ostream *out)
{
    *out << '"' << text.toUtf8().constData() << '"';
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    PrintTo(QStringView(text), out);
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}
