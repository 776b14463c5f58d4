#pragma once

#include "platform/xmlbounds/XmlBounds.h"

#include <QByteArray>
#include <QString>

// Reading an outside XML file for Qt's stream reader within the bounds every outside document has
// (size, nesting depth, attributes per element and declared by the document type, elements and
// attributes, namespace look-ups, the text entity references bring). Qt's reader spends time with
// the square of the nesting depth, of the attributes of one element and of the namespaces in scope,
// and copies an entity's text at every reference, so a small file could hold the caller for
// minutes; such a file is refused before the reader sees it, after one pass over its text in time
// linear in its size.

// Reads the file into text when it stays within the bounds, decoded in the encoding the look at it
// decided: given a QString, Qt's stream reader reads the text as it is, whatever encoding its
// declaration names, and so reads what the look counted. Otherwise false, with the reason in why
// when given (a file in an encoding the look does not read, or whose bytes are not of its
// encoding, is refused too). Whether the text is well-formed is left to the reader that follows.
// The file is a name found in a folder: only a plain file is read, opened without blocking (a link,
// a FIFO or a device at the name is refused, pNotPlain then set, and never opened).
bool ReadBoundedXmlFile(const QString& path, QString& text, const SXmlBounds& bounds = {}, QString* why = nullptr,
                        bool* pNotPlain = nullptr);

// The same for the bytes of a document already read.
bool DecodeBoundedXml(const QByteArray& bytes, QString& text, const SXmlBounds& bounds = {}, QString* why = nullptr);
