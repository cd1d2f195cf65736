#pragma once

#include "net/NetStatus.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace rt {

// Turns the bytes of a PNG, JPEG or GIF into a picture. A picture bigger than its caps is
// refused from its header alone, so nothing is ever decoded at a size we would not keep.
class PictureDecoder {
public:
    struct Result {
        NetStatus status = NetStatus::BadImage;  // Succeeded, TooLarge or BadImage
        QImage image;                            // premultiplied ARGB32 when Succeeded
    };

    // The whole body: the format from the bytes (never from what the server called them),
    // the size from the header, checked against maxSize, and only then the pixels.
    static Result decode(const QByteArray& bytes, QSize maxSize);

    // The first bytes of a body still on the wire: TooLarge as soon as the header they hold
    // names a size over maxSize, Pending while nothing says so yet (too few bytes, a format
    // we do not screen, or a size within the cap). It never decodes anything.
    static NetStatus screenHeader(const QByteArray& head, QSize maxSize);
};

}  // namespace rt
