#pragma once

#include "tests/support/TestPaths.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QString>

// The tests' own bitmap tree: every file of the shipped tree again, as one
// solid colour derived from its name, at the size its name gives ("h30b103")
// or else at the shipped file's size. The whole test program reads its images
// from there (the root is set once, before the first control is built).
namespace TestBitmaps
{
// The folder of the test tree, with a trailing "/".
QString Root();

// The solid colour of the file at path (relative to the root, "03-actions/h30b103_enabled.png").
QColor ColourOf(const QString& path);

// The size of the test file at path; an invalid size when there is none.
QSize SizeOf(const QString& path);

// Writes the file at path (relative to the root) anew in colour, at its size.
void Repaint(const QString& path, const QColor& colour);
}
