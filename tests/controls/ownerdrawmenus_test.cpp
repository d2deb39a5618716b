// The main frame's owner-drawn menus, opened with real clicks on the menu bar
// and checked through the pixels the popups show.

#include "controls/menudrawing.h"
#include "controls/menuitempainter.h"
#include "controls/menupictures.h"
#include "controls/menupreparation.h"
#include "controls/ownerdrawmenus.h"
#include "controls/syscolor.h"
#include "installation.h"
#include "shell/mainframe.h"
#include "shell/menutable.h"
#include "shell/programdatabases.h"
#include "shell/shellwindows.h"
#include "shell/windowregistry.h"
#include "uidriver.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Installation;
using testing::waitUntil;

// Opens the program databases of the test installation, registers the shell windows and shows the
// main frame, waiting until it is active before any click.
class OwnerDrawMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openProgramDatabases(install.folder(), session);
        registerShellWindows(registry);
        frame = std::make_unique<MainFrame>(session, registry);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override
    {
        // Open popups are hidden before the frame is destroyed, then pending events are processed.
        for (QMenu* m : frame->findChildren<QMenu*>())
            m->hide();
        frame.reset();
        QApplication::processEvents();
    }
    /// Opens a top menu with a click on the menu bar.
    QMenu* openMenu(const QString& name)
    {
        QMenuBar* bar = frame->menuBar();
        QMenu* menu = frame->menu(name);
        // Clicks the centre of the menu's action on the bar, waits until the popup is visible and
        // processes events so it is painted before a grab.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        EXPECT_TRUE(waitUntil([&] { return menu->isVisible(); }));
        QApplication::processEvents();
        return menu;
    }
    // Renders the popup's current look into an image for pixel checks.
    static QImage shot(QMenu* menu) { return menu->grab().toImage(); }

    Installation install;
    Session session;
    WindowRegistry registry;
    std::unique_ptr<MainFrame> frame;
};

/// Where an item's parts lie in a popup's own coordinates.
struct PopupColumns {
    int band = 0;         ///< band width
    int contentLeft = 0;  ///< x of the icon column
    int textLeft = 0;     ///< x where captions start
    int hotKeyLeft = 0;   ///< x where hot keys start
    int panelHeight = 0;
};

// Selects the popup with id 0 so panel() describes it, then rebuilds the columns assuming a
// 3-pixel popup frame: with a 32-pixel band the icon column starts at 3 + 32 + 3 = 38.
PopupColumns columns(MainFrame& frame, QMenu* menu)
{
    MenuData* data = ownerDrawMenuData(&frame);
    data->SetMenuID(0, menuHandle(menu), false);
    const PanelInformation& info = data->panel().info;
    PopupColumns c;
    const int frameWidth = 3;
    c.band = info.SideBarWidth;
    c.contentLeft = frameWidth + (info.SideBarWidth ? info.SideBarWidth + 3 : 0);
    c.textLeft = c.contentLeft + info.IconAreaWidth + 5;
    c.hotKeyLeft = c.textLeft + info.HotKeyEdge;
    c.panelHeight = info.PanelHeight;
    return c;
}

// Counts pixels of exactly the given colour, both edges of the rectangle included.
int countColour(const QImage& image, const QRect& area, OleColor colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += fromQColor(image.pixelColor(x, y)) == colour ? 1 : 0;
    return n;
}

TEST_F(OwnerDrawMenusTest, InstalledOnceOnTheFrameOnly)
{
    // The main frame's menu data holds 61 pictures; a second SetOwnerDrawMenus call keeps the same
    // data, and a call on the frame's area adds no window.
    const int windows = ownerDrawWindowCount();
    MenuData* data = ownerDrawMenuData(frame.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->TotalIcons(), 61);
    SetOwnerDrawMenus(frame.get(), MenuImageList());  // a second call changes nothing
    EXPECT_EQ(ownerDrawMenuData(frame.get()), data);
    EXPECT_EQ(data->TotalIcons(), 61);
    SetOwnerDrawMenus(frame->area(), MainMenuPictures());  // not a window of its own
    EXPECT_EQ(ownerDrawWindowCount(), windows);
    for (const MenuEntry& entry : mainMenuTable()) {
        if (entry.kind == MenuKind::TopMenu || entry.kind == MenuKind::Submenu)
            EXPECT_TRUE(isOwnerDrawn(frame->menu(entry.name))) << entry.name.toStdString();
    }
}

TEST_F(OwnerDrawMenusTest, SaleShowsItsPictureAndHotKeyAndTheBandCannotBeChosen)
{
    // A registered sale window and a super-user login enable the sale item.
    registry.registerWindow("frmSaleBillList", [] { return new QWidget; });
    session.LoginUserPosition = "SUPER USER";
    frame->applyLogin();
    QMenu* entries = openMenu("mnuTransaction");
    QAction* sale = frame->menuItem("mnusaleIn");
    ASSERT_TRUE(sale->isEnabled());

    MenuData* data = ownerDrawMenuData(frame.get());
    ASSERT_TRUE(data->SetMenuID(menuHandle(sale), menuHandle(entries), false));
    EXPECT_EQ(data->item().Icon, 50);
    EXPECT_EQ(data->item().Caption, "&Sale Ctrl+S");
    EXPECT_EQ(data->item().HotKeyPos, 6);

    const QImage image = shot(entries);
    const PopupColumns c = columns(*frame, entries);
    const QRect row = entries->actionGeometry(sale);
    EXPECT_EQ(row.height(), data->item().ItemHeight);
    // Picture 50, with its key colour left out, in the icon column.
    const QImage picture = MainMenuPictures().picture(50).image;
    // Picture 50 sits 4 pixels into the icon column and is centred in the row; key-coloured pixels
    // must show the menu colour, and more than 60 of the other pixels must match exactly.
    const QPoint at(c.contentLeft + 4, row.top() + (row.height() - 16) / 2);
    int matched = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor p = picture.pixelColor(x, y);
            const QColor shown = image.pixelColor(at.x() + x, at.y() + y);
            if (fromQColor(p) == kMenuPictureKey)
                EXPECT_EQ(fromQColor(shown), SysColor(kColorMenu)) << x << "," << y;
            else
                matched += shown == p ? 1 : 0;
        }
    }
    EXPECT_GT(matched, 60);
    // "Ctrl+S" in the hot-key column, and nothing between the caption and it.
    const int textWidth = MeasureMenuText(MenuFont(0), "Sale ").width();
    EXPECT_GT(countColour(image, QRect(c.hotKeyLeft, row.top(), 40, row.height()), SysColor(kColorMenuText)), 10);
    EXPECT_EQ(countColour(image, QRect(c.textLeft + textWidth + 2, row.top(), c.hotKeyLeft - c.textLeft - textWidth - 4,
                                       row.height()),
                          SysColor(kColorMenuText)),
              0);

    // The band's item is hidden: no row of the popup is it, and the keyboard
    // starts at the first real item.
    QAction* band = entries->actions().first();
    EXPECT_TRUE(band->property("caption").toString().startsWith("{SIDEBAR:"));
    EXPECT_FALSE(band->isVisible());
    ASSERT_TRUE(data->SetMenuID(menuHandle(band), menuHandle(entries), false));
    EXPECT_EQ(data->item().Status, kItemSideBar);
    EXPECT_EQ(data->item().ItemHeight, 0);
    for (int y = 0; y < entries->height(); ++y)
        EXPECT_NE(entries->actionAt(QPoint(entries->width() / 2, y)), band);
    QTest::keyClick(entries, Qt::Key_Down);
    EXPECT_NE(entries->activeAction(), band);
    EXPECT_TRUE(entries->activeAction()->isVisible());
}

TEST_F(OwnerDrawMenusTest, RegistersIsATitledSeparator)
{
    session.LoginUserPosition = "SUPER USER";
    frame->applyLogin();
    QMenu* reports = openMenu("Reportmenu");
    QAction* registers = nullptr;
    for (QAction* a : reports->actions())
        if (a->property("caption").toString() == "-Registers")
            registers = a;
    ASSERT_NE(registers, nullptr);
    MenuData* data = ownerDrawMenuData(frame.get());
    ASSERT_TRUE(data->SetMenuID(menuHandle(registers), menuHandle(reports), false));
    EXPECT_EQ(data->item().Caption, "Registers");
    EXPECT_EQ(data->item().Status & kItemSeparator, kItemSeparator);

    const QImage image = shot(reports);
    const PopupColumns c = columns(*frame, reports);
    const QRect row = reports->actionGeometry(registers);
    // A titled separator's row is the title font height plus 6.
    EXPECT_EQ(row.height(), QFontMetrics(MenuFont(1)).height() + 6);
    // The title in the highlight colour, centred between the band and the right edge.
    int minX = 10000;
    int maxX = -1;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (fromQColor(image.pixelColor(x, y)) == SysColor(kColorHighlight)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_GT(maxX, minX);
    // contentLeft - 3 is the band's right edge, so the title centre must lie within 3 pixels of
    // the middle between it and the row's right end.
    const int middle = (c.contentLeft - 3 + row.right()) / 2;
    EXPECT_NEAR((minX + maxX) / 2, middle, 3);
    // The etched rules on both sides of the title.
    const int m = row.top() + row.height() / 2;
    EXPECT_EQ(fromQColor(image.pixelColor(minX - 10, m)), SysColor(kColorButtonHighlight));
    EXPECT_EQ(fromQColor(image.pixelColor(minX - 10, m + 1)), SysColor(kColorButtonShadow));
    EXPECT_EQ(fromQColor(image.pixelColor(maxX + 10, m + 1)), SysColor(kColorButtonShadow));
    // Clicking the title chooses nothing: the popup stays open.
    QTest::mouseClick(reports, Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(reports->isVisible());
}

TEST_F(OwnerDrawMenusTest, CompanyBandAndTheDisabledLook)
{
    QMenu* company = openMenu("File");
    const PopupColumns c = columns(*frame, company);
    ASSERT_EQ(c.band, 32);
    MenuData* data = ownerDrawMenuData(frame.get());
    data->SetMenuID(0, menuHandle(company), false);
    const PanelInformation info = data->panel().info;
    const QImage image = shot(company);

    // The band: red 155 at the top, darkening row by row, white caption upward.
    const OleColor top = SideBarGradientRow(rgbColor(155, 0, 0), c.panelHeight, 0);
    EXPECT_EQ(top, rgbColor(155, 0, 0));
    EXPECT_EQ(fromQColor(image.pixelColor(3, 3)), top);
    EXPECT_EQ(fromQColor(image.pixelColor(3, 3 + c.panelHeight - 1)),
              SideBarGradientRow(rgbColor(155, 0, 0), c.panelHeight, c.panelHeight - 1));
    QRect text;
    // The union of bright pixels in the band gives the caption's box: more than twice as tall as
    // wide, no taller than the panel and centred within 3 pixels.
    for (int y = 3; y < 3 + c.panelHeight; ++y)
        for (int x = 3; x < 3 + c.band; ++x)
            if (image.pixelColor(x, y).lightness() > 200)
                text |= QRect(x, y, 1, 1);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_GT(text.height(), 2 * text.width());  // the caption runs along the band
    EXPECT_LE(text.height(), c.panelHeight);
    EXPECT_NEAR(text.center().y(), 3 + c.panelHeight / 2, 3);
    // Its font is the largest, from 12 points down, whose caption fits.
    const QSize atTwelve = MeasureMenuText(
        [] {
            QFont f("Arial");
            f.setPixelSize(sideBarPixelSize(12));
            f.setBold(true);
            return f;
        }(),
        "Company", false);
    if (atTwelve.width() > c.panelHeight)
        EXPECT_LT(info.Item.font.pixelSize(), sideBarPixelSize(12));
    else
        EXPECT_EQ(info.Item.font.pixelSize(), sideBarPixelSize(12));
    EXPECT_LE(MeasureMenuText(info.Item.font, "Company", false).width(), c.panelHeight);

    // "Delete Company" is disabled: grey text with a light shadow one pixel
    // right and down, and no highlight under the pointer.
    QAction* del = frame->menuItem("mnudelcompany");
    ASSERT_FALSE(del->isEnabled());
    const QRect row = company->actionGeometry(del);
    // Hovering the disabled row: more than 20 grey-text pixels, over 5 with the highlight-text
    // colour diagonally below-right, and no highlight fill beside the caption or at the row's
    // right end.
    QTest::mouseMove(company, row.center());
    QApplication::processEvents();
    const QImage hovered = shot(company);
    int grey = 0;
    int shadowed = 0;
    for (int y = row.top(); y < row.bottom(); ++y)
        for (int x = c.textLeft - 1; x < row.right(); ++x)
            if (fromQColor(hovered.pixelColor(x, y)) == SysColor(kColorGrayText)) {
                ++grey;
                shadowed += fromQColor(hovered.pixelColor(x + 1, y + 1)) == SysColor(kColorHighlightText) ? 1 : 0;
            }
    EXPECT_GT(grey, 20);
    EXPECT_GT(shadowed, 5);
    EXPECT_EQ(countColour(hovered, QRect(c.textLeft, row.top(), 5, row.height()), SysColor(kColorHighlight)), 0);
    EXPECT_EQ(fromQColor(hovered.pixelColor(row.right() - 4, row.center().y())), SysColor(kColorMenu));

    // "Exit" is enabled: highlighted from just left of its caption, its picture
    // column unfilled and framed raised while hovered.
    QAction* exit = frame->menuItem("Exit");
    const QRect exitRow = company->actionGeometry(exit);
    QTest::mouseMove(company, exitRow.center());
    QApplication::processEvents();
    const QImage onExit = shot(company);
    // Hovering Exit: the highlight starts 2 pixels left of the caption and reaches the right end,
    // while the picture column shows a raised frame (highlight at the left, shadow at the right)
    // around an unfilled menu-coloured inside.
    EXPECT_EQ(fromQColor(onExit.pixelColor(c.textLeft - 2, exitRow.center().y())), SysColor(kColorHighlight));
    EXPECT_EQ(fromQColor(onExit.pixelColor(row.right() - 4, exitRow.top() + 1)), SysColor(kColorHighlight));
    EXPECT_EQ(fromQColor(onExit.pixelColor(c.contentLeft + 2, exitRow.top() + 4)), SysColor(kColorButtonHighlight));
    EXPECT_EQ(fromQColor(onExit.pixelColor(c.textLeft - 7, exitRow.top() + 4)), SysColor(kColorButtonShadow));
    EXPECT_EQ(fromQColor(onExit.pixelColor(c.contentLeft + 3, exitRow.top() + 1)), SysColor(kColorMenu));

    // When CORVANE_MENU_SHOT names a file, the hovered grab is saved there.
    const QString file = qEnvironmentVariable("CORVANE_MENU_SHOT");
    if (!file.isEmpty())
        onExit.save(file);
}

// The caption is read again each time the popup opens: Escape closes it, the caption property
// changes, and reopening shows the new caption, picture 22 and a wider popup.
TEST_F(OwnerDrawMenusTest, EachOpeningReadsChangedCaptions)
{
    QMenu* company = openMenu("File");
    MenuData* data = ownerDrawMenuData(frame.get());
    QAction* exit = frame->menuItem("Exit");
    ASSERT_TRUE(data->SetMenuID(menuHandle(exit), menuHandle(company), false));
    EXPECT_EQ(data->item().Caption, "E&xit");
    EXPECT_EQ(data->item().Icon, 6);
    const int width = company->width();
    QTest::keyClick(company, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !company->isVisible(); }));

    // The "caption" property holds the tagged text that preparation parses into caption, picture
    // and hot key.
    exit->setProperty("caption", "{IMG:22}E&xit the program now\tCtrl+Q");
    company = openMenu("File");
    ASSERT_TRUE(data->SetMenuID(menuHandle(exit), menuHandle(company), false));
    EXPECT_EQ(data->item().Caption, "E&xit the program now Ctrl+Q");
    EXPECT_EQ(data->item().Icon, 22);
    EXPECT_GT(company->width(), width);
}

}  // namespace
}  // namespace corvane
