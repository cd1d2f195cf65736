#pragma once

#include <QString>

#include <stdexcept>

namespace zorvik {

// A package that cannot be used: the message names the file and the field, so a build step
// that fails on it tells the designer exactly what to fix.
class PackageError : public std::runtime_error {
public:
    PackageError(const QString& file, const QString& field, const QString& problem)
        : std::runtime_error(format(file, field, problem).toStdString()),
          file_(file), field_(field) {}

    const QString& file() const { return file_; }
    const QString& field() const { return field_; }

private:
    static QString format(const QString& file, const QString& field, const QString& problem)
    {
        if (field.isEmpty())
            return QStringLiteral("%1: %2").arg(file, problem);
        return QStringLiteral("%1: field '%2': %3").arg(file, field, problem);
    }

    QString file_;
    QString field_;
};

} // namespace zorvik
