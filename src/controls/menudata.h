#pragma once
// The owner-drawn menu data of one window: a record for every popup item the
// menu engine has prepared (keyed by item and popup), a record for every popup
// (its panel: size, hot-key column, side band), the window's picture list and
// the set of popups that are child windows' system menus.
//
// The object works with a current item and a current panel: SetMenuID selects
// them, and the item and panel accessors act on that item or panel.
//
//   MenuData data;
//   if (data.SetMenuID(action, popup, true))   // a new record was made
//       data.item().Caption = "&Sale Ctrl+S";
//   data.item().Icon;                           // 1-based picture, 0 = none

#include "controls/syscolor.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

#include <cstdint>
#include <vector>

namespace corvane {

/// A picture list such as the main frame's `Images1`: pictures numbered from 1.
class MenuImageList {
public:
    enum class PictureType { Bitmap = 1, Icon = 3 };
    struct Picture {
        QImage image;
        PictureType type = PictureType::Bitmap;
    };
    void add(const QImage& image, PictureType type = PictureType::Bitmap) { pictures_.push_back({image, type}); }
    [[nodiscard]] int count() const { return static_cast<int>(pictures_.size()); }
    /// Picture n (1-based); an empty picture outside the list.
    [[nodiscard]] Picture picture(int n) const { return n >= 1 && n <= count() ? pictures_[n - 1] : Picture{}; }

private:
    std::vector<Picture> pictures_;
};

/// Status bits of an item.
enum MenuItemStatus : int {
    kItemSeparator = 2,
    kItemIconTransparent = 4,  ///< "|Y}"
    kItemIconPlain = 8,        ///< "|N}"
    kItemSideBar = 16,
};

/// Side-band flags of a panel.
enum SideBarFlag : int {
    kSideBarPicture = 2,
    kSideBarBitmap = 8,
    kSideBarText = 4,
    kSideBarIcon = 16,
    kSideBarGradient = 32,
};

struct MenuItemRecord {
    std::int16_t ItemHeight = 0;
    std::int32_t ItemWidth = 0;  ///< low half: caption width, high half: hot-key width
    int Icon = 0;
    std::int16_t HotKeyPos = 0;  ///< 1-based position of the blank before the hot-key text, 0 = none
    std::uint8_t Status = 0;
    QString Caption;
    QString OriginalCaption;
    quintptr hSubMenu = 0;
    quintptr iID = 0;
};

/// What a side band shows: the upward font of a text band, or a picture.
struct SideBarItem {
    QFont font;
    QImage picture;
    bool present = false;
    explicit operator bool() const { return present; }
};

/// A popup's metrics as the preparation writes them and the painter reads them.
struct PanelInformation {
    int PanelWidth = 0;
    int PanelHeight = 0;
    int HotKeyEdge = 0;
    int IconAreaWidth = 0;
    int SideBarWidth = 0;
    std::int32_t SideBarPlacement = 0;  ///< text: (thickness, length); picture: (x, y) offsets
    OleColor SideBarBackColor = 0;
    std::int32_t SideBarForeColor = 0;  ///< text colour, or the packed picture size
    int SideBarFlags = 0;
    SideBarItem Item;
};

struct MenuPanelRecord {
    PanelInformation info;
    QString SideBarCaption;
    quintptr hSubMenu = 0;
};

class MenuData {
public:
    // Set by the engine at installation.
    quintptr MainMenuID = 0;
    quintptr ParentForm = 0;

    void SetImageViewer(const MenuImageList& images)
    {
        images_ = images;
        hasImages_ = true;
    }
    [[nodiscard]] bool HasImageViewer() const { return hasImages_; }
    [[nodiscard]] const MenuImageList& ImageViewer() const { return images_; }
    /// Number of pictures; 0 without a list.
    [[nodiscard]] int TotalIcons() const { return hasImages_ ? images_.count() : 0; }

    /// Makes item (iID, hSubMenu) and popup hSubMenu current. Found: true, but
    /// false with `alwaysCreate` (a true result with creation means a new record).
    /// Missing without creation: false, the current item stays.
    bool SetMenuID(quintptr iID, quintptr hSubMenu, bool alwaysCreate);

    /// The current item and panel; callers make one current first.
    [[nodiscard]] MenuItemRecord& item() { return items_.at(currentItem_); }
    [[nodiscard]] MenuPanelRecord& panel() { return panels_.at(currentPanel_); }
    [[nodiscard]] bool hasCurrentPanel() const { return currentPanel_ >= 0; }

    /// Writes the panel metrics; `partial` writes only width, height, hot-key
    /// edge and icon area and keeps the side band as it was.
    void UpdatePanelID(const PanelInformation& info, const QString& sideBarCaption, bool partial);
    /// The current item's panel; its width reads 16 more than PanelWidth().
    [[nodiscard]] PanelInformation GetPanelInformation(QString* sideBarCaption = nullptr) const;
    [[nodiscard]] int PanelWidth() const { return currentPanel_ < 0 ? 0 : panels_[currentPanel_].info.PanelWidth; }
    [[nodiscard]] int PanelHeight() const { return currentPanel_ < 0 ? 0 : panels_[currentPanel_].info.PanelHeight; }
    [[nodiscard]] int SideBarWidth() const { return currentPanel_ < 0 ? 0 : panels_[currentPanel_].info.SideBarWidth; }
    [[nodiscard]] bool SideBarIsText() const
    {
        return currentPanel_ >= 0 && (panels_[currentPanel_].info.SideBarFlags & kSideBarText) != 0;
    }
    [[nodiscard]] int HotKeyEdge() const { return currentPanel_ < 0 ? 0 : static_cast<std::int16_t>(panels_[currentPanel_].info.HotKeyEdge); }

    struct IconData {
        QImage picture;
        MenuImageList::PictureType type{};
        int mode = 0;
    };
    /// Picture `index` of the list and the current item's drawing mode
    /// (1 "|Y}", 2 "|N}", else 0); empty without a list.
    [[nodiscard]] IconData GetIconData(int index) const;

    [[nodiscard]] int MenuIDcount() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] int PanelIDcount() const { return static_cast<int>(panels_.size()); }
    /// The popup of panel n (1-based); 0 outside the list.
    [[nodiscard]] quintptr GetPanelID(int n) const;
    /// Drops the records of one popup; when no record of that kind would
    /// remain, that list stays as it was.
    void PurgeObsoleteMenus(quintptr hSubMenu);
    /// With `set`: records the popup as a child window's system menu (false).
    /// Without: whether it is one.
    bool GetSetMDIchildSysMenu(quintptr menu, bool set);

private:
    static QString itemKey(quintptr iID, quintptr hSubMenu);

    MenuImageList images_;
    bool hasImages_ = false;
    std::vector<MenuItemRecord> items_;
    QHash<QString, int> itemIndex_;
    std::vector<MenuPanelRecord> panels_;
    QHash<quintptr, int> panelIndex_;
    int currentItem_ = -1;
    int currentPanel_ = -1;
    QSet<quintptr> mdiChildSysMenus_;
};

}  // namespace corvane
