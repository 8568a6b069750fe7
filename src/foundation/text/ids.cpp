/*
 * Cuts identifiers from fresh UUIDs: the 64-bit one is the first half, the 32-bit one the wrapping
 * sum of all four 32-bit words.
 */
#include "foundation/text/ids.h"

#include <QUuid>
#include <QtEndian>

namespace {

std::uint64_t firstHalf(const QUuid &uuid)
{
    // data1 fills bits 0 to 31, data2 bits 32 to 47.
    return uuid.data1 | std::uint64_t{uuid.data2} << 32 | std::uint64_t{uuid.data3} << 48;
}

std::uint32_t sumOfWords(std::uint64_t half)
{
    return static_cast<std::uint32_t>(half + (half >> 32));
}

} // namespace

std::uint32_t create_id32()
{
    const QUuid uuid = QUuid::createUuid();
    return sumOfWords(firstHalf(uuid)) + sumOfWords(qFromLittleEndian<std::uint64_t>(uuid.data4));
}

bool create_id64(std::uint64_t *id)
{
    *id = firstHalf(QUuid::createUuid());
    return true;
}
