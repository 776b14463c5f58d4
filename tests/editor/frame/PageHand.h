#pragma once

// A person's hand on a page's widgets, shared by the walks: typing, choosing in a combo box or a
// tree, and the liquids of the pattern page.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace PageHand
{
inline void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Typed as a person types: the field focused, its text selected and replaced key by key.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    Settle();
}

// The entry chosen and activated; false when the combo box has none of that text.
inline bool ChooseInCombo(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(text);
    Settle();
    return true;
}

// The one item of the text (at any depth) made current; false unless exactly one has it.
inline bool ChooseInTree(QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
    if (found.size() != 1)
        return false;
    tree->setCurrentItem(found.front());
    Settle();
    return true;
}

// The liquids the pattern page offers, in the order of its list.
inline QStringList PatternLiquids(const QComboBox* liquids)
{
    QStringList names;
    for (int i = 0; i < liquids->count(); ++i) {
        if (!liquids->itemText(i).isEmpty() && liquids->itemText(i) != QLatin1String("empty"))
            names << liquids->itemText(i);
    }
    return names;
}

// The initial pattern chosen in the pattern tree and the liquid in the list, ready for "Add".
inline void SelectForInitialPattern(QTreeView* patternTree, QComboBox* liquids, const QString& liquid)
{
    const QModelIndex initialPattern = patternTree->model()->index(0, 0);
    patternTree->setCurrentIndex(initialPattern);
    emit patternTree->clicked(initialPattern);
    liquids->setCurrentIndex(liquids->findText(liquid));
}
} // namespace PageHand
