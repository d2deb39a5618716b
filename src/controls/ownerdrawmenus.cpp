/*
 * Makes a window's popups be measured and painted from that window's MenuData. SetOwnerDrawMenus
 * adds a WindowMenus record to the single MenuEngine and hooks every popup it can reach from the
 * menu bar and every QMenu child. hookMenu gives each popup the proxy style, filters its events
 * and connects its show and hide signals. When a popup is about to show, the engine collects its
 * item texts, calls PreparePopupMenu and makes the popup lay itself out again. The style then
 * sizes items from the stored panel width, paints them through MenuItemPainter, and draws the side
 * band and the three-ring frame. A per-window count of open popups marks a menu loop; a popup
 * already prepared during that loop is not prepared again.
 */
#include "controls/ownerdrawmenus.h"

#include "controls/menudrawing.h"
#include "controls/menuitempainter.h"
#include "controls/menupreparation.h"
#include "controls/menutags.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <memory>
#include <optional>

namespace corvane {
namespace {

/// The frame around a popup, as wide as the system's menu frame.
constexpr int kFrameWidth = 3;

// One record per hooked window. `window` is a QPointer, so it reads null once the window is
// destroyed, and ownerDrawWindowCount skips such records.
struct WindowMenus {
    QPointer<QWidget> window;
    MenuData data;
    // The set exists only while at least one popup of the window is open; outside a loop
    // PreparePopupMenu receives null.
    std::optional<QSet<quintptr>> prepared;  ///< popups prepared in the current menu loop
    int openPopups = 0;
};

class MenuEngine;
MenuEngine& engine();

/// Measures and paints the popups of hooked windows from their menu data;
/// everything else goes to the base style.
class OwnerDrawMenuStyle : public QProxyStyle {
public:
    // Everything not overridden goes to the Fusion style, which QProxyStyle takes ownership of.
    OwnerDrawMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        // The frame is three pixels, matching the three rings drawn in drawPrimitive. With zero
        // margins, items start right inside the frame, which is the offset drawControl translates
        // by.
        case PM_MenuPanelWidth:
            return kFrameWidth;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuDesktopFrameWidth:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // Disabled items can be highlighted, so paintItem and the arrow colour can see an item
        // that is both selected and disabled.
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The one engine behind all hooked windows. `windows` owns the records. `menus` maps each hooked
// popup to its window's record; nothing here erases a record from `windows`, so those pointers
// stay valid.
class MenuEngine : public QObject {
public:
    std::vector<std::unique_ptr<WindowMenus>> windows;
    QHash<const QMenu*, WindowMenus*> menus;
    MenuItemPainter painter;
    OwnerDrawMenuStyle* style = nullptr;

    // The style is a child of the engine and is shared by every hooked popup.
    MenuEngine() : style(new OwnerDrawMenuStyle) { style->setParent(this); }

    WindowMenus* find(const QWidget* window)
    {
        for (auto& w : windows) {
            if (w->window == window)
                return w.get();
        }
        return nullptr;
    }

    void hookMenu(QMenu* menu, WindowMenus* owner)
    {
        // A null or already hooked popup returns here. This stops the recursion through submenus
        // and keeps a popup's signals from being connected twice.
        if (!menu || menus.contains(menu))
            return;
        menus.insert(menu, owner);
        menu->setStyle(style);
        menu->installEventFilter(this);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { prepare(menu); });
        connect(menu, &QMenu::aboutToHide, this, [this, menu] { closed(menu); });
        // The entry is dropped when the popup is destroyed, so a stale popup is never looked up.
        connect(menu, &QObject::destroyed, this, [this, menu] { menus.remove(menu); });
        for (QAction* action : menu->actions())
            hookMenu(action->menu(), owner);
    }

    void prepare(QMenu* menu)
    {
        WindowMenus* owner = menus.value(menu);
        if (!owner)
            return;
        // The first popup to open begins a menu loop with an empty set of prepared popups.
        if (owner->openPopups++ == 0)
            owner->prepared.emplace();  // a menu loop begins
        painter.beginPopup();
        std::vector<PopupItemText> items;
        for (const QAction* action : menu->actions()) {
            const QString text = ownerDrawItemText(action);
            // A hidden side-band item is still passed on, so the band can be built even though the
            // item itself is never shown.
            if (action->isVisible() || isSideBarTag(text))
                items.push_back({menuHandle(action), text, action->isSeparator()});
        }
        QWidget* window = owner->window;
        PreparePopupMenu(owner->data, menuHandle(menu), items, owner->prepared ? &*owner->prepared : nullptr,
                         [window](const QString& item) {
                             // The control name is the part before any "(". For example,
                             // "picLogo(2)" looks up a QLabel child named "picLogo" and returns
                             // its pixmap. With no window or no such label, it returns a null
                             // image.
                             const QString name = item.section(QLatin1Char('('), 0, 0).trimmed();
                             const auto* label = window ? window->findChild<QLabel*>(name) : nullptr;
                             return label ? label->pixmap().toImage() : QImage();
                         });
        // The popup lays its items out again with the sizes just stored.
        QEvent styleChanged(QEvent::StyleChange);
        // A style-change event makes the popup query sizeFromContents again, so it picks up the
        // sizes just stored.
        QCoreApplication::sendEvent(menu, &styleChanged);
    }

    void closed(QMenu* menu)
    {
        WindowMenus* owner = menus.value(menu);
        // The decrement only happens while the count is above 0, so an unmatched hide cannot drive
        // it negative. At 0 the set is dropped, so every popup is prepared again in the next loop.
        if (owner && owner->openPopups > 0 && --owner->openPopups == 0)
            owner->prepared.reset();  // the menu loop ends
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            // A click on a separator or a title chooses nothing and leaves the popup open.
            auto* menu = qobject_cast<QMenu*>(watched);
            const QAction* at = menu && menus.contains(menu)
                                    ? menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint())
                                    : nullptr;
            // Returning true swallows the release.
            return at && at->isSeparator();
        }
        // Submenus added later to a hooked popup, or to a hooked window's menu bar, are hooked for
        // the same window.
        if (event->type() == QEvent::ActionAdded) {
            auto* added = static_cast<QActionEvent*>(event)->action();
            WindowMenus* owner = nullptr;
            if (auto* menu = qobject_cast<QMenu*>(watched))
                owner = menus.value(menu);
            else
                for (auto& w : windows)
                    if (w->window && static_cast<QObject*>(w->window->findChild<QMenuBar*>()) == watched)
                        owner = w.get();
            if (owner && added->menu())
                hookMenu(added->menu(), owner);
        }
        // Every other event is passed on unchanged.
        return false;
    }

    /// The hooked popup a style call is for, with its owner.
    WindowMenus* ownerOf(const QWidget* widget, const QMenu** menu)
    {
        *menu = qobject_cast<const QMenu*>(widget);
        return *menu ? menus.value(*menu) : nullptr;
    }
};

MenuEngine& engine()
{
    // The engine is created on first use. It is parented to the application object when one
    // exists, so it is deleted along with it.
    static MenuEngine* instance = [] {
        auto* e = new MenuEngine;
        if (QCoreApplication::instance())
            e->setParent(QCoreApplication::instance());
        return e;
    }();
    return *instance;
}

QSize OwnerDrawMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                           const QWidget* widget) const
{
    const QMenu* menu = nullptr;
    // Only menu items of hooked popups are sized here; everything else gets the base size.
    WindowMenus* owner = type == CT_MenuItem ? engine().ownerOf(widget, &menu) : nullptr;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!owner || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // This asks the menu data for this popup's panel. If there is no current panel, or it belongs
    // to another popup, the base size is used.
    owner->data.SetMenuID(0, menuHandle(menu), false);
    if (!owner->data.hasCurrentPanel() || owner->data.panel().hSubMenu != menuHandle(menu))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // Heights follow the item kind and font exactly as the preparation measured them.
    int height = 0;
    // These heights follow the formulas the preparation uses. A plain separator is 5. A titled
    // separator is its title's height + 6. Other items are max(text height, 10) + 6, so a 13-pixel
    // text gives 19 and an 8-pixel text gives 16.
    if (item->menuItemType == QStyleOptionMenuItem::Separator && item->text.isEmpty())
        height = 5;
    else if (item->menuItemType == QStyleOptionMenuItem::Separator)
        height = MeasureMenuText(MenuFont(1), item->text).height() + 6;
    else
        height = std::max(MeasureMenuText(MenuFont(0), item->text).height(), 10) + 6;
    // Every item gets the same width, so all rows span the whole panel.
    return {owner->data.PanelWidth() + MenuItemPainter::kCheckAllowance, height};
}

void OwnerDrawMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const QMenu* menu = nullptr;
    WindowMenus* owner = element == CE_MenuItem ? engine().ownerOf(widget, &menu) : nullptr;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The action under the centre of the item rectangle is the one painted. If there is none, the
    // base style paints the item.
    QAction* action = owner && item ? menu->actionAt(option->rect.center()) : nullptr;
    if (!action) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    MenuItemState state;
    state.selected = (option->state & State_Selected) != 0;
    state.disabled = (option->state & State_Enabled) == 0;
    state.checked = item->checked;
    painter->save();
    // Items are painted in coordinates that start inside the frame, the same offset drawPrimitive
    // uses for the side band.
    painter->translate(kFrameWidth, kFrameWidth);
    const QRect rect = option->rect.translated(-kFrameWidth, -kFrameWidth);
    const bool painted = engine().painter.paintItem(*painter, owner->data, menuHandle(action), menuHandle(menu), rect, state);
    if (painted && item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // The submenu arrow, drawn by the system beside an owner-drawn item.
        const OleColor arrow = SysColor(state.selected && !state.disabled ? kColorHighlightText
                                        : state.disabled                 ? kColorGrayText
                                                                         : kColorMenuText);
        // The triangle is 8 pixels tall with its tip 6 pixels from the right edge. For a 200-pixel
        // row at x 0, it spans x 190 to 194 around the row's middle.
        const int x = rect.x() + rect.width() - 10;
        const int y = rect.y() + rect.height() / 2;
        painter->setPen(Qt::NoPen);
        painter->setBrush(toQColor(arrow));
        painter->drawPolygon(QPolygon({QPoint(x, y - 4), QPoint(x + 4, y), QPoint(x, y + 4)}));
    }
    painter->restore();
    // When paintItem declines, the base style paints the item after restore, in untranslated
    // coordinates.
    if (!painted)
        QProxyStyle::drawControl(element, option, painter, widget);
}

void OwnerDrawMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    const QMenu* menu = nullptr;
    // Only the panel and frame of hooked popups are drawn here.
    WindowMenus* owner = (element == PE_PanelMenu || element == PE_FrameMenu) ? engine().ownerOf(widget, &menu) : nullptr;
    if (!owner) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    painter->save();
    if (element == PE_PanelMenu) {
        painter->fillRect(r, toQColor(SysColor(kColorMenu)));
        // The side band is painted in the same inner coordinates as the items.
        painter->translate(kFrameWidth, kFrameWidth);
        MenuItemPainter::paintSideBar(*painter, owner->data, menuHandle(menu));
    } else {
        // The raised three-pixel frame of a popup.
        const auto ring = [&](int inset, OleColor light, OleColor dark) {
            const QRect f = r.adjusted(inset, inset, -inset, -inset);
            painter->setPen(toQColor(light));
            painter->drawLine(f.topLeft(), f.topRight());
            painter->drawLine(f.topLeft(), f.bottomLeft());
            painter->setPen(toQColor(dark));
            painter->drawLine(f.bottomLeft(), f.bottomRight());
            painter->drawLine(f.topRight(), f.bottomRight());
        };
        // The three rings are inset 0, 1 and 2 pixels. The outer two have light top and left sides
        // and dark bottom and right sides; the innermost is all menu colour. Three rings make up
        // kFrameWidth.
        ring(0, SysColor(kColor3dLight), SysColor(kColor3dDarkShadow));
        ring(1, SysColor(kColorButtonHighlight), SysColor(kColorButtonShadow));
        ring(2, SysColor(kColorMenu), SysColor(kColorMenu));
    }
    painter->restore();
}

}  // namespace

quintptr menuHandle(const QObject* menuOrAction)
{
    // The address of the object is its identifier while it lives; null gives 0.
    return reinterpret_cast<quintptr>(menuOrAction);
}

QString ownerDrawItemText(const QAction* action)
{
    // A separator with no text is a plain rule and reads empty.
    if (action->isSeparator() && action->text().isEmpty())
        return QString();
    const QVariant caption = action->property("caption");
    QString text = caption.isValid() ? caption.toString() : action->text();
    // Only items without a submenu get their shortcut, in native text after a TAB. SplitHotKey
    // later splits it off at that TAB, so "&Save" with Ctrl+S reads, for example, "&Save\tCtrl+S".
    if (!action->menu() && !action->shortcut().isEmpty())
        text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    return text;
}

void SetOwnerDrawMenus(QWidget* window, const MenuImageList& images)
{
    if (!window || !window->isWindow())
        return;
    MenuEngine& e = engine();
    // A window that is already registered keeps its first image list.
    if (e.find(window))
        return;
    auto owner = std::make_unique<WindowMenus>();
    owner->window = window;
    owner->data.SetImageViewer(images);
    auto* bar = window->findChild<QMenuBar*>();
    // MainMenuID is 0 when the window has no QMenuBar child.
    owner->data.MainMenuID = menuHandle(bar);
    owner->data.ParentForm = menuHandle(window);
    WindowMenus* added = owner.get();
    e.windows.push_back(std::move(owner));
    if (bar) {
        // The bar's filter catches menus added to it later.
        bar->installEventFilter(&e);
        for (QAction* action : bar->actions())
            e.hookMenu(action->menu(), added);
    }
    // Popups already reached through the bar are skipped by hookMenu. Other QMenu children, such
    // as context menus, are hooked here.
    for (QMenu* menu : window->findChildren<QMenu*>())
        e.hookMenu(menu, added);
}

MenuData* ownerDrawMenuData(const QWidget* window)
{
    WindowMenus* owner = engine().find(window);
    return owner ? &owner->data : nullptr;
}

int ownerDrawWindowCount()
{
    int n = 0;
    for (const auto& w : engine().windows)
        n += w->window ? 1 : 0;
    return n;
}

bool isOwnerDrawn(const QMenu* menu)
{
    return engine().menus.contains(menu);
}

}  // namespace corvane
