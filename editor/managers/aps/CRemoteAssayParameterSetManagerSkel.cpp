/*
 * Turns a broker request into a call on the servant and writes the reply. DispatchOperation finds
 * the handler by operation name and reads the caller's event; the handler then reads its
 * arguments, calls the servant and writes event, answer and results in that order. Returning false
 * means that the servant was not called and nothing was written to the reply. Returning true means
 * that a reply was written, whatever the servant answered. Reads and writes are positional, so
 * their order is part of the protocol with the client.
 */
#include "CRemoteAssayParameterSetManagerSkel.h"

#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "services/orb/CServerRequest.h"

#include <functional>
#include <map>
#include <string>

namespace AcsEditor
{
namespace
{
using Operation = std::function<bool(IRemoteAssayParameterSetManager&, CServerRequest&, CProcEvent&)>;

// The front of every reply: the event the operation left, then its answer.
void WriteEventAndAnswer(CServerRequest& request, const CProcEvent& event, bool answer)
{
    // Must run after the servant call, because it sends the event as the operation left it.
    event.Marshal(request.GetReplyStream());
    request.WriteBool(answer);
}

// Reads the arguments, calls the servant and writes the results, for each operation name.
const std::map<std::string, Operation>& Operations()
{
    // Built once on first use, which C++ guards against concurrent threads, and only read
    // afterwards, so requests can share it. The handlers capture nothing and get servant, request
    // and event passed in.
    static const std::map<std::string, Operation> operations = {
        {"GetPanelNames",
         [](IRemoteAssayParameterSetManager& servant, CServerRequest& request, CProcEvent& event) {
             QStringList names;
             // Without arguments there is nothing more to validate; the dispatcher has already
             // checked the request after reading the event.
             const bool answer = servant.GetPanelNames(names, event);
             WriteEventAndAnswer(request, event, answer);
             request.WriteStringList(names);
             return true;
         }},
        {"GetAssayParameterSetList",
         [](IRemoteAssayParameterSetManager& servant, CServerRequest& request, CProcEvent& event) {
             QStringList names;
             const bool answer = servant.GetAssayParameterSetList(names, event);
             WriteEventAndAnswer(request, event, answer);
             request.WriteStringList(names);
             return true;
         }},
        {"GetAssayParameterSetsInPanel",
         [](IRemoteAssayParameterSetManager& servant, CServerRequest& request, CProcEvent& event) {
             const QString panel = request.ReadQString();
             // Checked before the servant is called, so a damaged argument neither reaches the
             // component nor leaves a half-written reply.
             if (!request.ArgumentsValid())
                 return false;
             QStringList names;
             const bool answer = servant.GetAssayParameterSetsInPanel(names, panel, event);
             WriteEventAndAnswer(request, event, answer);
             request.WriteStringList(names);
             return true;
         }},
        {"GetAssayParameterSetListFiltered",
         [](IRemoteAssayParameterSetManager& servant, CServerRequest& request, CProcEvent& event) {
             // Both arguments are read, list first and then flag, before one check covers them
             // together.
             const QStringList selected = request.ReadStringList();
             const bool assayControlSetMode = request.ReadBool();
             if (!request.ArgumentsValid())
                 return false;
             QStringList names;
             const bool answer = servant.GetAssayParameterSetListFiltered(names, selected, assayControlSetMode, event);
             WriteEventAndAnswer(request, event, answer);
             request.WriteStringList(names);
             return true;
         }},
        {"AreAssayParameterSetsCompatible",
         [](IRemoteAssayParameterSetManager& servant, CServerRequest& request, CProcEvent& event) {
             const QStringList names = request.ReadStringList();
             if (!request.ArgumentsValid())
                 return false;
             // Starts as false because the value is written to the reply whatever the servant
             // answers.
             bool compatible = false;
             const bool answer = servant.AreAssayParameterSetsCompatible(compatible, names, event);
             WriteEventAndAnswer(request, event, answer);
             // The second bool of this reply: the first, written with the event, is the servant's
             // answer, this one is the compatibility itself. Swapping them would go unnoticed, as
             // both have the same type.
             request.WriteBool(compatible);
             return true;
         }},
        {"GetAssayParameterSetGuiCategories",
         [](IRemoteAssayParameterSetManager& servant, CServerRequest& request, CProcEvent& event) {
             const QStringList names = request.ReadStringList();
             if (!request.ArgumentsValid())
                 return false;
             QStringList categories;
             const bool answer = servant.GetAssayParameterSetGuiCategories(categories, names, event);
             WriteEventAndAnswer(request, event, answer);
             // The categories go out without their names, so the client has to pair them with the
             // names it sent by position.
             request.WriteStringList(categories);
             return true;
         }},
        {"GetAssayControlSetNameToAssayParameterSetName",
         [](IRemoteAssayParameterSetManager& servant, CServerRequest& request, CProcEvent& event) {
             const QString name = request.ReadQString();
             if (!request.ArgumentsValid())
                 return false;
             // The result is a single string, so the reply carries a string here and not a list as
             // most other operations do.
             QString assayControlSetName;
             const bool answer = servant.GetAssayControlSetNameToAssayParameterSetName(assayControlSetName, name,
                                                                                       event);
             WriteEventAndAnswer(request, event, answer);
             request.WriteQString(assayControlSetName);
             return true;
         }},
    };
    return operations;
}
} // namespace

CRemoteAssayParameterSetManagerSkel::CRemoteAssayParameterSetManagerSkel() = default;

CRemoteAssayParameterSetManagerSkel::~CRemoteAssayParameterSetManagerSkel() = default;

// The name is looked up before anything is read, so an unknown operation is traced and refused
// with the request stream untouched.
bool CRemoteAssayParameterSetManagerSkel::DispatchOperation(CServerRequest& request)
{
    CMethodTrace trace(*this, "CRemoteAssayParameterSetManagerSkel::Dispatch");
    const auto operation = Operations().find(request.GetOperation());
    if (operation == Operations().end()) {
        GetTracer().Error("Unknown operation %s",
                          CKTracer::Printable(QString::fromStdString(request.GetOperation())).constData());
        return false;
    }
    // The caller's event comes first.
    CProcEvent event;
    // Reading the event also moves the stream on to the first argument, where the handlers start;
    // skipping this would make them read event data as arguments.
    event.Unmarshal(request.GetRequestStream());
    if (!request.ArgumentsValid())
        return false;
    // The handler calls through the servant interface, so the overrides of the derived class do
    // the work.
    return operation->second(*this, request, event);
}
} // namespace AcsEditor
