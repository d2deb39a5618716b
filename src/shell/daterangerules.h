#pragma once
// The rules behind the date range bar (the from-date/to-date selector of every
// register and report), kept apart from its widgets so they can be tested and
// fuzzed on their own:
//
// - which keys a date box accepts;
// - how a date typed as day and month ("15-06", "15.02", "1/4") is completed
//   into a date of the open financial year: the first year of the financial
//   year, or its last year when the day lies outside the limits (in a year from
//   01-04-2023 to 31-03-2024, "15-06" is 15-06-2023 and "15-02" 15-02-2024);
//   a typed year is dropped;
// - the default dates a window opens with, chosen by the company option OT15.

#include <QDate>
#include <QString>

#include <optional>

namespace corvane {

/// True for the characters a date box lets through: digits, "-", "." and "/",
/// plus Backspace (8), Enter (13) and Esc (27). Everything else is discarded.
[[nodiscard]] bool isDateBoxKey(QChar c);

/// The dates a picker may hold: its lower and upper limit.
struct DateLimits {
    QDate minimum;
    QDate maximum;
    [[nodiscard]] bool contains(const QDate& date) const
    {
        return date.isValid() && (!minimum.isValid() || date >= minimum) &&
               (!maximum.isValid() || date <= maximum);
    }
};

/// What Enter in a date box makes of its text.
struct DateCompletion {
    bool valid = false;  ///< false: "Date not valid!!!", the focus stays in the box
    QString boxText;     ///< what the box shows now: "dd-MM-yyyy", or the text with its dots turned into dashes
    QDate date;          ///< the completed date (valid only when `valid`)
};

/// Reads `typed` as day and month, with or without a year ("5-6", "05/06",
/// "5.6.2021"; two-digit years are 20xx), and completes it with `fyStartYear`,
/// or with `fyEndYear` when the day and month fall outside `limits` in the
/// first year (or do not exist in it: 29-02). The second year is not tested
/// against the limits: the picker refuses such a date, the box still shows it.
/// Years are the session's four-digit texts.
///
/// With `keepTypedYear` (the interest calculators' from-date), a typed full
/// date that lies within `limits` is taken whole, with its own year; any
/// other gets `fyStartYear` alone.
[[nodiscard]] DateCompletion CompleteDateEntry(const QString& typed, const QString& fyStartYear,
                                               const QString& fyEndYear, const DateLimits& limits,
                                               bool keepTypedYear = false);

/// The company option OT15, compared exactly (letter case counts).
enum class DefaultDateChoice {
    None,             ///< any other value: the window keeps the dates it opened with
    MaxDate,          ///< "Show Max Date": the latest entry date of any kind
    LastVoucherDate,  ///< "Show Last Voucher Date": the latest entry of the window's kind
    CurrentDate,      ///< "Show Current Date": today
};
[[nodiscard]] DefaultDateChoice defaultDateChoice(const QString& ot15);

/// The date both pickers take from the latest entry date: today when there
/// are no entries yet or the latest is today, the latest date otherwise.
[[nodiscard]] QDate latestEntryDefault(const std::optional<QDate>& latest, const QDate& today);

/// The two dates from the latest entry of the window's own kind. With no such
/// entry: today for both when the from-picker shows today already, otherwise
/// each picker's own lower limit.
struct DefaultDates {
    QDate from;
    QDate to;
};
[[nodiscard]] DefaultDates latestTypeEntryDefault(const std::optional<QDate>& latestOfType,
                                                  const QDate& today, const QDate& currentFrom,
                                                  const DateLimits& fromLimits,
                                                  const DateLimits& toLimits);

}  // namespace corvane
