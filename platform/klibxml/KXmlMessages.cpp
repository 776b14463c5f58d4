/*
 * Captures libxml2's errors per thread and picks out the ones that explain a refusal. Each object
 * installs its handlers when made and links to the object before it through a thread-local
 * pointer, so nested objects form a stack and must end in reverse order on their own thread. An
 * error goes from KeepStructured to the innermost object's Keep, which fills two slots, each with
 * the first error that fits it.
 */
#include "KXmlMessages.h"

#include <libxml/globals.h>

#include <algorithm>

namespace
{
thread_local KXmlMessages* t_pCurrent = nullptr;

void KeepStructured(void* /*context*/, xmlErrorPtr error)
{
    if (KXmlMessages* messages = KXmlMessages::Current(); messages && error)
        messages->Keep(*error);
}
} // namespace

std::string FormatXmlError(const xmlError* error)
{
    if (!error || !error->message)
        return "0: unknown error";
    std::string message = error->message;
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return std::to_string(error->line) + ": " + message;
}

KXmlMessages::KXmlMessages()
    : m_previousStructured(xmlStructuredError)
    , m_previousStructuredContext(xmlStructuredErrorContext)
    , m_previousGeneric(xmlGenericError)
    , m_previousGenericContext(xmlGenericErrorContext)
    , m_pPrevious(t_pCurrent)
{
    t_pCurrent = this;
    // The structured handler takes every error and warning libxml2 raises that no handler of its
    // context takes (a parser's, a validity check's, a schema's), the generic one what it prints
    // directly.
    xmlSetStructuredErrorFunc(nullptr, KeepStructured);
    xmlSetGenericErrorFunc(nullptr, DropXmlMessage);
}

KXmlMessages::~KXmlMessages()
{
    xmlSetStructuredErrorFunc(m_previousStructuredContext, m_previousStructured);
    xmlSetGenericErrorFunc(m_previousGenericContext, m_previousGeneric);
    t_pCurrent = m_pPrevious;
}

void KXmlMessages::Clear()
{
    m_cause.clear();
    m_causeLine = std::numeric_limits<std::size_t>::max();
    m_stop.clear();
    m_stopLine = std::numeric_limits<std::size_t>::max();
}

KXmlMessages* KXmlMessages::Current()
{
    return t_pCurrent;
}

bool IsRefusalCause(const xmlError& error)
{
    // Warnings rank below XML_ERR_ERROR, so they drop out here as well.
    return error.level >= XML_ERR_ERROR && error.domain != XML_FROM_VALID && error.domain != XML_FROM_NAMESPACE;
}

bool StopsTheParse(const xmlError& error)
{
    return IsRefusalCause(error) && (error.level == XML_ERR_FATAL || error.code == XML_ERR_NO_MEMORY);
}

void KXmlMessages::Keep(const xmlError& error)
{
    if (m_cause.empty() && IsRefusalCause(error)) {
        m_cause = FormatXmlError(&error);
        // A negative line becomes 0, since the cast would turn it into a huge number that looks
        // like no line at all.
        m_causeLine = std::size_t(std::max(0, error.line));
    }
    if (m_stop.empty() && StopsTheParse(error)) {
        m_stop = FormatXmlError(&error);
        m_stopLine = std::size_t(std::max(0, error.line));
    }
}

void DropXmlMessage(void* /*context*/, const char* /*message*/, ...) {}
