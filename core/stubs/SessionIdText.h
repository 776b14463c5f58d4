#pragma once

#include <QString>

// A session id as traces and logs may show it: its first four characters and an ellipsis,
// enough to tell sessions apart, too little to use one.
QString ShortSessionId(const QString& sessionId);
