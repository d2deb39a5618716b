#pragma once
// What an opening window is told about its purpose. A menu item, a side-panel
// label or another window shows the target first and only then hands it this
// value, so the window's own start-up always runs under its designed heading
// and reads its mode on later events (its OK button, a save, an activation).
//
//   Journal:  caption "JOURNAL", lblHeader "JOURNAL", txtTranType "Journal"

#include <QString>

#include <optional>

namespace corvane {

struct WindowMode {
    std::optional<QString> caption;   ///< the window's caption
    std::optional<QString> header1;   ///< text of its `lblHeader1` (set before `lblHeader`)
    std::optional<QString> header;    ///< text of its `lblHeader`
    std::optional<QString> tranType;  ///< text of its `txtTranType`
    bool reloadList = false;          ///< list again under the new type (the window's own list)
    bool focusDate = false;           ///< put the focus into its `txtDate` afterwards

    [[nodiscard]] bool isEmpty() const
    {
        return !caption && !header1 && !header && !tranType && !reloadList && !focusDate;
    }
};

}  // namespace corvane
