#pragma once

#include "CRequestLog.h"
#include "CStandinConfig.h"
#include "CStandinOptions.h"

#include "core/cdr/IEncoder.h"
#include "services/orb/COrb.h"
#include "services/orb/CRemoteComponentSkel.h"

#include <QThread>

// What every servant of the stand-in is given: the users, the command line and the request log.
struct CStandinContext
{
    const CStandinConfig& config;
    const CStandinOptions& options;
    CRequestLog& log;
};

// Base of the stand-in's servants over a remote interface I. It logs each request's key and
// operation, applies the faults the command line asks for (stall, slow work, undecodable
// reply) and hands the operation to Serve, which the servant implements.
template<class I>
class CStandinServant : public CRemoteComponentSkel<I>
{
public:
    explicit CStandinServant(CStandinContext& context) : m_context(context) {}
    ~CStandinServant() override { COrb::UnregisterService(this); }

    bool Dispatch(CServerRequest& request) override
    {
        const QString operation = QString::fromStdString(request.GetOperation());
        m_context.log.Write(QStringLiteral("request 0x%1 %2 %3")
                                .arg(int(I::ObjectKey), 2, 16, QLatin1Char('0'))
                                .arg(operation)
                                .arg(request.GetRequestId()));
        const CStandinOptions& options = m_context.options;
        if (options.stallMs > 0 && options.Applies(options.stallOperations, operation))
            Pause(options.stallMs);
        if (options.Applies(options.failingOperations, operation))
            return false;
        if (options.Applies(options.hangUpOperations, operation))
            return HangUp(request);
        if (options.Applies(options.malformedOperations, operation))
            return Malformed(request);
        return CRemoteComponentSkel<I>::Dispatch(request);
    }

protected:
    // Serves one operation of I after the accepted message went out; false for an operation
    // the servant does not know or arguments it cannot read.
    virtual bool Serve(CServerRequest& request) = 0;

    bool DispatchOperation(CServerRequest& request) override
    {
        if (m_context.options.workMs > 0)
            Pause(m_context.options.workMs);
        return Serve(request);
    }

    CStandinContext& m_context;

private:
    // Waits, but not past a stop of the broker.
    static void Pause(int ms)
    {
        for (int waited = 0; waited < ms && !COrb::Instance().IsStopRequested(); waited += 10)
            QThread::msleep(10);
    }

    static bool IsTypeQuery(const CServerRequest& request)
    {
        return request.GetOperation() == "_is_a" || request.GetOperation() == "GetTypeId";
    }

    // The connection ends without a reply (after the accepted message, where one is due).
    bool HangUp(CServerRequest& request)
    {
        CProcEvent acceptedEvent;
        if (!IsTypeQuery(request))
            request.SendAccepted(acceptedEvent);
        request.Abort();
        return false;
    }

    // A reply whose body ends before its results: the type check's boolean is missing, and any
    // other operation announces a text longer than the whole message.
    bool Malformed(CServerRequest& request)
    {
        if (IsTypeQuery(request))
            return true;
        CProcEvent acceptedEvent;
        if (!request.SendAccepted(acceptedEvent))
            return false;
        request.GetReplyStream()->WriteULong(0x00ffffff);
        return true;
    }
};
