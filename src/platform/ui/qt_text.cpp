/*
 * Converts texts both ways; only the way to Qt has to guess the encoding.
 */
#include "platform/ui/qt_text.h"

#include <QStringDecoder>

namespace tessel {

QString to_qt(std::string_view text)
{
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    // Stateless, so a sequence cut off at the end counts as an error and leads to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}

std::string from_qt(const QString& text)
{
    return text.toLatin1().toStdString();
}

std::string path_from_qt(const QString& path)
{
    return path.toStdString();
}

} // namespace tessel
