/*
 * Encodes and decodes Base64 with QByteArray and returns the result in a new QvBuff owned by the
 * caller.
 */
#include "foundation/text/base64.h"

#include "foundation/files/qv_buff.h"

#include <QByteArray>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

QByteArray borrowed(std::string_view bytes)
{
    // Shares the caller's bytes without a copy, so they must outlive the array.
    return QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
}

std::unique_ptr<QvBuff> bufferOf(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QvBuff>();
    buffer->cpy(bytes.constData(), bytes.size());
    return buffer;
}

} // namespace

std::unique_ptr<QvBuff> base64_encode(std::string_view bytes)
{
    return bufferOf(borrowed(bytes).toBase64());
}

std::unique_ptr<QvBuff> base64_decode(std::string_view text)
{
    // fromBase64() would skip foreign characters and read on, hence the cut beforehand: "QUI=" is
    // decoded as "QUI" and gives "AB".
    return bufferOf(QByteArray::fromBase64(borrowed(text.substr(0, text.find_first_not_of(Alphabet)))));
}
