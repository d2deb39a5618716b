#pragma once
// The company list `frmCompanyList` ("SELECT COMPANY"), the entrance to the
// program: every company found in and below the data folder, one row each.
// From here the user opens a company (Enter or a double-click), creates one
// (F3, "Create A New Company"), narrows the list by typing the beginning of a
// name (Backspace clears it), brings up hidden companies by their id (F2),
// looks in another folder (the path box, the folder picker), keeps a
// company's GST status (F7), opens its folder or file in the file manager
// (F10, F12), or ends the program (Close, Esc).
//
// Every refresh empties the list and walks the folder tree at once; the
// companies are read on the next tick of the window's timer, so the emptied
// list is shown before any company database is opened.

#include "company/companylist.h"
#include "shell/session.h"

#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace corvane {

class GstStatusPanel;
class WindowRegistry;

class CompanyListWindow : public QWidget {
    Q_OBJECT
public:
    /// Columns of the list `Lv1`.
    enum Column {
        ColName, ColDatabase, ColPath, ColCity, ColYear, ColGstin, ColPan, ColState, ColStateCode, ColBank, ColStatus,
        ColumnCount
    };

    CompanyListWindow(Session& session, WindowRegistry& registry, QWidget* parent = nullptr);

    /// Empties the list and walks again from the path box (GetLoadAllCompany).
    void GetLoadAllCompany();

    /// The companies listed, in list order.
    [[nodiscard]] const std::vector<CompanyListRow>& rows() const { return rows_; }
    /// True once the last walk's folders have all been read.
    [[nodiscard]] bool filled() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void pathload();
    void fillTick();
    void addRow(const CompanyListRow& row);
    [[nodiscard]] const CompanyListRow* selectedRow() const;

    bool windowKey(int key);
    bool listKey(int key, const QString& text);
    void extendSearch(const QString& letter);
    void clearSearch();
    void askHiddenId();
    void pickFolder();
    void showDetails();
    void openSelected();
    void openCreateCompany();
    void openInFileManager(bool databaseFile);
    void changeFinancialYear();
    void endProgram();
    void placeStatusPanel();

    Session& session_;
    WindowRegistry& registry_;

    QStringList folders_;     ///< the folder list of the last walk
    qsizetype scanPosition_ = 0;
    bool filling_ = false;
    CompanyListFilter filter_;
    std::vector<CompanyListRow> rows_;

    QLabel* lblHeader_;
    QLabel* lblSearch_;
    QPushButton* cmdNew_;
    QPushButton* cmdclose_;
    QLineEdit* txtPath_;
    QPushButton* cmdEdit_;
    QTreeWidget* Lv1_;
    QLineEdit* txtSearch_;
    QLabel* lblLastEntry_;
    QLabel* lblGSTReturnStatus_;
    QLabel* lblGSTNo_;
    QLabel* lblState_;
    QLabel* lblAdvocateName_;
    QLabel* lblITPAN_;
    QLabel* lblBankName_;
    QFrame* fraSearch_;
    QLineEdit* txtSearch11_;
    GstStatusPanel* statusPanel_;
    QTimer* Timer2_;
};

}  // namespace corvane
