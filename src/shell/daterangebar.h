#pragma once
// DateRangeBar: the period selector of the registers and reports. It shows the
// from-date and the to-date twice each: as a box the user types into
// (`txtFromDate`, `txtToDate`, "dd-MM-yyyy") and as a date picker
// (`dtpFromDate`, `dtpToDate`) whose dates the window uses when its `cmdOK`
// is pressed. Both pickers are limited to the financial year.
//
// Typing day and month and Enter completes the date into the financial year
// (see CompleteDateEntry in daterangerules.h), puts it in the box's picker and
// moves on: from-date box, to-date box, OK. A date typed and left with Tab or
// the mouse is not applied. Leaving a picker writes its date into its box.
// Esc anywhere in the window and `cmdclose` close the window.
//
// A window builds the bar, gives it its source and, when it loads, sets the
// limits and then the default dates:
//
//   auto* bar = new DateRangeBar(this);
//   bar->setSource(companyDateRangeSource(session, "Sale"));
//   bar->datepickaa();   // limits: the financial year
//   bar->datepicker();   // defaults by OT15 (or maxdaterecord() directly)
//   connect(bar, &DateRangeBar::okClicked, this, &QuotationRegister::reload);

#include "shell/daterangesource.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace corvane {

class DateRangeBar : public QWidget {
    Q_OBJECT
public:
    explicit DateRangeBar(QWidget* parent = nullptr);

    /// The company values and callbacks the routines below use.
    void setSource(DateRangeBarSource source);

    /// Limits of both pickers to the financial year; without one the pickers
    /// keep the limits they had.
    void datepickaa();
    /// Default dates by the option OT15; any other value changes nothing.
    void datepicker();
    /// Both dates to the latest entry date (today when there is none).
    void maxdaterecord();
    /// Both dates to the latest entry date of the source's transaction type.
    void maxtypedaterecord();

    /// The interest calculators' from-date box takes a typed full date within
    /// the year whole, with its own year (see CompleteDateEntry).
    void setFromDateKeepsTypedYear(bool keep) { fromKeepsTypedYear_ = keep; }
    /// For windows whose Esc first hides a panel of their own: the bar then
    /// leaves Esc to the window (the close button still closes it).
    void setEscClosesWindow(bool closes) { escClosesWindow_ = closes; }

    /// The period the window uses: the pickers' dates.
    [[nodiscard]] QDate fromDate() const;
    [[nodiscard]] QDate toDate() const;
    /// Sets a picker's date (refused outside its limits) and shows it in its box.
    void setFromDate(const QDate& date);
    void setToDate(const QDate& date);

    [[nodiscard]] QLineEdit* fromBox() const { return txtFromDate_; }
    [[nodiscard]] QLineEdit* toBox() const { return txtToDate_; }
    [[nodiscard]] QDateEdit* fromPicker() const { return dtpFromDate_; }
    [[nodiscard]] QDateEdit* toPicker() const { return dtpToDate_; }
    [[nodiscard]] QPushButton* okButton() const { return cmdOK_; }

signals:
    /// `cmdOK` was pressed: the window runs its own query over the period.
    void okClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// The window the bar closes: its child window inside the main frame, or
    /// its top-level window.
    [[nodiscard]] QWidget* hostWindow() const;
    [[nodiscard]] QDate today() const;
    /// Enter in a date box: completes its text or reports "Date not valid!!!".
    void completeTypedDate(QLineEdit* box);
    static void setPickerDate(QDateEdit* picker, const QDate& date);
    void showPickerDates();

    DateRangeBarSource source_;
    QLineEdit* txtFromDate_;
    QLineEdit* txtToDate_;
    QDateEdit* dtpFromDate_;
    QDateEdit* dtpToDate_;
    QPushButton* cmdOK_;
    QPushButton* cmdclose_;
    QWidget* watchedWindow_ = nullptr;
    bool fromKeepsTypedYear_ = false;
    bool escClosesWindow_ = true;
};

}  // namespace corvane
