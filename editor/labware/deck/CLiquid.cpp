/*
 * Formats one dump line for each kind of liquid; a sample shows its volume through ToString, a
 * reagent as the bare number with %g.
 */
#include "CLiquid.h"

#include "DeckDump.h"

bool CSampleLiquid::Dump(QStringList& lines) const
{
    DeckDumpLine(*this, lines, "            Sample Liquid:  identification: %s, volume: %s",
                 qPrintable(GetIdentification()), qPrintable(GetVolume().ToString()));
    return true;
}

bool CReagentLiquid::Dump(QStringList& lines) const
{
    DeckDumpLine(*this, lines, "           Reagent Liquid:  identification: %s, volume: %g",
                 qPrintable(GetIdentification()), GetVolume().GetValue());
    return true;
}
