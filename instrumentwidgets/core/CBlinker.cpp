/*
 * Keeps two sets of providers and one timer that drives them all with a common phase. The blinking
 * set controls the timer: its first member starts it and its last one stops it. The auto-blinking
 * set only follows while the timer runs. The sets hold plain pointers without ownership, so a
 * provider must leave both before it dies, which its base destructor does.
 */
#include "CBlinker.h"

#include "IButtonBitmapProvider.h"

#include <QtGlobal>

CBlinker* CBlinker::Instance()
{
    // Never destroyed: providers may leave it until the very end of the process.
    static CBlinker* s_pInstance = new CBlinker();
    return s_pInstance;
}

CBlinker::CBlinker()
{
    m_Timer.setInterval(IntervalMs);
    m_Timer.setSingleShot(false);
    connect(&m_Timer, &QTimer::timeout, this, &CBlinker::OnTimer);
}

void CBlinker::AddBlinking(IButtonBitmapProvider* provider)
{
    if (!provider || m_Blinking.count(provider))
        return;
    const bool wasBlinking = !m_Blinking.empty();
    m_Blinking.insert(provider);
    // The timer already runs, so a newcomer takes the current phase at once and stays in step with
    // the others.
    if (wasBlinking) {
        provider->SetBlinkState(m_Phase);
        return;
    }
    for (IButtonBitmapProvider* pAuto : m_AutoBlinking)
        pAuto->SetBlinkState(BlinkErrorOff);
    // OnTimer() flips the phase first, so starting from false shows the "on" look immediately
    // instead of one interval later.
    m_Phase = false;
    OnTimer();
    m_Timer.start();
}

void CBlinker::RemoveBlinking(IButtonBitmapProvider* provider)
{
    // Removing a provider that is not in the set ends here too, so a repeated call cannot stop the
    // timer or reset the others.
    if (!m_Blinking.erase(provider) || !m_Blinking.empty())
        return;
    m_Timer.stop();
    for (IButtonBitmapProvider* pAuto : m_AutoBlinking)
        pAuto->SetBlinkState(BlinkNone);
}

void CBlinker::AddAutoBlinking(IButtonBitmapProvider* provider)
{
    // The provider's look changes at the next tick, or when blinking next starts.
    if (provider)
        m_AutoBlinking.insert(provider);
}

void CBlinker::RemoveAutoBlinking(IButtonBitmapProvider* provider)
{
    m_AutoBlinking.erase(provider);
}

bool CBlinker::IsBlinking(const IButtonBitmapProvider* provider) const
{
    return m_Blinking.count(const_cast<IButtonBitmapProvider*>(provider)) != 0;
}

bool CBlinker::IsAutoBlinking(const IButtonBitmapProvider* provider) const
{
    return m_AutoBlinking.count(const_cast<IButtonBitmapProvider*>(provider)) != 0;
}

bool CBlinker::GetPhase() const
{
    return m_Phase;
}

const QTimer& CBlinker::GetTimer() const
{
    return m_Timer;
}

void CBlinker::OnTimer()
{
    m_Phase = !m_Phase;
    // "0" freezes every blinker in phase true (for event simulations).
    const QString simulation = qEnvironmentVariable("EVENT_SIMULATION_BLINKING");
    // The variable is read on each tick. Text that is not a number also converts to 0 and so
    // freezes the phase.
    if (!simulation.isEmpty() && simulation.toInt() == 0)
        m_Phase = true;
    const auto give = [this](IButtonBitmapProvider* provider) {
        const EBlinkState state = provider->GetBlinkState();
        // An alternate blinker stays alternate; any other state, BlinkNone included, becomes an
        // error blink.
        if (state == BlinkAlternateOn || state == BlinkAlternateOff)
            provider->SetBlinkState(m_Phase ? BlinkAlternateOn : BlinkAlternateOff);
        else
            provider->SetBlinkState(m_Phase ? BlinkErrorOn : BlinkErrorOff);
    };
    // A copy: a provider's repaint must not disturb the walk.
    const std::set<IButtonBitmapProvider*> blinking = m_Blinking;
    const std::set<IButtonBitmapProvider*> autoBlinking = m_AutoBlinking;
    for (IButtonBitmapProvider* provider : blinking)
        give(provider);
    for (IButtonBitmapProvider* provider : autoBlinking)
        give(provider);
}

#include "moc_CBlinker.cpp"
