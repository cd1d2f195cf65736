#include "net/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <optional>

namespace rt {

namespace {

quint32 bigEndian(const QByteArray& b, qsizetype at, int width)
{
    quint32 v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

quint32 littleEndian16(const QByteArray& b, qsizetype at)
{
    return quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8);
}

// The size a header announces, read by hand from as few bytes as it takes; nothing when the
// bytes so far do not reach it.
std::optional<QSize> announcedSize(const QByteArray& b)
{
    // PNG: the signature, then the IHDR chunk with width and height as 32-bit big-endian.
    if (b.startsWith("\x89PNG\r\n\x1a\n")) {
        if (b.size() < 24)
            return std::nullopt;
        const quint32 w = bigEndian(b, 16, 4), h = bigEndian(b, 20, 4);
        // Above 2^31 is no valid PNG; clamp so the comparison with the cap still refuses it.
        return QSize(int(std::min<quint32>(w, INT_MAX)), int(std::min<quint32>(h, INT_MAX)));
    }
    // GIF: the logical screen's width and height, 16-bit little-endian. Each frame must also
    // fit; the full check reads the frame itself.
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) {
        if (b.size() < 10)
            return std::nullopt;
        return QSize(int(littleEndian16(b, 6)), int(littleEndian16(b, 8)));
    }
    // JPEG: walk the marker segments up to the first start-of-frame.
    if (b.startsWith("\xff\xd8")) {
        qsizetype at = 2;
        while (at + 4 <= b.size()) {
            if (quint8(b[at]) != 0xff)
                return std::nullopt;  // not a segment boundary: the full check decides
            const quint8 marker = quint8(b[at + 1]);
            if (marker == 0xff) {  // fill byte
                ++at;
                continue;
            }
            const bool startOfFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 &&
                                      marker != 0xcc;
            if (startOfFrame) {
                if (at + 9 > b.size())
                    return std::nullopt;
                return QSize(int(bigEndian(b, at + 7, 2)), int(bigEndian(b, at + 5, 2)));
            }
            const quint32 length = bigEndian(b, at + 2, 2);
            if (length < 2)
                return std::nullopt;
            at += 2 + qsizetype(length);
        }
    }
    return std::nullopt;
}

bool within(QSize size, QSize cap)
{
    return size.width() <= cap.width() && size.height() <= cap.height();
}

}  // namespace

NetStatus PictureDecoder::screenHeader(const QByteArray& head, QSize maxSize)
{
    const std::optional<QSize> size = announcedSize(head);
    return size && !within(*size, maxSize) ? NetStatus::TooLarge : NetStatus::Pending;
}

PictureDecoder::Result PictureDecoder::decode(const QByteArray& bytes, QSize maxSize)
{
    if (screenHeader(bytes, maxSize) == NetStatus::TooLarge)
        return {NetStatus::TooLarge, {}};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (format != "png" && format != "jpeg" && format != "jpg" && format != "gif")
        return {NetStatus::BadImage, {}};
    // The reader's own view of the header: for a GIF this is the first frame, which may
    // differ from the logical screen screened above.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {NetStatus::BadImage, {}};
    if (!within(size, maxSize))
        return {NetStatus::TooLarge, {}};
    const QImage image = reader.read();
    if (image.isNull())
        return {NetStatus::BadImage, {}};
    // A header that undersold the picture is still no licence to keep it.
    if (!within(image.size(), maxSize))
        return {NetStatus::TooLarge, {}};
    return {NetStatus::Succeeded, image.convertToFormat(QImage::Format_ARGB32_Premultiplied)};
}

}  // namespace rt
