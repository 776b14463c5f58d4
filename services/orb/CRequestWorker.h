#pragma once

#include "klog/CKTracerSupport.h"

#include <QThread>

class COrb;
class ITransport;

// One of the broker's request workers: it takes the next connection from the listening socket,
// serves its request and takes the next, until the broker stops.
class CRequestWorker : public QThread, public CKTracerSupport
{
public:
    CRequestWorker(COrb& orb, ITransport& listening);
    ~CRequestWorker() override;

    const char* GetTracerCategory() const override;

protected:
    void run() override;

private:
    COrb& m_orb;
    ITransport& m_listening;
};
