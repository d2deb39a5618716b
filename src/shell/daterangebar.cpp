/*
 * A bar of From and To dates, each with a text box for typing and a calendar picker. The pickers
 * hold the dates, and the boxes show them as text. A date typed into a box is completed on Enter,
 * checked against the picker's limits and the source's financial years, and then copied into the
 * picker. A date picked in a picker reaches its box through showPickerDates or when the picker
 * loses focus. The source supplies the financial year that datepickaa uses to limit both pickers,
 * and today's date and the latest entry dates that datepicker uses to choose default dates.
 */
#include "shell/daterangebar.h"

#include "platform/dates.h"
#include "shell/daterangerules.h"
#include "shell/textboxhelpers.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace corvane {

namespace {

QLineEdit* makeDateBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(10);
    // The width fits a "dd-mm-yyyy" text plus margin, and the maximum length of 10 matches that
    // format.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 12);
    return box;
}

QDateEdit* makePicker(QWidget* parent, const QString& name)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // Both pickers start at today, and the call to showPickerDates at the end of the constructor
    // copies these dates into the boxes.
    picker->setDate(QDate::currentDate());
    return picker;
}

DateLimits limitsOf(const QDateEdit* picker)
{
    return {picker->minimumDate(), picker->maximumDate()};
}

}  // namespace

DateRangeBar::DateRangeBar(QWidget* parent)
    : QWidget(parent),
      txtFromDate_(makeDateBox(this, QStringLiteral("txtFromDate"))),
      txtToDate_(makeDateBox(this, QStringLiteral("txtToDate"))),
      dtpFromDate_(makePicker(this, QStringLiteral("dtpFromDate"))),
      dtpToDate_(makePicker(this, QStringLiteral("dtpToDate"))),
      cmdOK_(new QPushButton(QStringLiteral("OK"), this)),
      cmdclose_(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("DateRangeBar"));
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdclose_->setObjectName(QStringLiteral("cmdclose"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("From"), this));
    layout->addWidget(txtFromDate_);
    layout->addWidget(dtpFromDate_);
    layout->addWidget(new QLabel(QStringLiteral("To"), this));
    layout->addWidget(txtToDate_);
    layout->addWidget(dtpToDate_);
    layout->addWidget(cmdOK_);
    layout->addWidget(cmdclose_);
    layout->addStretch();

    // The boxes and pickers are filtered so that eventFilter can handle Enter, stray keys,
    // selection on focus and picker focus out.
    for (QObject* watched : {static_cast<QObject*>(txtFromDate_), static_cast<QObject*>(txtToDate_),
                             static_cast<QObject*>(dtpFromDate_), static_cast<QObject*>(dtpToDate_)})
        watched->installEventFilter(this);
    connect(cmdOK_, &QPushButton::clicked, this, &DateRangeBar::okClicked);
    // Close acts on the host window, not on the bar or the top-level window.
    connect(cmdclose_, &QPushButton::clicked, this, [this] { hostWindow()->close(); });
    showPickerDates();
}

void DateRangeBar::setSource(DateRangeBarSource source)
{
    source_ = std::move(source);
}

QDate DateRangeBar::today() const
{
    return source_.today ? source_.today() : QDate::currentDate();
}

void DateRangeBar::datepickaa()
{
    // A missing or reversed financial year leaves the pickers' limits as they are.
    if (!source_.fyStart.isValid() || !source_.fyEnd.isValid() || source_.fyStart > source_.fyEnd)
        return;
    for (QDateEdit* picker : {dtpFromDate_, dtpToDate_})
        picker->setDateRange(source_.fyStart, source_.fyEnd);
    // Narrowing the range moves a picker's date inside it; the boxes follow.
    showPickerDates();
}

void DateRangeBar::datepicker()
{
    // None leaves both dates as they are.
    switch (defaultDateChoice(source_.defaultDateOption)) {
    case DefaultDateChoice::MaxDate:
        maxdaterecord();
        break;
    case DefaultDateChoice::LastVoucherDate:
        maxtypedaterecord();
        break;
    case DefaultDateChoice::CurrentDate:
        setPickerDate(dtpFromDate_, today());
        setPickerDate(dtpToDate_, today());
        showPickerDates();
        break;
    case DefaultDateChoice::None:
        break;
    }
}

void DateRangeBar::maxdaterecord()
{
    // Without a callback, latestEntryDefault gets no latest date and decides from today alone.
    const std::optional<QDate> latest =
        source_.latestEntryDate ? source_.latestEntryDate() : std::nullopt;
    const QDate date = latestEntryDefault(latest, today());
    setPickerDate(dtpFromDate_, date);
    setPickerDate(dtpToDate_, date);
    showPickerDates();
}

void DateRangeBar::maxtypedaterecord()
{
    const std::optional<QDate> latest = source_.latestEntryDateOfType
                                            ? source_.latestEntryDateOfType(source_.transactionType)
                                            : std::nullopt;
    // The rule is given the From picker's current date and both pickers' limits, so the dates it
    // returns can fall back to what the pickers already allow.
    const DefaultDates dates = latestTypeEntryDefault(latest, today(), dtpFromDate_->date(),
                                                      limitsOf(dtpFromDate_), limitsOf(dtpToDate_));
    setPickerDate(dtpFromDate_, dates.from);
    setPickerDate(dtpToDate_, dates.to);
    showPickerDates();
}

QDate DateRangeBar::fromDate() const
{
    return dtpFromDate_->date();
}

QDate DateRangeBar::toDate() const
{
    return dtpToDate_->date();
}

void DateRangeBar::setFromDate(const QDate& date)
{
    setPickerDate(dtpFromDate_, date);
    // The box is filled from the picker, not from the argument, so a date the picker refused
    // leaves the box showing the date it kept.
    txtFromDate_->setText(formatBoxDate(dtpFromDate_->date()));
}

void DateRangeBar::setToDate(const QDate& date)
{
    setPickerDate(dtpToDate_, date);
    txtToDate_->setText(formatBoxDate(dtpToDate_->date()));
}

// A picker refuses a date outside its limits and keeps the one it has (a
// QDateEdit would move it to the nearest limit instead).
void DateRangeBar::setPickerDate(QDateEdit* picker, const QDate& date)
{
    // For example, with limits 01-04-2024 to 31-03-2025, a date of 05-04-2025 is ignored and the
    // picker keeps its date.
    if (limitsOf(picker).contains(date))
        picker->setDate(date);
}

void DateRangeBar::showPickerDates()
{
    txtFromDate_->setText(formatBoxDate(dtpFromDate_->date()));
    txtToDate_->setText(formatBoxDate(dtpToDate_->date()));
}

void DateRangeBar::completeTypedDate(QLineEdit* box)
{
    // Any box other than txtFromDate_ is treated as the To box.
    QDateEdit* picker = box == txtFromDate_ ? dtpFromDate_ : dtpToDate_;
    // Keeping the typed year is allowed only for the From box, and only while fromKeepsTypedYear_
    // is set.
    const DateCompletion completion =
        CompleteDateEntry(box->text(), source_.fyStartYear, source_.fyEndYear, limitsOf(picker),
                          box == txtFromDate_ && fromKeepsTypedYear_);
    // The completed text is shown even when it is invalid, so the user sees what was made of the
    // input.
    box->setText(completion.boxText);
    if (!completion.valid) {
        QMessageBox::information(window(), QString(), QStringLiteral("Date not valid!!!"));
        box->setFocus();
        return;
    }
    // The date still passes setPickerDate, which ignores it if it lies outside the picker's
    // limits.
    setPickerDate(picker, completion.date);
    // Focus moves from the From box to the To box and then to OK.
    if (box == txtFromDate_)
        txtToDate_->setFocus();
    else
        cmdOK_->setFocus();
}

QWidget* DateRangeBar::hostWindow() const
{
    // A child window of the main frame is not a window to Qt: window() would
    // give the main frame itself, and Esc would close the whole program.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        // A sub-window is checked before isWindow, for the reason given above.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
        if (w->isWindow())
            return w;
    }
    // With no window above it, the bar itself is the host.
    return const_cast<DateRangeBar*>(this);
}

void DateRangeBar::showEvent(QShowEvent* event)
{
    // Esc anywhere in the window closes it: keys the controls leave alone
    // travel up to the window, where this filter sees them.
    if (watchedWindow_ != hostWindow()) {
        if (watchedWindow_ != nullptr)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = hostWindow();
        watchedWindow_->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

bool DateRangeBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow_) {
        // Returning true stops the Esc press here, after the window has been closed.
        if (escClosesWindow_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            watchedWindow_->close();
            return true;
        }
        // Every other event for the host window passes on unchanged.
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && (box == txtFromDate_ || box == txtToDate_)) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                completeTypedDate(box);
                return true;
            }
            const QString text = key->text();
            // Printable characters that isDateBoxKey rejects are dropped; keys with no text, and
            // control characters such as Backspace, pass through to the box.
            if (!text.isEmpty() && text.at(0).isPrint() && !isDateBoxKey(text.at(0)))
                return true;  // letters and the like never reach the box
        } else if (event->type() == QEvent::FocusIn) {
            // After the click that brought the focus has placed the caret.
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        }
        return false;
    }
    // A date chosen in a picker is copied into its box when the picker loses focus.
    if (event->type() == QEvent::FocusOut) {
        if (watched == dtpFromDate_)
            txtFromDate_->setText(formatBoxDate(dtpFromDate_->date()));
        else if (watched == dtpToDate_)
            txtToDate_->setText(formatBoxDate(dtpToDate_->date()));
    }
    return false;
}

}  // namespace corvane
