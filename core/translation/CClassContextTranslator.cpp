/*
 * Looks a text up under its full context first and only then under the bare class name.
 */
#include "CClassContextTranslator.h"

#include <cstring>

CClassContextTranslator::CClassContextTranslator(QObject* parent) : QTranslator(parent) {}

const char* CClassContextTranslator::PlainClassContext(const char* context)
{
    if (!context)
        return context;
    const char* plain = context;
    // Each pass steps behind the next "::", so "A::B::C" ends at "C". The result points into the
    // caller's string.
    for (const char* found = std::strstr(plain, "::"); found; found = std::strstr(plain, "::"))
        plain = found + 2;
    return plain;
}

QString CClassContextTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                           int n) const
{
    QString result = QTranslator::translate(context, sourceText, disambiguation, n);
    const char* plain = PlainClassContext(context);
    // A null context comes back unchanged, so the comparison stops before it is dereferenced.
    if (result.isNull() && plain != context && *plain)
        result = QTranslator::translate(plain, sourceText, disambiguation, n);
    return result;
}
