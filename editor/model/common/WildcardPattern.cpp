/*
 * Builds regular expressions from wildcard patterns through Qt's own converter.
 */
#include "WildcardPattern.h"

QRegularExpression MakeWildcardRegExp(const QString& pattern)
{
    return QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive);
}
