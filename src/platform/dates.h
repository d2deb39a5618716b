#pragma once
// Dates cross the data layer as ISO text ("yyyy-MM-dd", with " hh:mm:ss" where
// a time is kept), so that they sort and compare in SQL. Everywhere else they
// are QDate / QDateTime values; these are the only conversions between the two.
//
// The program's short date ("dd-MMM-yy", for example 05-Mar-24) is set for this
// program alone at start-up; the system's own regional settings are never
// touched. Month names are always English, whatever the machine's language.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace corvane {

[[nodiscard]] QString toIsoDate(const QDate& date);
[[nodiscard]] QString toIsoDateTime(const QDateTime& dateTime);
/// Reads "yyyy-MM-dd" (a time after it is ignored); anything else is an invalid date.
[[nodiscard]] QDate fromIsoDate(const QString& text);
/// Reads "yyyy-MM-dd hh:mm:ss" or a bare "yyyy-MM-dd" (midnight).
[[nodiscard]] QDateTime fromIsoDateTime(const QString& text);

/// The program's short-date format, "dd-MMM-yy" once start-up has set it.
[[nodiscard]] QString shortDateFormat();
void setShortDateFormat(const QString& format);
/// A date in the short-date format: 05-Mar-24.
[[nodiscard]] QString formatShortDate(const QDate& date);
/// A date as typed and shown in date boxes: 05-03-2024.
[[nodiscard]] QString formatBoxDate(const QDate& date);

}  // namespace corvane
