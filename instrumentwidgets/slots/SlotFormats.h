#pragma once

namespace GUIControls
{
namespace Slots
{
// The format of the rack in a slot.
enum ERackFormat : int
{
    FormatUndefined = 0,
    Format24Well = 1,
    Format96Well = 2
};
}
}
