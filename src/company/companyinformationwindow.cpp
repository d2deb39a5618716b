/*
 * Builds the company information window, fills its boxes from the open company's row through
 * CompanyInformationStore as soon as it is made, and writes them back through the same store when
 * Apply is pressed. An EnterChain is set up over the boxes in form order. The Outlook or Gmail
 * choice decides whether the Gmail password box shows. Clicks on two labels reach the window
 * through its event filter: one unmasks the E-Way password and the other closes the window. Data
 * and key failures on Apply end in a message box.
 */
#include "company/companyinformationwindow.h"

#include "company/countrylist.h"
#include "company/enterchain.h"
#include "company/windowparts.h"
#include "platform/installationsettings.h"
#include "shell/windowplacement.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {

CompanyInformationWindow::CompanyInformationWindow(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), store_(session)
{
    setObjectName(QStringLiteral("frmCompanyInformation"));
    setWindowTitle(QStringLiteral("COMPANY INFORMATION"));
    // Closing deletes the window, whether it is closed by the X button or by the E-Way user name
    // label.
    setAttribute(Qt::WA_DeleteOnClose);

    txtCompanyName_ = namedControl<QLineEdit>(this, "txtCompanyName");
    txtAddress_ = namedControl<QLineEdit>(this, "txtAddress");
    txtAddress2_ = namedControl<QLineEdit>(this, "txtAddress2");
    txtCity_ = namedControl<QLineEdit>(this, "txtCity");
    txtPinCode_ = namedControl<QLineEdit>(this, "txtPinCode");
    cboState_ = typedComboBox(this, "cboState");  // its list stays empty
    txtStateCode_ = namedControl<QLineEdit>(this, "txtStateCode");
    cboCountry_ = namedControl<QComboBox>(this, "cboCountry");
    // The combo's entries come from CountryList; load selects the stored entry by countryIndexOf.
    cboCountry_->addItems(CountryList());
    txtMobile_ = namedControl<QLineEdit>(this, "txtMobile");
    txtPhone_ = namedControl<QLineEdit>(this, "txtPhone");
    txtEmail_ = namedControl<QLineEdit>(this, "txtEmail");
    txtWebsite_ = namedControl<QLineEdit>(this, "txtWebsite");
    Option1_ = new QRadioButton(QStringLiteral("Send Mail Using Microsoft Outlook"), this);
    Option1_->setObjectName(QStringLiteral("Option1"));
    Option2_ = new QRadioButton(QStringLiteral("Gmail Account"), this);
    Option2_->setObjectName(QStringLiteral("Option2"));
    lblGmailPassword_ = new QLabel(QStringLiteral("Enter Gmail ID's Password enable Email Facility"), this);
    txtgmailpassword_ = namedControl<QLineEdit>(this, "txtgmailpassword");
    // The link target is only a marker; the click handler below builds the real address from the
    // installation's settings.
    lblGmailSetting_ = new QLabel(QStringLiteral("<a href=\"settings\">Gmail setting for sending mail</a>"), this);
    lblGmailSetting_->setObjectName(QStringLiteral("lblGmailSetting"));
    txtCSTNo_ = namedControl<QLineEdit>(this, "txtCSTNo");
    txtITPAN_ = namedControl<QLineEdit>(this, "txtITPAN");
    txtTinNo_ = namedControl<QLineEdit>(this, "txtTinNo");
    txtGSTNo_ = namedControl<QLineEdit>(this, "txtGSTNo");
    txtDLNo1_ = namedControl<QLineEdit>(this, "txtDLNo1");
    txtDLNo2_ = namedControl<QLineEdit>(this, "txtDLNo2");
    txtDealsIn_ = namedControl<QLineEdit>(this, "txtDealsIn");
    txtStockist_ = multiLineBox(this, "txtStockist");
    txtPreviousYearPath_ = namedControl<QLineEdit>(this, "txtPreviousYearPath");
    lblEwayUserName_ = new QLabel(QStringLiteral("User Name : "), this);
    lblEwayUserName_->setObjectName(QStringLiteral("lblEwayUserName"));
    txtEwayUserName_ = namedControl<QLineEdit>(this, "txtEwayUserName");
    txtEwayPassword_ = namedControl<QLineEdit>(this, "txtEwayPassword");
    lblShowPasword_ = new QLabel(QStringLiteral("Show Password"), this);
    lblShowPasword_->setObjectName(QStringLiteral("lblShowPasword"));
    cmdUpdate_ = new QPushButton(QStringLiteral("&Apply"), this);
    cmdUpdate_->setObjectName(QStringLiteral("cmdUpdate"));
    cmdClose_ = new QPushButton(QStringLiteral("X"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));

    // Both passwords start masked; only the E-Way box can be unmasked, by clicking Show Password.
    txtgmailpassword_->setEchoMode(QLineEdit::Password);
    txtEwayPassword_->setEchoMode(QLineEdit::Password);
    buildLayout();

    auto* keys = new EnterChain(this);
    // The chain runs down the left column and then the right, ending at Apply; Option2 and the
    // Gmail password box are linked separately, the password box on to txtCSTNo_.
    keys->chain({txtCompanyName_, txtAddress_, txtAddress2_, txtCity_, cboState_, txtStateCode_, cboCountry_,
                 txtMobile_, txtPhone_, txtEmail_, txtWebsite_, Option1_, txtCSTNo_, txtITPAN_, txtTinNo_, txtGSTNo_,
                 txtDLNo1_, txtDLNo2_, txtDealsIn_, txtStockist_, txtPreviousYearPath_, cmdUpdate_});
    keys->link(Option2_, txtgmailpassword_);
    keys->link(txtgmailpassword_, txtCSTNo_);
    keys->pressOnEnter(cmdUpdate_);
    keys->pressOnEnter(cmdClose_);

    // QLabel has no click signal, so mouse releases on these two labels are caught in eventFilter.
    lblShowPasword_->installEventFilter(this);
    lblEwayUserName_->installEventFilter(this);
    // clicked fires only on user action, so the constructor itself calls showMailPassword after
    // load.
    connect(Option1_, &QRadioButton::clicked, this, &CompanyInformationWindow::showMailPassword);
    connect(Option2_, &QRadioButton::clicked, this, &CompanyInformationWindow::showMailPassword);
    connect(lblGmailSetting_, &QLabel::linkActivated, this, [this] {
        // The host is read from the installation's settings on each click, and its lesssecureapps
        // page opens in the default browser.
        const QString host = InstallationSettings(session_.ProgramFolder).mailSettingsHost();
        QDesktopServices::openUrl(QUrl(QStringLiteral("https://%1/lesssecureapps").arg(host)));
    });
    connect(cmdUpdate_, &QPushButton::clicked, this, &CompanyInformationWindow::apply);
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);

    placeAtTopLeft(this);
    // Selecting the first country before load means that a stored entry countryIndexOf does not
    // find leaves the first country shown.
    cboCountry_->setCurrentIndex(0);
    load();
    showMailPassword();
}

void CompanyInformationWindow::buildLayout()
{
    auto* heading = headingLabel(this, QStringLiteral("COMPANY INFORMATION"));

    // Two form columns sit side by side: address, contact and the mail group on the left; tax
    // numbers, bank, previous year path and the E-Way group on the right.
    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Company Name"), txtCompanyName_);
    left->addRow(QStringLiteral("Address"), txtAddress_);
    left->addRow(QStringLiteral("Address 2."), txtAddress2_);
    left->addRow(QStringLiteral("City"), txtCity_);
    left->addRow(QStringLiteral("Pin/Zip Code"), txtPinCode_);
    left->addRow(QStringLiteral("State"), cboState_);
    left->addRow(QStringLiteral("State Code"), txtStateCode_);
    left->addRow(QStringLiteral("Country {ISD}"), cboCountry_);
    left->addRow(QStringLiteral("Mobile"), txtMobile_);
    left->addRow(QStringLiteral("Phone"), txtPhone_);
    left->addRow(QStringLiteral("Email ID"), txtEmail_);
    left->addRow(QStringLiteral("Website"), txtWebsite_);

    auto* mail = new QGroupBox(this);
    auto* mailLayout = new QVBoxLayout(mail);
    mailLayout->addWidget(Option1_);
    mailLayout->addWidget(Option2_);
    mailLayout->addWidget(lblGmailPassword_);
    mailLayout->addWidget(txtgmailpassword_);
    mailLayout->addWidget(lblGmailSetting_);
    // A group box added with addRow alone spans the whole row of the form.
    left->addRow(mail);

    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("CST No."), txtCSTNo_);
    right->addRow(QStringLiteral("PAN No."), txtITPAN_);
    right->addRow(QStringLiteral("VAT No."), txtTinNo_);
    right->addRow(QStringLiteral("GST No."), txtGSTNo_);
    right->addRow(QStringLiteral("DL No. 1"), txtDLNo1_);
    right->addRow(QStringLiteral("DL No. 2"), txtDLNo2_);
    right->addRow(QStringLiteral("Deals In"), txtDealsIn_);
    right->addRow(QStringLiteral("Our Bank"), txtStockist_);
    // The hint row has an empty label, so it sits under the bank box.
    right->addRow(QString(), new QLabel(QStringLiteral("Press Ctrl + Enter For Next Line"), this));
    right->addRow(QStringLiteral("Previous Year Database Path"), txtPreviousYearPath_);

    auto* eway = new QGroupBox(QStringLiteral("E-Way Bill Login Details"), this);
    auto* ewayLayout = new QFormLayout(eway);
    ewayLayout->addRow(lblEwayUserName_, txtEwayUserName_);
    ewayLayout->addRow(QStringLiteral("Password  :"), txtEwayPassword_);
    ewayLayout->addRow(QString(), lblShowPasword_);
    right->addRow(eway);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdUpdate_);
    buttons->addWidget(cmdClose_);
    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

void CompanyInformationWindow::load()
{
    // The store gives empty texts for anything it could not read, so every box is set without
    // checks except the country.
    const CompanyInformation info = store_.load();
    txtCompanyName_->setText(info.companyName);
    txtAddress_->setText(info.address);
    txtAddress2_->setText(info.address2);
    txtCity_->setText(info.city);
    txtPinCode_->setText(info.pinCode);
    cboState_->setEditText(info.state);
    txtStateCode_->setText(info.stateCode);
    // countryIndexOf gives a negative index for an entry it does not find; the combo then keeps
    // its current choice.
    if (const int index = countryIndexOf(info.countryEntry); index >= 0)
        cboCountry_->setCurrentIndex(index);
    txtMobile_->setText(info.mobile);
    txtPhone_->setText(info.phone);
    txtEmail_->setText(info.email);
    txtWebsite_->setText(info.website);
    // An empty or "Y" choice checks Outlook; any other value, such as "N", checks Gmail.
    const bool outlook = info.mailMethod.isEmpty() || info.mailMethod == QLatin1String("Y");
    Option1_->setChecked(outlook);
    Option2_->setChecked(!outlook);
    txtgmailpassword_->setText(info.mailPassword);
    txtCSTNo_->setText(info.cstNo);
    txtITPAN_->setText(info.itpan);
    txtTinNo_->setText(info.tinNo);
    txtGSTNo_->setText(info.gstNo);
    txtDLNo1_->setText(info.dlNo1);
    txtDLNo2_->setText(info.dlNo2);
    txtDealsIn_->setText(info.dealsIn);
    txtStockist_->setPlainText(info.bankDetails);
    txtPreviousYearPath_->setText(info.previousYearFolder);
    txtEwayUserName_->setText(info.ewayUserName);
    txtEwayPassword_->setText(info.ewayPassword);
}

// The mail password box belongs to the Gmail choice only.
void CompanyInformationWindow::showMailPassword()
{
    // Example: with Gmail checked, the label and the password box show; with Outlook checked both
    // are hidden, though the box keeps its text and apply still reads it.
    const bool gmail = Option2_->isChecked();
    lblGmailPassword_->setVisible(gmail);
    txtgmailpassword_->setVisible(gmail);
}

void CompanyInformationWindow::toggleEwayPasswordMask()
{
    // Flips between masked and plain on each click; the Gmail box is not affected.
    txtEwayPassword_->setEchoMode(txtEwayPassword_->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                                      : QLineEdit::Password);
}

bool CompanyInformationWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse releases on the two watched labels are consumed; every other event goes on to
    // QWidget's handling.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblShowPasword_) {
            toggleEwayPasswordMask();
            return true;
        }
        if (watched == lblEwayUserName_) {
            // A release on the E-Way user name label closes the window, and WA_DeleteOnClose then
            // deletes it.
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CompanyInformationWindow::apply()
{
    // A fresh CompanyInformation starts empty, so any field not copied from the boxes below goes
    // to the store as empty text.
    CompanyInformation info;
    info.companyName = txtCompanyName_->text();
    info.address = txtAddress_->text();
    info.address2 = txtAddress2_->text();
    info.city = txtCity_->text();
    info.pinCode = txtPinCode_->text();
    info.state = cboState_->currentText();
    info.stateCode = txtStateCode_->text();
    info.countryEntry = cboCountry_->currentText();
    info.mobile = txtMobile_->text();
    info.phone = txtPhone_->text();
    info.email = txtEmail_->text();
    info.website = txtWebsite_->text();
    // Outlook checked gives "Y", Gmail "N", and neither an empty text, matching how load reads the
    // value back.
    info.mailMethod = Option1_->isChecked() ? QStringLiteral("Y") : Option2_->isChecked() ? QStringLiteral("N") : QString();
    info.mailPassword = txtgmailpassword_->text();
    info.cstNo = txtCSTNo_->text();
    info.itpan = txtITPAN_->text();
    info.tinNo = txtTinNo_->text();
    info.gstNo = txtGSTNo_->text();
    info.bankDetails = txtStockist_->toPlainText();
    info.previousYearFolder = txtPreviousYearPath_->text();
    info.ewayUserName = txtEwayUserName_->text();
    info.ewayPassword = txtEwayPassword_->text();
    // On a failure the message box shows the error text and returns before the success message,
    // with the window left open for another try.
    try {
        store_.apply(info);
    } catch (const DbError& e) {
        QMessageBox::information(this, QString(), e.description() + QStringLiteral(" \n"));
        return;
    } catch (const std::runtime_error& e) {
        QMessageBox::information(this, QString(), QString::fromUtf8(e.what()) + QStringLiteral(" \n"));
        return;
    }
    // Success shows a confirmation but leaves the window open.
    QMessageBox::information(this, QString(), QStringLiteral("Company Update"));
}

}  // namespace corvane
