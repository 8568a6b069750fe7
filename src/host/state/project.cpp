#include "host/state/project.h"

#include <algorithm>

namespace host {

bool isModelName(const QString &name)
{
    return name.startsWith("models/") || name.endsWith(".ifc", Qt::CaseInsensitive);
}

bool Project::beginRead(const QString &name)
{
    const auto found = entries.find(name);
    m_reading = found != entries.end() ? found->second : QByteArray();
    m_readPosition = 0;
    return found != entries.end();
}

std::int32_t Project::readSize() const
{
    return static_cast<std::int32_t>(m_reading.size());
}

std::int32_t Project::read(void *bytes, std::uint32_t size)
{
    const qsizetype count = bytes ? std::min<qsizetype>(size, m_reading.size() - m_readPosition) : 0;
    std::copy_n(m_reading.constData() + m_readPosition, count, static_cast<char *>(bytes));
    m_readPosition += count;
    return static_cast<std::int32_t>(count);
}

bool Project::beginWrite(const QString &name)
{
    m_writing = name;
    if (name.isEmpty() || name.endsWith(u'/') || isModelName(name))
        return false;
    m_entriesBefore = entries;
    m_writeCountBefore = m_writeCount;
    entries[name].clear();
    return true;
}

bool Project::write(const void *bytes, std::uint32_t size)
{
    const auto found = entries.find(m_writing);
    if (found == entries.end())
        return false;
    if (!bytes || platform::failureOf([&] { found->second.append(static_cast<const char *>(bytes), size); })) {
        entries = std::exchange(m_entriesBefore, {});
        m_writeCount = m_writeCountBefore;
        m_writing.clear();
        return false;
    }
    ++m_writeCount;
    return true;
}

void Project::setModified(bool modified)
{
    if (std::exchange(m_modified, modified) != modified)
        platform::fire(OnModifiedChange);
}

} // namespace host
