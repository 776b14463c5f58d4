#pragma once

#include <QString>
#include <QVariant>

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

// The option's text when it can be a dye list document; empty for any other value (such as the
// default, a list holding "Other"), which is then not read at all and gives no dyes.
inline QString DyesListText(const QVariant& value)
{
    const QString text = value.toString();
    return text.trimmed().startsWith(QLatin1Char('<')) ? text : QString();
}
} // namespace EditorOptions
