/*
 * Walks a dye list once, remembering the names seen, and reports empty and repeated names. The
 * list of findings is only appended to, and the result speaks for this run alone. For "FAM", "",
 * "FAM" it adds an empty-name finding and then a duplicate one.
 */
#include "CDyeListValidator.h"

#include "CDyeList.h"
#include "core/procevent/CProcEvent.h"
#include "editor/model/common/DefinitionCodes.h"

#include <QSet>

bool CDyeListValidator::Validate(const CDyeList& list, QList<CProcEvent>& findings) const
{
    bool result = true;
    QSet<QString> names;
    const QList<CDye> dyes = list.GetDyes();
    for (const CDye& dye : dyes) {
        const QString name = dye.GetName();
        if (name.isEmpty()) {
            findings.append(CProcEvent(DefinitionCodes::DYE_NAME_EMPTY, 0));
            result = false;
        } else if (names.contains(name)) {
            findings.append(CProcEvent(DefinitionCodes::DYE_NAME_DUPLICATE, 0, name));
            result = false;
        } else {
            names.insert(name);
        }
    }
    return result;
}

bool CDyeListValidator::Validate(const CDyeList& list, CProcEvent& event) const
{
    QList<CProcEvent> findings;
    if (Validate(list, findings))
        return true;
    // Validate appends a finding whenever it returns false, so last() has an element here.
    const CProcEvent& last = findings.last();
    event.Set(last.GetCode(), last.GetType(), last.GetParameter(0));
    return false;
}

bool CDyeListValidator::ValidateDyeList(const CDyeList& list, QList<CProcEvent>& events) const
{
    return Validate(list, events);
}
