#pragma once

// The validators with an error button are compiled twice from one source set:
// once for the internal control calculator, whose validator carries a process
// event for its warning button, and once for the process definition editor,
// whose validators carry a title and a text. Both plug-ins are loaded into one
// console process, so each build lives in a namespace of its own; a target
// links exactly one build and takes its flag with it:
//   validators_calc   -> DS_VALIDATORS_CALC,   namespace validators_calc
//   validators_editor -> DS_VALIDATORS_EDITOR, namespace validators_editor
// Code outside the library names the classes through VALIDATORS_NS (or a
// using directive for its build's namespace).

#if defined(DS_VALIDATORS_EDITOR) && defined(DS_VALIDATORS_CALC)
#error "A translation unit uses one build of the validators, not both"
#elif defined(DS_VALIDATORS_EDITOR)
#define VALIDATORS_NS validators_editor
#define VALIDATORS_EDITOR_BUILD 1
#elif defined(DS_VALIDATORS_CALC)
#define VALIDATORS_NS validators_calc
#define VALIDATORS_EDITOR_BUILD 0
#else
#error "Link validators_calc or validators_editor: it selects the build of the validators"
#endif
