#include "registry/CBaseComponent.h"

#include "dispatcher/CEventDispatcher.h"

CBaseComponent::CBaseComponent()
    : CEventSubscriber(nullptr)
{
}

CBaseComponent::~CBaseComponent()
{
    CEventDispatcher::Instance().UnsubscribeAll(this);
}

bool CBaseComponent::IsRemoteComponent() const
{
    return false;
}
