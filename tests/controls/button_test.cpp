// The button control driven with real mouse and key events on the offscreen
// platform, and its drawing checked pixel by pixel.

#include "controls/button.h"

#include "uidriver.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace corvane {
namespace {

/// Records the events of buttons in the order they arrive.
class EventLog {
public:
    // Connects every signal of the button to a lambda that appends "name:Signal(argument)" to
    // lines, so a test can compare the exact order in which signals fire. The name is copied when
    // watch runs, so the object name must be set before the call, and renaming later does not
    // change the entries.
    void watch(Button* b)
    {
        const QString name = b->objectName();
        QObject::connect(b, &Button::Click, [this, name] { lines << name + ":Click"; });
        // Only the key code goes into the entry and the second int is dropped, so Space shows up
        // as KeyDown(32) and KeyUp(32).
        QObject::connect(b, &Button::KeyDown, [this, name](int k, int) { lines << name + ":KeyDown(" + QString::number(k) + ")"; });
        QObject::connect(b, &Button::KeyUp, [this, name](int k, int) { lines << name + ":KeyUp(" + QString::number(k) + ")"; });
        // Only the mouse button number is logged: the tests expect 1 for the left button and 2 for
        // the right one. The remaining int and the two coordinates are ignored.
        QObject::connect(b, &Button::MouseDown, [this, name](int button, int, float, float) {
            lines << name + ":MouseDown(" + QString::number(button) + ")";
        });
        QObject::connect(b, &Button::MouseUp, [this, name](int button, int, float, float) {
            lines << name + ":MouseUp(" + QString::number(button) + ")";
        });
        QObject::connect(b, &Button::DoubleClick, [this, name](int button) {
            lines << name + ":DoubleClick(" + QString::number(button) + ")";
        });
    }
    // Tests clear this list right before the step they check, so entries from earlier steps such
    // as setting values do not count.
    QStringList lines;
};

/// A window with three option buttons on a frame, a command button and a box.
class ButtonWindowTest : public ::testing::Test {
protected:
    // Builds the window in creation order, which is also the tab order. Each Button is watched
    // after its object name is set, so its log entries carry that name.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("frmTest"));
        window->resize(320, 220);
        // The box comes first in the tab order, so it has the focus when the
        // window opens and no option is selected by getting it.
        box = new QLineEdit(window.get());
        box->setObjectName(QStringLiteral("txtName"));
        box->setGeometry(170, 70, 120, 24);
        frame = new QFrame(window.get());
        frame->setGeometry(10, 10, 140, 120);
        // Three buttons in mode 2 on the same frame form the option group that the group tests
        // count as Vesk_OptCount 3.
        for (int i = 0; i < 3; ++i) {
            auto* option = new Button(frame);
            option->setObjectName(QStringLiteral("optChoice%1").arg(i + 1));
            option->setCaption(QStringLiteral("Choice %1").arg(i + 1));
            option->setMode(2);
            // The options are stacked 35 pixels apart inside the frame, at y 10, 45 and 80, each
            // 28 high.
            option->setGeometry(10, 10 + 35 * i, 110, 28);
            options.push_back(option);
            log.watch(option);
        }
        save = new Button(window.get());
        save->setObjectName(QStringLiteral("cmdSave"));
        save->setCaption(QStringLiteral("&Save"));
        save->setGeometry(170, 20, 90, 28);
        log.watch(save);
        // The window is shown and made active before the asserts, because focus only settles in an
        // active window. Later tests depend on the box having the focus and on no option being on.
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_EQ(QApplication::focusWidget(), box);
        ASSERT_FALSE(options[0]->value());
    }

    // Owns the window, and with it every child widget made in SetUp or in a test, so the buttons
    // are deleted when the fixture ends.
    std::unique_ptr<QWidget> window;
    QFrame* frame = nullptr;
    std::vector<Button*> options;
    Button* save = nullptr;
    QLineEdit* box = nullptr;
    EventLog log;
};

// Setting the third option on turns the first off. A real click on the second leaves it as the
// only one on and logs exactly one Click. A second click on an option that is already on keeps it
// on and logs no Click at all.
TEST_F(ButtonWindowTest, ClickingAnOptionTurnsTheOthersOffWithOneClick)
{
    options[0]->setValue(true);
    options[2]->setValue(true);
    EXPECT_FALSE(options[0]->value()) << "turning the third on turned the first off";
    log.lines.clear();
    testing::click(options[1]);
    EXPECT_TRUE(options[1]->value());
    EXPECT_FALSE(options[0]->value());
    EXPECT_FALSE(options[2]->value());
    // Filtering on ":Click" ignores the MouseDown and MouseUp entries that the same click also
    // logs.
    EXPECT_EQ(log.lines.filter(QStringLiteral(":Click")), QStringList{QStringLiteral("optChoice2:Click")});
    log.lines.clear();
    testing::click(options[1]);
    EXPECT_TRUE(options[1]->value()) << "an option that is on stays on";
    EXPECT_TRUE(log.lines.filter(QStringLiteral(":Click")).isEmpty());
}

TEST_F(ButtonWindowTest, OptionGroupKeepsItsMembersInOrder)
{
    // The container keeps the number of its option buttons in the Vesk_OptCount property.
    EXPECT_EQ(frame->property("Vesk_OptCount").toInt(), 3);
    // Switching the second option to mode 0 takes it out of the group. OptionGroup then lists the
    // rest in their original order.
    options[1]->setMode(0);
    EXPECT_EQ(frame->property("Vesk_OptCount").toInt(), 2);
    EXPECT_EQ(Button::OptionGroup(frame), (QList<Button*>{options[0], options[2]}));
    delete options[2];
    EXPECT_EQ(Button::OptionGroup(frame), QList<Button*>{options[0]}) << "a destroyed button leaves its group";
    // An option button on the window itself is counted on the window, not on the frame, so each
    // container keeps its own group.
    auto* other = new Button(window.get());
    other->setMode(2);
    EXPECT_EQ(window->property("Vesk_OptCount").toInt(), 1) << "a second container has its own group";
    // options[1] is in mode 0 by now, so setValue(true) does not stick.
    options[1]->setValue(true);
    EXPECT_FALSE(options[1]->value()) << "a command button never holds True";
}

TEST_F(ButtonWindowTest, OptionButtonsPlacedOrMovedLaterJoinTheirContainersGroup)
{
    // Made without a parent and then laid out on a frame, as layouts do.
    auto* other = new QFrame(window.get());
    other->setGeometry(10, 140, 140, 70);
    auto* layout = new QVBoxLayout(other);
    std::vector<Button*> laid;
    for (int i = 0; i < 2; ++i) {
        // Made without a parent. addWidget reparents it to the layout's frame, and that
        // reparenting alone must register it in that frame's group.
        auto* b = new Button;
        b->setMode(2);
        layout->addWidget(b);
        laid.push_back(b);
    }
    EXPECT_EQ(Button::OptionGroup(other), (QList<Button*>{laid[0], laid[1]}));
    laid[0]->setValue(true);
    laid[1]->setValue(true);
    EXPECT_FALSE(laid[0]->value()) << "laid-out options are exclusive";

    // Moved to the first frame: it leaves the second group and joins the first.
    laid[1]->setParent(frame);
    EXPECT_EQ(Button::OptionGroup(other), QList<Button*>{laid[0]});
    EXPECT_EQ(Button::OptionGroup(frame).size(), 4);
    // laid[1] was on when it moved, and options[0] stays off. Turning options[0] on afterwards
    // turns the moved option off, which shows it is exclusive within the new group.
    EXPECT_FALSE(options[0]->value());
    options[0]->setValue(true);
    EXPECT_FALSE(laid[1]->value()) << "the moved option follows its new group";
    EXPECT_FALSE(laid[0]->value());
    // Deleting the moved button leaves the frame with its original three options, in order.
    delete laid[1];
    EXPECT_EQ(Button::OptionGroup(frame), (QList<Button*>{options[0], options[1], options[2]}));
}

// The order of events differs by mode. A command button logs KeyDown, Click, KeyUp. A check button
// logs KeyDown, KeyUp, then Click, and is switched on.
TEST_F(ButtonWindowTest, SpaceGivesKeyDownClickKeyUpInThatOrder)
{
    save->setFocus();
    log.lines.clear();
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(log.lines, (QStringList{"cmdSave:KeyDown(32)", "cmdSave:Click", "cmdSave:KeyUp(32)"}));

    // Mode 1 makes the first button a check button, so Space toggles its value instead of only
    // clicking.
    options[0]->setMode(1);
    options[0]->setFocus();
    log.lines.clear();
    QTest::keyClick(options[0], Qt::Key_Space);
    EXPECT_EQ(log.lines, (QStringList{"optChoice1:KeyDown(32)", "optChoice1:KeyUp(32)", "optChoice1:Click"}))
        << "a check button reports KeyUp before Click";
    EXPECT_TRUE(options[0]->value());
}

// A right click logs MouseDown(2) and MouseUp(2) but no Click, and it leaves a check button's
// value unchanged.
TEST_F(ButtonWindowTest, RightClickGivesNoClick)
{
    log.lines.clear();
    QTest::mouseClick(save, Qt::RightButton, Qt::NoModifier, save->rect().center());
    EXPECT_EQ(log.lines, (QStringList{"cmdSave:MouseDown(2)", "cmdSave:MouseUp(2)"}));
    options[0]->setMode(1);
    QTest::mouseClick(options[0], Qt::RightButton, Qt::NoModifier, options[0]->rect().center());
    EXPECT_FALSE(options[0]->value()) << "a right click does not toggle a check button";
}

// The first press and release make one Click. The double-click event is logged as DoubleClick(1)
// followed by MouseDown(1), and its release as MouseUp(1), with no second Click. The right-button
// half checks that DoubleClick(2) is still reported and that no Click appears.
TEST_F(ButtonWindowTest, DoubleClickClicksOnce)
{
    log.lines.clear();
    const QPoint at = save->rect().center();
    QTest::mousePress(save, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(save, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(save, Qt::LeftButton, Qt::NoModifier, at);  // stands for the second press
    QTest::mouseRelease(save, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(log.lines, (QStringList{"cmdSave:MouseDown(1)", "cmdSave:MouseUp(1)", "cmdSave:Click",
                                      "cmdSave:DoubleClick(1)", "cmdSave:MouseDown(1)", "cmdSave:MouseUp(1)"}));
    log.lines.clear();
    QTest::mouseClick(save, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseDClick(save, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(save, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_TRUE(log.lines.contains(QStringLiteral("cmdSave:DoubleClick(2)")));
    EXPECT_EQ(log.lines.count(QStringLiteral("cmdSave:Click")), 0);
}

TEST_F(ButtonWindowTest, AClickHandlerMayDeleteItsButton)
{
    // A window that drops a button when it is clicked: the button must not
    // touch itself after its Click. Mouse, Space and a check button's Space.
    const auto dropOnClick = [this](Button* b) {
        // The handler deletes the button from inside its own Click. The window is the connection's
        // context object, and the button's QPointer becomes null once the delete has happened.
        QObject::connect(b, &Button::Click, window.get(), [b] { delete b; });
    };
    QPointer<Button> first = save;
    dropOnClick(save);
    testing::click(save);
    EXPECT_TRUE(first.isNull());

    // Both modes are covered because Space fires Click at different points for them: before KeyUp
    // for mode 0 and after it for mode 1.
    for (const int mode : {0, 1}) {
        auto* b = new Button(window.get());
        b->setMode(mode);
        b->setGeometry(170, 140, 90, 28);
        // A widget added to a window that is already visible stays hidden until show() is called.
        // It needs to be visible to take the focus and the key.
        b->show();
        dropOnClick(b);
        QPointer<Button> guard = b;
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        EXPECT_TRUE(guard.isNull()) << "mode " << mode;
    }
}

TEST_F(ButtonWindowTest, AccessKeyEnterAndEscClick)
{
    QSignalSpy clicks(save, &Button::Click);
    box->setFocus();
    // The key goes to the box, not the button, so the Alt+S must travel through the window to the
    // button captioned "&Save".
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 1) << "Alt+S clicks the button captioned &Save";

    // "Save && Close" has no single ampersand. The test expects the button to go on answering to
    // the S it had before.
    save->setCaption(QStringLiteral("Save && Close"));
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 2) << "a caption without a single & keeps the access key";

    // A default button looks like the default while a non-button has the focus, and Enter from the
    // box clicks it. Once another button takes the focus, the default look moves away from it.
    save->setDefault(true);
    EXPECT_TRUE(save->DefaultLook()) << "the default button shows as default while the box has the focus";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 3) << "Enter clicks the default button";
    options[0]->setFocus();
    EXPECT_FALSE(save->DefaultLook()) << "another button with the focus takes the default look";
    options[0]->setDefault(false);

    // A new cancel button must be shown before Esc from the box reaches it. Its own spy counts its
    // clicks apart from save's.
    auto* cancel = new Button(window.get());
    cancel->setCaption(QStringLiteral("&Close"));
    cancel->setCancel(true);
    cancel->show();
    QSignalSpy cancels(cancel, &Button::Click);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(cancels.count(), 1) << "Esc clicks the cancel button";
}

// SetUp leaves the group with nothing selected. Giving the first option the focus with
// TabFocusReason selects it and fires one Click. The same focus move on the second option does
// nothing, because the group already has a selection.
TEST_F(ButtonWindowTest, TabbingIntoAGroupWithoutSelectionSelects)
{
    QSignalSpy clicks(options[0], &Button::Click);
    options[0]->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(options[0]->value());
    EXPECT_EQ(clicks.count(), 1);
    options[1]->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(options[1]->value()) << "a group with a selection is left as it is";
}

TEST_F(ButtonWindowTest, ArrowKeysGoToTheContainerAndSelectOptions)
{
    options[0]->setFocus();
    log.lines.clear();
    // The Down key is sent straight to the second option. It is selected on the key's release, and
    // neither KeyDown nor KeyUp is logged for the arrow.
    QTest::keyClick(options[1], Qt::Key_Down);
    EXPECT_TRUE(options[1]->value()) << "the arrow's release selects an option button";
    EXPECT_TRUE(log.lines.filter(QStringLiteral("KeyDown")).isEmpty());
    EXPECT_TRUE(log.lines.filter(QStringLiteral("KeyUp")).isEmpty());
}

// While unlocked, HoverBackColor follows BackColor. Setting it explicitly makes HoverColorLocks 1
// and stops the following, and setting the locks to 0 makes it follow again. With gradient mode 3
// it follows GradientColor instead.
TEST_F(ButtonWindowTest, HoverColoursFollowTheirLocks)
{
    Button* b = save;
    QSignalSpy over(b, &Button::MouseOnButton);
    b->setBackColor(rgbColor(200, 220, 240));
    EXPECT_EQ(b->HoverBackColor(), rgbColor(200, 220, 240)) << "unlocked hover colour follows";
    b->setHoverBackColor(rgbColor(255, 200, 0));
    EXPECT_EQ(b->HoverColorLocks(), 1);
    b->setBackColor(rgbColor(10, 10, 10));
    EXPECT_EQ(b->HoverBackColor(), rgbColor(255, 200, 0)) << "locked hover colour stays";
    b->setHoverColorLocks(0);
    EXPECT_EQ(b->HoverBackColor(), rgbColor(10, 10, 10));
    b->setGradientColor(rgbColor(0, 0, 255));
    b->setGradientMode(3);
    b->setBackColor(rgbColor(1, 2, 3));
    EXPECT_EQ(b->HoverBackColor(), rgbColor(0, 0, 255)) << "with a gradient the hover colour follows it";

    b->setGradientMode(0);
    b->setHoverBackColor(rgbColor(255, 200, 0));
    QTest::mouseMove(b, b->rect().center());
    // Hover is reported through MouseOnButton only after events are delivered, so the test waits
    // for the first signal before sampling the face at (width/2, 5).
    ASSERT_TRUE(testing::waitUntil([&] { return over.count() >= 1; }));
    EXPECT_EQ(b->render().pixelColor(b->width() / 2, 5), QColor(255, 200, 0)) << "hot face";
    QTest::mouseMove(window.get(), QPoint(300, 200));
    ASSERT_TRUE(testing::waitUntil([&] { return over.count() >= 2; }));
    // The second MouseOnButton carries false when the pointer leaves. The face then returns to the
    // back colour (1, 2, 3) set earlier.
    EXPECT_FALSE(over.last().at(0).toBool());
    EXPECT_EQ(b->render().pixelColor(b->width() / 2, 5), QColor(1, 2, 3)) << "back to its own face";
}

TEST_F(ButtonWindowTest, PushedLookLeavesWithThePointerAndComesBack)
{
    // Style 7 is used because its pushed face, (112, 113, 113), is the style 7 pushed colour that
    // DeriveFaceColors returns.
    save->setButtonStyle(7);
    const QPoint inside = save->rect().center();
    QTest::mouseMove(save, inside);
    QTest::mousePress(save, Qt::LeftButton, Qt::NoModifier, inside);
    const QColor pushedFace(112, 113, 113);
    EXPECT_EQ(save->render().pixelColor(inside.x(), 6), pushedFace);
    // While the button is still held, moving the pointer 20 pixels past the right edge must show
    // the raised face. Moving back inside must show it pushed again.
    QTest::mouseMove(save, QPoint(save->width() + 20, inside.y()));
    EXPECT_NE(save->render().pixelColor(inside.x(), 6), pushedFace) << "raised while the pointer is outside";
    QTest::mouseMove(save, inside);
    EXPECT_EQ(save->render().pixelColor(inside.x(), 6), pushedFace) << "pushed again on re-entry";
    QSignalSpy clicks(save, &Button::Click);
    QSignalSpy ups(save, &Button::MouseUp);
    // The release is delivered to the button at a point outside it. The button reports MouseUp,
    // but it must not treat that release as a Click.
    QTest::mouseRelease(save, Qt::LeftButton, Qt::NoModifier, QPoint(save->width() + 20, inside.y()));
    EXPECT_EQ(ups.count(), 1) << "the release outside still reaches the button";
    EXPECT_EQ(clicks.count(), 0) << "a release away from the button is no click";
}

TEST(ButtonProperties, ReadWriteWithDefaults)
{
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    auto* b = new Button(&window);
    // Reading an empty bag gives every property its default. The back colour comes from the parent
    // window's palette, and the hover colour equals the back colour.
    b->ReadProperties(PropertyBag());
    EXPECT_EQ(b->Caption(), QString());
    EXPECT_EQ(b->CaptionAlign(), 2);
    EXPECT_EQ(b->ButtonStyle(), 0);
    EXPECT_EQ(b->GradientColor(), kButtonFace);
    EXPECT_EQ(b->ForeColor(), kButtonText);
    EXPECT_EQ(b->BackColor(), fromQColor(window.palette().color(window.backgroundRole())));
    EXPECT_EQ(b->HoverBackColor(), b->BackColor());
    EXPECT_EQ(b->PictureSize(), 0);
    EXPECT_TRUE(b->ShowFocusRect());

    b->setCaptionAlign(0);
    b->setCaption(QStringLiteral("&Update"));
    PropertyBag bag;
    b->WriteProperties(bag);
    EXPECT_EQ(bag.read(QStringLiteral("CapAlign")).toInt(), 0);
    // A hover colour equal to the back colour is not written, while Mode, Value and cBack always
    // are, and BackStyle never is.
    EXPECT_FALSE(bag.contains(QStringLiteral("cBHover"))) << "a hover colour equal to the back colour is left out";
    EXPECT_TRUE(bag.contains(QStringLiteral("Mode")));
    EXPECT_TRUE(bag.contains(QStringLiteral("Value")));
    EXPECT_TRUE(bag.contains(QStringLiteral("cBack")));
    EXPECT_FALSE(bag.contains(QStringLiteral("BackStyle")));
    EXPECT_EQ(bag.keys().first(), QStringLiteral("Caption"));

    auto* copy = new Button(&window);
    // Reading the written bag into a new button brings back the caption and CaptionAlign 0.
    copy->ReadProperties(bag);
    EXPECT_EQ(copy->CaptionAlign(), 0);
    EXPECT_EQ(copy->Caption(), QStringLiteral("&Update"));

    // Option buttons stored on: only the last one read stays on.
    PropertyBag on;
    on.write(QStringLiteral("Mode"), 2);
    on.write(QStringLiteral("Value"), true);
    std::vector<Button*> read;
    for (int i = 0; i < 3; ++i) {
        read.push_back(new Button(&window));
        read.back()->ReadProperties(on);
    }
    EXPECT_FALSE(read[0]->value());
    EXPECT_FALSE(read[1]->value());
    EXPECT_TRUE(read[2]->value());
}

TEST(ButtonProperties, WritersIgnoreOutOfRangeValues)
{
    Button b;
    // Both picture sizes, 5 and -1, are ignored and the size stays 0. Style 8 is also ignored,
    // since the styles in use run from 0 to 7.
    b.setPictureSize(5);
    b.setPictureSize(-1);
    EXPECT_EQ(b.PictureSize(), 0);
    b.setButtonStyle(8);
    EXPECT_EQ(b.ButtonStyle(), 0);
    b.setButtonShape(7);
    EXPECT_EQ(b.ButtonShape(), 0) << "a custom shape needs a picture";
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(40, 20, 120, 60, Qt::blue);
    // With a 200x100 picture, shape 7 is accepted, PictureSize becomes 4, and the 100x100 button
    // shrinks to 100x50. At half scale the blue rectangle covers about 20..80 by 10..40, so
    // (50,25) stays in the region and the white corner at (2,2) is cut away.
    b.resize(100, 100);
    b.setPicture(picture);
    b.setButtonShape(7);
    EXPECT_EQ(b.ButtonShape(), 7);
    EXPECT_EQ(b.PictureSize(), 4);
    EXPECT_EQ(b.size(), QSize(100, 50)) << "the button takes the picture's proportions";
    EXPECT_FALSE(b.windowRegion().contains(QPoint(2, 2))) << "the white border is cut away";
    EXPECT_TRUE(b.windowRegion().contains(QPoint(50, 25)));
}

TEST(ButtonLayout, PictureBesideTheCaptionAndLockedAlignments)
{
    Button b;
    b.resize(160, 40);
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::white);
    b.setPicture(picture);
    b.setPictureSize(2);
    b.setPictureAlign(1);
    b.setCaption(QStringLiteral("Print"));
    // The 32x32 picture is drawn at full size beside the caption, with a 4-pixel gap: caption left
    // equals picture right plus 1 plus 4.
    EXPECT_EQ(b.pictureRect().right() + 1 + 4, b.captionRect().left()) << "32-pixel picture 4 pixels left of the caption";
    EXPECT_EQ(b.pictureRect().size(), QSize(32, 32));
    // Picture align 4 makes setCaptionAlign(0) have no effect, so the caption stays at align 2.
    b.setPictureAlign(4);
    b.setCaptionAlign(0);
    EXPECT_EQ(b.CaptionAlign(), 2) << "a picture above keeps the caption centred";
    // Setting the hover back colour to the back colour leaves the locks at 0. Setting a hover fore
    // colour makes them 2.
    b.setHoverBackColor(b.BackColor());
    EXPECT_EQ(b.HoverColorLocks(), 0) << "a hover colour equal to the back colour locks nothing";
    b.setHoverForeColor(rgbColor(255, 0, 0));
    EXPECT_EQ(b.HoverColorLocks(), 2);
}

TEST(ButtonShapes, SlantedButtonWidensToHoldItsSlant)
{
    Button b;
    b.resize(30, 30);
    // Shape 1 widens the 30x30 button to 40 pixels, and LeftSlantEnd is 31.
    b.setButtonShape(1);
    EXPECT_EQ(b.width(), 40);
    EXPECT_EQ(b.LeftSlantEnd(), 31);
    b.setButtonShape(0);
    b.setButtonStyle(3);
    // Style 3 cuts the top-right corner out of the window region only while the button is enabled.
    // Disabling it puts the corner back.
    EXPECT_FALSE(b.windowRegion().contains(QPoint(b.width() - 1, 0))) << "style 3 cuts a corner while enabled";
    b.setEnabled(false);
    EXPECT_TRUE(b.windowRegion().contains(QPoint(b.width() - 1, 0)));
}

// --------------------------------------------------------------- rendering

struct RenderedState {
    // Used only in test failure messages.
    const char* name;
    // When true, the button gets the focus. When false, the line edit keeps it.
    bool defaultLook;
    // When true, the left button is held down at (5,5) while the button is rendered.
    bool pushed;
    // When true, the button is a mode 1 check button with value true.
    bool on;
};

/// Puts a button into a state the way a person does: focus, mouse or value.
class RenderTest : public ::testing::Test {
protected:
    // The line edit takes the focus at the end, so the button starts without it.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(200, 80);
        button = new Button(window.get());
        button->setObjectName(QStringLiteral("cmdTest"));
        button->setGeometry(10, 10, 90, 30);
        other = new QLineEdit(window.get());
        other->setGeometry(110, 10, 80, 24);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        other->setFocus();
    }
    // Puts the button into the state, renders it, and reads DefaultLook while the state still
    // holds. It then releases the mouse and moves the pointer out, waiting up to 500 ms, so that
    // no hover or press carries over to the next state.
    QImage renderIn(const RenderedState& state)
    {
        // Mode 1 is used only for the "on" state. The other states render a command button.
        button->setMode(state.on ? 1 : 0);
        button->setValue(state.on);
        if (state.defaultLook)
            button->setFocus();
        else
            other->setFocus();
        if (state.pushed) {
            QTest::mouseMove(button, QPoint(5, 5));
            QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        }
        QImage image = button->render();
        // Read before the release, because a pushed button has the focus and may show the default
        // look.
        shownAsDefault = button->DefaultLook();
        if (state.pushed) {
            QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseMove(window.get(), QPoint(195, 75));
            testing::waitUntil([this] { return !button->underMouse(); }, 500);
        }
        return image;
    }

    std::unique_ptr<QWidget> window;
    Button* button = nullptr;
    QLineEdit* other = nullptr;
    bool shownAsDefault = false;
};

// Runs 8 styles by 4 states. For each, it builds the same ButtonPaintState the button would give
// its painter, asks PaintButtonStyle for the look, and checks the four outer-ring pixels against
// edges 8 to 11. Edges set to kNoColor are not checked.
TEST_F(RenderTest, EveryStyleDrawsTheRingsItsPainterChose)
{
    const RenderedState states[] = {
        {"plain", false, false, false},
        {"default", true, false, false},
        {"pushed", false, true, false},
        {"on", false, false, true},
    };
    for (int style = 0; style <= 7; ++style) {
        button->setButtonStyle(style);
        button->setCaption(QStringLiteral("Style %1").arg(style));
        for (const RenderedState& state : states) {
            const QImage image = renderIn(state);
            ASSERT_EQ(image.size(), QSize(90, 30));
            // The outer ring: left line at x 0, top at y 0, right at x 89, bottom at y 29.
            ButtonPaintState expected;  // what the painter gets in this state
            expected.style = style;
            expected.mode = state.on ? 1 : 0;
            expected.value = state.on;
            expected.defaultLook = shownAsDefault;  // a pressed button has the focus too
            EXPECT_TRUE(!state.defaultLook || shownAsDefault);
            // A pushed state sets all four flags together, as a press with the pointer over the
            // button does.
            expected.mouseHeld = expected.pointerOver = expected.hoverTracking = expected.pressedLook = state.pushed;
            expected.backColor = expected.hoverBackColor = button->BackColor();
            expected.faces = DeriveFaceColors(style, button->BackColor(), button->HoverBackColor());
            expected.width = 90;
            expected.height = 30;
            const ButtonLook look = PaintButtonStyle(expected);
            const QString where = QStringLiteral("style %1 %2").arg(style).arg(QLatin1String(state.name));
            // The midpoint of each outer edge, in the order left, top, right, bottom, matching
            // edges 8, 9, 10 and 11.
            const QPoint outer[] = {{0, 15}, {45, 0}, {89, 15}, {45, 29}};
            for (int edge = 0; edge < 4; ++edge) {
                const OleColor c = look.edges[static_cast<std::size_t>(8 + edge)];
                if (c != kNoColor)
                    EXPECT_EQ(image.pixelColor(outer[edge]), toQColor(c)) << where.toStdString() << " outer edge " << edge;
            }
        }
    }
}

TEST_F(RenderTest, SampledColoursOfStylesZeroAndSeven)
{
    button->setCaption(QString());
    button->setButtonStyle(0);
    // With no caption, the centre pixel shows the bare face. In style 0 the default look draws the
    // whole outer ring in black, while at rest the left is white and the right is black.
    QImage image = renderIn({"default", true, false, false});
    for (const QPoint p : {QPoint(0, 15), QPoint(45, 0), QPoint(89, 15), QPoint(45, 29)})
        EXPECT_EQ(image.pixelColor(p), QColor(Qt::black)) << "style 0 default look: black outer ring";
    image = renderIn({"plain", false, false, false});
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(89, 15), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(45, 15), toQColor(kButtonFace));

    button->setButtonStyle(7);
    image = renderIn({"on", false, false, true});
    // These are DeriveFaceColors' style 7 values: the checked face is (144, 145, 139) and the
    // pushed face is (112, 113, 113).
    EXPECT_EQ(image.pixelColor(45, 15), QColor(144, 145, 139)) << "style 7 on face";
    image = renderIn({"pushed", false, true, false});
    EXPECT_EQ(image.pixelColor(45, 15), QColor(112, 113, 113)) << "style 7 pushed face";
}

TEST_F(RenderTest, DisabledButtonShowsGreyPictureAndEngravedCaption)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    // The top-left pixel gives the key colour. Every pixel of that colour shows the button face
    // through it.
    picture.fill(QColor(255, 0, 255));  // the key colour, from the top-left pixel
    QPainter(&picture).fillRect(4, 4, 8, 8, QColor(200, 30, 30));
    button->setPicture(picture);
    button->setCaption(QStringLiteral("Print"));
    QImage image = button->render();
    const QRect pic = button->pictureRect();
    EXPECT_EQ(image.pixelColor(pic.center()), QColor(200, 30, 30));
    EXPECT_EQ(image.pixelColor(pic.topLeft()), toQColor(kButtonFace)) << "the key colour is transparent";

    button->setEnabled(false);
    image = button->render();
    // Disabled, the coloured part of the picture becomes a flat (128, 128, 128) silhouette, and
    // the key colour stays transparent.
    EXPECT_EQ(image.pixelColor(pic.center()), QColor(128, 128, 128)) << "grey silhouette";
    EXPECT_EQ(image.pixelColor(pic.topLeft()), toQColor(kButtonFace));
    int white = 0, grey = 0;
    // The rectangle is widened by one pixel to the right and down so the count also reaches the
    // white copy drawn beside the grey text.
    const QRect caption = button->captionRect().adjusted(0, 0, 1, 1);
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
        for (int x = caption.left(); x <= caption.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            white += c == QColor(Qt::white);
            grey += c == QColor(128, 128, 128);
        }
    }
    EXPECT_GT(white, 5) << "white offset of the engraved caption";
    EXPECT_GT(grey, 5) << "grey caption on top";
}

TEST_F(RenderTest, CaptionBreaksOnTwoBars)
{
    button->resize(90, 50);
    button->setCaption(QStringLiteral("Save"));
    const int oneLine = button->captionRect().height();
    button->setCaption(QStringLiteral("Save||Bill"));
    // With "||" the caption takes two lines, so its rectangle is at least twice one line's height,
    // minus 2 pixels of slack.
    EXPECT_GE(button->captionRect().height(), 2 * oneLine - 2);
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

/// A window of buttons in every style and state; saved as a picture when
/// CORVANE_BUTTON_GALLERY names a file, for a person to look at.
TEST(ButtonGallery, AWindowOfEveryStyleRenders)
{
    // Builds 8 styles by 5 columns (plain, default, on, disabled with a picture, print with a
    // picture) plus a row of shapes and a gradient face. It grabs the window and requires each
    // button's grabbed pixels to match its own render inside its window region.
    QWidget window;
    window.setObjectName(QStringLiteral("frmGallery"));
    window.resize(600, 480);
    auto* box = new QLineEdit(&window);
    box->setGeometry(10, 445, 200, 24);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    {
        QPainter p(&picture);
        p.setBrush(QColor(30, 120, 200));
        p.setPen(QColor(20, 60, 120));
        p.drawRect(2, 3, 11, 9);
        p.fillRect(4, 5, 7, 2, Qt::white);
    }
    const QStringList captions = {"&Save", "&Default", "&On", "&Disabled", "&Print"};
    std::vector<Button*> buttons;
    for (int style = 0; style <= 7; ++style) {
        for (int column = 0; column < 5; ++column) {
            auto* b = new Button(&window);
            b->setObjectName(QStringLiteral("cmdStyle%1_%2").arg(style).arg(column));
            // Cells are 116 by 47 pixels apart. For example, style 3, column 2 sits at (242, 151),
            // and the shape row at y 386.
            b->setGeometry(10 + column * 116, 10 + style * 47, 108, 38);
            b->setButtonStyle(style);
            b->setCaption(captions[column]);
            if (column == 1)
                b->setDefault(true);
            if (column == 2) {
                b->setMode(1);
                b->setValue(true);
            }
            if (column >= 3)
                b->setPicture(picture);
            if (column == 3)
                b->setEnabled(false);
            buttons.push_back(b);
        }
    }
    // Shapes and a gradient face.
    const int shapes[] = {1, 3, 4, 6, 0};
    for (int column = 0; column < 5; ++column) {
        auto* b = new Button(&window);
        b->setObjectName(QStringLiteral("cmdShape%1").arg(column));
        b->setGeometry(10 + column * 116, 10 + 8 * 47, 108, 38);
        b->setButtonShape(shapes[column]);
        b->setCaption(QStringLiteral("Shape %1").arg(shapes[column]));
        if (column == 4) {
            b->setCaption(QStringLiteral("&Gradient"));
            b->setBackColor(rgbColor(255, 255, 255));
            b->setGradientColor(rgbColor(150, 190, 240));
            b->setGradientMode(3);
        }
        buttons.push_back(b);
    }
    window.show();
    box->setFocus();
    // Handles the pending show and focus events, so the grab sees the same default looks that each
    // render composes.
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    for (Button* b : buttons) {
        const QImage face = b->render();
        const QImage shown = shot.copy(b->geometry());
        int differing = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                // Corners cut from the window region show the window behind.
                if (b->windowRegion().contains(QPoint(x, y)) && shown.pixel(x, y) != face.pixel(x, y))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << b->objectName().toStdString() << " shows what it composed";
    }
    // The picture is saved only when the variable names a file. Otherwise the test only compares
    // pixels.
    const QString file = qEnvironmentVariable("CORVANE_BUTTON_GALLERY");
    if (!file.isEmpty())
        shot.save(file);
}

}  // namespace
}  // namespace corvane
