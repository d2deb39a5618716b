#include "controls/buttonproperties.h"

namespace corvane {
namespace {

QVariant colorValue(OleColor color) { return QVariant::fromValue<quint32>(color); }
OleColor colorFrom(const QVariant& value) { return value.value<quint32>(); }

}  // namespace

ButtonProperties NewButtonProperties(const QString& name, const QFont& windowFont)
{
    ButtonProperties p;
    p.caption = name;
    p.captionAlign = 2;
    p.showFocusRect = true;
    p.hoverForeColor = kButtonText;
    p.hoverBackColor = kButtonFace;
    p.font = windowFont;
    p.backColor = kButtonFace;
    p.gradientColor = rgbColor(0, 0, 0);
    return p;
}

ButtonProperties ReadButtonProperties(const PropertyBag& bag, const QFont& windowFont, OleColor windowBackColor)
{
    ButtonProperties p;
    p.caption = bag.read(QStringLiteral("Caption"), QString()).toString();
    p.captionAlign = bag.read(QStringLiteral("CapAlign"), 2).toInt();
    p.buttonStyle = bag.read(QStringLiteral("BackStyle"), 0).toInt();
    p.buttonShape = bag.read(QStringLiteral("Shape"), 0).toInt();
    p.gradientMode = bag.read(QStringLiteral("Gradient"), 0).toInt();
    p.gradientColor = colorFrom(bag.read(QStringLiteral("cGradient"), colorValue(kButtonFace)));
    p.foreColor = colorFrom(bag.read(QStringLiteral("cFore"), colorValue(kButtonText)));
    p.font = bag.read(QStringLiteral("Font"), windowFont).value<QFont>();
    p.showFocusRect = bag.read(QStringLiteral("Focus"), true).toBool();
    p.mode = bag.read(QStringLiteral("Mode"), 0).toInt();
    p.value = bag.read(QStringLiteral("Value"), false).toBool();
    p.customClick = bag.read(QStringLiteral("CustomClick"), 0).toInt();
    p.picture = bag.read(QStringLiteral("Image"), QImage()).value<QImage>();
    p.pictureSizePixels = bag.read(QStringLiteral("ImgSize"), 16).toInt();
    p.pictureAlign = bag.read(QStringLiteral("ImgAlign"), 0).toInt();
    p.hoverForeColor = colorFrom(bag.read(QStringLiteral("cFHover"), colorValue(kButtonText)));
    p.enabled = bag.read(QStringLiteral("Enabled"), true).toBool();
    p.backColor = colorFrom(bag.read(QStringLiteral("cBack"), colorValue(windowBackColor)));
    p.hoverBackColor = colorFrom(bag.read(QStringLiteral("cBHover"), colorValue(p.backColor)));
    p.hoverColorLocks = bag.read(QStringLiteral("LockHover"), 0).toInt();
    p.captionStyle = bag.read(QStringLiteral("CapStyle"), 0).toInt();
    p.mouseIcon = bag.read(QStringLiteral("mIcon"), QImage()).value<QImage>();
    // A stored icon makes the pointer custom (99); a stored pointer then decides.
    p.mousePointer = p.mouseIcon.isNull() ? 0 : 99;
    p.mousePointer = bag.read(QStringLiteral("mPointer"), p.mousePointer).toInt();
    return p;
}

void WriteButtonProperties(const ButtonProperties& p, PropertyBag& bag)
{
    bag.write(QStringLiteral("Caption"), p.caption, QString());
    bag.write(QStringLiteral("CapAlign"), p.captionAlign, 2);
    bag.write(QStringLiteral("BackStyle"), p.buttonStyle, 0);
    bag.write(QStringLiteral("Shape"), p.buttonShape, 0);
    bag.write(QStringLiteral("Font"), p.font);
    bag.write(QStringLiteral("cFore"), colorValue(p.foreColor), colorValue(kButtonText));
    bag.write(QStringLiteral("cFHover"), colorValue(p.hoverForeColor), colorValue(kButtonText));
    bag.write(QStringLiteral("cBhover"), colorValue(p.hoverBackColor), colorValue(p.backColor));
    bag.write(QStringLiteral("Focus"), p.showFocusRect, true);
    bag.write(QStringLiteral("LockHover"), p.hoverColorLocks, 0);
    bag.write(QStringLiteral("cGradient"), colorValue(p.gradientColor), colorValue(kButtonFace));
    bag.write(QStringLiteral("Gradient"), p.gradientMode, 0);
    bag.write(QStringLiteral("CapStyle"), p.captionStyle, 0);
    bag.write(QStringLiteral("Mode"), p.mode);
    bag.write(QStringLiteral("Value"), p.value);
    bag.write(QStringLiteral("CustomClick"), p.customClick, 0);
    bag.write(QStringLiteral("ImgAlign"), p.pictureAlign, 0);
    if (!p.picture.isNull())
        bag.write(QStringLiteral("Image"), p.picture);
    bag.write(QStringLiteral("ImgSize"), static_cast<qint16>(p.pictureSizePixels), static_cast<qint16>(16));
    bag.write(QStringLiteral("Enabled"), p.enabled, true);
    bag.write(QStringLiteral("cBack"), colorValue(p.backColor));
    bag.write(QStringLiteral("mPointer"), p.mousePointer, 0);
    if (!p.mouseIcon.isNull())
        bag.write(QStringLiteral("mIcon"), p.mouseIcon);
}

}  // namespace corvane
