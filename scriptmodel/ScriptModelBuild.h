#pragma once

// The protocol script model is compiled twice from one source set: once for the
// internal control calculator (the protocol reader) and once for the process
// definition editor. Both plug-ins are loaded into one console process, so each
// build lives in a namespace of its own; a target links exactly one build and
// takes its flag with it:
//   scriptmodel_calc   -> DS_SCRIPTMODEL_CALC,   namespace scriptmodel_calc
//   scriptmodel_editor -> DS_SCRIPTMODEL_EDITOR, namespace scriptmodel_editor
// Code outside the model names the classes through SCRIPTMODEL_NS (or a using
// directive for its build's namespace).

#if defined(DS_SCRIPTMODEL_EDITOR) && defined(DS_SCRIPTMODEL_CALC)
#error "A translation unit uses one build of the protocol script model, not both"
#elif defined(DS_SCRIPTMODEL_EDITOR)
#define SCRIPTMODEL_NS scriptmodel_editor
#define SCRIPTMODEL_EDITOR_BUILD 1
#elif defined(DS_SCRIPTMODEL_CALC)
#define SCRIPTMODEL_NS scriptmodel_calc
#define SCRIPTMODEL_EDITOR_BUILD 0
#else
#error "Link scriptmodel_calc or scriptmodel_editor: it selects the build of the protocol script model"
#endif

namespace SCRIPTMODEL_NS
{
// true in the editor's build; lets common code choose without the preprocessor.
inline constexpr bool kEditorBuild = SCRIPTMODEL_EDITOR_BUILD != 0;
} // namespace SCRIPTMODEL_NS
