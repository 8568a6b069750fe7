#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

/// An exception whose text is meant for the user. Like every what() in this project, its what() is UTF-8.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &text)
        : std::runtime_error(text.toStdString())
    {
    }
};

inline QString messageOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace platform
