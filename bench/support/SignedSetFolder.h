#pragma once

#include "SignedFile.h"
#include "tests/editor/managers/aps/ApsTestSupport.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include <QDir>
#include <QString>

#include <functional>

// Writes count signed assay parameter sets "Set0000", ... as "APS_<name>.xml" into the folder
// (made when missing): sets of the definitions "Def0" to "Def9", each in a panel of its
// definition, with a standard, a control and a comment; decorate may add to each set (its index
// given). False when a file cannot be written.
inline bool WriteSignedSetFolder(const QString& folder, int count,
                                 const std::function<void(CAssayParameterSet&, int)>& decorate = {})
{
    CPersistenceLibraries libraries;
    if (!libraries.IsReady() || !QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Set%1").arg(i, 4, 10, QLatin1Char('0'));
        CAssayParameterSet set = ApsTestSupport::Set(name, QStringLiteral("Def%1").arg(i % 10));
        set.SetPanels({QStringLiteral("Panel%1").arg(i % 10)});
        set.SetComment(QStringLiteral("Benchmark set %1 with a comment of some length").arg(i));
        if (decorate)
            decorate(set, i);
        const QString text = libraries.Write(&set, "AssayParameterSet");
        if (!libraries.LastWriteOk()
            || !WriteSignedFile(folder + QStringLiteral("/APS_") + name + QStringLiteral(".xml"), text))
            return false;
    }
    return true;
}
