#pragma once
// The what's-new window `frmVideos`: the releases of the program from the
// feed's cache (whatsnewfeed.h), each as a bold row with its version and
// title, followed by a row with what it brings when it says something.
// Refresh fetches the feed, stores it and lists it again for the chosen
// period and day; a failed refresh shows why and leaves list and cache alone.

#include "shell/session.h"

#include <QWidget>

class QComboBox;
class QDateEdit;

namespace corvane {

class GridModel;
class GridView;

class WhatsNewWindow : public QWidget {
    Q_OBJECT
public:
    explicit WhatsNewWindow(Session& session, QWidget* parent = nullptr);

    /// The list's data, as the grid shows it.
    [[nodiscard]] GridModel* grid() const { return grid_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepareGrid();
    void loadList();  ///< B2bload
    void refresh();

    Session& session_;
    QComboBox* period_ = nullptr;  ///< cboDays
    QDateEdit* day_ = nullptr;     ///< dtpDate
    GridView* view_ = nullptr;     ///< Grid
    GridModel* grid_ = nullptr;    ///< its data
    bool placed_ = false;
};

}  // namespace corvane
