#pragma once

#include "platform/klog/CKTracerSupport.h"
#include "services/dispatcher/CEventSubscriber.h"

// Base of the system components: an event subscriber that traces. A component
// publishes itself in the registry (CComponentService) in its constructor and
// withdraws in its destructor; this base registers nothing.
class CBaseComponent : public CEventSubscriber, public virtual CKTracerSupport
{
    Q_OBJECT

public:
    CBaseComponent();
    // Ends every event subscription of the component.
    ~CBaseComponent() override;

    // The component's start-up.
    virtual bool Init() = 0;
    // Whether the component stands for one on another system; false here.
    virtual bool IsRemoteComponent() const;
};
