#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace rt {

using FormFields = std::vector<std::pair<QString, QString>>;

// The body of an "application/x-www-form-urlencoded" post: UTF-8, every byte other than
// letters, digits and "-._~" percent-encoded, a blank as "+". A value holding "+", "&",
// "=", "%", quotes or Cyrillic reaches the server's form parser unchanged.
class FormEncoding {
public:
    static QByteArray encode(const FormFields& fields);
};

}  // namespace rt
