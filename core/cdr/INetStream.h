/*
 * Gives records one insertion and one extraction operator for each of thirteen value types, all
 * pure virtual. The interface offers no way to ask which type comes next, so a record has to
 * extract its values in the same order and with the same types as it inserted them.
 */
#pragma once

#include <QtGlobal>

class QByteArray;
class QDateTime;
class QString;
class QTime;

// Typed stream over the coders through which records read and write
// themselves. Every operation answers the stream so that calls chain.
class INetStream
{
public:
    virtual INetStream& operator<<(quint64 value) = 0; // slot 0
    virtual INetStream& operator<<(qint64 value) = 0;
    virtual INetStream& operator<<(const QTime& value) = 0;
    virtual INetStream& operator<<(const QDateTime& value) = 0;
    virtual INetStream& operator<<(const QString& value) = 0;
    virtual INetStream& operator<<(const QByteArray& value) = 0;
    // A string literal passed to the stream picks this overload, because pointer to bool is a
    // standard conversion and ranks above the user-defined one to QString. Text has to be made a
    // QString first.
    virtual INetStream& operator<<(bool value) = 0;
    virtual INetStream& operator<<(char value) = 0;
    virtual INetStream& operator<<(double value) = 0;
    virtual INetStream& operator<<(quint16 value) = 0;
    virtual INetStream& operator<<(qint16 value) = 0;
    virtual INetStream& operator<<(quint32 value) = 0;
    virtual INetStream& operator<<(qint32 value) = 0; // slot 12

    virtual INetStream& operator>>(quint64& value) = 0; // slot 13
    virtual INetStream& operator>>(qint64& value) = 0;
    virtual INetStream& operator>>(QTime& value) = 0;
    virtual INetStream& operator>>(QDateTime& value) = 0;
    virtual INetStream& operator>>(QString& value) = 0;
    virtual INetStream& operator>>(QByteArray& value) = 0;
    virtual INetStream& operator>>(bool& value) = 0;
    virtual INetStream& operator>>(char& value) = 0;
    virtual INetStream& operator>>(double& value) = 0;
    virtual INetStream& operator>>(quint16& value) = 0;
    virtual INetStream& operator>>(qint16& value) = 0;
    virtual INetStream& operator>>(quint32& value) = 0;
    virtual INetStream& operator>>(qint32& value) = 0; // slot 25

    virtual ~INetStream() = default; // slot 26
};
