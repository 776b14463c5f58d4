/*
 * Looks the text up at each call, following the installed translator.
 */
#include "CommentRule.h"

#include <QCoreApplication>

QString CommentRuleText()
{
    return QCoreApplication::translate(
        "CommentRule", "The comment is invalid. Valid comments contain up to 200 arbitrary characters.");
}
