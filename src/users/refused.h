#pragma once
// A save or delete that the rules of users and positions refuse (a duplicate
// position name, a position users hold, the last SUPER USER, an empty name).
// `message()` is the text the window shows; nothing was written.

#include <QString>

#include <stdexcept>

namespace corvane {

class Refused : public std::runtime_error {
public:
    explicit Refused(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    [[nodiscard]] const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace corvane
