#pragma once

#include <QAbstractButton>
#include <QSizePolicy>
#include <QWidget>

namespace AcsEditor
{
// A yes/no question of a page: two auto-exclusive buttons of one parent.

// Neither button checked, without a click (auto-exclusion is off for the moment it takes).
inline void UncheckBoth(QAbstractButton* yes, QAbstractButton* no)
{
    for (QAbstractButton* button : {yes, no}) {
        button->setAutoExclusive(false);
        button->setChecked(false);
    }
    for (QAbstractButton* button : {yes, no})
        button->setAutoExclusive(true);
}

// The question is answered: either button is checked.
inline bool IsAnswered(const QAbstractButton* yes, const QAbstractButton* no)
{
    return yes->isChecked() || no->isChecked();
}

// Checks Yes or No, without a click.
inline void SetAnswer(QAbstractButton* yes, QAbstractButton* no, bool answer)
{
    (answer ? yes : no)->setChecked(true);
}

// Connects or disconnects a button's clicked(bool) and a slot of the page.
template<class TPage>
void ConnectClicked(QAbstractButton* button, TPage* page, void (TPage::*slot)(), bool connected)
{
    if (connected)
        QObject::connect(button, &QAbstractButton::clicked, page, slot, Qt::UniqueConnection);
    else
        QObject::disconnect(button, &QAbstractButton::clicked, page, slot);
}

// A warning button keeps its place in the layout while it is hidden, so that nothing moves when
// it comes and goes.
inline void KeepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}
} // namespace AcsEditor
