/*
 * Computes a SHA-1 digest with Qt Core and returns it as 40 lower-case hex digits.
 */
#include "runtime/qt/qt_sha1_digest.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace rt::qt {

std::string qtSha1Hex(std::string_view bytes) {
    // Wraps the caller's bytes without copying them, which holds because the hash is finished
    // before returning.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex().toStdString();
}

}  // namespace rt::qt
