#pragma once

#include <QSet>
#include <QString>

// Causes that last (a link where a folder belongs, a folder name the configuration cannot use, a
// key that cannot be read, a link at a download's name) are reported once while they last, not
// at every look. A look (one check of the configuration, one attempt of a job) notes each cause
// it finds, named by a text that holds its subject and what holds of it; a cause the look no
// longer finds is forgotten at its end, and reported anew should it come back.
class CReportedCauses
{
public:
    // Starts a look.
    void Begin();
    // Notes the cause as found in this look; true when it is new, found neither by the last look
    // nor before in this one: then it is to be reported.
    bool Note(const QString& cause);
    // Whether the last look found the cause (so that what goes with it may stay quiet now).
    bool WasFound(const QString& cause) const { return m_last.contains(cause); }
    // Ends the look: what it did not find is forgotten.
    void End();

private:
    QSet<QString> m_last;
    QSet<QString> m_current;
};
