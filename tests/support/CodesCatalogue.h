#pragma once

#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QTranslator>

// The English texts of the process-event codes, installed once for the whole test program, as the
// console installs them at its start: the texts a box or a log line shows of a code then read as
// the user reads them. False when the catalogue of the build cannot be loaded.
inline bool InstallCodesCatalogue()
{
    static const bool installed = [] {
        // Kept to the end of the program, as the console keeps its own.
        auto* codes = new QTranslator;
        return codes->load(TestPaths::BuildDir() + QStringLiteral("/data/translation/en/JOV_en.qm"))
               && QCoreApplication::installTranslator(codes);
    }();
    return installed;
}
