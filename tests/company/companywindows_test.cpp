// The creation, company information, financial year and freeze windows,
// driven by keys and clicks.
#include "company/companyinformationwindow.h"
#include "company/createcompanywindow.h"
#include "company/freezedatawindow.h"
#include "company/resetfinancialyearwindow.h"

#include "company/companyregister.h"
#include "company/financialyear.h"
#include "companyfixture.h"
#include "platform/installationsettings.h"
#include "platform/passwordhash.h"
#include "platform/storedsecret.h"
#include "uidriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace corvane {
namespace {

using testing::answerNextMessageBox;
using testing::click;
using testing::CompanyTest;
using testing::control;
using testing::pressKey;
using testing::typeText;
using testing::waitUntil;

// Shows and activates the window and waits until it is active so typed keys reach it; an ASSERT
// here returns only from this helper, so the calling test carries on after a failure.
template <typename W>
void showActive(W* window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

class CreateWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // QPointer follows the window, which deletes itself after creating a company or on Esc;
        // tests wait for isNull, and TearDown's delete is a no-op when null.
        window = new CreateCompanyWindow(session);
        // Counts requests for the company list, sent both after creating and on Esc, as the tests
        // below check.
        QObject::connect(window, &CreateCompanyWindow::companyListRequested, [this] { ++listRequests; });
        showActive(window.data());
    }
    void TearDown() override { delete window.data(); }

    template <typename T = QLineEdit>
    T* box(const char* name) { return control<T>(window, QLatin1String(name)); }

    QPointer<CreateCompanyWindow> window;
    int listRequests = 0;
};

TEST_F(CreateWindowTest, OpensWithDefaults)
{
    EXPECT_EQ(window->windowTitle(), "CREATE COMPANY");
    // India is preselected among the 234 country entries.
    EXPECT_EQ(box<QComboBox>("cboCountry")->currentText(), "India   {91}");
    EXPECT_EQ(box<QComboBox>("cboCountry")->count(), 234);
    EXPECT_EQ(box("txtUserName")->text(), "a");
    // The password box opens empty and masked, and the default-user label shows no password.
    EXPECT_EQ(box("txtPassword")->text(), "");  // no built-in password shown
    EXPECT_EQ(box("txtPassword")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(box<QLabel>("lblDefaultUser")->text().contains("Password = a"));
    EXPECT_EQ(box<QLabel>("lblDataPath")->text(), "Current Database Path = Data");
    EXPECT_EQ(box<QLabel>("lblPANNo")->text(), "PAN No./PIN");

    // A date before April falls in the year that began the previous April: 15 March 2025 gives 1
    // April 2024 to 31 March 2025, while 2 April 2025 gives 1 April 2025 to 31 March 2026.
    window->setDefaultYearFor(QDate(2025, 3, 15));
    EXPECT_EQ(box<QDateEdit>("dtpStartDate")->date(), QDate(2024, 4, 1));
    EXPECT_EQ(box<QDateEdit>("dtpEndDate")->date(), QDate(2025, 3, 31));
    window->setDefaultYearFor(QDate(2025, 4, 2));
    EXPECT_EQ(box<QDateEdit>("dtpStartDate")->date(), QDate(2025, 4, 1));
    EXPECT_EQ(box<QDateEdit>("dtpEndDate")->date(), QDate(2026, 3, 31));
}

TEST_F(CreateWindowTest, TypingCreatesCityStores)
{
    window->setDefaultYearFor(QDate(2025, 6, 1));
    QLineEdit* name = box("txtCompanyName");
    name->setFocus();
    typeText(name, "City Stores");
    // Enter moves focus on to the next field through the form.
    pressKey(name, Qt::Key_Return);
    EXPECT_TRUE(box("txtAddress")->hasFocus());
    typeText(box("txtAddress"), "12 Mount Road");
    for (const char* next : {"txtAddress", "txtAddress2", "txtCity", "txtPinCode"})
        pressKey(box(next), Qt::Key_Return);
    QComboBox* country = box<QComboBox>("cboCountry");
    EXPECT_TRUE(country->hasFocus());
    pressKey(country, Qt::Key_Return);
    QComboBox* state = box<QComboBox>("cboState");
    ASSERT_TRUE(state->hasFocus());
    typeText(state, "tam");
    EXPECT_EQ(state->currentText(), "Tamil Nadu");
    pressKey(state, Qt::Key_Return);
    EXPECT_TRUE(box("txtStateCode")->hasFocus());
    // Leaving the state by Enter fills its code, 33 for Tamil Nadu.
    EXPECT_EQ(box("txtStateCode")->text(), "33");

    QPlainTextEdit* bank = box<QPlainTextEdit>("txtStockist");
    bank->setFocus();
    typeText(bank, "SBI");
    // Ctrl+Enter adds a line break in the bank details and a plain Enter moves on, so the stored
    // text is "SBI\nA/c 99".
    pressKey(bank, Qt::Key_Return, Qt::ControlModifier);
    typeText(bank, "A/c 99");
    pressKey(bank, Qt::Key_Return);
    EXPECT_TRUE(box("txtUserName")->hasFocus());
    box("txtUserName")->clear();
    typeText(box("txtUserName"), "owner");
    pressKey(box("txtUserName"), Qt::Key_Return);
    typeText(box("txtPassword"), "pw-123");
    pressKey(box("txtPassword"), Qt::Key_Return);
    EXPECT_TRUE(box<QPushButton>("cmdNew")->hasFocus());

    QString title, text;
    auto answered = answerNextMessageBox([&](QMessageBox* b) { title = b->windowTitle(); text = b->text(); });
    pressKey(box<QPushButton>("cmdNew"), Qt::Key_Return);
    // The box is answered while the key press is handled, so no wait is needed.
    ASSERT_TRUE(*answered);
    EXPECT_EQ(title, "Company Created Sucessfully");
    EXPECT_EQ(text, "New Company has been sucessfully created\n\nIn the next screen you will be prompted to login to "
                    "the company\n\nBy Default Username = owner");
    // The message names the user but not the password.
    EXPECT_FALSE(text.contains("pw-123"));
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
    EXPECT_EQ(listRequests, 1);

    // The first company goes into folder Data 1.
    auto db = Database::open(QDir(dataFolder()).filePath("Data 1/Zevaverezu12.mdb"));
    auto row = db->query("SELECT * FROM Company");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text("CompanyName"), "City Stores");
    EXPECT_EQ(row.text("SubName"), "33");
    EXPECT_EQ(row.text("EnableSED"), "Tamil Nadu");
    EXPECT_EQ(row.text("Stockist"), "SBI\nA/c 99");
    // The year starts 2025-04-01 because the default year was set for 1 June 2025.
    EXPECT_EQ(db->scalar("SELECT StartDate FROM FinancialYear").toString(), "2025-04-01");
    // The password is stored as a hash that verifyPassword accepts, not as the typed text.
    EXPECT_TRUE(verifyPassword("pw-123", db->scalar("SELECT Password FROM Users WHERE UserName = 'owner'").toString()));
    // The company is also added to the register.
    EXPECT_EQ(registerRows(), 1);
}

TEST_F(CreateWindowTest, StateTypeAhead)
{
    QComboBox* state = box<QComboBox>("cboState");
    state->setFocus();
    typeText(state, "ut");
    EXPECT_EQ(state->currentText(), "Uttar Pradesh");
    // The completed tail is selected, so further typing replaces it.
    EXPECT_EQ(state->lineEdit()->selectedText(), "tar Pradesh");
    // Typing "tara" over the selection makes "Uttara", which completes to Uttarakhand.
    typeText(state, "tara");
    EXPECT_EQ(state->currentText(), "Uttarakhand");
    EXPECT_EQ(state->lineEdit()->selectedText(), "khand");

    // Down then Up comes back to the same entry.
    pressKey(state, Qt::Key_Down);
    pressKey(state, Qt::Key_Up);
    EXPECT_EQ(state->currentText(), "Uttarakhand");

    // Backspace removes the completion instead of completing again.
    pressKey(state, Qt::Key_Backspace);
    // Backspace drops the selected tail and leaves the typed prefix.
    EXPECT_EQ(state->currentText(), "Uttara");
}

TEST_F(CreateWindowTest, StateCodeOnLeavingAndCountryCaptions)
{
    QComboBox* state = box<QComboBox>("cboState");
    state->setFocus();
    typeText(state, "Tamilnadu");  // the second spelling: typing on past a completion
    EXPECT_EQ(state->currentText(), "Tamilnadu");
    box("txtDistt")->setFocus();
    // Leaving the combo for another field also fills the state code, 33 for this spelling.
    EXPECT_EQ(box("txtStateCode")->text(), "33");
    state->setFocus();
    state->setEditText("Other Territory");
    box("txtDistt")->setFocus();
    EXPECT_EQ(box("txtStateCode")->text(), "33");  // no code: the box keeps its text

    QComboBox* country = box<QComboBox>("cboCountry");
    country->setFocus();
    // Index 161 switches the three tax captions to NTN, CNIC and GSTN once focus leaves the combo;
    // index 95 switches them back to PAN, CST and VAT.
    country->setCurrentIndex(161);
    box("txtMobile")->setFocus();
    EXPECT_EQ(box<QLabel>("lblPANNo")->text(), "          NTN No.");
    EXPECT_EQ(box<QLabel>("lblCSTNo")->text(), "CNIC No.");
    EXPECT_EQ(box<QLabel>("lblVATName")->text(), "GSTN No.");
    country->setFocus();
    country->setCurrentIndex(95);
    box("txtMobile")->setFocus();
    EXPECT_EQ(box<QLabel>("lblPANNo")->text(), "          PAN No.");
    EXPECT_EQ(box<QLabel>("lblCSTNo")->text(), "CST No.");
    EXPECT_EQ(box<QLabel>("lblVATName")->text(), "VAT No.");
}

TEST_F(CreateWindowTest, EmptyNameRefusedAndFocused)
{
    box("txtCity")->setFocus();
    QString title, text;
    auto answered = answerNextMessageBox([&](QMessageBox* b) { title = b->windowTitle(); text = b->text(); });
    click(box<QPushButton>("cmdNew"));
    ASSERT_TRUE(*answered);
    EXPECT_EQ(title, "Don't Create Company");
    EXPECT_EQ(text, "Pls Enter CompanyName First");
    // Focus returns to the name box after the message closes, so the test waits for it.
    EXPECT_TRUE(waitUntil([&] { return window->focusWidget() == box("txtCompanyName"); }));
    EXPECT_TRUE(dataFolderEntries().isEmpty());
    EXPECT_EQ(registerRows(), 0);
    EXPECT_FALSE(window.isNull());
}

TEST_F(CreateWindowTest, DamagedTemplateShowsErrorAndKeepsInput)
{
    // Damages the template database, which the error text then names.
    install.damage(files::kTemplateDatabase);
    typeText(box("txtCompanyName"), "City Stores");
    box<QComboBox>("cboState")->setEditText("Kerala");
    box("txtStateCode")->setText("32");
    QString text;
    auto answered = answerNextMessageBox([&](QMessageBox* b) { text = b->text(); });
    click(box<QPushButton>("cmdNew"));
    ASSERT_TRUE(*answered);
    // The error starts with "Error ", names the template and ends with the contact line.
    EXPECT_TRUE(text.startsWith("Error ")) << text.toStdString();
    EXPECT_TRUE(text.contains("template company database")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("Please Contact Your Programvendor"));
    ASSERT_FALSE(window.isNull());
    // The typed input survives the failure and nothing is written.
    EXPECT_EQ(box("txtCompanyName")->text(), "City Stores");
    EXPECT_TRUE(dataFolderEntries().isEmpty());
    EXPECT_EQ(registerRows(), 0);
}

TEST_F(CreateWindowTest, EscClosesWithoutWriting)
{
    typeText(box("txtCompanyName"), "Nothing Ltd");
    pressKey(box("txtCompanyName"), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
    // Esc also asks for the company list, once.
    EXPECT_EQ(listRequests, 1);
    EXPECT_EQ(registerRows(), 0);
    EXPECT_TRUE(dataFolderEntries().isEmpty());
}

// Windows on an open, created company.
class OpenCompanyTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // Creates City Stores, which leaves it as the session's open company that companyColumn
        // reads.
        CompanyCreation(session).create(cityStores());
    }
    [[nodiscard]] QString companyColumn(const char* name) const
    {
        // Reads one column of the single Company row as text; the name is pasted into the SQL, so
        // only fixed names are passed.
        return session.CompanyDb->scalar(QStringLiteral("SELECT %1 FROM Company").arg(QLatin1String(name))).toString();
    }
};

TEST_F(OpenCompanyTest, InformationApplyProtectsMailPassword)
{
    QPointer<CompanyInformationWindow> window = new CompanyInformationWindow(session);
    showActive(window.data());
    auto* password = control<QLineEdit>(window, "txtgmailpassword");
    EXPECT_EQ(control<QLineEdit>(window, "txtCompanyName")->text(), "City Stores");
    EXPECT_EQ(control<QComboBox>(window, "cboCountry")->currentText(), "India   {91}");
    EXPECT_TRUE(control<QRadioButton>(window, "Option1")->isChecked());
    // The mail password box shows only once Option2 is chosen.
    EXPECT_FALSE(password->isVisible());

    auto* gmail = control<QRadioButton>(window, "Option2");
    QTest::mouseClick(gmail, Qt::LeftButton, Qt::NoModifier, QPoint(8, gmail->height() / 2));  // on the indicator
    EXPECT_TRUE(password->isVisible());
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    typeText(password, "mail*Secret9");
    auto* eway = control<QLineEdit>(window, "txtEwayPassword");
    typeText(eway, "ewb-pass");
    EXPECT_EQ(eway->echoMode(), QLineEdit::Password);
    // The label toggles the e-way password between plain and masked on each click.
    click(control<QLabel>(window, "lblShowPasword"));
    EXPECT_EQ(eway->echoMode(), QLineEdit::Normal);
    click(control<QLabel>(window, "lblShowPasword"));
    EXPECT_EQ(eway->echoMode(), QLineEdit::Password);
    control<QLineEdit>(window, "txtGSTNo")->setText("33ZZZZZ9999Z1Z9");

    QString text;
    auto answered = answerNextMessageBox([&](QMessageBox* b) { text = b->text(); });
    click(control<QPushButton>(window, "cmdUpdate"));
    ASSERT_TRUE(*answered);
    EXPECT_EQ(text, "Company Update");

    const QString ot3 = companyColumn("OT3");
    // The mail password is not stored as typed; ReadStoredSecret with the installation's key gets
    // it back.
    EXPECT_FALSE(ot3.contains("mail*Secret9"));
    const QByteArray key = InstallationSettings(install.folder()).secretKey();
    EXPECT_EQ(ReadStoredSecret(ot3, key), "mail*Secret9");
    // The e-way password is stored the same way, in OT10.
    EXPECT_EQ(ReadStoredSecret(companyColumn("OT10"), key), "ewb-pass");
    // Option2 is stored as "N" in Add9; Option1 gives "Y", as the next test shows.
    EXPECT_EQ(companyColumn("Add9"), "N");
    // Country keeps only the name, without the dialling code.
    EXPECT_EQ(companyColumn("Country"), "India");
    // Updating also refreshes the session's GSTIN from the GST box.
    EXPECT_EQ(session.CompanyGSTIN, "33ZZZZZ9999Z1Z9");
    delete window.data();

    // Opened again, the password is back in its masked box.
    QPointer<CompanyInformationWindow> again = new CompanyInformationWindow(session);
    showActive(again.data());
    // Reopening restores the mail choice and puts the recovered password back in its box.
    EXPECT_TRUE(control<QRadioButton>(again, "Option2")->isChecked());
    EXPECT_EQ(control<QLineEdit>(again, "txtgmailpassword")->text(), "mail*Secret9");
    pressKey(control<QLineEdit>(again, "txtCompanyName"), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return again.isNull(); }));
}

TEST_F(OpenCompanyTest, InformationOnAnEmptyRowTakesTheDefaults)
{
    session.CompanyDb->execute("DELETE FROM Company");
    // A Company row with nothing but column defaults.
    session.CompanyDb->execute("INSERT INTO Company DEFAULT VALUES");
    QPointer<CompanyInformationWindow> window = new CompanyInformationWindow(session);
    showActive(window.data());
    EXPECT_EQ(control<QLineEdit>(window, "txtCompanyName")->text(), "");
    // With no stored country the combo falls back to its first entry.
    EXPECT_EQ(control<QComboBox>(window, "cboCountry")->currentText(), "Afghanistan   {93}");
    EXPECT_TRUE(control<QRadioButton>(window, "Option1")->isChecked());
    EXPECT_FALSE(control<QLineEdit>(window, "txtgmailpassword")->isVisible());

    auto answered = answerNextMessageBox(nullptr);
    pressKey(control<QPushButton>(window, "cmdUpdate"), Qt::Key_Return);
    ASSERT_TRUE(*answered);
    EXPECT_EQ(companyColumn("Add9"), "Y");
    // OM3 stores the whole caption, Country just the name.
    EXPECT_EQ(companyColumn("OM3"), "Afghanistan   {93}");
    EXPECT_EQ(companyColumn("Country"), "Afghanistan");
    // An empty password is stored as empty text.
    EXPECT_EQ(companyColumn("OT3"), "");
    delete window.data();
}

TEST_F(OpenCompanyTest, ResetFinancialYear)
{
    QPointer<ResetFinancialYearWindow> window = new ResetFinancialYearWindow(session);
    showActive(window.data());
    auto* from = control<QDateEdit>(window, "dtpStartDate");
    auto* to = control<QDateEdit>(window, "dtpEndDate");
    auto* change = control<QPushButton>(window, "cmdCreateCompany");
    // The window opens on the company's current year.
    EXPECT_EQ(from->date(), QDate(2025, 4, 1));
    EXPECT_EQ(to->date(), QDate(2026, 3, 31));

    // A From date after the To date is refused before any question.
    from->setDate(QDate(2026, 4, 1));
    QString text;
    auto refused = answerNextMessageBox([&](QMessageBox* b) { text = b->text(); });
    click(change);
    ASSERT_TRUE(*refused);
    EXPECT_EQ(text, "From date can not be after To date");
    // Refused before any question, and the stored year is unchanged.
    EXPECT_EQ(readFinancialYear(*session.CompanyDb)->start, QDate(2025, 4, 1));

    // No to the question writes nothing.
    from->setDate(QDate(2025, 1, 1));
    to->setDate(QDate(2025, 12, 31));
    auto no = answerNextMessageBox(nullptr, QMessageBox::No);
    click(change);
    ASSERT_TRUE(*no);
    // Answering No leaves the year as it was.
    EXPECT_EQ(readFinancialYear(*session.CompanyDb)->start, QDate(2025, 4, 1));

    QString question;
    std::shared_ptr<bool> done;
    auto yes = answerNextMessageBox(
        [&](QMessageBox* b) {
            question = b->text();
            // The result box comes only after Yes, so its watcher is set up inside the first
            // answer; done stays null until then, hence the check on done before *done.
            done = answerNextMessageBox([&](QMessageBox* info) { text = info->text(); });
        },
        QMessageBox::Yes);
    click(change);
    ASSERT_TRUE(*yes);
    ASSERT_TRUE(waitUntil([&] { return done && *done; }));
    EXPECT_EQ(question, "Do you sure to reset financial year of current company?");
    EXPECT_EQ(text, "Financial Year has been reset successfully");
    // Yes writes both dates and keeps the window open.
    EXPECT_EQ(readFinancialYear(*session.CompanyDb)->start, QDate(2025, 1, 1));
    EXPECT_EQ(readFinancialYear(*session.CompanyDb)->end, QDate(2025, 12, 31));
    EXPECT_FALSE(window.isNull());
    delete window.data();
}

TEST_F(OpenCompanyTest, FreezeData)
{
    QPointer<FreezeDataWindow> window = new FreezeDataWindow(session);
    showActive(window.data());
    auto* date = control<QDateEdit>(window, "dtpFreezeDate");
    auto* last = control<QLabel>(window, "lblLastApplied");
    // Opens on today's date with freezing off.
    EXPECT_EQ(date->date(), QDate::currentDate());
    EXPECT_FALSE(control<QCheckBox>(window, "chkFreezeEntries")->isChecked());
    // With no freeze applied yet, the date after "On" is empty.
    EXPECT_EQ(last->text(), "Last Time Data Freezed By 1 On ");

    // Turns on freezing of entries only; account opening stays off.
    click(control<QCheckBox>(window, "chkFreezeEntries"));
    date->setDate(QDate(2025, 9, 30));
    QString text;
    std::shared_ptr<bool> done;
    auto yes = answerNextMessageBox(
        [&](QMessageBox*) { done = answerNextMessageBox([&](QMessageBox* info) { text = info->text(); }); },
        QMessageBox::Yes);
    click(control<QPushButton>(window, "cmdApply"));
    ASSERT_TRUE(*yes);
    ASSERT_TRUE(waitUntil([&] { return done && *done; }));
    EXPECT_EQ(text, "Data Freeze Settings applied");
    const FreezeSettings stored = readFreezeSettings(*session.CompanyDb);
    EXPECT_TRUE(stored.entries);
    EXPECT_FALSE(stored.accountOpening);
    EXPECT_EQ(stored.freezeDate, QDate(2025, 9, 30));
    // After applying, the label carries today's date as dd-MM-yyyy.
    EXPECT_TRUE(last->text().startsWith("Last Time Data Freezed By 1 On " + QDate::currentDate().toString("dd-MM-yyyy")));

    click(control<QLabel>(window, "lblClose"));
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
}

// A company database without its year row: Change and Apply have nothing to
// update, and say so instead of reporting success.
TEST_F(OpenCompanyTest, YearWindowsReportAMissingYearRow)
{
    // Removes the year row both windows would update.
    session.CompanyDb->execute("DELETE FROM FinancialYear");
    // Answers the question with Yes and keeps the text of the box after it.
    const auto answerYesThenRead = [](QString& text) {
        // The inner pointer exists only once the question is answered, so it sits behind a shared
        // pointer that the callback and the returned check both hold; text is captured by
        // reference and must outlive the wait.
        auto done = std::make_shared<std::shared_ptr<bool>>();
        auto yes = answerNextMessageBox(
            [&text, done](QMessageBox*) { *done = answerNextMessageBox([&text](QMessageBox* b) { text = b->text(); }); },
            QMessageBox::Yes);
        // Returns the question's watcher and a check that turns true once the following box has
        // been answered.
        return std::make_pair(yes, [done] { return *done && **done; });
    };

    QPointer<ResetFinancialYearWindow> reset = new ResetFinancialYearWindow(session);
    showActive(reset.data());
    control<QDateEdit>(reset, "dtpStartDate")->setDate(QDate(2025, 4, 1));
    control<QDateEdit>(reset, "dtpEndDate")->setDate(QDate(2026, 3, 31));
    QString resetText;
    auto [resetAsked, resetAnswered] = answerYesThenRead(resetText);
    click(control<QPushButton>(reset, "cmdCreateCompany"));
    ASSERT_TRUE(*resetAsked);
    ASSERT_TRUE(waitUntil(resetAnswered));
    // The error names the missing year row.
    EXPECT_TRUE(resetText.startsWith("Error ")) << resetText.toStdString();
    EXPECT_TRUE(resetText.contains("no financial year row")) << resetText.toStdString();
    reset->close();

    QPointer<FreezeDataWindow> freeze = new FreezeDataWindow(session);
    showActive(freeze.data());
    QString freezeText;
    auto [freezeAsked, freezeAnswered] = answerYesThenRead(freezeText);
    click(control<QPushButton>(freeze, "cmdApply"));
    ASSERT_TRUE(*freezeAsked);
    ASSERT_TRUE(waitUntil(freezeAnswered));
    EXPECT_TRUE(freezeText.startsWith("Error ")) << freezeText.toStdString();
    EXPECT_NE(freezeText, "Data Freeze Settings applied");
    // Applying adds no year row.
    EXPECT_EQ(session.CompanyDb->scalar("SELECT count(*) FROM FinancialYear").toInt(), 0);
    freeze->close();
}

}  // namespace
}  // namespace corvane
