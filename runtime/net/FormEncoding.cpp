#include "net/FormEncoding.h"

namespace rt {

namespace {
QByteArray encodePart(const QString& text)
{
    // Blanks are left alone by the percent-encoding, then become "+"; a real "+" was
    // already encoded as %2B, so the two never mix.
    return text.toUtf8().toPercentEncoding(" ").replace(' ', '+');
}
}  // namespace

QByteArray FormEncoding::encode(const FormFields& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += encodePart(name) + '=' + encodePart(value);
    }
    return body;
}

}  // namespace rt
