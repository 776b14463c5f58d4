#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The protocols and assay control sets of the sample folder, as the process definition editor
// reads and writes them: a protocol names its script version in its second "ScriptVersion"
// element, its elution volumes and whether it pipettes an internal control ("AddIC"); a set is
// written by the suite's XML writer library and signed.
namespace StandinSamples
{
// A protocol: its elution volumes shown as the eluate volumes themselves (minimums false) or
// as the minimum elution volumes (a minimum of 0 standing for the eluate volume beside it).
QByteArray ProtocolXml(int scriptVersion, const QList<int>& volumes, bool minimums, bool internalControl);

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
