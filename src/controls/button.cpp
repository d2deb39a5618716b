/*
 * Implements Button, a self-drawn QAbstractButton with three modes: 0 never holds a value, 1
 * toggles, and 2 behaves as an option button. Property setters check their range, store into p_,
 * usually lay out and redraw, and then call mark with the property's name. While drawingDelayed_
 * is set, redraw and resizeSequence do nothing until Refresh or DelayDrawing(false). The option
 * buttons of one container form a group, kept as dynamic properties on that container, which
 * optionGroup joins, leaves and queries. Mouse, key and focus input all end in clickStep, which
 * toggles or selects according to the mode and then emits Click and clicked.
 */
#include "controls/button.h"

#include "controls/buttonkeys.h"
#include "controls/imagepaint.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace corvane {
namespace {

constexpr int kHoverTimerId = 237;
constexpr int kHoverIntervalMs = 50;

// The container stores its member count under this property and each member under Vesk_Obj1,
// Vesk_Obj2 and so on, numbered from 1 in the order they joined.
const char* const kOptCount = "Vesk_OptCount";

QByteArray memberKey(int position) { return QByteArrayLiteral("Vesk_Obj") + QByteArray::number(position); }

/// One pixel in the CustomClick direction (1 up, 2 up-right, 3 up-left,
/// 4 down-right, 5 down-left, 6 right, 7 down, 8 left).
QPoint clickOffset(int direction)
{
    // Index 0 means no offset, and a direction outside 0 to 8 also gives none.
    static const QPoint offsets[] = {{0, 0}, {0, -1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, 0}, {0, 1}, {-1, 0}};
    return (direction >= 0 && direction <= 8) ? offsets[direction] : QPoint();
}

Qt::CursorShape cursorFor(int pointer)
{
    // Any pointer value not listed, including 0, gives the arrow; 5 and 15 both give the move
    // cursor.
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

}  // namespace

Button::Button(QWidget* parent) : QAbstractButton(parent)
{
    // The caption starts empty and the font is the widget's own until ReadProperties replaces
    // both.
    p_ = NewButtonProperties(QString(), font());
    container_ = parent;
    if (parent)
        containerBackColor_ = fromQColor(parent->palette().color(parent->backgroundRole()));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hoverTimer_.setInterval(kHoverIntervalMs);
    connect(&hoverTimer_, &QTimer::timeout, this, &Button::hoverCheck);
    // Every focus change in the application rechecks the default look, because that look depends
    // on which widget holds the focus.
    connect(qApp, &QApplication::focusChanged, this, &Button::updateDefaultLook);
    deriveColors();
    // 75 by 25 is also the smallest size that sizeHint returns.
    resize(75, 25);
}

Button::~Button()
{
    hoverTimer_.stop();
    // An option button removes its entry from the container's list when it is destroyed, so the
    // group no longer names it.
    if (p_.mode == 2)
        optionGroup(GroupAction::Leave);
}

QSize Button::sizeHint() const
{
    const QFontMetrics fm(font());
    const QString text = QString(p_.caption).replace(QStringLiteral("||"), QStringLiteral("\n"));
    // A "||" in the caption stands for a line break. The text is measured inside a 400 by 200 box
    // and padded by 24 and 12, so a caption 60 wide and 13 high gives 84 by 25.
    const QRect r = fm.boundingRect(QRect(0, 0, 400, 200), Qt::TextShowMnemonic, text);
    return {std::max(75, r.width() + 24), std::max(25, r.height() + 12)};
}

// ---------------------------------------------------------------- properties

void Button::setButtonStyle(int style)
{
    if (style < 0 || style > 7)
        return;
    const int old = p_.buttonStyle;
    p_.buttonStyle = style;
    // The outline is rebuilt when style 5 is entered or left on shapes below 7, and on any style
    // change for shapes below 4.
    if (((old == 5 || style == 5) && p_.buttonShape < 7) || p_.buttonShape < 4)
        buildShapeRegion();
    layoutContent(false);
    deriveColors();
    redraw();
    mark("BackStyle");
}

void Button::setMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    // Group membership follows the mode: leaving mode 2 leaves the group, and entering it joins.
    if (p_.mode == 2 && mode != 2)
        optionGroup(GroupAction::Leave);
    else if (mode == 2 && p_.mode != 2)
        optionGroup(GroupAction::Join);
    // Switching to mode 0 drops the value, since setValue refuses true in that mode.
    if (mode == 0 && p_.mode != 0)
        p_.value = false;
    p_.mode = mode;
    redraw();
    mark("Mode");
}

void Button::applyAccessKey()
{
    // Letter key codes in Qt are the capitals, which is why the stored key is upper-cased below.
    QAbstractButton::setText(p_.caption);
    // The widget's own mnemonic takes the first "&"; ours is the last one.
    setShortcut(accessKey_.isNull() ? QKeySequence() : QKeySequence(QKeyCombination(Qt::AltModifier,
                                                                                    Qt::Key(accessKey_.toUpper().unicode()))));
}

void Button::setCaption(const QString& caption)
{
    const AccessKey key = AccessKeyFromCaption(caption);
    // A caption without an access key keeps the previous key rather than clearing it.
    if (key.found)
        accessKey_ = key.key;
    p_.caption = caption;
    applyAccessKey();
    layoutContent(false);
    redraw();
    mark("Caption");
}

void Button::setCaptionAlign(int align)
{
    if (align < 0 || align > 2)
        return;
    // While a picture sits at alignment 4 or 5, only caption alignment 2 is accepted.
    if (!p_.picture.isNull() && (p_.pictureAlign == 4 || p_.pictureAlign == 5) && align < 2)
        return;
    p_.captionAlign = align;
    layoutContent(false);
    redraw();
    mark("CapAlign");
}

void Button::setCaptionStyle(int style)
{
    if (style < 0 || style > 2)
        return;
    p_.captionStyle = style;
    mark("CapStyle");
    // An empty caption has nothing to lay out, so only the property is recorded.
    if (!p_.caption.isEmpty()) {
        layoutContent(false);
        redraw();
    }
}

void Button::setCustomClick(int direction)
{
    if (direction < 0 || direction > 8)
        return;
    p_.customClick = direction;
    mark("CustomClick");
}

void Button::setButtonShape(int shape)
{
    if (shape < 0 || shape > 8)
        return;
    // Shapes 7 and 8 need a picture; that picture is forced to 48 pixels, and drawing is held
    // until DelayDrawing(false) at the end.
    if (shape >= 7) {
        // A custom shape is cut from a picture without transparency of its own.
        if (p_.picture.isNull() || p_.picture.hasAlphaChannel())
            return;
        if (p_.pictureSizePixels != 48) {
            drawingDelayed_ = true;
            p_.pictureSizePixels = 48;
        }
    }
    p_.buttonShape = shape;
    // Every change of shape also resets the caption alignment to 2.
    p_.captionAlign = 2;
    // The region is rebuilt even while drawing is delayed: the window must
    // take the new outline at once.
    inResize_ = true;
    // inResize_ stops a resize caused by the new region from running resizeSequence a second time.
    buildShapeRegion();
    layoutContent(true);
    inResize_ = false;
    DelayDrawing(false);
    mark("Shape");
}

void Button::setPicture(const QImage& picture)
{
    p_.picture = picture;
    // A size of 0 means unset and is given the default of 16 pixels.
    if (p_.pictureSizePixels == 0)
        p_.pictureSizePixels = 16;
    prepared_ = QImage();
    if (p_.buttonShape <= 6) {
        layoutContent(true);
        redraw();
    } else {
        // A custom shape cannot keep a null picture or one with transparency, so the button falls
        // back to shape 0.
        if (picture.isNull() || picture.hasAlphaChannel())
            setButtonShape(0);
        resizeSequence();
    }
    mark("Image");
}

void Button::setPictureAlign(int align)
{
    if (align < 0 || align > 5)
        return;
    p_.pictureAlign = align;
    if (align == 4 || align == 5)
        setCaptionAlign(2);
    layoutContent(false);
    redraw();
    mark("ImgAlign");
}

void Button::setShowFocusRect(bool show)
{
    p_.showFocusRect = show;
    // Turning the focus rectangle off also drops the default look, which updateDefaultLook ties to
    // showFocusRect.
    if (defaultLook_ && !show)
        defaultLook_ = false;
    redraw();
    mark("Focus");
}

void Button::setValue(bool value)
{
    if (value && p_.mode == 0)
        return;
    p_.value = value;
    // Selecting an option runs Clear. Its only effect is the loop at the top of optionGroup, which
    // sets every other member to false.
    if (value && p_.mode == 2)
        optionGroup(GroupAction::Clear);
    redraw();
    mark("Value");
}

int Button::PictureSize() const
{
    const int pixels = p_.pictureSizePixels == 0 ? 16 : p_.pictureSizePixels;
    // Converts pixels to the size index used by setPictureSize: 16 gives 0, 24 gives 1 and 48
    // gives 4.
    return (pixels - 16) / 8;
}

void Button::setPictureSize(int size)
{
    // Custom shapes keep their 48-pixel picture, so size changes are ignored for them.
    if (size < 0 || size > 4 || p_.buttonShape >= 7)
        return;
    p_.pictureSizePixels = 16 + 8 * size;
    layoutContent(true);
    redraw();
    mark("ImgSize");
}

void Button::setMousePointer(int pointer)
{
    p_.mousePointer = pointer;
    // 0 restores the inherited cursor. 99 uses the mouse icon only when one is set; otherwise it
    // goes to cursorFor, which gives the arrow.
    if (pointer == 0)
        unsetCursor();
    else if (pointer == 99 && !p_.mouseIcon.isNull())
        setCursor(QCursor(QPixmap::fromImage(p_.mouseIcon)));
    else
        setCursor(cursorFor(pointer));
    mark("mPointer");
}

void Button::setMouseIcon(const QImage& icon)
{
    p_.mouseIcon = icon;
    // A null icon is stored but leaves the current pointer in place.
    if (icon.isNull())
        return;
    setMousePointer(99);
    mark("mIcon");
}

int Button::FontStyle() const
{
    const QFont f = font();
    // The bits are 2 for bold, 4 for italic and 8 for underline, so a bold italic font gives 6.
    return (f.bold() ? 2 : 0) + (f.italic() ? 4 : 0) + (f.underline() ? 8 : 0);
}

void Button::setFontStyle(int style)
{
    QFont f = font();
    f.setBold((style & 2) != 0);
    f.setItalic((style & 4) != 0);
    f.setUnderline((style & 8) != 0);
    setFont(f);  // the font change relayouts, redraws and marks "Font"
}

void Button::setForeColor(OleColor color)
{
    if (color == p_.foreColor)
        return;
    p_.foreColor = color;
    // The hover fore colour follows the fore colour while locks is 0 or 1; locks 2 and 3 keep it.
    if (p_.hoverColorLocks == 0 || p_.hoverColorLocks == 1)
        p_.hoverForeColor = color;
    drawingDelayed_ = false;
    redraw();
    mark("cFore");
}

void Button::setBackColor(OleColor color)
{
    p_.backColor = color;
    // The hover back colour follows the back colour, or the gradient colour while a gradient is
    // on, as long as locks is 0 or 2.
    if (p_.hoverColorLocks == 0 || p_.hoverColorLocks == 2)
        p_.hoverBackColor = p_.gradientMode != 0 ? p_.gradientColor : color;
    deriveColors();
    redraw();
    mark("cBack");
}

void Button::setGradientColor(OleColor color)
{
    if ((p_.hoverColorLocks == 0 || p_.hoverColorLocks == 2) && p_.gradientMode > 0)
        p_.hoverBackColor = color;
    p_.gradientColor = color;
    deriveColors();
    if (p_.gradientMode != 0)
        redraw();
    mark("cGradient");
}

void Button::setGradientMode(int mode)
{
    if (mode < 0 || mode > 4)
        return;
    p_.gradientMode = mode;
    if (p_.hoverColorLocks == 0 || p_.hoverColorLocks == 2) {
        p_.hoverBackColor = mode == 0 ? p_.backColor : p_.gradientColor;
        deriveColors();
    }
    redraw();
    mark("Gradient");
}

void Button::setHoverColorLocks(int locks)
{
    if (locks < 0 || locks > 3)
        return;
    p_.hoverColorLocks = locks;
    // Locks 0 and 2 reset the hover back colour and locks 0 and 1 reset the hover fore colour;
    // locks 3 resets neither.
    if (locks == 0 || locks == 2) {
        p_.hoverBackColor = p_.gradientMode != 0 ? p_.gradientColor : p_.backColor;
        mark("cBHover");
    }
    if (locks == 0 || locks == 1) {
        p_.hoverForeColor = p_.foreColor;
        mark("cFHover");
    }
    deriveColors();
    mark("LockHover");
}

void Button::setHoverForeColor(OleColor color)
{
    if (color == p_.hoverForeColor)
        return;
    p_.hoverForeColor = color;
    mark("cFHover");
    // A hover fore colour that differs from the fore colour locks it: 0 becomes 2 and 1 becomes 3,
    // so later setForeColor calls leave it alone.
    if (color != p_.foreColor) {
        if (p_.hoverColorLocks == 0)
            p_.hoverColorLocks = 2;
        else if (p_.hoverColorLocks == 1)
            p_.hoverColorLocks = 3;
    }
}

void Button::setHoverBackColor(OleColor color)
{
    if (color == p_.hoverBackColor)
        return;
    p_.hoverBackColor = color;
    // In the same way, a distinct hover back colour sets the back lock: 0 becomes 1 and 2 becomes
    // 3.
    if (color != p_.backColor) {
        if (p_.hoverColorLocks == 0)
            p_.hoverColorLocks = 1;
        else if (p_.hoverColorLocks == 2)
            p_.hoverColorLocks = 3;
    }
    deriveColors();
    mark("cBHover");
}

void Button::Refresh()
{
    drawingDelayed_ = false;
    redraw();
}

void Button::DelayDrawing(bool delay)
{
    drawingDelayed_ = delay;
    if (!delay)
        Refresh();
}

void Button::setDefault(bool isDefault)
{
    isDefault_ = isDefault;
    // The old shortcuts are deleted first, so repeated calls never stack Return handlers.
    delete defaultShortcut_;
    delete defaultEnterShortcut_;
    defaultShortcut_ = defaultEnterShortcut_ = nullptr;
    if (isDefault) {
        // Enter clicks the command button that has the focus, else this one.
        const auto enter = [this] {
            auto* focused = qobject_cast<Button*>(QApplication::focusWidget());
            // Only a mode-0 Button in the same window takes Enter in place of the default button.
            if (focused && focused != this && focused->window() == window() && focused->Mode() == 0)
                focused->accessKey(kKeyReturn);
            else
                accessKey(kKeyReturn);
        };
        // Both the main Return key and the keypad Enter are bound, and both shortcuts are children
        // of this button.
        defaultShortcut_ = new QShortcut(QKeySequence(Qt::Key_Return), this, enter, Qt::WindowShortcut);
        defaultEnterShortcut_ = new QShortcut(QKeySequence(Qt::Key_Enter), this, enter, Qt::WindowShortcut);
    }
    updateDefaultLook();
}

void Button::setCancel(bool isCancel)
{
    delete cancelShortcut_;
    cancelShortcut_ = nullptr;
    // Escape clicks this button only while it is in mode 0, because accessKey ignores Escape in
    // the other modes.
    if (isCancel)
        cancelShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { accessKey(kKeyEscape); },
                                        Qt::WindowShortcut);
}

// ---------------------------------------------------------------- persistence

void Button::ReadProperties(const PropertyBag& bag)
{
    container_ = parentWidget();
    if (container_)
        containerBackColor_ = fromQColor(container_->palette().color(container_->backgroundRole()));
    drawingDelayed_ = true;
    // The parent window's font is passed as the font to fall back on while reading.
    const QFont windowFont = parentWidget() ? parentWidget()->font() : font();
    const bool wasOption = p_.mode == 2;
    // The button leaves its group before p_ is replaced and rejoins only if the stored mode is 2,
    // so membership matches the new mode.
    if (wasOption)
        optionGroup(GroupAction::Leave);
    p_ = ReadButtonProperties(bag, windowFont, containerBackColor_);
    setEnabled(p_.enabled);
    setFont(p_.font);
    if (p_.mousePointer != 0)
        setMousePointer(p_.mousePointer);
    prepared_ = QImage();
    deriveColors();
    const AccessKey key = AccessKeyFromCaption(p_.caption);
    if (key.found)
        accessKey_ = key.key;
    applyAccessKey();
    if (p_.mode == 2)
        optionGroup(GroupAction::Join);
    // Drawing stays held while reading, so the setters above cause no repaints; a single
    // resizeSequence then builds the outline and layout and redraws.
    drawingDelayed_ = false;
    resizeSequence();
}

void Button::WriteProperties(PropertyBag& bag) const
{
    ButtonProperties stored = p_;
    // The font and enabled state are taken from the widget itself rather than from p_.
    stored.font = font();
    stored.enabled = isEnabled();
    WriteButtonProperties(stored, bag);
}

// ---------------------------------------------------------------- option groups

bool Button::optionGroup(GroupAction action)
{
    if (!container_)
        container_ = parentWidget();
    QWidget* host = container_;
    if (!host)
        return false;
    const int count = host->property(kOptCount).toInt();
    // A button whose value is true clears every other member when it joins, and on any other
    // action while the group has members; this loop is all that Clear does.
    if (p_.value && (action == GroupAction::Join || count > 0)) {
        for (int i = 1; i <= count; ++i) {
            auto* member = qobject_cast<Button*>(host->property(memberKey(i)).value<QObject*>());
            if (member && member != this)
                member->setValue(false);
        }
    }
    switch (action) {
    case GroupAction::Join:
        for (int i = 1; i <= count; ++i) {
            // A button already in the list is not added twice.
            if (host->property(memberKey(i)).value<QObject*>() == this)
                return false;
        }
        host->setProperty(kOptCount, count + 1);
        host->setProperty(memberKey(count + 1), QVariant::fromValue<QObject*>(this));
        return false;
    case GroupAction::Leave: {
        int position = 0;
        for (int i = 1; i <= count && position == 0; ++i) {
            if (host->property(memberKey(i)).value<QObject*>() == this)
                position = i;
        }
        if (position == 0)
            return false;
        // Later members move down one place. Leaving position 2 of 4 moves 3 to 2 and 4 to 3,
        // empties slot 4 and sets the count to 3; when the last member leaves, the count property
        // is removed.
        for (int i = position; i < count; ++i)
            host->setProperty(memberKey(i), host->property(memberKey(i + 1)));
        host->setProperty(memberKey(count), QVariant());
        host->setProperty(kOptCount, count == 1 ? QVariant() : QVariant(count - 1));
        return false;
    }
    case GroupAction::Ask:
        // Ask is true when any member, this one included, holds a value.
        for (int i = 1; i <= count; ++i) {
            auto* member = qobject_cast<Button*>(host->property(memberKey(i)).value<QObject*>());
            if (member && member->value())
                return true;
        }
        return false;
    case GroupAction::Clear:
        return false;
    }
    return false;
}

QList<Button*> Button::OptionGroup(const QWidget* container)
{
    QList<Button*> members;
    if (!container)
        return members;
    const int count = container->property(kOptCount).toInt();
    for (int i = 1; i <= count; ++i)
        members << qobject_cast<Button*>(container->property(memberKey(i)).value<QObject*>());
    return members;
}

// ---------------------------------------------------------------- input

bool Button::event(QEvent* event)
{
    // Shortcut events, such as Alt plus the key set in applyAccessKey, are handled as an
    // access-key press.
    if (event->type() == QEvent::Shortcut) {
        accessKey(accessKey_.unicode());
        return true;
    }
    return QAbstractButton::event(event);
}

bool Button::clickStep()
{
    // Only a left-button click acts; any other button ends the step with nothing done and reports
    // the button as still alive.
    if (lastButton_ != 1)
        return true;
    if (p_.mode == 1) {
        setValue(!p_.value);
    } else if (p_.mode == 2) {
        // A selected option stays selected and emits no Click when clicked again.
        if (p_.value)
            return true;
        setValue(true);
    }
    // A Click handler may delete the button (a window dropping it).
    const QPointer<Button> alive(this);
    emit Click();
    if (!alive)
        return false;
    emit clicked(p_.value);
    // A false result means a handler deleted the button, so callers must not touch its members
    // afterwards.
    return !alive.isNull();
}

void Button::accessKey(int keyAscii)
{
    // Return and Escape click only a mode-0 button; any other key redraws first unless the default
    // look already shows.
    if (keyAscii == kKeyReturn || keyAscii == kKeyEscape) {
        if (p_.mode != 0)
            return;
    } else if (!defaultLook_) {
        redraw();
    }
    lastButton_ = 1;
    clickStep();
}

void Button::pressStep(int button, int shift, const QPointF& at)
{
    lastButton_ = button;
    // Only the left button gives the pressed look and holds the button down.
    if (button == 1) {
        mouseHeld_ = true;
        pressedLook_ = true;
        drawingDelayed_ = false;
        redraw();
    }
    emit MouseDown(button, shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void Button::mousePressEvent(QMouseEvent* event)
{
    lastMousePos_ = event->position();
    pressStep(mouseButtonNumber(event->button()), shiftBits(event->modifiers()), event->position());
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = mouseButtonNumber(event->button());
    lastMousePos_ = event->position();
    pressedLook_ = false;
    if (button == 1) {
        mouseHeld_ = false;
        drawingDelayed_ = false;
        if (p_.mode == 0)
            redraw();
    }
    emit MouseUp(button, shiftBits(event->modifiers()), static_cast<float>(event->position().x()),
                 static_cast<float>(event->position().y()));
    lastButton_ = button;
    // The host's click notification: a press and release on the button.
    const bool suppressed = suppressClick_;
    suppressClick_ = false;
    // A click counts only when the release is over the button. A false result from clickStep means
    // the button is gone, so nothing further is touched.
    if (!suppressed && rect().contains(event->position().toPoint()) && !clickStep())
        return;
    if (hoverTracking_ && !rect().contains(event->position().toPoint()))
        hoverCheck();
}

void Button::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Widgets get press, release, double click, release: the double click
    // stands for the second press.
    const QPointF at = event->position();
    emit DoubleClick(lastButton_);
    if (lastButton_ == 1) {
        pressStep(1, 0, at);
        lastButton_ = -1;
        // The release that follows is kept from clicking, so the second press of a double click
        // gives MouseDown and DoubleClick but no second Click.
        suppressClick_ = true;
    } else {
        emit MouseDown(1, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
    }
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    lastMousePos_ = event->position();
    const bool inside = rect().contains(event->position().toPoint());
    if (!hoverTracking_ && inside) {
        pointerOver_ = true;
        emit MouseOnButton(true);
        setProperty("Vesk_ClassID", QVariant::fromValue<QObject*>(this));
        setProperty("Vesk_TimerID", kHoverTimerId);
        hoverTracking_ = true;
        drawingDelayed_ = false;
        // Entering with the left button held shows the pressed look at once.
        if (event->buttons().testFlag(Qt::LeftButton))
            pressedLook_ = true;
        redraw();
        // The timer calls hoverCheck every 50 ms, so the hover ends even when no further move
        // event arrives.
        hoverTimer_.start();
    } else if (hoverTracking_ && !inside) {
        hoverCheck();
    }
    const Qt::MouseButtons held = event->buttons();
    // Held buttons become bits, left 1, right 2 and middle 4, so left and middle together give 5.
    const int buttons = (held.testFlag(Qt::LeftButton) ? 1 : 0) | (held.testFlag(Qt::RightButton) ? 2 : 0) |
                        (held.testFlag(Qt::MiddleButton) ? 4 : 0);
    emit MouseMove(buttons, shiftBits(event->modifiers()), static_cast<float>(event->position().x()),
                   static_cast<float>(event->position().y()));
}

void Button::leaveEvent(QEvent* event)
{
    // While the left button is held, the hover look stays on outside the button; the release or
    // the timer ends it.
    if (hoverTracking_ && !mouseHeld_)
        exitHover();
    QAbstractButton::leaveEvent(event);
}

void Button::hoverCheck()
{
    if (!hoverTracking_)
        return;
    // The hover continues while the last known position is inside and either the pointer is over
    // the widget or the button is held.
    if (rect().contains(lastMousePos_.toPoint()) && (underMouse() || mouseHeld_))
        return;
    exitHover();
}

void Button::exitHover()
{
    hoverTimer_.stop();
    pointerOver_ = false;
    hoverTracking_ = false;
    drawingDelayed_ = false;
    emit MouseOnButton(false);
    pressedLook_ = false;
    redraw();
}

void Button::keyPressEvent(QKeyEvent* event)
{
    int key = virtualKeyCode(event->key());
    const int shift = shiftBits(event->modifiers());
    // Return clicks a mode-0 button. Escape, and Return in the other modes, are ignored so the
    // parent receives them.
    if (key == kKeyReturn || key == kKeyEscape) {
        if (key == kKeyReturn && p_.mode == 0)
            accessKey(kKeyReturn);
        else
            event->ignore();
        return;
    }
    if (key == kKeyLeft || key == kKeyUp || key == kKeyRight || key == kKeyDown) {
        // Arrows belong to the container window, as key presses of its own.
        if (parentWidget())
            QCoreApplication::postEvent(parentWidget(),
                                        new QKeyEvent(QEvent::KeyPress, event->key(), event->modifiers()));
        // Setting the key to zero keeps arrows out of KeyDown.
        key = 0;
    } else if (key == kKeySpace && !mouseHeld_) {
        pointerOver_ = true;
        pressedLook_ = true;
        mouseHeld_ = true;
        redraw();
        // pointerOver_ is set during the redraw so applyClickOffset moves the button, then cleared
        // again unless the pointer really is over it.
        if (!hoverTracking_)
            pointerOver_ = false;
    }
    if (key != 0)
        emit KeyDown(key, shift);
    // KeyPress receives only characters from 32 to 255.
    if (!event->text().isEmpty() && event->text().at(0).unicode() >= 32 && event->text().at(0).unicode() < 256)
        emit KeyPress(event->text().at(0).unicode());
}

void Button::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases are dropped, so holding Space clicks only once, on the real release.
    if (event->isAutoRepeat())
        return;
    const int key = virtualKeyCode(event->key());
    const int shift = shiftBits(event->modifiers());
    pressedLook_ = false;
    if (key == kKeySpace && mouseHeld_) {
        mouseHeld_ = false;
        lastButton_ = 1;
        // In mode 0 the click comes before KeyUp, and KeyUp is skipped if the button was deleted;
        // the other modes report KeyUp first.
        if (p_.mode == 0) {
            redraw();
            if (clickStep())
                emit KeyUp(kKeySpace, shift);
        } else {
            emit KeyUp(kKeySpace, shift);
            clickStep();
        }
        return;
    }
    if (key == kKeyLeft || key == kKeyUp || key == kKeyRight || key == kKeyDown) {
        // Releasing an arrow on an unselected option selects it.
        if (p_.mode == 2 && !p_.value) {
            lastButton_ = 1;
            clickStep();
        }
        return;
    }
    if (key == kKeyShift || key == kKeyReturn || key == kKeyEscape || key == 0)
        return;
    emit KeyUp(key, shift);
}

void Button::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Focus arriving on an option button selects it only when no member of its group holds a value
    // yet.
    if (p_.mode == 2 && !p_.value && !optionGroup(GroupAction::Ask)) {
        lastButton_ = 1;
        if (!clickStep())
            return;
    }
    updateDefaultLook();
}

void Button::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    updateDefaultLook();
}

void Button::updateDefaultLook()
{
    // The window shows as default the button that has the focus, and its
    // default button while the focus is on something that is not a button.
    bool asDefault = hasFocus();
    if (!asDefault && isDefault_) {
        auto* focused = qobject_cast<Button*>(QApplication::focusWidget());
        // The default button gives up the look only to another Button in the same window.
        asDefault = !(focused && focused != this && focused->window() == window());
    }
    const bool look = asDefault && p_.showFocusRect;
    if (look != defaultLook_) {
        defaultLook_ = look;
        redraw();
    }
}

void Button::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        p_.enabled = isEnabled();
        // Mode-0 buttons of style 3 with shapes below 4 rebuild their outline and layout when
        // enabled or disabled, with drawing held so that Refresh paints once.
        if (p_.buttonStyle == 3 && p_.mode == 0 && p_.buttonShape < 4) {
            const bool delayed = drawingDelayed_;
            drawingDelayed_ = true;
            buildShapeRegion();
            layoutContent(false);
            drawingDelayed_ = delayed;
        }
        Refresh();
        mark("Enabled");
    } else if (event->type() == QEvent::FontChange) {
        p_.font = font();
        layoutContent(false);
        redraw();
        mark("Font");
    } else if (event->type() == QEvent::ParentChange) {
        // An option button put on another container (or first placed into a
        // layout) leaves the group of the old one and joins that of the new.
        const bool moved = container_ != parentWidget();
        // moved is worked out before container_ changes, because Leave must act on the old
        // container and Join on the new one.
        if (moved && p_.mode == 2 && container_)
            optionGroup(GroupAction::Leave);
        container_ = parentWidget();
        if (container_)
            containerBackColor_ = fromQColor(container_->palette().color(container_->backgroundRole()));
        if (moved && p_.mode == 2 && container_)
            optionGroup(GroupAction::Join);
    }
}

void Button::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // Resizes caused from inside resizeSequence or setButtonShape do not run it again.
    if (!inResize_)
        resizeSequence();
}

void Button::resizeSequence()
{
    // While drawing is delayed nothing is rebuilt, and Refresh only redraws, so the outline
    // catches up at the next resizeSequence.
    if (drawingDelayed_)
        return;
    inResize_ = true;
    buildShapeRegion();
    layoutContent(false);
    inResize_ = false;
    redraw();
}

void Button::redraw()
{
    if (drawingDelayed_)
        return;
    applyClickOffset();
    if (isVisible())
        repaint();
}

void Button::applyClickOffset()
{
    // Only mode-0 buttons with a CustomClick direction move; direction 4, for example, moves the
    // button 1 right and 1 down while it is pushed. The move is undone when the push ends, and
    // offsetApplied_ keeps it from adding up.
    if (p_.customClick == 0 || p_.mode != 0)
        return;
    const bool pushed = mouseHeld_ && pointerOver_;
    if (pushed && !offsetApplied_) {
        move(pos() + clickOffset(p_.customClick));
        offsetApplied_ = true;
    } else if (!pushed && offsetApplied_) {
        move(pos() - clickOffset(p_.customClick));
        offsetApplied_ = false;
    }
}

// The face colours depend on the style, the back colour and the hover back colour, so each setter
// of those calls this.
void Button::deriveColors() { faces_ = DeriveFaceColors(p_.buttonStyle, p_.backColor, p_.hoverBackColor); }

}  // namespace corvane
