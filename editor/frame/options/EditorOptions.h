#pragma once

namespace AcsEditor
{
// The names of the editor plug-in's two options, in its option map and its settings group. The
// plug-in object keeps them with their defaults (CACSPlugin); the controller and the options page
// read and set them.
namespace EditorOptions
{
// Bool: the guided tour (true) or the quick mode.
inline constexpr char kGuidedTour[] = "GuidedTour";
// Text: the user's dye lists, an XML document whose root element is kDyesListRoot.
inline constexpr char kDyesList[] = "DyesList";
inline constexpr char kDyesListRoot[] = "DyesList";
} // namespace EditorOptions
} // namespace AcsEditor
