#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class ISerializedClass;

// The documents of the sample folder as the suite writes them: the XML writer library (loaded at
// run time from bin/) and the suite's signature.
namespace StandinSamples
{
// The text with the suite's signature appended, as UTF-8; empty when it cannot be signed.
QByteArray SignedText(QString text);

// The document the writer library makes of the object under this root element, signed when asked;
// empty with the reason when the library could not be loaded or the object not be written.
QByteArray StoredXml(ISerializedClass* object, const char* rootName, bool sign, QString& error);

// A protocol of the given script version written by the writer library in the calculator's build
// of the protocol model: its elution volumes, shown as the eluate volumes (minimums false) or as
// the minimum elution volumes; with an internal control it pipettes one ("AddIC", 60 µl) and
// lists the internal control tubes "Tube1" and "Tube2" that the calculator offers.
QByteArray ProtocolXml(const QString& name, int scriptVersion, const QList<int>& volumes, bool minimums,
                       bool internalControl, QString& error);
} // namespace StandinSamples
