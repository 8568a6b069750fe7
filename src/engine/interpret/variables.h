#pragma once

#include <QString>

#include <map>

namespace interpret {

struct Variable {
    double value = 0;
    QString name;
};

/// Named values; names are case-sensitive.
class Variables {
public:
    enum class Mode : std::int32_t { Replace = 0, Locked = 1 };

    explicit Variables(Mode mode = Mode::Replace)
        : m_mode(mode)
    {
    }

    /// In the mode Locked a name that exists throws Error.
    void add(const QString &name, double value);
    void clear() { m_variables.clear(); }

    const Variable *get_variable(const QString &name) const;
    bool get_value(const QString &name, double &value) const;

private:
    Mode m_mode;
    std::map<QString, Variable> m_variables;
};

} // namespace interpret
