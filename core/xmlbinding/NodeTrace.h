#pragma once

class CKTracer;
class QByteArray;
class CKTracerSupport;

// The traces of a node that its object could not read or does not know. They name the node and
// the line it stands on, never its value: a value may be a stored secret (an enciphered
// password), and the value of an object's element is the text of everything below it. The line
// is the one the reader publishes while it hands the node to its handler (CKNodeLineScope).
namespace NodeTrace
{
// "Could not load node '<name>', line <line>" at error level.
void CouldNotLoad(const CKTracer& tracer, const char* name);
// "Cannot load or handle node <name> at line <line>" at error level.
void CannotHandle(const CKTracer& tracer, const char* name);
// The node's name as traces show it: printable, "" for none.
QByteArray Name(const char* name);
// The line of the node being handled on this thread; 0 when not known.
int Line();
} // namespace NodeTrace

// The object's trace of a node it could not read (NodeTrace::CouldNotLoad under its own
// category); answers false, so that the node fails.
bool RefuseUnloadableNode(const CKTracerSupport& object, const char* name);
