// Colour schemes and the stored settings of the grid. The stored keys are part
// of a window's saved layout and differ from the property names in places
// ("FullRowSelect" feeds FocusRowHighlight, "Checkboxes" RowCheckBoxes).

#include "controls/gridappearance.h"

#include "controls/syscolor.h"

#include <cstdlib>
#include <functional>

namespace corvane {

namespace {

struct ThemeScheme {
    OleColor from, to, gridColor, backColorBkg, backColorSel, foreColorSel, focusRectColor;
};

constexpr ThemeScheme kSchemes[] = {
    {0xFCE1CB, 0xE0A57D, 0xF9BE96, 0x8000000C, 0xC56A31, 0xFFFFFF, 0x96FFFE},  // blue
    {0xFBF4F4, 0x928282, 0xAB9B9B, 0x8000000C, 0xBFB4B2, 0x000000, 0x433D39},  // silver
    {0xE1F9F7, 0x69A18B, 0x82BAA4, 0x8000000C, 0x70A093, 0xFFFFFF, 0x96FFFE},  // olive
    {0xF2F8F8, 0x7C9F96, 0x95B8AF, 0x6A7D6A, 0x778A77, 0xE1F9F7, 0x96FFFE},    // grey-green
    {0xA5EFFF, 0x4986A0, 0x629FB9, 0x0F4C66, 0x37748E, 0xE1EEF9, 0x96FFFE},    // gold
};

enum class Kind { Flag, Number, Colour, Text };

struct StoredKey {
    const char* key;
    Kind kind;
    QVariant fallback;  ///< the value an absent key reads as
    bool always;        ///< stored even when equal to the fallback
    std::function<QVariant(const GridModel&, const GridAppearance&)> get;
    std::function<void(GridModel&, GridAppearance&, const QVariant&)> set;
};

QVariant colour(OleColor c) { return QVariant::fromValue<quint32>(c); }

// Helpers that bind one member of the appearance record.
template <typename T>
StoredKey looksKey(const char* key, Kind kind, QVariant fallback, T GridAppearance::*member, bool always = false)
{
    return {key, kind, std::move(fallback), always,
            [member](const GridModel&, const GridAppearance& a) { return QVariant::fromValue(a.*member); },
            [member](GridModel&, GridAppearance& a, const QVariant& v) { a.*member = v.value<T>(); }};
}

template <typename T, typename S>
StoredKey modelKey(const char* key, Kind kind, QVariant fallback, T (GridModel::*getter)() const,
                   void (GridModel::*setter)(S), bool always = false)
{
    return {key, kind, std::move(fallback), always,
            [getter](const GridModel& g, const GridAppearance&) { return QVariant::fromValue((g.*getter)()); },
            [setter](GridModel& g, GridAppearance&, const QVariant& v) { (g.*setter)(v.value<T>()); }};
}

// In the order a stored grid reads them.
const std::vector<StoredKey>& storedKeys()
{
    static const std::vector<StoredKey> keys = {
        modelKey("ApplySelectionToImages", Kind::Flag, false, &GridModel::ApplySelectionToImages,
                 &GridModel::setApplySelectionToImages),
        modelKey("BackColor", Kind::Colour, colour(0x80000005), &GridModel::BackColor, &GridModel::setBackColor),
        modelKey("BackColorBkg", Kind::Colour, colour(0x8000000C), &GridModel::BackColorBkg,
                 &GridModel::setBackColorBkg),
        modelKey("BackColorEdit", Kind::Colour, colour(0x80000018), &GridModel::BackColorEdit,
                 &GridModel::setBackColorEdit),
        modelKey("BackColorSel", Kind::Colour, colour(0x8000000D), &GridModel::BackColorSel,
                 &GridModel::setBackColorSel),
        modelKey("ForeColor", Kind::Colour, colour(0x80000008), &GridModel::ForeColor, &GridModel::setForeColor),
        looksKey("ForeColorEdit", Kind::Colour, colour(0x80000017), &GridAppearance::ForeColorEdit),
        looksKey("ForeColorHdr", Kind::Colour, colour(0x80000008), &GridAppearance::ForeColorHdr),
        looksKey("ForeColorSel", Kind::Colour, colour(0x8000000E), &GridAppearance::ForeColorSel),
        modelKey("ShowColumnHeaders", Kind::Flag, true, &GridModel::ColumnHeaders, &GridModel::setColumnHeaders),
        modelKey("CenterRowImage", Kind::Flag, true, &GridModel::CenterRowImage, &GridModel::setCenterRowImage),
        looksKey("ScrollBars", Kind::Number, 2, &GridAppearance::ScrollBars),
        modelKey("MinVerticalOffset", Kind::Number, 2, &GridModel::MinVerticalOffset,
                 &GridModel::setMinVerticalOffset),
        modelKey("BackColorEvenRows", Kind::Colour, colour(0xEDEBE0), &GridModel::BackColorEvenRows,
                 &GridModel::setBackColorEvenRows),
        modelKey("BackColorEvenRowsEnabled", Kind::Flag, true, &GridModel::BackColorEvenRowsEnabled,
                 &GridModel::setBackColorEvenRowsEnabled),
        looksKey("GridColor", Kind::Colour, colour(0xC0C0C0), &GridAppearance::GridColor),
        modelKey("ProgressBarColor", Kind::Colour, colour(0x8080FF), &GridModel::CellProgressBarColor,
                 &GridModel::setCellProgressBarColor),
        modelKey("AlphaBlendSelection", Kind::Flag, false, &GridModel::AlphaBlendSelection,
                 &GridModel::setAlphaBlendSelection),
        modelKey("BorderStyle", Kind::Number, 1, &GridModel::BorderStyle, &GridModel::setBorderStyle),
        modelKey("DisplayEllipsis", Kind::Flag, true, &GridModel::DisplayEllipsis, &GridModel::setDisplayEllipsis),
        looksKey("FocusRectColor", Kind::Colour, colour(0xFFFF), &GridAppearance::FocusRectColor),
        modelKey("FocusRectMode", Kind::Number, 0, &GridModel::FocusRectMode, &GridModel::setFocusRectMode),
        looksKey("FocusRectStyle", Kind::Number, 1, &GridAppearance::FocusRectStyle),
        looksKey("GridLines", Kind::Number, 1, &GridAppearance::GridLines),
        looksKey("GridLineWidth", Kind::Number, 1, &GridAppearance::GridLineWidth),
        looksKey("ThemeColor", Kind::Number, 6, &GridAppearance::ThemeColor),
        looksKey("ThemeStyle", Kind::Number, 2, &GridAppearance::ThemeStyle),
        modelKey("ColumnHeaderSmall", Kind::Flag, false, &GridModel::ColumnHeaderSmall,
                 &GridModel::setColumnHeaderSmall, true),
        looksKey("CustomColorFrom", Kind::Colour, colour(0x404080), &GridAppearance::ThemeCustomColorFrom),
        looksKey("CustomColorTo", Kind::Colour, colour(0xC0E0FF), &GridAppearance::ThemeCustomColorTo),
        modelKey("ColumnHeaderLines", Kind::Number, 1, &GridModel::ColumnHeaderLines,
                 &GridModel::setColumnHeaderLines),
        modelKey("Caption", Kind::Text, QString(), &GridModel::Caption, &GridModel::setCaption),
        modelKey("CaptionAlignment", Kind::Number, 5, &GridModel::CaptionAlignment,
                 &GridModel::setCaptionAlignment),
        modelKey("Appearance", Kind::Number, 1, &GridModel::Appearance, &GridModel::setAppearance, true),
        looksKey("ScrollBarStyle", Kind::Number, 0, &GridAppearance::ScrollBarStyle),
        modelKey("TotalsLineShow", Kind::Flag, false, &GridModel::TotalsLineShow, &GridModel::setTotalsLineShow,
                 true),
        looksKey("FocusRowHighlightKeepTextForecolor", Kind::Flag, false,
                 &GridAppearance::FocusRowHighlightKeepTextForecolor, true),
        modelKey("ShowRowNumbers", Kind::Flag, false, &GridModel::ShowRowNumbers, &GridModel::setShowRowNumbers,
                 true),
        looksKey("ShowRowNumbersVary", Kind::Flag, true, &GridAppearance::ShowRowNumbersVary, true),
        modelKey("AllowColumnResizing", Kind::Flag, false, &GridModel::AllowColumnResizing,
                 &GridModel::setAllowColumnResizing),
        modelKey("AllowRowResizing", Kind::Flag, false, &GridModel::AllowRowResizing,
                 &GridModel::setAllowRowResizing),
        modelKey("AllowWordWrap", Kind::Flag, false, &GridModel::AllowWordWrap, &GridModel::setAllowWordWrap),
        modelKey("Checkboxes", Kind::Flag, false, &GridModel::RowCheckBoxes, &GridModel::setRowCheckBoxes),
        modelKey("ColumnDrag", Kind::Flag, false, &GridModel::AllowColumnDrag, &GridModel::setAllowColumnDrag),
        modelKey("ColumnSwap", Kind::Flag, false, &GridModel::AllowColumnSwap, &GridModel::setAllowColumnSwap),
        modelKey("ColumnSort", Kind::Flag, false, &GridModel::AllowColumnSort, &GridModel::setAllowColumnSort),
        modelKey("Editable", Kind::Flag, false, &GridModel::AllowEdit, &GridModel::setAllowEdit),
        modelKey("AllowDelete", Kind::Flag, false, &GridModel::AllowDelete, &GridModel::setAllowDelete),
        modelKey("AllowInsert", Kind::Flag, false, &GridModel::AllowInsert, &GridModel::setAllowInsert),
        looksKey("EditTrigger", Kind::Number, 52, &GridAppearance::EditTrigger),
        looksKey("EditMove", Kind::Number, 0, &GridAppearance::EditMove),
        looksKey("FullRowSelect", Kind::Flag, true, &GridAppearance::FocusRowHighlight),
        looksKey("FocusRowHighlightStyle", Kind::Number, 0, &GridAppearance::FocusRowHighlightStyle),
        looksKey("HideSelection", Kind::Flag, false, &GridAppearance::FocusRectHide),
        modelKey("HotHeaderTracking", Kind::Flag, true, &GridModel::AllowColumnHover,
                 &GridModel::setAllowColumnHover),
        modelKey("MultiSelect", Kind::Number, 0, &GridModel::MultiSelect, &GridModel::setMultiSelect),
        looksKey("ScrollTrack", Kind::Flag, true, &GridAppearance::ScrollTrack),
        modelKey("AutoToolTips", Kind::Flag, true, &GridModel::AutoToolTips, &GridModel::setAutoToolTips),
        looksKey("Enabled", Kind::Flag, true, &GridAppearance::Enabled),
        looksKey("FreezeAtCol", Kind::Number, -1, &GridAppearance::FreezeAtCol),
        modelKey("CacheIncrement", Kind::Number, 10, &GridModel::CacheIncrement, &GridModel::setCacheIncrement),
        modelKey("MaxLineCount", Kind::Number, 0, &GridModel::MaxLineCount, &GridModel::setMaxLineCount),
        modelKey("ScaleUnits", Kind::Number, 1, &GridModel::ScaleUnits, &GridModel::setScaleUnits),
        modelKey("SearchColumn", Kind::Number, 0, &GridModel::SearchColumn, &GridModel::setSearchColumn),
        modelKey("MinRowHeight", Kind::Number, 0, &GridModel::MinRowHeight, &GridModel::setMinRowHeight),
    };
    return keys;
}

// The order a save writes them; "Enabled" a second time for KeysEnabled.
constexpr const char* kSaveOrder[] = {
    "ApplySelectionToImages", "BackColor", "BackColorBkg", "BackColorEdit", "BackColorSel", "ForeColor",
    "ForeColorEdit", "ForeColorHdr", "ForeColorSel", "BackColorEvenRows", "BackColorEvenRowsEnabled",
    "CustomColorFrom", "CustomColorTo", "GridColor", "ProgressBarColor", "AlphaBlendSelection", "BorderStyle",
    "DisplayEllipsis", "FocusRectMode", "FocusRectColor", "FocusRectStyle", "GridLines", "GridLineWidth",
    "ThemeColor", "ThemeStyle", "ShowColumnHeaders", "CenterRowImage", "ScrollBars", "MinVerticalOffset",
    "ColumnHeaderLines", "Caption", "CaptionAlignment", "Appearance", "ColumnHeaderSmall", "ScrollBarStyle",
    "TotalsLineShow", "FocusRowHighlightKeepTextForecolor", "ShowRowNumbers", "ShowRowNumbersVary",
    "AllowColumnResizing", "AllowRowResizing", "AllowWordWrap", "Checkboxes", "ColumnSwap", "ColumnDrag",
    "ColumnSort", "Editable", "AllowDelete", "AllowInsert", "EditTrigger", "EditMove", "FullRowSelect",
    "FocusRowHighlightStyle", "HideSelection", "HotHeaderTracking", "MultiSelect", "ScrollTrack", "AutoToolTips",
    "Enabled", "FreezeAtCol", "CacheIncrement", "MaxLineCount", "MinRowHeight", "ScaleUnits", "SearchColumn",
};

QVariant normalised(Kind kind, const QVariant& v)
{
    switch (kind) {
    case Kind::Flag:
        return QVariant(v.toBool());
    case Kind::Number:
        return QVariant(v.toInt());
    case Kind::Colour:
        return QVariant::fromValue<quint32>(static_cast<quint32>(v.toLongLong()));
    case Kind::Text:
        return QVariant(v.toString());
    }
    return v;
}

const StoredKey* findKey(const char* key)
{
    for (const StoredKey& k : storedKeys()) {
        if (qstrcmp(k.key, key) == 0)
            return &k;
    }
    return nullptr;
}

}  // namespace

void SetDefaultThemeColor(GridModel& grid, GridAppearance& looks, int scheme)
{
    if (scheme < 0 || scheme >= static_cast<int>(std::size(kSchemes)))
        return;
    const ThemeScheme& s = kSchemes[scheme];
    looks.ThemeCustomColorFrom = s.from;
    looks.ThemeCustomColorTo = s.to;
    grid.setBackColor(0x80000005);
    grid.setForeColor(0x80000008);
    looks.GridColor = ShiftColor(s.to, 25);
    grid.setBackColorBkg(s.backColorBkg);
    grid.setBackColorSel(s.backColorSel);
    looks.ForeColorSel = s.foreColorSel;
    looks.FocusRectColor = s.focusRectColor;
    if (looks.FocusRowHighlightStyle != 0)
        looks.ForeColorSel = 0x80000008;
}

void ApplyThemeColor(GridModel& grid, GridAppearance& looks)
{
    // Scheme 6 follows the desktop's visual style (its colour-scheme name
    // picks scheme 0, 1 or 2); without visual styles, as here, it keeps the
    // stored colours, as scheme 5 does.
    if (looks.ThemeColor == 6 && !AppThemed())
        return;
    SetDefaultThemeColor(grid, looks, looks.ThemeColor);
}

void InitGridProperties(GridModel& grid, GridAppearance& looks, const QFont& containerFont)
{
    looks = GridAppearance{};
    grid.setAllowColumnResizing(true);
    grid.setMinRowHeight(0);
    grid.setFont(containerFont);
    grid.setFontHeader(containerFont);
    looks.ThemeCustomColorFrom = TranslateColor(0x404080);
    looks.ThemeCustomColorTo = TranslateColor(0xC0E0FF);
    looks.ThemeColor = 6;
    ApplyThemeColor(grid, looks);
}

void ReadGridProperties(GridModel& grid, GridAppearance& looks, const PropertyBag& bag, const QFont& containerFont)
{
    for (const StoredKey& k : storedKeys()) {
        QVariant value = normalised(k.kind, bag.read(QString::fromLatin1(k.key), k.fallback));
        if (qstrcmp(k.key, "GridLines") == 0 || qstrcmp(k.key, "MultiSelect") == 0)
            value = std::abs(value.toInt());
        k.set(grid, looks, value);
    }
    looks.KeysEnabled = looks.Enabled;
    const QVariant font = bag.read(QStringLiteral("Font"));
    grid.setFont(font.canConvert<QFont>() && font.isValid() ? font.value<QFont>() : containerFont);
    const QVariant header = bag.read(QStringLiteral("FontHeader"));
    grid.setFontHeader(header.canConvert<QFont>() && header.isValid() ? header.value<QFont>() : grid.Font());
    ApplyThemeColor(grid, looks);
    grid.Clear();
    grid.ComputeMetrics();
}

void WriteGridProperties(const GridModel& grid, const GridAppearance& looks, PropertyBag& bag)
{
    bag.write(QStringLiteral("Font"), grid.Font());
    bag.write(QStringLiteral("FontHeader"), grid.FontHeader());
    for (const char* name : kSaveOrder) {
        const StoredKey* k = findKey(name);
        if (!k)
            continue;
        const QVariant value = normalised(k->kind, k->get(grid, looks));
        bag.write(QString::fromLatin1(k->key), value, k->always ? QVariant() : k->fallback);
    }
}

}  // namespace corvane
