/*
 * Builds the creation form; on Create it gathers every box into a NewCompany, checks it with
 * checkNewCompany and hands it to CompanyCreation. EnterChain carries focus through the boxes in
 * form order and clicks the buttons. This window's own event filter on the state and country
 * combos, and on their line edits, fills the state code and swaps the tax captions when focus
 * leaves them. The state box completes typed beginnings itself, and stateCompleted_ keeps a
 * Backspace from completing again. Every close emits companyListRequested from closeEvent.
 */
#include "company/createcompanywindow.h"

#include "company/countrylist.h"
#include "company/enterchain.h"
#include "company/statelist.h"
#include "company/windowparts.h"
#include "platform/installationsettings.h"
#include "shell/windowplacement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {
// Title of the box that reports a missing or wrong entry before any creation starts.
const QString kInputTitle = QStringLiteral("Don't Create Company");
}  // namespace

CreateCompanyWindow::CreateCompanyWindow(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), creation_(session)
{
    setObjectName(QStringLiteral("frmCreateCompany"));
    setWindowTitle(QStringLiteral("CREATE COMPANY"));
    // The window is destroyed once it closes, so a later request goes through the registry
    // factory, which builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);

    txtCompanyName_ = namedControl<QLineEdit>(this, "txtCompanyName");
    txtAddress_ = namedControl<QLineEdit>(this, "txtAddress");
    txtAddress2_ = namedControl<QLineEdit>(this, "txtAddress2");
    txtCity_ = namedControl<QLineEdit>(this, "txtCity");
    txtPinCode_ = namedControl<QLineEdit>(this, "txtPinCode");
    cboCountry_ = typedComboBox(this, "cboCountry");
    // The list must be filled before the index is set; index 95 is the India entry.
    cboCountry_->addItems(CountryList());
    cboCountry_->setCurrentIndex(kIndiaCountryIndex);
    cboState_ = typedComboBox(this, "cboState");
    cboState_->setCompleter(nullptr);  // the window completes by itself
    cboState_->addItems(CreationStateList());
    // The state box starts with nothing chosen and an empty edit text, rather than showing the
    // list's first entry.
    cboState_->setCurrentIndex(-1);
    cboState_->setEditText(QString());
    txtStateCode_ = namedControl<QLineEdit>(this, "txtStateCode");
    txtDistt_ = namedControl<QLineEdit>(this, "txtDistt");
    txtMobile_ = namedControl<QLineEdit>(this, "txtMobile");
    txtPhone_ = namedControl<QLineEdit>(this, "txtPhone");
    txtEmail_ = namedControl<QLineEdit>(this, "txtEmail");
    txtWebsite_ = namedControl<QLineEdit>(this, "txtWebsite");
    txtGSTNo_ = namedControl<QLineEdit>(this, "txtGSTNo");
    txtTinNo_ = namedControl<QLineEdit>(this, "txtTinNo");
    txtITPAN_ = namedControl<QLineEdit>(this, "txtITPAN");
    txtCSTNo_ = namedControl<QLineEdit>(this, "txtCSTNo");
    txtDLNo1_ = namedControl<QLineEdit>(this, "txtDLNo1");
    txtDLNo2_ = namedControl<QLineEdit>(this, "txtDLNo2");
    txtDealsIn_ = namedControl<QLineEdit>(this, "txtDealsIn");
    dtpStartDate_ = boxDatePicker(this, "dtpStartDate");
    dtpEndDate_ = boxDatePicker(this, "dtpEndDate");
    txtStockist_ = multiLineBox(this, "txtStockist");
    txtUserName_ = namedControl<QLineEdit>(this, "txtUserName");
    txtPassword_ = namedControl<QLineEdit>(this, "txtPassword");
    txtPassword_->setEchoMode(QLineEdit::Password);

    lblVATName_ = new QLabel(QStringLiteral("VAT No."), this);
    lblVATName_->setObjectName(QStringLiteral("lblVATName"));
    lblPANNo_ = new QLabel(QStringLiteral("PAN No./PIN"), this);
    lblPANNo_->setObjectName(QStringLiteral("lblPANNo"));
    lblCSTNo_ = new QLabel(QStringLiteral("CST No."), this);
    lblCSTNo_->setObjectName(QStringLiteral("lblCSTNo"));
    // The label shows what creation_.dataPathSetting() returns at the moment the window is built.
    lblDataPath_ = new QLabel(QStringLiteral("Current Database Path = ") + creation_.dataPathSetting(), this);
    lblDataPath_->setObjectName(QStringLiteral("lblDataPath"));

    // The first user starts as the installation's default user; its default
    // password is never shown: an empty password box stands for it.
    const InstallationSettings settings(session_.ProgramFolder);
    txtUserName_->setText(settings.defaultSuperUserName());
    lblDefaultUser_ = new QLabel(
        QStringLiteral("By Default User Name = %1\nLeave the password empty for the installation's default password")
            .arg(settings.defaultSuperUserName()),
        this);
    lblDefaultUser_->setObjectName(QStringLiteral("lblDefaultUser"));

    cmdNew_ = new QPushButton(QStringLiteral("&Create"), this);
    cmdNew_->setObjectName(QStringLiteral("cmdNew"));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));

    buildLayout();
    // Fills both date pickers from today's date. The method is public, so another date can be
    // applied afterwards.
    setDefaultYearFor(QDate::currentDate());

    // The chain is parented to the window and also makes Esc close it.
    auto* keys = new EnterChain(this);
    // Enter moves through the controls in form order, and the last step lands on Create.
    keys->chain({txtCompanyName_, txtAddress_, txtAddress2_, txtCity_, txtPinCode_, cboCountry_, cboState_,
                 txtStateCode_, txtDistt_, txtMobile_, txtPhone_, txtEmail_, txtWebsite_, txtGSTNo_, txtTinNo_,
                 txtITPAN_, txtCSTNo_, txtDLNo1_, txtDLNo2_, txtDealsIn_, dtpStartDate_, dtpEndDate_, txtStockist_,
                 txtUserName_, txtPassword_, cmdNew_});
    // Both buttons map to no successor, so Enter clicks whichever button has focus.
    keys->pressOnEnter(cmdNew_);
    keys->pressOnEnter(cmdClose_);

    // Each combo and its line edit are both filtered, so focus and key events are caught whichever
    // of the two receives them.
    for (QObject* watched : {static_cast<QObject*>(cboState_), static_cast<QObject*>(cboState_->lineEdit()),
                             static_cast<QObject*>(cboCountry_), static_cast<QObject*>(cboCountry_->lineEdit())})
        watched->installEventFilter(this);
    // Qt emits textEdited only for user edits, not for setText, so the completion made in
    // stateTextEdited does not set itself off again.
    connect(cboState_->lineEdit(), &QLineEdit::textEdited, this, &CreateCompanyWindow::stateTextEdited);
    connect(cmdNew_, &QPushButton::clicked, this, &CreateCompanyWindow::create);
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);
    placeAtTopLeft(this);
}

// Two form columns side by side, the heading above them, and the data path and buttons below. The
// tax captions are label widgets so that leaveCountry can rename them.
void CreateCompanyWindow::buildLayout()
{
    auto* heading = headingLabel(this, QStringLiteral("Create a New Organization"));

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Enter Name of Company / Firm / Organization "), txtCompanyName_);
    left->addRow(QStringLiteral("Address Line 1"), txtAddress_);
    left->addRow(QStringLiteral("Address Line 2"), txtAddress2_);
    left->addRow(QStringLiteral("City"), txtCity_);
    left->addRow(QStringLiteral("Pin Code"), txtPinCode_);
    left->addRow(QStringLiteral("Country {ISD}"), cboCountry_);
    left->addRow(QStringLiteral("State"), cboState_);
    left->addRow(QStringLiteral("State Code"), txtStateCode_);
    left->addRow(QStringLiteral("Distt"), txtDistt_);
    left->addRow(QStringLiteral("Mobile"), txtMobile_);
    left->addRow(QStringLiteral("Phone"), txtPhone_);
    left->addRow(QStringLiteral("Email"), txtEmail_);
    left->addRow(QStringLiteral("Website"), txtWebsite_);

    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("GST No."), txtGSTNo_);
    right->addRow(lblVATName_, txtTinNo_);
    right->addRow(lblPANNo_, txtITPAN_);
    right->addRow(lblCSTNo_, txtCSTNo_);
    right->addRow(QStringLiteral("DL No. 1"), txtDLNo1_);
    right->addRow(QStringLiteral("DL No. 2"), txtDLNo2_);
    right->addRow(QStringLiteral("Deals In"), txtDealsIn_);
    right->addRow(QStringLiteral("Financial Year Starting Date"), dtpStartDate_);
    right->addRow(QStringLiteral("Financial Year Will Close On"), dtpEndDate_);
    right->addRow(QStringLiteral("Our Bank Account Details"), txtStockist_);
    // A row with an empty caption holds the hint for the bank details box, where EnterChain turns
    // Ctrl+Enter into a new line.
    right->addRow(QString(), new QLabel(QStringLiteral("Press Ctrl + Enter for Next Line"), this));

    auto* userBox = new QGroupBox(QStringLiteral(" Make a Super User for this company"), this);
    auto* userForm = new QFormLayout(userBox);
    userForm->addRow(QStringLiteral("User Name:"), txtUserName_);
    userForm->addRow(QStringLiteral("Password:"), txtPassword_);
    userForm->addRow(lblDefaultUser_);
    right->addRow(userBox);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblDataPath_);
    buttons->addStretch();
    buttons->addWidget(cmdNew_);
    buttons->addWidget(cmdClose_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

void CreateCompanyWindow::setDefaultYearFor(const QDate& today)
{
    const FinancialYearRange year = defaultFinancialYear(today);
    dtpStartDate_->setDate(year.start);
    dtpEndDate_->setDate(year.end);
}

bool CreateCompanyWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A combo and its line edit count as the same box, since either one may be the watched object.
    const bool isState = watched == cboState_ || watched == cboState_->lineEdit();
    const bool isCountry = watched == cboCountry_ || watched == cboCountry_->lineEdit();
    // When focus leaves a box, the values that depend on it are updated. The event is not
    // consumed, so the combo still handles it normally.
    if (event->type() == QEvent::FocusOut) {
        if (isState)
            leaveState();
        if (isCountry)
            leaveCountry();
    }
    if (isState && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return true;  // the arrows do not walk the list
        // Any key other than the arrows and Backspace clears the completion flag, so the next edit
        // may complete again. Left, Right and Backspace keep the flag, so a Backspace right after
        // a completion only deletes the selected rest.
        if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Backspace)
            stateCompleted_ = false;
    }
    return QWidget::eventFilter(watched, event);
}

// Type-ahead: a typed beginning becomes the first state that starts with
// it, the rest selected so that the next letter replaces it. After a
// completion, Backspace removes the completion instead of completing again.
void CreateCompanyWindow::stateTextEdited(const QString& typed)
{
    // The flag is still set when Backspace removes a completion's selected rest, so the shorter
    // text stays as typed.
    if (stateCompleted_)
        return;
    const QString entry = completeFromList(CreationStateList(), typed);
    // An empty result means no entry begins with the typed text, and the box keeps the text
    // unchanged.
    if (entry.isEmpty())
        return;
    stateCompleted_ = true;
    QLineEdit* edit = cboState_->lineEdit();
    edit->setText(entry);
    // The selection starts after the typed letters and covers the rest of the entry. Two typed
    // letters of a nine-letter entry select positions 2 to 8, which is seven characters.
    edit->setSelection(static_cast<int>(typed.size()), static_cast<int>(entry.size() - typed.size()));
}

void CreateCompanyWindow::leaveState()
{
    // Only a state the list knows yields a code; otherwise a code typed by hand stays in the state
    // code box.
    const QString code = creationStateCode(cboState_->currentText());
    if (!code.isEmpty())
        txtStateCode_->setText(code);
}

void CreateCompanyWindow::leaveCountry()
{
    // The country is matched by its position in the list, so only the exact entry text counts. A
    // bare "Pakistan" typed without its code gives -1 and keeps the default captions.
    const bool pakistan = countryIndexOf(cboCountry_->currentText()) == kPakistanCountryIndex;
    // The captions switch both ways, so leaving Pakistan for another country restores them.
    lblPANNo_->setText(pakistan ? QStringLiteral("          NTN No.") : QStringLiteral("          PAN No."));
    lblCSTNo_->setText(pakistan ? QStringLiteral("CNIC No.") : QStringLiteral("CST No."));
    lblVATName_->setText(pakistan ? QStringLiteral("GSTN No.") : QStringLiteral("VAT No."));
}

NewCompany CreateCompanyWindow::gather() const
{
    // Reads every control as it stands. Country and state are the edit texts, which may be typed
    // text that is not in the lists, and the password may be empty to stand for the default.
    NewCompany c;
    c.companyName = txtCompanyName_->text();
    c.address = txtAddress_->text();
    c.address2 = txtAddress2_->text();
    c.city = txtCity_->text();
    c.pinCode = txtPinCode_->text();
    c.country = cboCountry_->currentText();
    c.state = cboState_->currentText();
    c.stateCode = txtStateCode_->text();
    c.distt = txtDistt_->text();
    c.mobile = txtMobile_->text();
    c.phone = txtPhone_->text();
    c.email = txtEmail_->text();
    c.website = txtWebsite_->text();
    c.gstNo = txtGSTNo_->text();
    c.tinNo = txtTinNo_->text();
    c.itpan = txtITPAN_->text();
    c.cstNo = txtCSTNo_->text();
    c.dlNo1 = txtDLNo1_->text();
    c.dlNo2 = txtDLNo2_->text();
    c.dealsIn = txtDealsIn_->text();
    c.startDate = dtpStartDate_->date();
    c.endDate = dtpEndDate_->date();
    c.bankDetails = txtStockist_->toPlainText();
    c.userName = txtUserName_->text();
    c.password = txtPassword_->text();
    return c;
}

void CreateCompanyWindow::create()
{
    const NewCompany company = gather();
    // The input check comes first. Its problem is shown, focus moves to the matching box, and
    // nothing is created.
    if (const auto problem = checkNewCompany(company)) {
        QMessageBox::information(this, kInputTitle, problem->message);
        using Field = CreationInputProblem::Field;
        // Any field other than the name and the state sends focus to the state code box.
        QWidget* box = problem->field == Field::CompanyName ? static_cast<QWidget*>(txtCompanyName_)
                       : problem->field == Field::State     ? static_cast<QWidget*>(cboState_)
                                                            : static_cast<QWidget*>(txtStateCode_);
        box->setFocus();
        return;
    }
    try {
        // Exceptions from the creation end the attempt here with a message, and the window stays
        // open for another try.
        creation_.create(company);
    } catch (const CreationError& e) {
        QMessageBox::information(this, QString(), e.messageText());
        return;
    } catch (const std::exception& e) {
        QMessageBox::information(this, QString(), CreationError(0, QString::fromUtf8(e.what())).messageText());
        return;
    }
    // The user name comes from the gathered form, so it is the name typed in the box, which may
    // differ from the default.
    QMessageBox::information(this, QStringLiteral("Company Created Sucessfully"),
                             QStringLiteral("New Company has been sucessfully created\n\nIn the next screen you will "
                                            "be prompted to login to the company\n\nBy Default Username = ")
                                 + company.userName);
    close();
}

void CreateCompanyWindow::closeEvent(QCloseEvent* event)
{
    // The signal goes out on every close event, after the base handler has run.
    QWidget::closeEvent(event);
    emit companyListRequested();
}

}  // namespace corvane
