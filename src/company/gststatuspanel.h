#pragma once
// The company GST status panel `fraCompanyAnother` of the company list: the
// four status lists of one listed company and the Apply button that writes
// them into that company's own database. It stands over the list, hidden
// until F7 opens it for the selected row.
//
// Each opening starts from "not set" in every list, so nothing the company
// shown before had carries over into another company's choices.

#include "company/gststatus.h"
#include "shell/session.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;

namespace corvane {

class GstStatusPanel : public QFrame {
    Q_OBJECT
public:
    GstStatusPanel(Session& session, QWidget* parent);

    /// Loads the company in `folder` and shows the panel, focus on the
    /// returns list. A company whose database cannot be opened is not shown.
    void openFor(const QString& companyName, const QString& folder);

    /// The text a list shows while its value is not set.
    static inline const QString kNotSet = QStringLiteral("not set");

    /// The choices as they stand; a list showing "not set" gives no value.
    [[nodiscard]] GstStatus choices() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void clearChoices();
    void loadAdvocates(const Database& company);
    void showStored(const GstStatus& stored);

    Session& session_;
    QLabel* title_;
    QLabel* lblCompanyName_;
    QLabel* lblDbPath_;
    QComboBox* cboReturnTime_;
    QComboBox* cboAudit_;
    QComboBox* cboAuditStatus_;
    QComboBox* cboAdvocateName_;
    QPushButton* cmdApply_;
};

}  // namespace corvane
