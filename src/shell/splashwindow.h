#pragma once
// The splash window that greets the user for 3.5 seconds with the installation's
// branding picture, then hands over to the company list.

#include "shell/session.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace corvane {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    /// How long the splash stays before it hands over.
    static constexpr int kDelayMs = 3500;

    /// `handOver` runs once, on the timer's tick, after the splash has closed.
    SplashWindow(const Session& session, std::function<void()> handOver, QWidget* parent = nullptr);

    /// True when the branding row's picture replaced the built-in one.
    [[nodiscard]] bool showsBrandingPicture() const { return brandingPicture_; }
    [[nodiscard]] QPixmap picture() const { return picture_; }

private:
    void tick();

    std::function<void()> handOver_;
    QLabel* pictureLabel_ = nullptr;
    QTimer* tickTimer_ = nullptr;
    QPixmap picture_;
    bool brandingPicture_ = false;
};

}  // namespace corvane
