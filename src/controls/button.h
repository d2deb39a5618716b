#pragma once
// The system's own button control, used for every button of every window.
// It draws every pixel itself (eight painting styles, nine shapes, gradients,
// hover colours, pictures) and acts as a command button, a check (toggle)
// button or an option button. Option buttons on the same container widget
// form one group: turning one on turns the others off.
//
// Events come as signals named as the host windows handle them: Click,
// DoubleClick, MouseDown/MouseUp/MouseMove (button 1 left, 2 right, 4 middle;
// shift bits 1 Shift, 2 Ctrl, 4 Alt), KeyDown/KeyPress/KeyUp (virtual-key
// codes, buttonkeys.h), MouseOnButton. Orders a window can rely on:
//  - Space on a command button: KeyDown(32), Click, KeyUp(32); on a check or
//    option button KeyUp(32) comes before Click;
//  - a right click gives MouseDown and MouseUp but no Click;
//  - a left double click gives Click once, then DoubleClick(1), MouseDown, MouseUp;
//  - the access key (the character after the last single "&" of the caption,
//    with Alt) clicks the button; Enter clicks the default command button and
//    Esc the cancel button.
// Every property change is reported through PropertyChanged with its stored
// key (buttonproperties.h), as a window that saves its layout needs.
//
// The option-group registry lives on the container widget as the dynamic
// properties "Vesk_OptCount" (N) and "Vesk_Obj1".."Vesk_ObjN" (the members);
// a button leaves its group when it stops being an option button and when it
// is destroyed.

#include "controls/buttonlook.h"
#include "controls/buttonproperties.h"
#include "controls/memdc.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

class QShortcut;

namespace corvane {

class Button : public QAbstractButton {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);
    ~Button() override;

    // Properties. A writer given a value out of its range changes nothing.
    // `Enabled` and `Font` are the widget's own (setEnabled, setFont).
    [[nodiscard]] int ButtonStyle() const { return p_.buttonStyle; }
    void setButtonStyle(int style);  ///< 0..7
    [[nodiscard]] int Mode() const { return p_.mode; }
    void setMode(int mode);  ///< 0 command, 1 check, 2 option
    [[nodiscard]] QString Caption() const { return p_.caption; }
    void setCaption(const QString& caption);  ///< "&" marks the access key, "||" breaks the line
    [[nodiscard]] int CaptionAlign() const { return p_.captionAlign; }
    void setCaptionAlign(int align);  ///< 0 left, 1 right, 2 centre
    [[nodiscard]] int CaptionStyle() const { return p_.captionStyle; }
    void setCaptionStyle(int style);  ///< 0 plain, 1 and 2 relief
    [[nodiscard]] int CustomClick() const { return p_.customClick; }
    void setCustomClick(int direction);  ///< 0 none, 1..8 direction a pushed button moves
    [[nodiscard]] int ButtonShape() const { return p_.buttonShape; }
    void setButtonShape(int shape);  ///< 0..8; 7 and 8 need a picture without transparency
    [[nodiscard]] QImage Picture() const { return p_.picture; }
    void setPicture(const QImage& picture);
    [[nodiscard]] int PictureAlign() const { return p_.pictureAlign; }
    void setPictureAlign(int align);  ///< 0..5
    [[nodiscard]] bool ShowFocusRect() const { return p_.showFocusRect; }
    void setShowFocusRect(bool show);
    [[nodiscard]] bool value() const { return p_.value; }
    void setValue(bool value);  ///< True is refused in command mode
    [[nodiscard]] int PictureSize() const;
    void setPictureSize(int size);  ///< 0 16 px, 1 24, 2 32, 3 stretched, 4 fitted
    [[nodiscard]] int MousePointer() const { return p_.mousePointer; }
    void setMousePointer(int pointer);
    [[nodiscard]] QImage MouseIcon() const { return p_.mouseIcon; }
    void setMouseIcon(const QImage& icon);
    [[nodiscard]] int FontStyle() const;
    void setFontStyle(int style);  ///< 2 bold, 4 italic, 8 underline
    [[nodiscard]] OleColor ForeColor() const { return p_.foreColor; }
    void setForeColor(OleColor color);
    [[nodiscard]] OleColor BackColor() const { return p_.backColor; }
    void setBackColor(OleColor color);
    [[nodiscard]] OleColor GradientColor() const { return p_.gradientColor; }
    void setGradientColor(OleColor color);
    [[nodiscard]] int GradientMode() const { return p_.gradientMode; }
    void setGradientMode(int mode);  ///< 0 none, 1 left-right, 2 right-left, 3 top-bottom, 4 bottom-top
    [[nodiscard]] int HoverColorLocks() const { return p_.hoverColorLocks; }
    void setHoverColorLocks(int locks);  ///< 0..3
    [[nodiscard]] OleColor HoverForeColor() const { return p_.hoverForeColor; }
    void setHoverForeColor(OleColor color);
    [[nodiscard]] OleColor HoverBackColor() const { return p_.hoverBackColor; }
    void setHoverBackColor(OleColor color);
    /// Clears a drawing delay and redraws.
    void Refresh();
    /// While true, changes do not redraw; false redraws once.
    void DelayDrawing(bool delay);

    /// The window's default button: Enter clicks it (or the command button
    /// that has the focus), and it shows the default look while no other
    /// button has the focus.
    void setDefault(bool isDefault);
    [[nodiscard]] bool isDefault() const { return isDefault_; }
    /// The window's cancel button: Esc clicks it.
    void setCancel(bool isCancel);
    [[nodiscard]] bool isCancel() const { return cancelShortcut_ != nullptr; }
    /// Whether the button shows itself as the default button now.
    [[nodiscard]] bool DefaultLook() const { return defaultLook_; }

    /// Loads the stored settings (a window being loaded), as a whole.
    void ReadProperties(const PropertyBag& bag);
    /// Stores the settings, leaving out defaults.
    void WriteProperties(PropertyBag& bag) const;
    [[nodiscard]] const ButtonProperties& properties() const { return p_; }

    // Geometry of the current shape and layout.
    [[nodiscard]] int LeftSlantEnd() const { return leftSlantEnd_; }
    [[nodiscard]] int RightSlantStart() const { return rightSlantStart_; }
    [[nodiscard]] QRegion windowRegion() const { return region_; }
    [[nodiscard]] QRect captionRect() const { return captionRect_; }
    [[nodiscard]] QRect pictureRect() const { return pictureRect_; }
    /// The button as it draws itself now.
    [[nodiscard]] QImage render();

    /// The option-button group registered on `container`, positions 1..N in order.
    [[nodiscard]] static QList<Button*> OptionGroup(const QWidget* container);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseOnButton(bool onButton);
    void Click();
    void DoubleClick(int button);
    /// A stored property changed; `key` is its property-bag key.
    void PropertyChanged(const QString& key);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class GroupAction { Join = 1, Leave = -1, Clear = 0, Ask = 2 };

    void mark(const char* key) { emit PropertyChanged(QString::fromLatin1(key)); }
    void redraw();
    void deriveColors();
    void resizeSequence();
    void buildShapeRegion();
    /// Rebuilds the regions when the size changed without a resize event (a hidden widget).
    void ensureShapeRegion();
    void layoutContent(bool reprepare);
    void preparePicture(const QSize& size);
    void applyClickOffset();
    [[nodiscard]] ButtonPaintState paintState() const;
    void compose();
    void fillFace(const ButtonLook& look);
    void drawGradient(OleColor start, OleColor end);
    void drawContent(const ButtonLook& look);
    void drawBorderLines(const ButtonLook& look);
    void drawFocusFrame(const ButtonLook& look);
    void frameShape(const ButtonLook& look);

    bool optionGroup(GroupAction action);
    void pressStep(int button, int shift, const QPointF& at);
    /// The click step; false when a Click handler deleted the button.
    bool clickStep();
    void accessKey(int keyAscii);
    void exitHover();
    void hoverCheck();
    void updateDefaultLook();
    void applyAccessKey();

    ButtonProperties p_;
    QPointer<QWidget> container_;
    OleColor containerBackColor_ = 0;
    ButtonFaceColors faces_;

    // Input state.
    bool defaultLook_ = false;
    bool mouseHeld_ = false;
    bool pointerOver_ = false;
    bool hoverTracking_ = false;
    bool pressedLook_ = false;
    int lastButton_ = 0;
    bool drawingDelayed_ = false;
    bool suppressClick_ = false;
    bool offsetApplied_ = false;
    QPointF lastMousePos_;
    QTimer hoverTimer_;
    QChar accessKey_;
    bool isDefault_ = false;
    QShortcut* defaultShortcut_ = nullptr;
    QShortcut* defaultEnterShortcut_ = nullptr;
    QShortcut* cancelShortcut_ = nullptr;
    int accessShortcutId_ = 0;

    // Geometry and drawing.
    QRegion region_;
    QSize regionSize_;  ///< the size the regions were built for
    QRegion inner1_;
    QRegion inner2_;
    int leftSlantEnd_ = 0;
    int rightSlantStart_ = 0;
    QRect captionRect_;
    QRect pictureRect_;
    QImage prepared_;  ///< the picture at its drawn size, near-key pixels snapped
    OleColor pictureKey_ = kNoColor;
    MemorySurface buffer_;
    bool inResize_ = false;
};

}  // namespace corvane
