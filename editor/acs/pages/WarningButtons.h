#pragma once

#include <QWidget>

namespace AcsEditor
{
// A warning button beside a field is shown enabled, or hidden disabled.
inline void ShowWarningButton(QWidget* button, bool shown)
{
    button->setEnabled(shown);
    button->setVisible(shown);
}
} // namespace AcsEditor
