#pragma once

#include <QMetaObject>
#include <QVariant>
#include <QWidget>

// The page a plug-in hands to the console (console/lazypage/CLazyPage.h) as a test reaches it:
// by its property and its invokable operation, since each plug-in module has its own copy of the
// class.
namespace LazyPages
{
// Whether the page has made its content.
inline bool IsContentMade(const QWidget& page)
{
    return page.property("contentMade").toBool();
}

// The page's content, made now unless it was made before (null for a page of another kind).
inline QWidget* Content(QWidget* pPage)
{
    QWidget* pContent = nullptr;
    if (!pPage
        || !QMetaObject::invokeMethod(pPage, "EnsureContent", Qt::DirectConnection, Q_RETURN_ARG(QWidget*, pContent)))
        return nullptr;
    return pContent;
}
} // namespace LazyPages
