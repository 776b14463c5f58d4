#pragma once

// The small builders the quick pages' forms share: named widgets, the warning button beside a
// field, replicate fields and the pages' Arial labels.

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace AcsEditor::QuickPageForm
{
template<class TWidget>
TWidget* Named(TWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline CErrorButton* WarningButton(const char* name, QWidget* parent)
{
    auto* button = Named(new CErrorButton(parent), name);
    button->setFixedSize(22, 19);
    return button;
}

inline CZELLineEdit* ReplicateEdit(const char* name, QWidget* parent)
{
    auto* edit = Named(new CZELLineEdit(parent), name);
    edit->setFixedSize(40, 19);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

// A label of an already translated text in the pages' Arial.
inline QLabel* ArialLabel(const char* name, const QString& text, QWidget* parent, bool bold, bool wrapped = false)
{
    auto* label = Named(new QLabel(text, parent), name);
    QFont font(QStringLiteral("Arial"));
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(wrapped);
    return label;
}
} // namespace AcsEditor::QuickPageForm
