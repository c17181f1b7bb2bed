// The keyboard's Tab order through a form's tab widget: its tab bar, then each tab's controls.
#include "tab_order.h"

#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>

namespace {

// Controls whose vertical centres lie within this many pixels of the centre of a row's first
// control stand in that row: the forms' controls are 17 to 32 pixels high, and a caption's
// box and the one beside it are a few pixels apart.
constexpr int kRowTolerance = 10;

// A Tab stop of a tab page, or a group box with its own.
struct Item {
    QRect rect; // in the page's coordinates
    QWidget* control = nullptr;
    std::vector<Item> inside; // a group box's items
};

bool TakesTab(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// The Tab stops below parent. A control's own parts (a spin box's line edit, a text view's
// scroll bars) are no stops of their own; a plain container's stops count as the parent's.
std::vector<Item> Items(const QWidget* parent, const QWidget* page) {
    std::vector<Item> items;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) {
            continue;
        }
        const QRect rect(widget->mapTo(page, QPoint()), widget->size());
        if (TakesTab(widget)) {
            items.push_back({rect, widget, {}});
            continue;
        }
        std::vector<Item> inside = Items(widget, page);
        if (qobject_cast<QGroupBox*>(widget) != nullptr && !inside.empty()) {
            items.push_back({rect, nullptr, std::move(inside)});
        } else {
            std::move(inside.begin(), inside.end(), std::back_inserter(items));
        }
    }
    return items;
}

// Twice the vertical centre of an item, a whole number of pixels.
int Middle2(const Item& item) {
    return 2 * item.rect.y() + item.rect.height();
}

void AppendInReadingOrder(std::vector<Item> items, std::vector<QWidget*>& order) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return Middle2(a) < Middle2(b); });
    for (auto row = items.begin(); row != items.end();) {
        const int first = Middle2(*row);
        const auto end = std::find_if(row, items.end(), [first](const Item& item) {
            return Middle2(item) - first > 2 * kRowTolerance;
        });
        std::stable_sort(row, end,
                         [](const Item& a, const Item& b) { return a.rect.x() < b.rect.x(); });
        for (auto item = row; item != end; ++item) {
            if (item->control != nullptr) {
                order.push_back(item->control);
            } else {
                AppendInReadingOrder(std::move(item->inside), order);
            }
        }
        row = end;
    }
}

// The page's Tab stops in reading order, the form's own order kept among those it names: they
// take the places that reading order gives them, in the form's order.
std::vector<QWidget*> PageOrder(const QWidget* page, const std::vector<QWidget*>& formOrder) {
    std::vector<QWidget*> order;
    AppendInReadingOrder(Items(page, page), order);
    std::vector<QWidget*> named;
    for (QWidget* widget : formOrder) {
        if (std::find(order.begin(), order.end(), widget) != order.end()) {
            named.push_back(widget);
        }
    }
    auto next = named.begin();
    for (QWidget*& widget : order) {
        if (std::find(named.begin(), named.end(), widget) != named.end()) {
            widget = *next++;
        }
    }
    return order;
}

// Parts of a widget that Qt's focus handling takes along with it (a spin box's line edit, a
// text view's viewport, a tab bar's scroll buttons): its descendants in its window that take
// focus or hand their focus on.
std::vector<QWidget*> Parts(const QWidget* widget) {
    std::vector<QWidget*> parts;
    for (QWidget* part : widget->findChildren<QWidget*>()) {
        if (part->window() == widget->window() &&
            (part->focusPolicy() != Qt::NoFocus || part->focusProxy() != nullptr)) {
            parts.push_back(part);
        }
    }
    return parts;
}

// Links Tab from first straight to second, moving second alone. Qt's own move takes a widget
// with the parts that hand their focus to it, or it to them, as the run of the order that
// starts at the widget: where a form's order has split such a run (an order through a tab
// widget after its own controls does), that run is much of the window's order, and the move
// carries it along. The focus proxies of the two and of their parts are set aside meanwhile,
// and one of the two that takes no focus is given some: Qt moves only widgets that do.
void LinkAfter(QWidget* first, QWidget* second) {
    struct Kept {
        QWidget* widget;
        QWidget* proxy;
        Qt::FocusPolicy policy;
    };
    std::vector<Kept> kept;
    for (QWidget* widget : {first, second}) {
        kept.push_back({widget, widget->focusProxy(), widget->focusPolicy()});
        for (QWidget* part : Parts(widget)) {
            kept.push_back({part, part->focusProxy(), part->focusPolicy()});
        }
    }
    for (const Kept& k : kept) {
        k.widget->setFocusProxy(nullptr);
    }
    for (QWidget* widget : {first, second}) {
        if (widget->focusPolicy() == Qt::NoFocus) {
            widget->setFocusPolicy(Qt::TabFocus);
        }
    }
    QWidget::setTabOrder(first, second);
    // Policies first: with its proxy back, a widget would pass its policy on to the proxy.
    for (const Kept& k : kept) {
        k.widget->setFocusPolicy(k.policy);
    }
    for (const Kept& k : kept) {
        k.widget->setFocusProxy(k.proxy);
    }
}

} // namespace

void ChainTabWidget(QWidget* previous, QTabWidget* tabs, const std::vector<QWidget*>& formOrder) {
    QWidget* last = previous;
    const auto link = [&last](QWidget* widget) {
        LinkAfter(last, widget);
        last = widget;
    };
    // The tab widget hands its focus to its tab bar: just before the bar, it is no second stop.
    link(tabs);
    // Each control with its parts after it, as Qt lays out a widget made in place.
    const auto linkWithParts = [&link](QWidget* widget) {
        link(widget);
        for (QWidget* part : Parts(widget)) {
            link(part);
        }
    };
    linkWithParts(tabs->tabBar());
    for (int i = 0; i < tabs->count(); ++i) {
        for (QWidget* control : PageOrder(tabs->widget(i), formOrder)) {
            if (auto* text = qobject_cast<QTextEdit*>(control)) {
                text->setTabChangesFocus(true);
            }
            linkWithParts(control);
        }
    }
}
