#pragma once

#include <QWidget>

#include <initializer_list>

namespace AcsEditor
{
// Whether a control of a page shows as part of the page: its own flag and those of its parents
// up to the page, whether or not the page itself is on screen. The frame asks pages that are not
// current for their validity, and a page's answer must not depend on being shown: a warning
// button counts by this, and a button inside a hidden group does not count.
inline bool IsShownOnPage(const QWidget* widget, const QWidget* page)
{
    return widget && page && widget->isVisibleTo(page);
}

// Whether any of the controls shows as part of the page.
inline bool AnyShownOnPage(const QWidget* page, std::initializer_list<const QWidget*> widgets)
{
    for (const QWidget* widget : widgets) {
        if (IsShownOnPage(widget, page))
            return true;
    }
    return false;
}
} // namespace AcsEditor
