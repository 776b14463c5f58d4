#pragma once

#include <QString>

// The rule of the comment of a definition (an assay control set or an assay parameter set) as
// the editors show it when a comment breaks it.
QString CommentRuleText();
