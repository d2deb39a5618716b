#pragma once
// Reading a whole file from a window (the PDF a bill upload sends), with the
// failure shown to the user.

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

namespace corvane {

/// The file's bytes. A file that cannot be found, opened or read shows its
/// error's description in a critical box titled "ERROR" and gives nothing, so
/// that the caller stops instead of sending an empty file.
[[nodiscard]] std::optional<QByteArray> ReadFileAsString(QWidget* parent, const QString& path);

}  // namespace corvane
