/*
 * Gives the company creation window its state codes, its state list and type-ahead. kStateCodes
 * pairs each coded state with an optional second spelling, and creationStateCode searches it from
 * the start. CreationStateList is a separate list in display order, and completeFromList works on
 * whatever list it is given.
 */
#include "company/statelist.h"

#include <array>

namespace corvane {

namespace {
// otherSpelling is null for a state with one spelling; code is text, so its leading zero is kept.
struct StateCode {
    const char* name;
    const char* otherSpelling;
    const char* code;
};

// The 36 entries each have their own code. "Other Territory" and "Andrapradesh(New)" from the
// creation list have no entry, so those names get an empty code.
constexpr std::array<StateCode, 36> kStateCodes{{
    {"Jammu & Kashmir", "Jammu and Kashmir", "01"},
    {"Himachal Pradesh", nullptr, "02"},
    {"Punjab", nullptr, "03"},
    {"Chandigarh", nullptr, "04"},
    {"Uttarakhand", nullptr, "05"},
    {"Haryana", nullptr, "06"},
    {"Delhi", nullptr, "07"},
    {"Rajasthan", nullptr, "08"},
    {"Uttar Pradesh", "Utter Pradesh", "09"},
    {"Bihar", nullptr, "10"},
    {"Sikkim", "Sikkam", "11"},
    {"Arunachal Pradesh", nullptr, "12"},
    {"Nagaland", nullptr, "13"},
    {"Manipur", nullptr, "14"},
    {"Mizoram", nullptr, "15"},
    {"Tripura", nullptr, "16"},
    {"Meghalaya", nullptr, "17"},
    {"Assam", nullptr, "18"},
    {"West Bengal", nullptr, "19"},
    {"Jharkhand", nullptr, "20"},
    {"Odisha", "Orissa", "21"},
    {"Chhattisgarh", "Chhatisgarh", "22"},
    {"Madhya Pradesh", nullptr, "23"},
    {"Gujarat", nullptr, "24"},
    {"Daman & Diu", "Daman and Diu", "25"},
    {"Dadra & Nagar Haveli", "Dadra and Nagar Haveli", "26"},
    {"Maharashtra", nullptr, "27"},
    {"Karnataka", "Karnatka", "29"},
    {"Goa", nullptr, "30"},
    {"Lakshdweep", "Lakshadeep", "31"},
    {"Kerala", nullptr, "32"},
    {"Tamil Nadu", "Tamilnadu", "33"},
    {"Pondicherry", "Puducherry", "34"},
    {"Andaman & Nicobar Islands", nullptr, "35"},
    {"Telengana", nullptr, "36"},
    {"Andhra Pradesh", nullptr, "37"},
}};
}  // namespace

const QStringList& CreationStateList()
{
    // The names are alphabetical except that "Andrapradesh(New)" comes last. Completion over this
    // list sees this order, so "And" gives "Andaman & Nicobar Islands" before "Andhra Pradesh".
    static const QStringList list = {
        QStringLiteral("Andaman & Nicobar Islands"), QStringLiteral("Andhra Pradesh"),
        QStringLiteral("Arunachal Pradesh"),         QStringLiteral("Assam"),
        QStringLiteral("Bihar"),                     QStringLiteral("Chandigarh"),
        QStringLiteral("Chhattisgarh"),              QStringLiteral("Dadra & Nagar Haveli"),
        QStringLiteral("Daman & Diu"),               QStringLiteral("Delhi"),
        QStringLiteral("Goa"),                       QStringLiteral("Gujarat"),
        QStringLiteral("Haryana"),                   QStringLiteral("Himachal Pradesh"),
        QStringLiteral("Jammu & Kashmir"),           QStringLiteral("Jharkhand"),
        QStringLiteral("Karnataka"),                 QStringLiteral("Kerala"),
        QStringLiteral("Lakshdweep"),                QStringLiteral("Madhya Pradesh"),
        QStringLiteral("Maharashtra"),               QStringLiteral("Manipur"),
        QStringLiteral("Meghalaya"),                 QStringLiteral("Mizoram"),
        QStringLiteral("Nagaland"),                  QStringLiteral("Odisha"),
        QStringLiteral("Other Territory"),           QStringLiteral("Pondicherry"),
        QStringLiteral("Punjab"),                    QStringLiteral("Rajasthan"),
        QStringLiteral("Sikkim"),                    QStringLiteral("Tamil Nadu"),
        QStringLiteral("Telengana"),                 QStringLiteral("Tripura"),
        QStringLiteral("Uttar Pradesh"),             QStringLiteral("Uttarakhand"),
        QStringLiteral("West Bengal"),               QStringLiteral("Andrapradesh(New)"),
    };
    return list;
}

QString creationStateCode(const QString& stateName)
{
    for (const StateCode& s : kStateCodes) {
        // The comparison is exact and case-sensitive against both spellings: "Orissa" and "Odisha"
        // both give "21", while "odisha" gives nothing. The null check skips entries without a
        // second spelling.
        if (stateName == QLatin1String(s.name) || (s.otherSpelling && stateName == QLatin1String(s.otherSpelling)))
            return QLatin1String(s.code);
    }
    return {};
}

QString completeFromList(const QStringList& list, const QString& typed)
{
    // An empty prefix would match the first entry, so it returns empty text instead.
    if (typed.isEmpty())
        return {};
    for (const QString& entry : list) {
        // The first match in list order wins: in the creation list, "ma" gives "Madhya Pradesh"
        // ahead of "Maharashtra" and "Manipur".
        if (entry.startsWith(typed, Qt::CaseInsensitive))
            return entry;
    }
    return {};
}

}  // namespace corvane
