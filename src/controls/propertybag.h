#pragma once
// A window's stored settings of one control: named values read back with a
// default when absent and written only when they differ from their default.
// Keys compare without regard to letter case ("cBhover" is read as
// "cBHover"). The drawn controls keep their design settings in one of these.

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace corvane {

class PropertyBag {
public:
    /// The stored value of `key`, or `fallback` when the key is absent.
    [[nodiscard]] QVariant read(const QString& key, const QVariant& fallback = {}) const;
    /// Stores `value` under `key`, or removes the key when it equals `unlessEqual`
    /// (an invalid `unlessEqual` always stores).
    void write(const QString& key, const QVariant& value, const QVariant& unlessEqual = {});
    [[nodiscard]] bool contains(const QString& key) const;
    /// The keys in the order they were first written.
    [[nodiscard]] QStringList keys() const;
    void clear() { entries_.clear(); }

private:
    std::vector<std::pair<QString, QVariant>> entries_;
};

}  // namespace corvane
