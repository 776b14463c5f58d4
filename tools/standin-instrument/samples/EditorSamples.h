#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The assay control sets of the sample folder, as the process definition editor and the internal
// control calculator read them: written by the suite's XML writer library and signed.
namespace StandinSamples
{
struct SSetSample
{
    QString name;
    QString package;
    QString protocol;
    int scriptVersion = 0;
    double eluateVolume = 0.0;
    QString icName;
    QString icId;
    // One history entry per version, each by this author on this date (dd.MM.yyyy).
    int versions = 1;
    QString author;
    QString date;
    bool authentic = false;
};

// The signed set as UTF-8 without byte-order mark; empty with the reason when the writer library
// could not be loaded or the set not be written or signed.
QByteArray SignedSetXml(const SSetSample& sample, QString& error);
} // namespace StandinSamples
