/*
 * Shows a frameless splash picture centred on the primary screen, then hands control over once a
 * single-shot timer fires. The picture comes from the built-in resource unless the package
 * database's branding row yields one that loads. The tick closes the window, which deletes itself
 * on close, and then runs the caller's hand-over callback exactly once.
 */
#include "shell/splashwindow.h"

#include "shell/brandingpicture.h"

#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

SplashWindow::SplashWindow(const Session& session, std::function<void()> handOver, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), handOver_(std::move(handOver))
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The built-in picture stays unless the branding row has a readable one;
    // nothing about a failed picture is ever shown to the user.
    picture_ = QPixmap(QStringLiteral(":/branding/splash.png"));
    // Only a loaded result replaces the resource picture. On failure the built-in picture stays,
    // and nothing is shown to the user.
    const BrandingPictureResult branding = TestLoadPicture(session.PackageDb.get(), QStringLiteral("SplashPicture"));
    if (branding.loaded) {
        picture_ = branding.picture;
        brandingPicture_ = true;
    }

    pictureLabel_ = new QLabel(this);
    pictureLabel_->setObjectName(QStringLiteral("picSplash"));
    // The picture is stretched to exactly 650 by 413 pixels, ignoring its aspect ratio, to match
    // the window's fixed size.
    pictureLabel_->setPixmap(picture_.scaled(650, 413, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pictureLabel_);
    setFixedSize(650, 413);
    // With no primary screen the window is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName(QStringLiteral("Timer1"));
    // One shot only: the tick fires once, 3500 ms after construction.
    tickTimer_->setSingleShot(true);
    tickTimer_->setTimerType(Qt::PreciseTimer);
    tickTimer_->setInterval(kDelayMs);
    connect(tickTimer_, &QTimer::timeout, this, &SplashWindow::tick);
    tickTimer_->start();
}

void SplashWindow::tick()
{
    // The callback is moved into a local before close(), so it no longer depends on the window,
    // which WA_DeleteOnClose schedules for deletion. The window is hidden before the callback
    // runs.
    auto handOver = std::move(handOver_);
    close();
    if (handOver)
        handOver();
}

}  // namespace corvane
