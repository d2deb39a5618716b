// The menu engine's logic: caption tags and hot-key rules, side-band tags,
// the per-window menu data, popup preparation and the drawing primitives.

#include "controls/menudata.h"
#include "controls/menudrawing.h"
#include "controls/menuitempainter.h"
#include "controls/menupreparation.h"
#include "controls/menutags.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Each input is parsed with a picture list size of 0 and must split into a caption and a hot key;
// the rows fix which rule wins when several could apply.
TEST(MenuHotKeys, RulesInTheirOrder)
{
    struct Case {
        const char* text;
        const char* caption;
        const char* hotKey;
    };
    // "Calculator F11" yields F11, so the longer F-key name wins over its F1 prefix; "GSTR3BF2"
    // shows the F-key is cut from the word's tail without a blank.
    const Case cases[] = {
        {"&Open\tCtrl+O", "&Open", "Ctrl+O"},           // the shortcut after a TAB
        {"Tab first\tF5 and Ctrl+A", "Tab first", "F5 and Ctrl+A"},
        {"Save ctrl+s", "Save", "ctrl+s"},              // any letter case, case kept
        {"Mix Alt+X Ctrl+Y", "Mix Alt+X", "Ctrl+Y"},    // CTRL+ decides before ALT+
        {"Select Shift+F5", "Select", "Shift+F5"},
        {"Calculator F11", "Calculator", "F11"},        // F11, not F1
        {"Journal F10", "Journal", "F10"},
        {"Help F1", "Help", "F1"},
        {"GSTR3BF2", "GSTR3B", "F2"},                    // no blank needed before the F
        {"Remove Line DEL", "Remove Line", "DEL"},
        {"Go Home", "Go", "Home"},
        {"Next page PgDn", "Next page", "PgDn"},
        {"Delete Company", "Delete Company", ""},        // DEL only as a last word
        {"Find F16", "Find F16", ""},                    // F-keys end at F15
        {"  Plain  ", "  Plain  ", ""},                  // untouched without a hot key
    };
    // Each row's input is streamed into the failure message so a failing case is identified.
    for (const Case& c : cases) {
        const CaptionTags tags = ParseCaptionTags(QString::fromLatin1(c.text), 0);
        EXPECT_EQ(tags.text, QString::fromLatin1(c.caption)) << c.text;
        EXPECT_EQ(tags.hotKey, QString::fromLatin1(c.hotKey)) << c.text;
    }
}

// {IMG:n} counts only when n is from 1 to the list size given as the second argument; the mode is
// 1 for |Y and 2 for |N in any letter case, and 0 without a flag or without a picture.
TEST(MenuCaptionTags, PictureTagsWithinTheListOnly)
{
    struct Case {
        const char* text;
        int total;
        int icon;
        int mode;
        const char* rest;
    };
    // "{IMG: &H3}" gives 3, so a blank after the colon and an &H hexadecimal prefix are accepted;
    // without a closing brace the caption is kept unchanged.
    const Case cases[] = {
        {"{IMG:3}&Backup", 3, 3, 0, "&Backup"},
        {"{IMG:3}&Backup", 2, 0, 0, "&Backup"},   // beyond the list: no picture
        {"{IMG:0|Y}Zero", 61, 0, 0, "Zero"},      // no picture, so no mode either
        {"{IMG:70|N}Far", 61, 0, 0, "Far"},
        {"{IMG:5|Y}Keyed", 61, 5, 1, "Keyed"},
        {"{img:5|n}Plain", 61, 5, 2, "Plain"},
        {"{IMG: &H3}Hex", 61, 3, 0, "Hex"},
        {"{IMG:2&Open", 61, 0, 0, "{IMG:2&Open"},  // no "}": kept whole
    };
    for (const Case& c : cases) {
        const CaptionTags tags = ParseCaptionTags(QString::fromLatin1(c.text), c.total);
        EXPECT_EQ(tags.icon, c.icon) << c.text;
        EXPECT_EQ(tags.mode, c.mode) << c.text;
        EXPECT_EQ(tags.text, QString::fromLatin1(c.rest)) << c.text;
    }
    // A picture tag, caption and TAB hot key together: the tag is removed and the TAB split gives
    // "&Sale" and "Ctrl+S".
    const CaptionTags sale = ParseCaptionTags("{IMG:50}&Sale\tCtrl+S", 61);
    EXPECT_EQ(sale.icon, 50);
    EXPECT_EQ(sale.text, "&Sale");
    EXPECT_EQ(sale.hotKey, "Ctrl+S");
}

TEST(MenuSideBarTags, OptionsAndDefaults)
{
    // Option keys after the kind are separated by "|" and accepted in any letter case; BOLD and
    // GRADIENT are bare flags, and the font face comes back upper-cased while the caption keeps
    // its case.
    const SideBarTag company =
        ParseSideBarTag("{SIDEBAR:TEXT|CAPTION:Company|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:155|Gradient}");
    EXPECT_EQ(company.kind, SideBarTag::Kind::Text);
    EXPECT_EQ(company.caption, "Company");
    EXPECT_EQ(company.fontFace, "ARIAL");
    EXPECT_TRUE(company.bold);
    EXPECT_FALSE(company.italic);
    EXPECT_EQ(company.pointSize, 12);
    EXPECT_EQ(company.foreColor, 16777215u);
    EXPECT_EQ(company.back, SideBarTag::Back::Value);
    EXPECT_EQ(company.backColor, 155u);
    EXPECT_TRUE(company.gradient);
    // With no WIDTH option the band width defaults to 32.
    EXPECT_EQ(company.width, 32);

    // Point sizes: 30 is reduced to 24, while 2 gives 12 rather than being raised to a minimum.
    EXPECT_EQ(ParseSideBarTag("{SIDEBAR:TEXT|CAPTION:x|FSIZE:30}").pointSize, 24);
    EXPECT_EQ(ParseSideBarTag("{SIDEBAR:TEXT|CAPTION:x|FSIZE:2}").pointSize, 12);
    EXPECT_EQ(ParseSideBarTag("{SIDEBAR:TEXT|CAPTION:x|WIDTH:48}").width, 48);
    // A negative FCOLOR gives 0; NONE and BACK both select the menu colour as the band's back.
    EXPECT_EQ(ParseSideBarTag("{SIDEBAR:TEXT|CAPTION:x|FCOLOR:-5}").foreColor, 0u);
    EXPECT_EQ(ParseSideBarTag("{SIDEBAR:TEXT|CAPTION:x|BCOLOR:NONE}").back, SideBarTag::Back::MenuColor);
    EXPECT_EQ(ParseSideBarTag("{SIDEBAR:TEXT|CAPTION:x|BCOLOR:BACK}").back, SideBarTag::Back::MenuColor);
    // A kind other than TEXT names a picture, and BACKGROUND for it selects the picture's corner
    // colour.
    EXPECT_EQ(ParseSideBarTag("{SIDEBAR:picLogo|BCOLOR:BACKGROUND}").back, SideBarTag::Back::PictureCorner);
    EXPECT_EQ(ParseSideBarTag("{SIDEBAR:text|CAPTION:x}").kind, SideBarTag::Kind::Control);  // TEXT only in capitals
    EXPECT_EQ(ParseSideBarTag("{SIDEBAR:TEXT|CAPTION:Mixed Case|FONT:Tahoma}").caption, "Mixed Case");
}

// Items are keyed by the pair (id, popup), so id 7 in popups 100 and 200 is two records; SetMenuID
// selects the record it finds and adds one when creation is asked for.
TEST(MenuDataRecords, CurrentItemPanelsAndPurging)
{
    MenuData data;
    // With creation on, true means a new record; a second call returns false yet still selects it;
    // with creation off, true means found.
    EXPECT_TRUE(data.SetMenuID(7, 100, true));    // created
    EXPECT_FALSE(data.SetMenuID(7, 100, true));   // exists: false with creation, and selected
    EXPECT_TRUE(data.SetMenuID(7, 100, false));
    data.item().Caption = "in 100";
    EXPECT_TRUE(data.SetMenuID(7, 200, true));    // the same id in another popup is another item
    data.item().Caption = "in 200";
    // A failed lookup without creation leaves the previously selected record current, so Caption
    // still reads "in 200".
    EXPECT_FALSE(data.SetMenuID(9, 100, false));  // missing: the current item stays
    EXPECT_EQ(data.item().Caption, "in 200");
    EXPECT_EQ(data.MenuIDcount(), 2);
    EXPECT_EQ(data.PanelIDcount(), 2);

    // Reselecting (7, 100) makes popup 100's panel the one the panel calls below read and write.
    data.SetMenuID(7, 100, false);
    PanelInformation info;
    info.PanelWidth = 120;
    info.PanelHeight = 80;
    info.SideBarWidth = 32;
    // With the partial flag, PanelWidth reads 120, the stored panel information reads 136 and no
    // band width is kept.
    data.UpdatePanelID(info, "Band", true);  // partial: the band is not written
    EXPECT_EQ(data.PanelWidth(), 120);
    EXPECT_EQ(data.GetPanelInformation().PanelWidth, 136);
    EXPECT_EQ(data.GetPanelInformation().SideBarWidth, 0);
    // A full update stores the band width 32 and the band caption, read back through the optional
    // caption pointer.
    data.UpdatePanelID(info, "Band", false);
    QString caption;
    EXPECT_EQ(data.GetPanelInformation(&caption).SideBarWidth, 32);
    EXPECT_EQ(caption, "Band");

    // No SetImageViewer call was made, so picture 1 comes back null with mode 0.
    EXPECT_TRUE(data.GetIconData(1).picture.isNull());  // no picture list
    EXPECT_EQ(data.GetIconData(1).mode, 0);

    // Purging with 100 leaves one record: (7, 200) is still found, while (7, 100) no longer is.
    data.PurgeObsoleteMenus(100);
    EXPECT_EQ(data.MenuIDcount(), 1);
    EXPECT_TRUE(data.SetMenuID(7, 200, false));
    EXPECT_EQ(data.item().Caption, "in 200");
    EXPECT_FALSE(data.SetMenuID(7, 100, false));
    // Purging with 200 while only popup 200's record remains keeps the count at 1.
    data.PurgeObsoleteMenus(200);  // the last popup's records stay
    EXPECT_EQ(data.MenuIDcount(), 1);

    // The call with true answers false for the unseen handle 55 and records it; the later calls
    // with false only look up, finding 55 but not 56.
    EXPECT_FALSE(data.GetSetMDIchildSysMenu(55, true));
    EXPECT_TRUE(data.GetSetMDIchildSysMenu(55, false));
    EXPECT_FALSE(data.GetSetMDIchildSysMenu(56, false));
}

// Fixture with 61 blank 16 x 16 pictures and a popup holding a text band, a pictured item with a
// TAB hot key, a titled separator, a plain separator and a plain item; the third field is true
// only for the two separators.
class PopupPreparationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MenuImageList images;
        for (int i = 0; i < 61; ++i)
            images.add(QImage(16, 16, QImage::Format_RGB32));
        data.SetImageViewer(images);
    }
    // Helpers measuring text width and line height in MenuFont 0, used for items, or MenuFont 1,
    // used for separator titles.
    static int width(int font, const QString& text) { return MeasureMenuText(MenuFont(font), text).width(); }
    static int height(int font) { return QFontMetrics(MenuFont(font)).height(); }

    MenuData data;
    const QString band = "{SIDEBAR:TEXT|CAPTION:Sale|Font:Arial|BOLD|FSize:10|Fcolor:16777215|Bcolor:255|GRADIENT}";
    std::vector<PopupItemText> items = {
        {1, band, false},
        {2, "{IMG:50}&Sale\tCtrl+S", false},
        {3, "-Registers", true},
        {4, "", true},
        {5, "Quotations", false},
    };
};

TEST_F(PopupPreparationTest, ItemsAndPanelMeasured)
{
    // A null loop set means popup 10 is always read and measured in full.
    PreparePopupMenu(data, 10, items, nullptr);

    ASSERT_TRUE(data.SetMenuID(2, 10, false));
    // The TAB becomes a blank in the stored caption; HotKeyPos 6 is where "Ctrl+S" starts in
    // "&Sale Ctrl+S" (five characters plus the blank).
    EXPECT_EQ(data.item().Caption, "&Sale Ctrl+S");
    EXPECT_EQ(data.item().HotKeyPos, 6);
    EXPECT_EQ(data.item().Icon, 50);
    // ItemWidth packs the caption width in its low word and the hot key width, measured in the
    // device default font, in its high word.
    EXPECT_EQ(LoWord(data.item().ItemWidth), width(0, "&Sale"));
    EXPECT_EQ(HiWord(data.item().ItemWidth), MeasureMenuText(DeviceDefaultFont(), "Ctrl+S").width());
    // An item row is the font height, never below 10, plus 6.
    EXPECT_EQ(data.item().ItemHeight, std::max(height(0), 10) + 6);

    ASSERT_TRUE(data.SetMenuID(3, 10, false));
    EXPECT_EQ(data.item().Caption, "Registers");
    EXPECT_EQ(data.item().Status & kItemSeparator, kItemSeparator);
    EXPECT_EQ(data.item().ItemHeight, height(1) + 6);  // title font, no minimum of 10
    ASSERT_TRUE(data.SetMenuID(4, 10, false));
    // A plain separator is 5 pixels tall; the band's record is exactly kItemSideBar with height 0,
    // so it takes no row.
    EXPECT_EQ(data.item().ItemHeight, 5);
    ASSERT_TRUE(data.SetMenuID(1, 10, false));
    EXPECT_EQ(data.item().Status, kItemSideBar);
    EXPECT_EQ(data.item().ItemHeight, 0);

    // The separator title is measured with two trailing blanks; the hot key column starts 12
    // pixels past the widest caption.
    const int widest = std::max({width(0, "&Sale"), width(1, "Registers  "), width(0, "Quotations")});
    const int hotKey = MeasureMenuText(DeviceDefaultFont(), "Ctrl+S").width();
    EXPECT_EQ(data.HotKeyEdge(), widest + 12);
    const PanelInformation info = data.GetPanelInformation();
    // With pictures in use the icon area is 23 wide; the panel height adds two item rows, the
    // title row and the 5-pixel separator, the band adding nothing.
    EXPECT_EQ(info.IconAreaWidth, 23);
    EXPECT_EQ(info.PanelHeight, 2 * (std::max(height(0), 10) + 6) + height(1) + 6 + 5);
    EXPECT_EQ(info.SideBarWidth, 32);
    // Panel width is the hot key edge, the widest hot key, the icon area and the 32-pixel band.
    EXPECT_EQ(data.PanelWidth(), widest + 12 + hotKey + 23 + 32);
    EXPECT_EQ(info.SideBarFlags, kSideBarText | kSideBarGradient);
    EXPECT_EQ(info.SideBarBackColor, 255u);
    EXPECT_EQ(info.SideBarForeColor, 16777215);
    // The band caption's 10 points give a 13-pixel font; the high word of SideBarPlacement holds
    // the caption width in that font.
    EXPECT_EQ(info.Item.font.pixelSize(), 13);  // 10 points fit
    EXPECT_EQ(HiWord(info.SideBarPlacement), MeasureMenuText(info.Item.font, "Sale", false).width());
}

TEST_F(PopupPreparationTest, ReusedOncePerLoopAndRebuiltWhenTheHeightChanges)
{
    // The set collects popup handles prepared during one menu loop; a popup already in it is not
    // read again.
    QSet<quintptr> loop;
    PreparePopupMenu(data, 10, items, &loop);
    const int width0 = data.PanelWidth();
    const int height0 = data.PanelHeight();
    EXPECT_TRUE(loop.contains(10));

    // Prepared in this loop: a changed text is not read.
    items[4].text = "Quotations and more";
    // Popup 10 is already in the set, so this call leaves the records as they were.
    PreparePopupMenu(data, 10, items, &loop);
    data.SetMenuID(5, 10, false);
    EXPECT_EQ(data.item().Caption, "Quotations");

    // A later loop re-measures only what changed; unchanged gives the same panel.
    items[4].text = "Quotations";
    // Without a set the popup is read again; with the text restored the panel size matches the
    // first result and no duplicate records appear.
    PreparePopupMenu(data, 10, items, nullptr);
    EXPECT_EQ(data.PanelWidth(), width0);
    EXPECT_EQ(data.PanelHeight(), height0);
    EXPECT_EQ(data.MenuIDcount(), 5);

    // An item hidden: the height changes, the band is built again and counted once.
    items.erase(items.begin() + 2);
    // Removing the titled separator lowers the height by exactly its row, title font height plus
    // 6.
    PreparePopupMenu(data, 10, items, nullptr);
    EXPECT_EQ(data.PanelHeight(), height0 - (QFontMetrics(MenuFont(1)).height() + 6));
    const PanelInformation info = data.GetPanelInformation();
    // The band survives the rebuild, and the width still adds its 32 pixels once to the hot key
    // edge, hot key and icon area.
    EXPECT_TRUE(info.Item);
    EXPECT_EQ(data.PanelWidth(), data.HotKeyEdge() + MeasureMenuText(DeviceDefaultFont(), "Ctrl+S").width() + 23 + 32);
}

// A band caption too long for the panel is shrunk one point at a time until its width fits the
// panel height and its height the 32-pixel band; if nothing fits at 4 points the band is dropped.
TEST_F(PopupPreparationTest, BandCaptionShrinksUntilItFitsOrTheBandIsDropped)
{
    const std::vector<PopupItemText> shortPopup = {
        {1, "{SIDEBAR:TEXT|CAPTION:Transactions|FONT:Arial|BOLD|FSIZE:24}", false},
        {2, "Open", false},
        {3, "Exit", false},
    };
    PreparePopupMenu(data, 20, shortPopup, nullptr);
    PanelInformation info = data.GetPanelInformation();
    ASSERT_TRUE(info.Item);
    const QSize fitted = MeasureMenuText(info.Item.font, "Transactions", false);
    EXPECT_LT(info.Item.font.pixelSize(), sideBarPixelSize(24));
    EXPECT_LE(fitted.width(), info.PanelHeight);
    EXPECT_LE(fitted.height(), 32);
    // Recovers the chosen point size by stepping down from 24 until sideBarPixelSize matches the
    // font's pixel size, stopping at 4.
    int points = 24;
    while (points > 4 && sideBarPixelSize(points) != info.Item.font.pixelSize())
        --points;
    // One point more must break a limit, which shows the largest fitting size was taken.
    QFont oneBigger = info.Item.font;  // a point larger does not fit
    oneBigger.setPixelSize(sideBarPixelSize(points + 1));
    const QSize bigger = MeasureMenuText(oneBigger, "Transactions", false);
    EXPECT_TRUE(bigger.width() > info.PanelHeight || bigger.height() > 32);

    // Nothing fits at 4 points: no band, and no band width in the popup.
    const std::vector<PopupItemText> tiny = {
        {1, "{SIDEBAR:TEXT|CAPTION:An extremely long band caption that never fits|FSIZE:12}", false},
        {2, "Open", false},
    };
    // A single "Open" row gives a panel far shorter than the long caption even at 4 points.
    PreparePopupMenu(data, 30, tiny, nullptr);
    data.SetMenuID(2, 30, false);
    EXPECT_FALSE(data.GetPanelInformation().Item);
    EXPECT_EQ(data.GetPanelInformation().SideBarWidth, 0);
    // Without band, pictures or hot keys, the width is the hot key edge plus the 5-pixel icon
    // area.
    EXPECT_EQ(data.PanelWidth(), data.HotKeyEdge() + 5);
    EXPECT_EQ(data.GetPanelInformation().IconAreaWidth, 5);  // no pictures

    // A wider band widens the popup by its width.
    const std::vector<PopupItemText> wide = {
        {1, "{SIDEBAR:TEXT|CAPTION:W|WIDTH:48}", false},
        {2, "Open", false},
    };
    // A WIDTH:48 band adds 48 instead of the default 32.
    PreparePopupMenu(data, 40, wide, nullptr);
    EXPECT_EQ(data.PanelWidth(), data.HotKeyEdge() + 5 + 48);
}

// Picture bands are looked up by name, scaled to fit the band width and panel height keeping
// proportions, never enlarged, and centred.
TEST(MenuSideBarPictures, ScaledDownKeepingProportionsAndCentred)
{
    QImage tall(64, 200, QImage::Format_RGB32);
    tall.fill(QColor(10, 20, 30));
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(QColor(40, 50, 60));
    // Unknown names return a null image, which the last case uses.
    const SideBarPictureLookup lookup = [&](const QString& name) {
        return name == "picTall" ? tall : name == "picSmall" ? small : QImage();
    };
    PanelInformation info;
    info.PanelHeight = 100;
    info.PanelWidth = 50;
    QString caption = "x";
    // 64 x 200 halves to 32 x 100; the drawn size is packed into SideBarForeColor (width low,
    // height high), placement is (0, 0), the panel grows from 50 to 82 and the caption is cleared.
    BuildSideBar("{SIDEBAR:picTall|BCOLOR:BACK}", caption, info, lookup);
    EXPECT_EQ(info.SideBarFlags, kSideBarPicture | kSideBarBitmap);
    EXPECT_EQ(LoWord(info.SideBarForeColor), 32);  // 64 x 200 into 32 x 100
    EXPECT_EQ(HiWord(info.SideBarForeColor), 100);
    EXPECT_EQ(info.SideBarPlacement, MakeLong(0, 0));
    EXPECT_EQ(info.SideBarBackColor, rgbColor(10, 20, 30));  // BACK: the picture's corner
    EXPECT_EQ(info.PanelWidth, 82);
    EXPECT_TRUE(caption.isEmpty());

    info = PanelInformation{};
    info.PanelHeight = 100;
    // 16 x 16 keeps its size and is centred: x = (32 - 16) / 2 = 8, y = (100 - 16) / 2 = 42.
    BuildSideBar("{SIDEBAR:picSmall|BCOLOR:255}", caption, info, lookup);
    EXPECT_EQ(info.SideBarForeColor, MakeLong(16, 16));  // never grows
    EXPECT_EQ(info.SideBarPlacement, MakeLong(8, 42));
    EXPECT_EQ(info.SideBarBackColor, 255u);

    info = PanelInformation{};
    info.PanelHeight = 100;
    // A name without a picture leaves no band and the panel width at 0.
    BuildSideBar("{SIDEBAR:picMissing}", caption, info, lookup);
    EXPECT_EQ(info.SideBarWidth, 0);
    EXPECT_EQ(info.PanelWidth, 0);
}

TEST_F(PopupPreparationTest, CheckedAndDisabledLooks)
{
    // Two magenta pictures make {IMG:2} fall within the list.
    const std::vector<PopupItemText> popup = {{1, "{IMG:2}With picture", false}, {2, "Plain", false}};
    MenuImageList images;
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    for (int i = 0; i < 2; ++i)
        images.add(picture);
    data.SetImageViewer(images);
    PreparePopupMenu(data, 50, popup, nullptr);
    // The height of the record current after preparation gives both rows, 200 pixels wide.
    const int rowHeight = data.item().ItemHeight;
    QImage canvas(200, 2 * rowHeight, QImage::Format_RGB32);
    canvas.fill(toQColor(SysColor(kColorMenu)));
    MenuItemPainter painter;
    // beginPopup precedes the paintItem calls; contentLeft and textLeft are read after painting.
    painter.beginPopup();
    {
        QPainter p(&canvas);
        EXPECT_TRUE(painter.paintItem(p, data, 1, 50, QRect(0, 0, 200, rowHeight), {true, false, true}));
        EXPECT_TRUE(painter.paintItem(p, data, 2, 50, QRect(0, rowHeight, 200, rowHeight), {false, false, true}));
        // Id 9 has no record in popup 50, so paintItem returns false and draws nothing.
        EXPECT_FALSE(painter.paintItem(p, data, 9, 50, QRect(0, 0, 200, rowHeight), {}));  // not an item of the popup
    }
    const int contentLeft = painter.contentLeft();
    const int textLeft = painter.textLeft();
    // Without a band the icon column starts at 0 and captions at 28.
    EXPECT_EQ(contentLeft, 0);
    EXPECT_EQ(textLeft, 28);
    // Checked with a picture: a light sunken box, no raised frame though hovered, no check mark.
    EXPECT_EQ(fromQColor(canvas.pixelColor(contentLeft + 1, 1)), SysColor(kColor3dLight));
    EXPECT_EQ(fromQColor(canvas.pixelColor(contentLeft, rowHeight - 3)), SysColor(kColorButtonShadow));
    // Counts menu-text pixels in the pictured row's icon column, up to 5 pixels before the text;
    // none means no check mark there.
    int marks = 0;
    for (int y = 0; y < rowHeight; ++y)
        for (int x = contentLeft; x < textLeft - 5; ++x)
            marks += fromQColor(canvas.pixelColor(x, y)) == SysColor(kColorMenuText) ? 1 : 0;
    EXPECT_EQ(marks, 0);
    // Checked without a picture: the check mark.
    EXPECT_EQ(fromQColor(canvas.pixelColor(contentLeft + 6 + 1, rowHeight + 6 + 4)), SysColor(kColorMenuText));
    EXPECT_EQ(fromQColor(canvas.pixelColor(contentLeft + 6 + 6, rowHeight + 6 + 1)), SysColor(kColorMenuText));
}

TEST(MenuDrawing, GradientFramesAndPictures)
{
    // Each row darker by round(2 / H x (r + 1)), halves to even, accumulating.
    EXPECT_EQ(SideBarGradientRow(rgbColor(155, 20, 0), 4, 0), rgbColor(155, 20, 0));
    EXPECT_EQ(SideBarGradientRow(rgbColor(155, 20, 0), 4, 1), rgbColor(154, 19, 0));
    EXPECT_EQ(SideBarGradientRow(rgbColor(155, 20, 0), 4, 2), rgbColor(152, 17, 0));
    EXPECT_EQ(SideBarGradientRow(rgbColor(155, 20, 0), 4, 3), rgbColor(150, 15, 0));
    // Over 600 rows the accumulated darkening exceeds 255, so every channel ends at 0.
    EXPECT_EQ(SideBarGradientRow(rgbColor(255, 255, 255), 600, 599), rgbColor(0, 0, 0));  // a tall band reaches black

    QImage canvas(40, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter p(&canvas);
        // A one-pixel-tall frame draws the highlight on its top line and the shadow on the line
        // below.
        Draw3DFrame(&p, 0, 10, 30, 11, true, false);  // a raised rule: light over dark
        Draw3DFrame(&p, 0, 20, 30, 21, true, false);
        Draw3DFrame(&p, 0, 20, 30, 21, false, false);  // off: erased in the menu colour
    }
    EXPECT_EQ(fromQColor(canvas.pixelColor(10, 10)), SysColor(kColorButtonHighlight));
    EXPECT_EQ(fromQColor(canvas.pixelColor(10, 11)), SysColor(kColorButtonShadow));
    EXPECT_EQ(fromQColor(canvas.pixelColor(10, 20)), SysColor(kColorMenu));
    EXPECT_EQ(fromQColor(canvas.pixelColor(10, 21)), SysColor(kColorMenu));

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    picture.setPixelColor(2, 2, Qt::black);
    // Paints the 4 x 4 magenta picture with a black pixel at (2, 2) into an 8 x 8 white image with
    // the given type, mode and disabled state.
    const auto drawn = [&](MenuImageList::PictureType type, int mode, bool disabled) {
        QImage out(8, 8, QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        DrawMenuImage(&p, picture, type, QRect(0, 0, 8, 8), disabled, mode, 0, 0, 4, 4, kNoColor);
        return out;
    };
    // A bitmap in mode 0 leaves magenta unpainted; mode 2 and the icon type draw the magenta.
    EXPECT_EQ(drawn(MenuImageList::PictureType::Bitmap, 0, false).pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(drawn(MenuImageList::PictureType::Bitmap, 0, false).pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(drawn(MenuImageList::PictureType::Bitmap, 2, false).pixelColor(0, 0), QColor(255, 0, 255));
    EXPECT_EQ(drawn(MenuImageList::PictureType::Icon, 0, false).pixelColor(0, 0), QColor(255, 0, 255));
    // Disabled, the black pixel turns to the shadow colour with the highlight one pixel right and
    // down, and the magenta corner still shows white.
    const QImage disabled = drawn(MenuImageList::PictureType::Bitmap, 0, true);
    EXPECT_EQ(fromQColor(disabled.pixelColor(2, 2)), SysColor(kColorButtonShadow));
    EXPECT_EQ(fromQColor(disabled.pixelColor(3, 3)), SysColor(kColorButtonHighlight));
    EXPECT_EQ(disabled.pixelColor(0, 0), QColor(Qt::white));

    // MenuFont 1 has a pixel size of 10; index 2 throws std::out_of_range.
    EXPECT_EQ(MenuFont(1).pixelSize(), 10);
    EXPECT_THROW((void)MenuFont(2), std::out_of_range);
}

}  // namespace
}  // namespace corvane
