/*
 * Keeps item and popup records in two vectors, each with a hash from its key to the vector
 * position. SetMenuID looks these up or creates records, and sets the current item and current
 * panel. UpdatePanelID, GetIconData and the panel accessors then act on those. PurgeObsoleteMenus
 * rebuilds the vectors and both hashes together and clears the current positions, since those
 * positions change.
 */
#include "controls/menudata.h"

namespace corvane {

QString MenuData::itemKey(quintptr iID, quintptr hSubMenu)
{
    // The separator keeps keys apart: (1, 23) gives "1.23" and (12, 3) gives "12.3".
    return QString::number(iID) + QLatin1Char('.') + QString::number(hSubMenu);
}

bool MenuData::SetMenuID(quintptr iID, quintptr hSubMenu, bool alwaysCreate)
{
    bool result = false;
    const auto found = itemIndex_.constFind(itemKey(iID, hSubMenu));
    if (found != itemIndex_.constEnd()) {
        currentItem_ = *found;
        result = !alwaysCreate;
    } else if (alwaysCreate) {
        MenuItemRecord record;
        record.hSubMenu = hSubMenu;
        record.iID = iID;
        items_.push_back(record);
        currentItem_ = static_cast<int>(items_.size()) - 1;
        itemIndex_.insert(itemKey(iID, hSubMenu), currentItem_);
        if (!panelIndex_.contains(hSubMenu)) {
            MenuPanelRecord panel;
            panel.hSubMenu = hSubMenu;
            panels_.push_back(panel);
            panelIndex_.insert(hSubMenu, static_cast<int>(panels_.size()) - 1);
        }
        result = true;
    }
    // This runs in every branch, so a missing item without creation can still move the current
    // panel to a known popup while the current item stays.
    if (const auto p = panelIndex_.constFind(hSubMenu); p != panelIndex_.constEnd())
        currentPanel_ = *p;
    return result;
}

void MenuData::UpdatePanelID(const PanelInformation& info, const QString& sideBarCaption, bool partial)
{
    if (currentPanel_ < 0)
        return;
    MenuPanelRecord& p = panels_[currentPanel_];
    p.info.PanelWidth = info.PanelWidth;
    p.info.PanelHeight = info.PanelHeight;
    p.info.HotKeyEdge = info.HotKeyEdge;
    p.info.IconAreaWidth = info.IconAreaWidth;
    if (partial)
        return;
    p.info.SideBarWidth = info.SideBarWidth;
    p.info.SideBarPlacement = info.SideBarPlacement;
    p.info.SideBarBackColor = info.SideBarBackColor;
    p.info.SideBarForeColor = info.SideBarForeColor;
    // Flag values outside 0..255 are ignored and the previous flags are kept.
    if (info.SideBarFlags >= 0 && info.SideBarFlags <= 255)
        p.info.SideBarFlags = info.SideBarFlags;
    p.info.Item = info.Item;
    p.SideBarCaption = sideBarCaption;
}

PanelInformation MenuData::GetPanelInformation(QString* sideBarCaption) const
{
    if (currentItem_ < 0)
        return {};
    const auto p = panelIndex_.constFind(items_[currentItem_].hSubMenu);
    if (p == panelIndex_.constEnd())
        return {};
    PanelInformation info = panels_[*p].info;
    info.PanelWidth += 16;
    if (sideBarCaption)
        *sideBarCaption = panels_[*p].SideBarCaption;
    return info;
}

MenuData::IconData MenuData::GetIconData(int index) const
{
    IconData data;
    if (!hasImages_)
        return data;
    const MenuImageList::Picture picture = images_.picture(index);
    data.picture = picture.image;
    data.type = picture.type;
    if (currentItem_ >= 0) {
        const int status = items_[currentItem_].Status;
        // When both bits are set, transparent (1) wins. With no current item the mode stays 0.
        data.mode = (status & kItemIconTransparent) ? 1 : (status & kItemIconPlain) ? 2 : 0;
    }
    return data;
}

quintptr MenuData::GetPanelID(int n) const
{
    return n >= 1 && n <= PanelIDcount() ? panels_[n - 1].hSubMenu : 0;
}

void MenuData::PurgeObsoleteMenus(quintptr hSubMenu)
{
    // The remaining records are copied from the last to the first, so they
    // end up in reverse order; the key tables follow the new numbers.
    std::vector<MenuItemRecord> items;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->hSubMenu != hSubMenu)
            items.push_back(*it);
    }
    // Items A(p1), B(p2), C(p1) purged of p2 become [C, A], with C at 0 and A at 1. If every
    // record belonged to the popup, the list and its current position are left untouched.
    if (!items.empty()) {
        items_ = std::move(items);
        itemIndex_.clear();
        for (int i = 0; i < static_cast<int>(items_.size()); ++i)
            itemIndex_.insert(itemKey(items_[i].iID, items_[i].hSubMenu), i);
        currentItem_ = -1;
    }
    std::vector<MenuPanelRecord> panels;
    for (auto it = panels_.rbegin(); it != panels_.rend(); ++it) {
        if (it->hSubMenu != hSubMenu)
            panels.push_back(*it);
    }
    if (!panels.empty()) {
        panels_ = std::move(panels);
        panelIndex_.clear();
        for (int i = 0; i < static_cast<int>(panels_.size()); ++i)
            panelIndex_.insert(panels_[i].hSubMenu, i);
        currentPanel_ = -1;
    }
    // The system-menu mark is removed even when neither list changed.
    mdiChildSysMenus_.remove(hSubMenu);
}

bool MenuData::GetSetMDIchildSysMenu(quintptr menu, bool set)
{
    // Inserting into a QSet twice keeps one entry, and setting always returns false.
    if (set) {
        mdiChildSysMenus_.insert(menu);
        return false;
    }
    return mdiChildSysMenus_.contains(menu);
}

}  // namespace corvane
