#pragma once

#include <QMetaType>

namespace AcsEditor
{
class IPage;

// The controller's record of one registered step, handed to the frame in its availability and
// validity signals.
struct DialogInfo
{
    // Position of the step's page in the frame's page stack.
    int index = -1;
    // The step can be reached in the current state of the edited definition.
    bool available = true;
    // The step's page (owned by the frame).
    IPage* page = nullptr;
    // The page's IsValid at the last status pass.
    bool valid = false;
};
} // namespace AcsEditor

Q_DECLARE_METATYPE(AcsEditor::DialogInfo)
