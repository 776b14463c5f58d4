#pragma once

#include <QMetaType>
#include <QString>

// The QVariant type tags of the wire (the type numbers of the peer's Qt 4
// QVariant) and the meta-types they stand for here.
namespace CdrVariantTags
{
// The text form of a date and time on the wire (C locale).
inline const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

enum ETag : qint32
{
    Invalid = 0,
    Bool = 1,
    Int = 2,
    UInt = 3,
    Double = 6,
    Char = 7,
    String = 10,
    StringList = 11,
    ByteArray = 12,
    BitArray = 13,
    DateTime = 16
};

// The tag for a variant of the meta-type id, or -1 when the wire form
// has none.
inline qint32 TagForMetaType(int typeId)
{
    switch (typeId) {
    case QMetaType::UnknownType: return Invalid;
    case QMetaType::Bool: return Bool;
    case QMetaType::Int: return Int;
    case QMetaType::UInt: return UInt;
    case QMetaType::Double: return Double;
    case QMetaType::QChar:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return Char;
    case QMetaType::QString: return String;
    case QMetaType::QStringList: return StringList;
    case QMetaType::QByteArray: return ByteArray;
    case QMetaType::QBitArray: return BitArray;
    case QMetaType::QDateTime: return DateTime;
    default: return -1;
    }
}
}
