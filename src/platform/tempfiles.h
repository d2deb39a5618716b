#pragma once
// Temporary files: uniquely named, created empty in the user's temporary
// folder, and removed by whoever made them once they are used.

#include <QString>

namespace corvane {

/// Creates a new, empty, uniquely named file in the user's temporary folder and
/// returns its full path. The name starts with the first three characters of
/// `prefix` followed by a unique hexadecimal number ("TMP3fa2c1.tmp").
/// Returns an empty text when no file could be made.
[[nodiscard]] QString FileGetTempName(const QString& prefix);

/// Removes a file when it goes out of scope, so a temporary file never stays
/// behind, whichever way the code that made it ends.
class TempFileGuard {
public:
    explicit TempFileGuard(QString path) : path_(std::move(path)) {}
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    ~TempFileGuard();
    [[nodiscard]] const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace corvane
