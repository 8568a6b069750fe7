#include "foundation/text/guid.h"

#include <QUuid>

namespace qv {
namespace {

Guid toGuid(const QUuid &uuid)
{
    return {uuid.data1, uuid.data2, uuid.data3, std::to_array(uuid.data4)};
}

} // namespace

Guid Guid::create()
{
    return toGuid(QUuid::createUuid());
}

std::optional<Guid> Guid::fromString(QStringView text)
{
    // QUuid also takes unbraced text and trailing junk, and cannot tell a failure from the null GUID.
    const QUuid uuid = QUuid::fromString(text);
    if (uuid.toString().compare(text, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return toGuid(uuid);
}

QString Guid::toString() const
{
    const auto &b = Data4;
    return QUuid(Data1, Data2, Data3, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]).toString().toUpper();
}

} // namespace qv
