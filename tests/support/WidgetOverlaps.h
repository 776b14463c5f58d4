#pragma once

// What a look at a laid-out page finds wrong with its widgets' places: shown widgets that lie on
// top of a shown sibling, and shown widgets that reach over the frame of their group box. Widgets
// that a composite widget lays out itself (the insides of scroll areas, combo boxes, spin boxes and
// tab widgets) are left out, as are windows.

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace WidgetOverlaps
{
inline QString Name(const QWidget* pWidget)
{
    return pWidget->objectName().isEmpty() ? QString::fromLatin1(pWidget->metaObject()->className())
                                           : pWidget->objectName();
}

// A widget whose place its own composite parent decides, or that is not shown under the root.
inline bool IsLeftOut(const QWidget* pWidget, const QWidget* pRoot)
{
    if (pWidget->isWindow() || !pWidget->isVisibleTo(pRoot))
        return true;
    for (const QWidget* pAncestor = pWidget->parentWidget(); pAncestor && pAncestor != pRoot;
         pAncestor = pAncestor->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(pAncestor) || qobject_cast<const QComboBox*>(pAncestor)
            || qobject_cast<const QAbstractSpinBox*>(pAncestor))
            return true;
    }
    const QWidget* pParent = pWidget->parentWidget();
    return qobject_cast<const QTabWidget*>(pParent) != nullptr;
}

// "<a> / <b>" for each pair of shown siblings below the root whose rectangles intersect, and
// "<child> outside <group box>" for each shown child that reaches over its group box's frame.
inline QStringList Find(const QWidget* pRoot)
{
    QStringList found;
    QList<const QWidget*> parents{pRoot};
    for (const QWidget* pWidget : pRoot->findChildren<const QWidget*>())
        parents << pWidget;
    for (const QWidget* pParent : std::as_const(parents)) {
        if (pParent != pRoot && IsLeftOut(pParent, pRoot))
            continue;
        QList<const QWidget*> shown;
        for (const QWidget* pChild : pParent->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!IsLeftOut(pChild, pRoot) && !pChild->geometry().isEmpty())
                shown << pChild;
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    found << Name(shown[i]) + QStringLiteral(" / ") + Name(shown[j]);
            }
        }
        if (qobject_cast<const QGroupBox*>(pParent)) {
            // Inside the frame line: one pixel in from each edge.
            const QRect inside = pParent->rect().adjusted(1, 1, -1, -1);
            for (const QWidget* pChild : std::as_const(shown)) {
                if (!inside.contains(pChild->geometry()))
                    found << Name(pChild) + QStringLiteral(" outside ") + Name(pParent);
            }
        }
    }
    return found;
}
} // namespace WidgetOverlaps
