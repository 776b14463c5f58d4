#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QObject>
#include <QTimer>

#include <set>

class IButtonBitmapProvider;

// The process-wide timer that makes providers blink in step: every blinking
// provider changes its phase at the same moment, every 768 ms.
class KGUICONTROLS_EXPORT CBlinker : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 768;

    // Created at the first call and kept until the process ends.
    static CBlinker* Instance();

    // A provider that blinks on its own; the first one starts the timer.
    void AddBlinking(IButtonBitmapProvider* provider);
    // The last one leaving stops the timer and returns the auto-blinking
    // providers to no blink look. The provider's own state stays.
    void RemoveBlinking(IButtonBitmapProvider* provider);
    // A provider that blinks whenever anything blinks; its state is not touched.
    void AddAutoBlinking(IButtonBitmapProvider* provider);
    void RemoveAutoBlinking(IButtonBitmapProvider* provider);

    bool IsBlinking(const IButtonBitmapProvider* provider) const;
    bool IsAutoBlinking(const IButtonBitmapProvider* provider) const;
    bool GetPhase() const;
    const QTimer& GetTimer() const;

public slots:
    // Turns the phase and gives it to every blinking and auto-blinking provider.
    void OnTimer();

private:
    CBlinker();

    bool m_Phase = true;
    QTimer m_Timer;
    std::set<IButtonBitmapProvider*> m_Blinking;
    std::set<IButtonBitmapProvider*> m_AutoBlinking;
};
