#pragma once

#include <QByteArray>
#include <QString>

// Reading an outside XML file for a DOM reader within bounds of size and nesting depth. Qt's DOM
// reader spends time with the square of the nesting depth, so a small file of deeply nested
// elements could hold the caller for minutes; the suite's own reader refuses such documents, and
// the editor's other readers refuse them in the same way before they build a tree.
struct SXmlBounds
{
    // The largest file taken, in bytes.
    qint64 maxBytes = 64 * 1024 * 1024;
    // The deepest element nesting taken (the root is depth 1), as the suite's own reader allows.
    int maxDepth = 256;
};

// Reads the file into bytes when it is no larger than the bounds allow, is well-formed XML and
// nests no deeper than they allow; otherwise false, with the reason in why when given. The check
// reads the document once, in time linear in its size.
bool ReadBoundedXmlFile(const QString& path, QByteArray& bytes, const SXmlBounds& bounds = {}, QString* why = nullptr);

// The same check on bytes already read.
bool IsXmlWithinBounds(const QByteArray& bytes, const SXmlBounds& bounds = {}, QString* why = nullptr);
