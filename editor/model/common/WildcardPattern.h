#pragma once

#include <QRegularExpression>
#include <QString>

// A case-sensitive pattern of wildcard syntax ("*.xml") that matches whole file names.
QRegularExpression MakeWildcardRegExp(const QString& pattern);
