#pragma once

// What libxml2 and libxslt say while klibxml works. libxml2 prints what it has to say (errors of
// the parser, of the checks of validity and namespaces, of schemas, warnings, its generic
// messages) on standard error unless a handler takes it, whatever the parse options say, and it
// keeps its handlers per thread; libxslt prints its messages through one handler of its own.
// klibxml takes all of them on every thread it works on and prints nothing: a refusal names the
// first cause among them.

#include <libxml/xmlerror.h>

// Whether libxml2's error can be the cause of a refusal: an error or a fatal error that is no
// finding of the checks of validity or namespaces.
bool IsRefusalCause(const xmlError& error);

// Whether libxml2 stops reading at the error, so that the document is refused: a fatal error, or
// memory refused (which is also how it names a text over its limit). An error it goes on after
// (an xml:id value that is no name, an entity not declared where parameter entities may have)
// refuses nothing by itself.
bool StopsTheParse(const xmlError& error);

#include <cstddef>
#include <limits>
#include <string>

// "<line>: <message>", as klibxml answers with an error.
std::string FormatXmlError(const xmlError* error);

// libxml2's messages on this thread while the object lives, taken by klibxml; the thread's own
// handlers (and the object before, when one lives on) are put back after.
class KXmlMessages
{
public:
    KXmlMessages();
    ~KXmlMessages();
    KXmlMessages(const KXmlMessages&) = delete;
    KXmlMessages& operator=(const KXmlMessages&) = delete;

    // Forgets what was said so far (a new parse of the same work starts).
    void Clear();

    // The cause of a refusal among what libxml2 said since the last Clear: its first error that
    // stops it (fatal, or one that stops it as a text over its limit does); what follows it is
    // mostly its consequence ("Extra content at the end of the document" after a text over the
    // limit was cut off), and an error before it that libxml2 went on after did not refuse the
    // document. Without one, its first error that is no finding of the checks of validity or
    // namespaces (which refuse no document). Empty when it said none.
    const std::string& FirstCause() const { return m_stop.empty() ? m_cause : m_stop; }
    // The line the cause names; the largest number when there is none.
    std::size_t CauseLine() const { return m_stop.empty() ? m_causeLine : m_stopLine; }
    // The first error that stops libxml2, and its line; empty and the largest number when none.
    const std::string& StopCause() const { return m_stop; }
    std::size_t StopLine() const { return m_stopLine; }

    // The messages of this thread's current work, or null.
    static KXmlMessages* Current();

    void Keep(const xmlError& error);

private:
    xmlStructuredErrorFunc m_previousStructured;
    void* m_previousStructuredContext;
    xmlGenericErrorFunc m_previousGeneric;
    void* m_previousGenericContext;
    KXmlMessages* m_pPrevious;
    std::string m_cause;
    std::size_t m_causeLine = std::numeric_limits<std::size_t>::max();
    std::string m_stop;
    std::size_t m_stopLine = std::numeric_limits<std::size_t>::max();
};

// The handler libxslt's messages go to: they are dropped (a style sheet's failure is answered by
// its null result).
void DropXmlMessage(void* context, const char* message, ...);
