#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QThread>

class COrb;

// One of the broker's request workers: it takes the next connection whose request has arrived
// whole, serves that request and takes the next, until the broker stops.
class CRequestWorker : public QThread, public CKTracerSupport
{
public:
    explicit CRequestWorker(COrb& orb);
    ~CRequestWorker() override;

    const char* GetTracerCategory() const override;

protected:
    void run() override;

private:
    COrb& m_orb;
};
