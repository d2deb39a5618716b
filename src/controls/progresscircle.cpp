/*
 * Draws a circular progress indicator as stacked discs. The outer disc uses the progress-back
 * colour, either as a full disc or, in advanced style, as two arcs. A middle disc in the inactive
 * colour carries a pie for the value, and an inner disc in the front colour covers its centre;
 * each disc can be shaded radially instead of filled flat. A centred label shows the value and the
 * symbol. Every property setter passes the property's stored name to changed(), normalises the
 * value and mostly calls redraw(), which re-centres the label, starts or stops the animation timer
 * and refreshes the caption and the paint. ReadProperties and WriteProperties use the same keys
 * and defaults in a PropertyBag.
 */
#include "controls/progresscircle.h"

#include <QLabel>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace corvane {
namespace {

QColor opaque(OleColor color) { return toQColor(color); }

}  // namespace

// The label and the timer are children of the control. The timer ticks every 10 ms but only runs
// by the rule in applyTimerRule.
CircleProgressBar::CircleProgressBar(QWidget* parent) : QWidget(parent)
{
    caption_ = new QLabel(QStringLiteral("100%"), this);
    caption_->setObjectName(QStringLiteral("lbl_progress"));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setAttribute(Qt::WA_TranslucentBackground);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, &CircleProgressBar::animationTick);
    if (parent)
        setFont(parent->font());
    applyTimerRule();
    resize(120, 120);
    redraw();
}

void CircleProgressBar::setValue(int newValue)
{
    changed("value");
    // A value outside 0..100 becomes 0 rather than being clamped, and then it is capped at Max.
    // For example, 150 gives 0, and 80 with Max 50 gives 50.
    if (newValue < 0 || newValue > 100)
        newValue = 0;
    if (newValue > max_)
        newValue = max_;
    value_ = newValue;
    redraw();
}

void CircleProgressBar::setMax(int newMax)
{
    changed("Max");
    // Max is at least 10, so setMax(5) gives 10. The value is lowered when it would exceed the new
    // Max.
    max_ = std::max(newMax, 10);
    if (value_ > max_)
        value_ = max_;
    redraw();
}

void CircleProgressBar::setEpaisseur(int thickness)
{
    changed("Epaisseur");
    // A thickness outside 1..50 becomes 10 rather than being clamped.
    thickness_ = (thickness < 1 || thickness > 50) ? 10 : thickness;
    redraw();
}

void CircleProgressBar::setProgressbarColor(OleColor color)
{
    changed("ProgressbarColor");
    progressColor_ = color;
    redraw();
}

void CircleProgressBar::setProgressbar_frontof_color(OleColor color)
{
    changed("progressbar_frontof_color");
    frontColor_ = color;
    redraw();
}

void CircleProgressBar::setBackColor(OleColor color)
{
    changed("BackColor");
    backColor_ = color;
    redraw();
}

void CircleProgressBar::setProgressBackcolor(OleColor color)
{
    changed("ProgressBackcolor");
    progressBackColor_ = color;
    redraw();
}

void CircleProgressBar::setPrograssInactiveZone(OleColor color)
{
    changed("prograssInactiveZone");
    inactiveColor_ = color;
    redraw();
}

void CircleProgressBar::setForeColor(OleColor color)
{
    changed("ForeColor");
    foreColor_ = color;
    // Only the label's text palette changes, so no redraw is made.
    QPalette palette = caption_->palette();
    palette.setColor(QPalette::WindowText, opaque(color));
    caption_->setPalette(palette);
}

void CircleProgressBar::setCaptionVisible(bool visible)
{
    changed("CaptionVisible");
    captionVisible_ = visible;
    caption_->setVisible(visible);
}

void CircleProgressBar::setTransparent(bool transparent)
{
    changed("Transparent");
    transparent_ = transparent;
    redraw();
}

void CircleProgressBar::setBorderColor(OleColor color)
{
    changed("BorderColor");
    borderColor_ = color;
    // The border colour is only used for the outline, so it repaints only while the border is on.
    if (border_)
        redraw();
}

void CircleProgressBar::setBorder(bool border)
{
    changed("Border");
    border_ = border;
    redraw();
}

void CircleProgressBar::setUse_Gradient(bool use)
{
    changed("Use_Gradient");
    useGradient_ = use;
    redraw();
}

void CircleProgressBar::setCaptionSymbol(const QString& symbol)
{
    changed("CaptionSymbol");
    symbol_ = symbol;
    redraw();
}

void CircleProgressBar::setValueVisibility(bool visible)
{
    changed("ValueVisibility");
    valueVisible_ = visible;
    redraw();
}

void CircleProgressBar::setSector(int index, int degrees, const char* key)
{
    changed(key);
    // The four sector values are start and sweep pairs: 0 and 1 for the first arc, 2 and 3 for the
    // second. A value outside 0..360, such as 400 or -1, becomes 0.
    sectors_[index] = (degrees < 0 || degrees > 360) ? 0 : degrees;
    redraw();
}

void CircleProgressBar::setAdvanced_Style_BackGroundCircle1_Start(int degrees)
{
    setSector(0, degrees, "Advanced_Style_BackGroundCircle1_Start");
}
void CircleProgressBar::setAdvanced_Style_BackGroundCircle1_Value(int degrees)
{
    setSector(1, degrees, "Advanced_Style_BackGroundCircle1_Value");
}
void CircleProgressBar::setAdvanced_Style_BackGroundCircle2_Start(int degrees)
{
    setSector(2, degrees, "Advanced_Style_BackGroundCircle2_Start");
}
void CircleProgressBar::setAdvanced_Style_BackGroundCircle2_Value(int degrees)
{
    setSector(3, degrees, "Advanced_Style_BackGroundCircle2_Value");
}

void CircleProgressBar::setAdvanced_Style(bool advanced)
{
    changed("Advanced_Style");
    advanced_ = advanced;
    redraw();
}

void CircleProgressBar::setAdvanced_Style_Animation(bool animated)
{
    changed("Advanced_Style_Animation");
    animated_ = animated;
    // Animation only switches the timer; nothing is repainted here.
    applyTimerRule();
}

void CircleProgressBar::applyTimerRule()
{
    // The timer runs only while both the advanced style and animation are on. redraw() calls this
    // too, so turning the advanced style on or off also starts or stops it.
    if (advanced_ && animated_)
        timer_->start();
    else
        timer_->stop();
}

void CircleProgressBar::animationTick()
{
    // A tick that arrives after the advanced style is turned off stops the timer.
    if (!advanced_) {
        timer_->stop();
        return;
    }
    // Each tick moves both arcs' starts back one degree. A start of 1 becomes 0 and then 360. A
    // start of 0 becomes -1, which the setter turns into 0, and then 360. So the starts run 360
    // down to 1 and wrap.
    setAdvanced_Style_BackGroundCircle1_Start(sectors_[0] - 1);
    setAdvanced_Style_BackGroundCircle2_Start(sectors_[2] - 1);
    if (sectors_[0] <= 0)
        setAdvanced_Style_BackGroundCircle1_Start(360);
    if (sectors_[2] <= 0)
        setAdvanced_Style_BackGroundCircle2_Start(360);
    redraw();
}

QString CircleProgressBar::captionText() const { return caption_->text(); }

void CircleProgressBar::redraw()
{
    // The label follows the control's font and is sized and centred before the caption text is
    // refreshed.
    caption_->setFont(font());
    caption_->adjustSize();
    caption_->move((width() - caption_->width()) / 2, (height() - caption_->height()) / 2);
    applyTimerRule();
    Update_Progressbar();
}

void CircleProgressBar::Update_Progressbar()
{
    // A negative value can come from ReadProperties, which stores it as read.
    if (value_ < 0)
        value_ = 0;
    caption_->setVisible(captionVisible_);
    if (captionVisible_) {
        // For example, value 42 with the symbol "%" gives "42%". With the value hidden, only "%"
        // shows.
        QString text = valueVisible_ ? QString::number(value()) : QString();
        if (!symbol_.isEmpty())
            text += symbol_;
        caption_->setText(text);
        caption_->adjustSize();
        caption_->move((width() - caption_->width()) / 2, (height() - caption_->height()) / 2);
    }
    update();
}

void CircleProgressBar::drawGradientInPie(QPainter& painter, const QRectF& rect, OleColor color, bool invert)
{
    // A radial shading from the layer colour to its darker end (140/255 of it).
    const QColor light = opaque(color);
    const QColor dark = opaque(BlendColors(color, 0, 140));
    // The whole ellipse is shaded, not a pie. The focal point sits up and left of the centre by a
    // sixth of the size. `invert` swaps the ends, so the middle disc is dark at its centre.
    QRadialGradient gradient(rect.center(), rect.width() / 2.0, rect.center() - QPointF(rect.width() / 6, rect.height() / 6));
    gradient.setColorAt(0, invert ? dark : light);
    gradient.setColorAt(1, invert ? light : dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(rect);
}

void CircleProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!transparent_)
        painter.fillRect(rect(), opaque(backColor_));
    const double w = width();
    const double h = height();
    const double e = thickness_;
    // For a 120-pixel control with thickness 10, the rectangles are outer (5,5,110,110), middle
    // (15,15,90,90) and inner (25,25,70,70). The value pie on the middle disc is covered by the
    // inner disc, leaving a ring 10 pixels wide.
    const QRectF outer(5, 5, w - 10, h - 10);
    const QRectF middle(e + 5, e + 5, w - 10 - 2 * e, h - 10 - 2 * e);
    const QRectF inner(2 * e + 5, 2 * e + 5, w - 10 - 4 * e, h - 10 - 4 * e);
    const QPen borderPen(opaque(borderColor_), 1.0);
    // Angles as the drawing counts them here: degrees clockwise from three
    // o'clock; Qt's pies run anticlockwise in 1/16 degree.
    const auto pie = [&](const QRectF& r, double start, double sweep, OleColor fill, bool outline) {
        painter.setPen(outline ? borderPen : QPen(Qt::NoPen));
        painter.setBrush(fill == kNoColor ? QBrush(Qt::NoBrush) : QBrush(opaque(fill)));
        // A start of -90 becomes +90 in Qt's terms, which is twelve o'clock. A negative sweep runs
        // clockwise.
        painter.drawPie(r, static_cast<int>(-start * 16), static_cast<int>(-sweep * 16));
    };
    if (!advanced_) {
        if (border_)
            pie(outer, -90, 360, kNoColor, true);
        if (useGradient_)
            drawGradientInPie(painter, outer.toRect(), progressBackColor_, false);
        else
            pie(outer, -90, 360, progressBackColor_, false);
    } else {
        // In the advanced style, the outer disc shows only the two arcs given by the start and
        // sweep pairs in sectors_.
        for (int sector = 0; sector < 2; ++sector) {
            const double start = sectors_[sector * 2];
            const double sweep = sectors_[sector * 2 + 1];
            if (border_)
                pie(outer, start, sweep, kNoColor, true);
            pie(outer, start, sweep, progressBackColor_, false);
        }
    }
    if (useGradient_)
        drawGradientInPie(painter, middle.toRect(), inactiveColor_, true);
    else
        pie(middle, 0, 360, inactiveColor_, false);
    // A Max read from stored settings is taken as stored and may be 0 or
    // below: then there is no range to show progress in.
    const int full = std::min(max_, 100);
    if (full > 0)
        pie(middle, -90, 360.0 * std::clamp(value(), 0, full) / full, progressColor_, false);
    if (useGradient_)
        drawGradientInPie(painter, inner.toRect(), frontColor_, false);
    else
        pie(inner, -90, 360, frontColor_, false);
}

void CircleProgressBar::resizeEvent(QResizeEvent*)
{
    // The control stays square, following its width.
    if (height() != width()) {
        // Making the control square here leads to another resize event, which then runs the steps
        // below.
        resize(width(), width());
        return;
    }
    // The label spans the full width so its centred text sits in the middle of the control.
    caption_->setFixedWidth(width());
    redraw();
}

void CircleProgressBar::ReadProperties(const PropertyBag& bag)
{
    const auto color = [&bag](const char* key, OleColor fallback) {
        return bag.read(QString::fromLatin1(key), QVariant::fromValue<quint32>(fallback)).value<quint32>();
    };
    // Fields are assigned directly rather than through the setters, so stored values outside the
    // setters' ranges are kept. The paint code and Update_Progressbar handle Max ≤ 0 and a
    // negative value.
    value_ = bag.read(QStringLiteral("value"), 0).toInt();
    progressColor_ = color("ProgressbarColor", 0);
    frontColor_ = color("progressbar_frontof_color", 0);
    backColor_ = color("BackColor", 0);
    progressBackColor_ = color("ProgressBackcolor", 0);
    inactiveColor_ = color("prograssInactiveZone", 0);
    setFont(bag.read(QStringLiteral("Font"), font()).value<QFont>());
    foreColor_ = color("ForeColor", kButtonText);
    captionVisible_ = bag.read(QStringLiteral("CaptionVisible"), true).toBool();
    transparent_ = bag.read(QStringLiteral("Transparent"), false).toBool();
    thickness_ = bag.read(QStringLiteral("Epaisseur"), 10).toInt();
    borderColor_ = color("BorderColor", 0x515151);
    border_ = bag.read(QStringLiteral("Border"), false).toBool();
    max_ = bag.read(QStringLiteral("Max"), 100).toInt();
    useGradient_ = bag.read(QStringLiteral("Use_Gradient"), false).toBool();
    symbol_ = bag.read(QStringLiteral("CaptionSymbol"), QStringLiteral("%")).toString();
    valueVisible_ = bag.read(QStringLiteral("ValueVisibility"), true).toBool();
    sectors_[0] = bag.read(QStringLiteral("Advanced_Style_BackGroundCircle1_Start"), 150).toInt();
    sectors_[1] = bag.read(QStringLiteral("Advanced_Style_BackGroundCircle1_Value"), 100).toInt();
    sectors_[2] = bag.read(QStringLiteral("Advanced_Style_BackGroundCircle2_Start"), 0).toInt();
    sectors_[3] = bag.read(QStringLiteral("Advanced_Style_BackGroundCircle2_Value"), 45).toInt();
    advanced_ = bag.read(QStringLiteral("Advanced_Style"), true).toBool();
    animated_ = bag.read(QStringLiteral("Advanced_Style_Animation"), false).toBool();
    // Only the label's text colour is applied here.
    QPalette palette = caption_->palette();
    palette.setColor(QPalette::WindowText, opaque(foreColor_));
    caption_->setPalette(palette);
}

void CircleProgressBar::WriteProperties(PropertyBag& bag) const
{
    // Each key is written together with its default, and both must match ReadProperties one for
    // one.
    const auto color = [&bag](const char* key, OleColor c, OleColor fallback) {
        bag.write(QString::fromLatin1(key), QVariant::fromValue<quint32>(c), QVariant::fromValue<quint32>(fallback));
    };
    bag.write(QStringLiteral("value"), static_cast<qint32>(value_), 0);
    color("ProgressbarColor", progressColor_, 0);
    color("progressbar_frontof_color", frontColor_, 0);
    color("BackColor", backColor_, 0);
    color("ProgressBackcolor", progressBackColor_, 0);
    color("prograssInactiveZone", inactiveColor_, 0);
    bag.write(QStringLiteral("Font"), font());
    color("ForeColor", foreColor_, kButtonText);
    bag.write(QStringLiteral("CaptionVisible"), captionVisible_, true);
    bag.write(QStringLiteral("Transparent"), transparent_, false);
    // Epaisseur, Max and the four sector values are written as 16-bit numbers, while the value is
    // written as 32-bit.
    bag.write(QStringLiteral("Epaisseur"), static_cast<qint16>(thickness_), static_cast<qint16>(10));
    color("BorderColor", borderColor_, 0x515151);
    bag.write(QStringLiteral("Border"), border_, false);
    bag.write(QStringLiteral("Max"), static_cast<qint16>(max_), static_cast<qint16>(100));
    bag.write(QStringLiteral("Use_Gradient"), useGradient_, false);
    bag.write(QStringLiteral("CaptionSymbol"), symbol_, QStringLiteral("%"));
    bag.write(QStringLiteral("ValueVisibility"), valueVisible_, true);
    bag.write(QStringLiteral("Advanced_Style_BackGroundCircle1_Start"), static_cast<qint16>(sectors_[0]), static_cast<qint16>(150));
    bag.write(QStringLiteral("Advanced_Style_BackGroundCircle1_Value"), static_cast<qint16>(sectors_[1]), static_cast<qint16>(100));
    bag.write(QStringLiteral("Advanced_Style_BackGroundCircle2_Start"), static_cast<qint16>(sectors_[2]), static_cast<qint16>(0));
    bag.write(QStringLiteral("Advanced_Style_BackGroundCircle2_Value"), static_cast<qint16>(sectors_[3]), static_cast<qint16>(45));
    bag.write(QStringLiteral("Advanced_Style"), advanced_, true);
    bag.write(QStringLiteral("Advanced_Style_Animation"), animated_, false);
}

}  // namespace corvane
