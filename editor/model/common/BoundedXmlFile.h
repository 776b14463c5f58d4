#pragma once

#include "platform/xmlbounds/XmlBounds.h"

#include <QByteArray>
#include <QString>

// Reading an outside XML file for a DOM reader within the bounds every outside document has (size,
// nesting depth, attributes per element, elements and attributes of the document). Qt's DOM reader
// spends time with the square of the nesting depth and of the attributes of one element, so a
// small file could hold the caller for minutes; such a file is refused before the DOM reader sees
// it, after one pass over its text in time linear in its size.

// Reads the file into bytes when it stays within the bounds; otherwise false, with the reason in
// why when given. Whether the text is well-formed is left to the DOM reader that follows.
bool ReadBoundedXmlFile(const QString& path, QByteArray& bytes, const SXmlBounds& bounds = {}, QString* why = nullptr);

// The same check on bytes already read.
bool IsXmlWithinBounds(const QByteArray& bytes, const SXmlBounds& bounds = {}, QString* why = nullptr);
