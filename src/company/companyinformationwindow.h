/*
 * Declares a form widget that holds a reference to the caller's Session and owns a
 * CompanyInformationStore, with one pointer for each control of the form. Private steps build the
 * layout, load the fields, reveal or mask the two passwords and apply the edits.
 */
#pragma once
// The company information window `frmCompanyInformation` ("COMPANY
// INFORMATION"): shows the open company's row and writes it back on
// "&Apply". The two outside-account passwords are shown masked.

#include "company/companyinformation.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace corvane {

class CompanyInformationWindow : public QWidget {
    Q_OBJECT
public:
    CompanyInformationWindow(Session& session, QWidget* parent = nullptr);

protected:
    // Overriding eventFilter lets the window see the events of each object it is installed on
    // before that object does; returning true stops an event there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void load();
    void showMailPassword();
    void toggleEwayPasswordMask();
    void apply();

    // Held by reference, so the Session passed to the constructor must outlive the window.
    Session& session_;
    CompanyInformationStore store_;

    QLineEdit* txtCompanyName_;
    QLineEdit* txtAddress_;
    QLineEdit* txtAddress2_;
    QLineEdit* txtCity_;
    QLineEdit* txtPinCode_;
    QComboBox* cboState_;
    QLineEdit* txtStateCode_;
    QComboBox* cboCountry_;
    QLineEdit* txtMobile_;
    QLineEdit* txtPhone_;
    QLineEdit* txtEmail_;
    QLineEdit* txtWebsite_;
    QRadioButton* Option1_;
    QRadioButton* Option2_;
    QLabel* lblGmailPassword_;
    QLineEdit* txtgmailpassword_;
    QLabel* lblGmailSetting_;
    QLineEdit* txtCSTNo_;
    QLineEdit* txtITPAN_;
    QLineEdit* txtTinNo_;
    QLineEdit* txtGSTNo_;
    QLineEdit* txtDLNo1_;
    QLineEdit* txtDLNo2_;
    QLineEdit* txtDealsIn_;
    QPlainTextEdit* txtStockist_;
    QLineEdit* txtPreviousYearPath_;
    QLabel* lblEwayUserName_;
    QLineEdit* txtEwayUserName_;
    QLineEdit* txtEwayPassword_;
    QLabel* lblShowPasword_;
    QPushButton* cmdUpdate_;
    QPushButton* cmdClose_;
};

}  // namespace corvane
