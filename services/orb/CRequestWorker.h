#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QThread>

class COrb;
class CRequestReader;

// One of the broker's request workers: with the broker's other threads it takes turns at reading
// requests and serves the one it read (or one waiting in line), until the broker stops.
class CRequestWorker : public QThread, public CKTracerSupport
{
public:
    CRequestWorker(COrb& orb, CRequestReader& reader);
    ~CRequestWorker() override;

    const char* GetTracerCategory() const override;

protected:
    void run() override;

private:
    COrb& m_orb;
    CRequestReader& m_reader;
};
