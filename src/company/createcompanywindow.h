#pragma once
// The company creation window `frmCreateCompany` ("CREATE COMPANY"): the new
// company's name, address, registrations, state and country, first financial
// year and first user. "Create" makes the company through CompanyCreation.
// Every way out (Close, Esc, a successful creation) closes the window and
// asks for the company list again through `companyListRequested`.

#include "company/companycreation.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvane {

class CreateCompanyWindow : public QWidget {
    Q_OBJECT
public:
    CreateCompanyWindow(Session& session, QWidget* parent = nullptr);

    /// Today's date as the window sees it, for the default financial year.
    void setDefaultYearFor(const QDate& today);

signals:
    /// The window has closed: the company list is to be shown again.
    void companyListRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void stateTextEdited(const QString& typed);
    void leaveState();
    void leaveCountry();
    void create();
    [[nodiscard]] NewCompany gather() const;

    Session& session_;
    CompanyCreation creation_;
    bool stateCompleted_ = false;  // the state box's last change was a completion

    QLineEdit* txtCompanyName_;
    QLineEdit* txtAddress_;
    QLineEdit* txtAddress2_;
    QLineEdit* txtCity_;
    QLineEdit* txtPinCode_;
    QComboBox* cboCountry_;
    QComboBox* cboState_;
    QLineEdit* txtStateCode_;
    QLineEdit* txtDistt_;
    QLineEdit* txtMobile_;
    QLineEdit* txtPhone_;
    QLineEdit* txtEmail_;
    QLineEdit* txtWebsite_;
    QLineEdit* txtGSTNo_;
    QLineEdit* txtTinNo_;
    QLineEdit* txtITPAN_;
    QLineEdit* txtCSTNo_;
    QLineEdit* txtDLNo1_;
    QLineEdit* txtDLNo2_;
    QLineEdit* txtDealsIn_;
    QDateEdit* dtpStartDate_;
    QDateEdit* dtpEndDate_;
    QPlainTextEdit* txtStockist_;
    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    QLabel* lblVATName_;
    QLabel* lblPANNo_;
    QLabel* lblCSTNo_;
    QLabel* lblDataPath_;
    QLabel* lblDefaultUser_;
    QPushButton* cmdNew_;
    QPushButton* cmdClose_;
};

}  // namespace corvane
