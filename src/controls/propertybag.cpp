/*
 * Keeps named settings in a vector in the order they were first written and finds each by a
 * linear, case-insensitive scan, so a key written as "Max" and read as "max" meets the same entry.
 */
#include "controls/propertybag.h"

#include <algorithm>

namespace corvane {

QVariant PropertyBag::read(const QString& key, const QVariant& fallback) const
{
    for (const auto& [name, value] : entries_) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return fallback;
}

// Replacing an entry keeps its place and the spelling of the key first written; a value equal to a
// valid unlessEqual erases the entry instead, so defaults are never stored.
void PropertyBag::write(const QString& key, const QVariant& value, const QVariant& unlessEqual)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&key](const auto& entry) {
        return entry.first.compare(key, Qt::CaseInsensitive) == 0;
    });
    if (unlessEqual.isValid() && value == unlessEqual) {
        if (found != entries_.end())
            entries_.erase(found);
        return;
    }
    if (found != entries_.end())
        found->second = value;
    else
        entries_.emplace_back(key, value);
}

bool PropertyBag::contains(const QString& key) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [&key](const auto& entry) { return entry.first.compare(key, Qt::CaseInsensitive) == 0; });
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto& entry : entries_)
        result << entry.first;
    return result;
}

}  // namespace corvane
