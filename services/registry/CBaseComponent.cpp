/*
 * Hands the component to the dispatcher singleton on destruction, so that no subscription outlives
 * it.
 */
#include "CBaseComponent.h"

#include "services/dispatcher/CEventDispatcher.h"

CBaseComponent::CBaseComponent() : CEventSubscriber(nullptr) {}

CBaseComponent::~CBaseComponent()
{
    CEventDispatcher::Instance().UnsubscribeAll(this);
}

bool CBaseComponent::IsRemoteComponent() const
{
    return false;
}

#include "moc_CBaseComponent.cpp"
